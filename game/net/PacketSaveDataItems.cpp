/*
 * Reads and writes a short item table: a signed 8-bit count, then 27 bytes for each item. The
 * count's type limits a frame to 127 items. The order of the fields in the two loops is the wire
 * format, so the loops have to change together.
 */
#include "game/net/PacketSaveDataItems.h"

#include <algorithm>

namespace Network {

PacketSaveDataItems::PacketSaveDataItems(PacketID id) : Packet(id) {}

PacketSaveDataItems::PacketSaveDataItems(PacketID id, std::int32_t /*len*/, std::shared_ptr<ByteData> reader) : PacketSaveDataItems(id) {
    if (!beginRead(std::move(reader))) return;
    numItems = m_bd->readInt8();
    if (!countOk(numItems)) { endRead(); return; }
    // every announced entry needs at least 27 bytes of the frame (no room is made for more)
    if (std::int64_t(m_bd->m_length) - m_bd->m_pos < std::int64_t(numItems) * 27) {
        // 27 is the sum of the reads in the loop below. With numItems at 3, 81 bytes must remain;
        // 80 marks the packet invalid and leaves items empty.
        m_valid = false;
        endRead();
        return;
    }
    items.resize(std::size_t(numItems));
    for (auto& entry : items) {
        entry.amount = m_bd->readDouble();
        entry.cost = m_bd->readInt64();
        entry.vendorType = m_bd->readInt8();
        entry.globalType = m_bd->readInt16();
        entry.realMoney = m_bd->readInt8();
        entry.isAvailable = m_bd->readInt8();
        entry.menuImage = m_bd->readInt16();
        entry.goldSeconds = m_bd->readInt32();
    }
    endRead();
}

bool PacketSaveDataItems::write(const std::shared_ptr<ByteData>& writer) {
    if (!entriesFit(numItems, items.size(), 127, "numItems")) return false;
    if (!beginWrite(writer)) return false;
    m_bd->writeInt8(numItems);
    // Clamped at zero before the cast, since -1 as a size_t would run far past the vector.
    for (std::size_t i = 0; i < std::size_t(std::max<std::int64_t>(0, numItems)); ++i) {
        auto& entry = items[i];
        m_bd->writeDouble(entry.amount);
        m_bd->writeInt64(entry.cost);
        m_bd->writeInt8(entry.vendorType);
        m_bd->writeInt16(entry.globalType);
        m_bd->writeInt8(entry.realMoney);
        m_bd->writeInt8(entry.isAvailable);
        m_bd->writeInt16(entry.menuImage);
        m_bd->writeInt32(entry.goldSeconds);
    }
    endWrite();
    return true;
}

}  // namespace Network
