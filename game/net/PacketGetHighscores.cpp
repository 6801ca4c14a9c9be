/*
 * Reads and writes a frame that serves as both a highscore request and its answer: fixed fields, a
 * name, a counted list of entries, and one shared block with the nicks of all entries. Entries
 * have a fixed size and refer into that block by offset and length, so a nick can be resolved only
 * once the whole frame is read.
 */
#include "game/net/PacketGetHighscores.h"

#include <algorithm>

#include "engine/core/Utf16.h"

namespace Network {

PacketGetHighscores::PacketGetHighscores(PacketID id) : Packet(id) {}

PacketGetHighscores::PacketGetHighscores(PacketID id, std::int32_t /*len*/, std::shared_ptr<ByteData> reader) : PacketGetHighscores(id) {
    if (!beginRead(std::move(reader))) return;
    offset = m_bd->readInt32();
    count = m_bd->readInt32();
    extraUserId = m_bd->readInt64();
    extraRank = m_bd->readInt32();
    extraScore = m_bd->readInt32();
    // From here on each early return calls endRead first, so a read that was begun is also ended
    // when a field is refused.
    if (!readText(m_bd->readInt8(), extraNameLen, extraName)) { endRead(); return; }
    countHighscores = m_bd->readInt32();
    if (!countOk(countHighscores)) { endRead(); return; }
    // every announced entry needs at least 21 bytes of the frame (no room is made for more)
    if (std::int64_t(m_bd->m_length) - m_bd->m_pos < std::int64_t(countHighscores) * 21) {
        // Three announced entries need 63 remaining bytes, so 62 make the packet invalid. The
        // product is formed in 64 bits and cannot wrap to a small number for a huge count.
        m_valid = false;
        endRead();
        return;
    }
    highscores.resize(std::size_t(countHighscores));
    for (auto& entry : highscores) {
        entry.userId = m_bd->readInt64();
        entry.score = m_bd->readInt32();
        entry.rank = m_bd->readInt32();
        entry.offsetNick = m_bd->readInt32();
        entry.nickLen = m_bd->readInt8();
    }
    if (!readBlock(m_bd->readInt32(), nicksLen, nicks)) { endRead(); return; }
    status = m_bd->readInt8();
    friendsOnly = m_bd->readInt8();
    endRead();
}

bool PacketGetHighscores::write(const std::shared_ptr<ByteData>& writer) {
    // Both size checks run before beginWrite, so an oversized field leaves the writer untouched.
    // 127 is the largest length a signed 8-bit count can hold.
    if (!textFits(extraName, 127, "extraName")) return false;
    if (!entriesFit(countHighscores, highscores.size(), 2147483647, "countHighscores")) return false;
    if (!beginWrite(writer)) return false;
    m_bd->writeInt32(offset);
    m_bd->writeInt32(count);
    m_bd->writeInt64(extraUserId);
    m_bd->writeInt32(extraRank);
    m_bd->writeInt32(extraScore);
    {
        // The length counts UTF-16LE bytes, not characters: "Anna" is sent with length 8.
        const auto units = engine::toUtf16LE(extraName);
        extraNameLen = std::int8_t(units.size());
        m_bd->writeInt8(std::int8_t(units.size()));
        m_bd->writeByteArray(units);
    }
    m_bd->writeInt32(countHighscores);
    // A negative count is raised to 0 first; cast directly to size_t, -1 would become an enormous
    // loop bound.
    for (std::size_t i = 0; i < std::size_t(std::max<std::int64_t>(0, countHighscores)); ++i) {
        auto& entry = highscores[i];
        m_bd->writeInt64(entry.userId);
        m_bd->writeInt32(entry.score);
        m_bd->writeInt32(entry.rank);
        m_bd->writeInt32(entry.offsetNick);
        m_bd->writeInt8(entry.nickLen);
    }
    nicksLen = std::int32_t(blockSize(nicks));
    m_bd->writeInt32(std::int32_t(blockSize(nicks)));
    if (nicks) m_bd->writeByteArray(*nicks);
    m_bd->writeInt8(status);
    m_bd->writeInt8(friendsOnly);
    endWrite();
    return true;
}

}  // namespace Network
