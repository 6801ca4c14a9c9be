/*
 * Reads and writes four length-prefixed byte blocks followed by two counted tables. Reading goes
 * strictly in wire order and stops at the first refused length or count, closing the frame on the
 * way out; what was read before the stop keeps its values. Writing tests the sizes and counts
 * first and only then begins the frame, so a field that is too large is refused before a byte is
 * written.
 */
#include "game/net/PacketSaveData.h"

#include <algorithm>

namespace Network {

PacketSaveData::PacketSaveData(PacketID id) : Packet(id) {}

PacketSaveData::PacketSaveData(PacketID id, std::int32_t /*len*/, std::shared_ptr<ByteData> reader) : PacketSaveData(id) {
    if (!beginRead(std::move(reader))) return;
    // The length is read as an argument, so it has left the stream before readBlock takes the
    // bytes behind it. A refusal has to end the read, because the place of the later fields
    // depends on this length.
    if (!readBlock(m_bd->readInt16(), intsLen, ints)) { endRead(); return; }
    if (!readBlock(m_bd->readInt16(), longsLen, longs)) { endRead(); return; }
    if (!readBlock(m_bd->readInt16(), floatsLen, floats)) { endRead(); return; }
    if (!readBlock(m_bd->readInt16(), doublesLen, doubles)) { endRead(); return; }
    countMissions = m_bd->readInt16();
    if (!countOk(countMissions)) { endRead(); return; }
    // every announced entry needs at least 6 bytes of the frame (no room is made for more)
    if (std::int64_t(m_bd->m_length) - m_bd->m_pos < std::int64_t(countMissions) * 6) {
        // A mission takes 4 + 1 + 1 = 6 bytes: a count of 100 needs 600, and with 599 left the
        // packet is marked invalid before the vector grows.
        m_valid = false;
        endRead();
        return;
    }
    missions.resize(std::size_t(countMissions));
    for (auto& entry : missions) {
        entry.progress = m_bd->readInt32();
        entry.completed = m_bd->readInt8();
        entry.claimed = m_bd->readInt8();
    }
    countItems = m_bd->readInt16();
    if (!countOk(countItems)) { endRead(); return; }
    // every announced entry needs at least 27 bytes of the frame (no room is made for more)
    if (std::int64_t(m_bd->m_length) - m_bd->m_pos < std::int64_t(countItems) * 27) {
        // An item takes 8 + 8 + 1 + 2 + 1 + 1 + 2 + 4 = 27 bytes. Missions already read stay in
        // place when this test fails.
        m_valid = false;
        endRead();
        return;
    }
    items.resize(std::size_t(countItems));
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

bool PacketSaveData::write(const std::shared_ptr<ByteData>& writer) {
    if (!blockFits(ints, 32767, "ints")) return false;
    if (!blockFits(longs, 32767, "longs")) return false;
    if (!blockFits(floats, 32767, "floats")) return false;
    if (!blockFits(doubles, 32767, "doubles")) return false;
    if (!entriesFit(countMissions, missions.size(), 32767, "countMissions")) return false;
    if (!entriesFit(countItems, items.size(), 32767, "countItems")) return false;
    if (!beginWrite(writer)) return false;
    // The cast to 16 bits loses nothing, because blockFits has already held the block to 32767
    // bytes.
    intsLen = std::int16_t(blockSize(ints));
    m_bd->writeInt16(std::int16_t(blockSize(ints)));
    // The pointer may be null, and then only the length is written.
    if (ints) m_bd->writeByteArray(*ints);
    longsLen = std::int16_t(blockSize(longs));
    m_bd->writeInt16(std::int16_t(blockSize(longs)));
    if (longs) m_bd->writeByteArray(*longs);
    floatsLen = std::int16_t(blockSize(floats));
    m_bd->writeInt16(std::int16_t(blockSize(floats)));
    if (floats) m_bd->writeByteArray(*floats);
    doublesLen = std::int16_t(blockSize(doubles));
    m_bd->writeInt16(std::int16_t(blockSize(doubles)));
    if (doubles) m_bd->writeByteArray(*doubles);
    m_bd->writeInt16(countMissions);
    // Uses the count just written, so the entries agree with it; a negative count would give no
    // passes.
    for (std::size_t i = 0; i < std::size_t(std::max<std::int64_t>(0, countMissions)); ++i) {
        auto& entry = missions[i];
        m_bd->writeInt32(entry.progress);
        m_bd->writeInt8(entry.completed);
        m_bd->writeInt8(entry.claimed);
    }
    m_bd->writeInt16(countItems);
    for (std::size_t i = 0; i < std::size_t(std::max<std::int64_t>(0, countItems)); ++i) {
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
