/*
 * Carries a fixed-layout frame of mixed field widths, read by the second constructor and produced
 * by write() in one shared order. A field read with another width or in another place would shift
 * everything after it.
 */
#include "game/net/PacketGetBossDifficultyReply.h"

namespace Network {

PacketGetBossDifficultyReply::PacketGetBossDifficultyReply(PacketID id) : Packet(id) {}

PacketGetBossDifficultyReply::PacketGetBossDifficultyReply(PacketID id, std::int32_t /*len*/, std::shared_ptr<ByteData> reader) : PacketGetBossDifficultyReply(id) {
    if (!beginRead(std::move(reader))) return;
    stageNumber = m_bd->readInt32();
    handleStatus = m_bd->readInt8();
    // Each group comes as passed count, total count, then average, the low group before the high
    // one. The counts are 16-bit and the averages doubles, so the two sorts cannot be swapped.
    lowCountPassed = m_bd->readInt16();
    lowCountTotal = m_bd->readInt16();
    lowAvgPower = m_bd->readDouble();
    highCountPassed = m_bd->readInt16();
    highCountTotal = m_bd->readInt16();
    highAvgPower = m_bd->readDouble();
    currentPower = m_bd->readDouble();
    endRead();
}

bool PacketGetBossDifficultyReply::write(const std::shared_ptr<ByteData>& writer) {
    if (!beginWrite(writer)) return false;
    m_bd->writeInt32(stageNumber);
    m_bd->writeInt8(handleStatus);
    m_bd->writeInt16(lowCountPassed);
    m_bd->writeInt16(lowCountTotal);
    m_bd->writeDouble(lowAvgPower);
    m_bd->writeInt16(highCountPassed);
    m_bd->writeInt16(highCountTotal);
    m_bd->writeDouble(highAvgPower);
    m_bd->writeDouble(currentPower);
    endWrite();
    return true;
}

}  // namespace Network
