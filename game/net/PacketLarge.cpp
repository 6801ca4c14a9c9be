/*
 * Reads and writes one piece of a split transfer between the frame calls of the base class: a
 * 32-bit remaining count, a 32-bit length and then that many bytes.
 */
#include "game/net/PacketLarge.h"

namespace Network {

PacketLarge::PacketLarge(PacketID id) : Packet(id) {}

PacketLarge::PacketLarge(PacketID id, std::int32_t /*len*/, std::shared_ptr<ByteData> reader) : PacketLarge(id) {
    if (!beginRead(std::move(reader))) return;
    dataRemaining = m_bd->readInt32();
    if (!readBlock(m_bd->readInt32(), dataLen, _data)) { endRead(); return; }
    endRead();
}

bool PacketLarge::write(const std::shared_ptr<ByteData>& writer) {
    if (!beginWrite(writer)) return false;
    m_bd->writeInt32(dataRemaining);
    // Taken from the block itself, so a length set by the caller does not reach the wire.
    dataLen = std::int32_t(blockSize(_data));
    m_bd->writeInt32(std::int32_t(blockSize(_data)));
    if (_data) m_bd->writeByteArray(*_data);
    endWrite();
    return true;
}

}  // namespace Network
