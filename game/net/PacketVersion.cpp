/*
 * Reads and writes a fixed 18-byte body, a 16-bit version and then two 64-bit values. It holds no
 * lengths or field marks, so the order must be the same on both ends.
 */
#include "game/net/PacketVersion.h"

namespace Network {

PacketVersion::PacketVersion(PacketID id) : Packet(id) {}

PacketVersion::PacketVersion(PacketID id, std::int32_t /*len*/, std::shared_ptr<ByteData> reader) : PacketVersion(id) {
    if (!beginRead(std::move(reader))) return;
    version = m_bd->readInt16();
    ticksServer = m_bd->readInt64();
    sessionToken = m_bd->readInt64();
    endRead();
}

bool PacketVersion::write(const std::shared_ptr<ByteData>& writer) {
    if (!beginWrite(writer)) return false;
    m_bd->writeInt16(version);
    m_bd->writeInt64(ticksServer);
    m_bd->writeInt64(sessionToken);
    endWrite();
    return true;
}

}  // namespace Network
