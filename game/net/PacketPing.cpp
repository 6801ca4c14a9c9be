/*
 * Carries two 64-bit tick values in a fixed 16-byte body; the reading constructor and write must
 * keep the same field order, since nothing in the body marks the fields.
 */
#include "game/net/PacketPing.h"

namespace Network {

PacketPing::PacketPing(PacketID id) : Packet(id) {}

PacketPing::PacketPing(PacketID id, std::int32_t /*len*/, std::shared_ptr<ByteData> reader) : PacketPing(id) {
    if (!beginRead(std::move(reader))) return;
    ticks = m_bd->readInt64();
    ticksServer = m_bd->readInt64();
    endRead();
}

bool PacketPing::write(const std::shared_ptr<ByteData>& writer) {
    if (!beginWrite(writer)) return false;
    m_bd->writeInt64(ticks);
    m_bd->writeInt64(ticksServer);
    endWrite();
    return true;
}

}  // namespace Network
