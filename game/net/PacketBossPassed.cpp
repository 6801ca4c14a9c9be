/*
 * Moves a fixed-size record between its fields and a frame. Reading and writing go through the
 * same sequence, stage and flag first, then fifteen floats, then the fifteen doubles in the same
 * order as the floats, and nothing in the frame names a field. A change to one sequence therefore
 * has to be made at the same place in the other, and the peer has to agree.
 */
#include "game/net/PacketBossPassed.h"

namespace Network {

PacketBossPassed::PacketBossPassed(PacketID id) : Packet(id) {}

// Delegates to the id constructor first, so the fields hold their defaults if beginRead stops the
// reading. No field here is a count, so there is no early exit: a short frame shows up afterwards
// as an m_len that differs from the frame length, which isAccepted tests.
PacketBossPassed::PacketBossPassed(PacketID id, std::int32_t /*len*/, std::shared_ptr<ByteData> reader) : PacketBossPassed(id) {
    if (!beginRead(std::move(reader))) return;
    stageNumber = m_bd->readInt32();
    passed = m_bd->readInt16();
    // The floats start at offset 12: 6 header bytes, 4 for stageNumber and 2 for passed.
    blockWeight = m_bd->readFloat();
    comboWeight = m_bd->readFloat();
    blockerWeight = m_bd->readFloat();
    extraWeight = m_bd->readFloat();
    specialWeight = m_bd->readFloat();
    stripedWeight = m_bd->readFloat();
    bombWeight = m_bd->readFloat();
    beeWeight = m_bd->readFloat();
    starWeight = m_bd->readFloat();
    specialCombinationWeight = m_bd->readFloat();
    matchWeight = m_bd->readFloat();
    damage1Weight = m_bd->readFloat();
    damage2Weight = m_bd->readFloat();
    damage3Weight = m_bd->readFloat();
    damage4Weight = m_bd->readFloat();
    // Fifteen four-byte floats end at offset 72, and fifteen eight-byte doubles bring a full frame
    // to 192 bytes.
    blockValue = m_bd->readDouble();
    comboValue = m_bd->readDouble();
    blockerValue = m_bd->readDouble();
    extraValue = m_bd->readDouble();
    specialValue = m_bd->readDouble();
    stripedValue = m_bd->readDouble();
    bombValue = m_bd->readDouble();
    beeValue = m_bd->readDouble();
    starValue = m_bd->readDouble();
    specialCombinationValue = m_bd->readDouble();
    matchValue = m_bd->readDouble();
    damage1Value = m_bd->readDouble();
    damage2Value = m_bd->readDouble();
    damage3Value = m_bd->readDouble();
    damage4Value = m_bd->readDouble();
    endRead();
}

// With no variable-length field there is no size to check, so false comes just from beginWrite.
bool PacketBossPassed::write(const std::shared_ptr<ByteData>& writer) {
    if (!beginWrite(writer)) return false;
    m_bd->writeInt32(stageNumber);
    m_bd->writeInt16(passed);
    m_bd->writeFloat(blockWeight);
    m_bd->writeFloat(comboWeight);
    m_bd->writeFloat(blockerWeight);
    m_bd->writeFloat(extraWeight);
    m_bd->writeFloat(specialWeight);
    m_bd->writeFloat(stripedWeight);
    m_bd->writeFloat(bombWeight);
    m_bd->writeFloat(beeWeight);
    m_bd->writeFloat(starWeight);
    m_bd->writeFloat(specialCombinationWeight);
    m_bd->writeFloat(matchWeight);
    m_bd->writeFloat(damage1Weight);
    m_bd->writeFloat(damage2Weight);
    m_bd->writeFloat(damage3Weight);
    m_bd->writeFloat(damage4Weight);
    m_bd->writeDouble(blockValue);
    m_bd->writeDouble(comboValue);
    m_bd->writeDouble(blockerValue);
    m_bd->writeDouble(extraValue);
    m_bd->writeDouble(specialValue);
    m_bd->writeDouble(stripedValue);
    m_bd->writeDouble(bombValue);
    m_bd->writeDouble(beeValue);
    m_bd->writeDouble(starValue);
    m_bd->writeDouble(specialCombinationValue);
    m_bd->writeDouble(matchValue);
    m_bd->writeDouble(damage1Value);
    m_bd->writeDouble(damage2Value);
    m_bd->writeDouble(damage3Value);
    m_bd->writeDouble(damage4Value);
    endWrite();
    return true;
}

}  // namespace Network
