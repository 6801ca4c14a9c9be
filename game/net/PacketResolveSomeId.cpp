/*
 * Reads and writes a table of 11-byte account entries followed by one byte block. The reader holds
 * the announced count against the bytes left before it sizes the vector, and the writer tests its
 * count and block before it begins the frame.
 */
#include "game/net/PacketResolveSomeId.h"

#include <algorithm>

namespace Network {

PacketResolveSomeId::PacketResolveSomeId(PacketID id) : Packet(id) {}

PacketResolveSomeId::PacketResolveSomeId(PacketID id, std::int32_t /*len*/, std::shared_ptr<ByteData> reader) : PacketResolveSomeId(id) {
    if (!beginRead(std::move(reader))) return;
    someNetwork = m_bd->readInt8();
    status = m_bd->readInt8();
    countAccounts = m_bd->readInt8();
    if (!countOk(countAccounts)) { endRead(); return; }
    // every announced entry needs at least 11 bytes of the frame (no room is made for more)
    if (std::int64_t(m_bd->m_length) - m_bd->m_pos < std::int64_t(countAccounts) * 11) {
        // 11 is 8 bytes of user id, 2 of offset and 1 of length. A count of 10 needs 110 bytes;
        // with 109 left the packet is marked invalid and accounts stays empty.
        m_valid = false;
        endRead();
        return;
    }
    accounts.resize(std::size_t(countAccounts));
    for (auto& entry : accounts) {
        entry.userId = m_bd->readInt64();
        entry.offsetSomeId = m_bd->readInt16();
        entry.someIdLen = m_bd->readInt8();
    }
    if (!readBlock(m_bd->readInt16(), someIdsLen, someIds)) { endRead(); return; }
    endRead();
}

bool PacketResolveSomeId::write(const std::shared_ptr<ByteData>& writer) {
    if (!entriesFit(countAccounts, accounts.size(), 127, "countAccounts")) return false;
    if (!blockFits(someIds, 32767, "someIds")) return false;
    if (!beginWrite(writer)) return false;
    m_bd->writeInt8(someNetwork);
    m_bd->writeInt8(status);
    m_bd->writeInt8(countAccounts);
    // The loop follows the count just written, so the entries agree with it; the clamp keeps a
    // negative count from turning into a huge size_t.
    for (std::size_t i = 0; i < std::size_t(std::max<std::int64_t>(0, countAccounts)); ++i) {
        auto& entry = accounts[i];
        m_bd->writeInt64(entry.userId);
        m_bd->writeInt16(entry.offsetSomeId);
        m_bd->writeInt8(entry.someIdLen);
    }
    someIdsLen = std::int16_t(blockSize(someIds));
    m_bd->writeInt16(std::int16_t(blockSize(someIds)));
    if (someIds) m_bd->writeByteArray(*someIds);
    endWrite();
    return true;
}

}  // namespace Network
