/*
 * Carries one fixed-layout frame: a 32-bit integer followed by fifteen doubles, with no counts and
 * no optional parts. The reading constructor and write() step through the fields in the same
 * order. Nothing in the frame names a field, so a change to one sequence must be made in the
 * other.
 */
#include "game/net/PacketGetBossDifficulty.h"

namespace Network {

PacketGetBossDifficulty::PacketGetBossDifficulty(PacketID id) : Packet(id) {}

// Delegating to the id constructor first gives every field its default, so they all stay 0 when
// beginRead refuses the frame.
PacketGetBossDifficulty::PacketGetBossDifficulty(PacketID id, std::int32_t /*len*/, std::shared_ptr<ByteData> reader) : PacketGetBossDifficulty(id) {
    if (!beginRead(std::move(reader))) return;
    stageNumber = m_bd->readInt32();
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

bool PacketGetBossDifficulty::write(const std::shared_ptr<ByteData>& writer) {
    // Fields may go out only after beginWrite has accepted the writer; a refusal ends here with
    // false.
    if (!beginWrite(writer)) return false;
    m_bd->writeInt32(stageNumber);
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
