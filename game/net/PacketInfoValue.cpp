/*
 * Carries a 16-bit type and a 64-bit value, read and written in that same order; if beginRead
 * refuses the frame, the reading constructor returns before touching either field.
 */
#include "game/net/PacketInfoValue.h"

namespace Network {

PacketInfoValue::PacketInfoValue(PacketID id) : Packet(id) {}

PacketInfoValue::PacketInfoValue(PacketID id, std::int32_t /*len*/, std::shared_ptr<ByteData> reader) : PacketInfoValue(id) {
    if (!beginRead(std::move(reader))) return;
    infoType = m_bd->readInt16();
    values = m_bd->readInt64();
    endRead();
}

bool PacketInfoValue::write(const std::shared_ptr<ByteData>& writer) {
    if (!beginWrite(writer)) return false;
    m_bd->writeInt16(infoType);
    m_bd->writeInt64(values);
    endWrite();
    return true;
}

}  // namespace Network
