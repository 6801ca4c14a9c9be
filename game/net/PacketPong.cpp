/*
 * Uses the same 16-byte body as a ping, ticks first and server ticks second, so reading and
 * writing have to change together to keep both ends in step.
 */
#include "game/net/PacketPong.h"

namespace Network {

PacketPong::PacketPong(PacketID id) : Packet(id) {}

PacketPong::PacketPong(PacketID id, std::int32_t /*len*/, std::shared_ptr<ByteData> reader) : PacketPong(id) {
    if (!beginRead(std::move(reader))) return;
    ticks = m_bd->readInt64();
    ticksServer = m_bd->readInt64();
    endRead();
}

bool PacketPong::write(const std::shared_ptr<ByteData>& writer) {
    if (!beginWrite(writer)) return false;
    m_bd->writeInt64(ticks);
    m_bd->writeInt64(ticksServer);
    endWrite();
    return true;
}

}  // namespace Network
