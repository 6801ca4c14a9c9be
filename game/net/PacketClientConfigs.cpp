/*
 * Carries a list of configurations, each with three 16-bit numbers and a data block behind a
 * 32-bit length. The reader checks the announced count against the bytes left before it makes room
 * for the entries.
 */
#include "game/net/PacketClientConfigs.h"

#include <algorithm>

namespace Network {

PacketClientConfigs::PacketClientConfigs(PacketID id) : Packet(id) {}

PacketClientConfigs::PacketClientConfigs(PacketID id, std::int32_t /*len*/, std::shared_ptr<ByteData> reader) : PacketClientConfigs(id) {
    if (!beginRead(std::move(reader))) return;
    numConfigs = m_bd->readInt8();
    if (!countOk(numConfigs)) { endRead(); return; }
    // every announced entry needs at least 10 bytes of the frame (no room is made for more)
    if (std::int64_t(m_bd->m_length) - m_bd->m_pos < std::int64_t(numConfigs) * 10) {
        m_valid = false;
        endRead();
        return;
    }
    configs.resize(std::size_t(numConfigs));
    for (auto& entry : configs) {
        entry.version = m_bd->readInt16();
        entry._id = m_bd->readInt16();
        entry.configType = m_bd->readInt16();
        if (!readBlock(m_bd->readInt32(), entry.dataLen, entry._data)) { endRead(); return; }
    }
    endRead();
}

bool PacketClientConfigs::write(const std::shared_ptr<ByteData>& writer) {
    if (!entriesFit(numConfigs, configs.size(), 127, "numConfigs")) return false;
    if (!beginWrite(writer)) return false;
    m_bd->writeInt8(numConfigs);
    // The loop follows numConfigs, not configs.size(), so configs must hold at least that many
    // entries; a negative count writes none.
    for (std::size_t i = 0; i < std::size_t(std::max<std::int64_t>(0, numConfigs)); ++i) {
        auto& entry = configs[i];
        m_bd->writeInt16(entry.version);
        m_bd->writeInt16(entry._id);
        m_bd->writeInt16(entry.configType);
        entry.dataLen = std::int32_t(blockSize(entry._data));
        m_bd->writeInt32(std::int32_t(blockSize(entry._data)));
        // A null block adds no bytes after its length.
        if (entry._data) m_bd->writeByteArray(*entry._data);
    }
    endWrite();
    return true;
}

}  // namespace Network
