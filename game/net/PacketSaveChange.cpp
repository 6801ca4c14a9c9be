/*
 * Reads and writes a body of five fixed 11-byte entries, 55 bytes, with no count in front. Entries
 * left at zero are sent too, so another array size would be another wire format.
 */
#include "game/net/PacketSaveChange.h"

namespace Network {

PacketSaveChange::PacketSaveChange(PacketID id) : Packet(id) {}

PacketSaveChange::PacketSaveChange(PacketID id, std::int32_t /*len*/, std::shared_ptr<ByteData> reader) : PacketSaveChange(id) {
    if (!beginRead(std::move(reader))) return;
    for (auto& entry : changes) {
        entry.value = m_bd->readInt64();
        entry.settingIndex = m_bd->readInt16();
        entry.settingType = m_bd->readInt8();
    }
    endRead();
}

bool PacketSaveChange::write(const std::shared_ptr<ByteData>& writer) {
    if (!beginWrite(writer)) return false;
    for (auto& entry : changes) {
        m_bd->writeInt64(entry.value);
        m_bd->writeInt16(entry.settingIndex);
        m_bd->writeInt8(entry.settingType);
    }
    endWrite();
    return true;
}

}  // namespace Network
