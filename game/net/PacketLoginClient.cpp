/*
 * Turns a log-in record into a frame body and back: one action byte, four 64-bit ids, then a text
 * as a 16-bit count and its UTF-16LE bytes.
 */
#include "game/net/PacketLoginClient.h"

#include "engine/core/Utf16.h"

namespace Network {

PacketLoginClient::PacketLoginClient(PacketID id) : Packet(id) {}

PacketLoginClient::PacketLoginClient(PacketID id, std::int32_t /*len*/, std::shared_ptr<ByteData> reader) : PacketLoginClient(id) {
    if (!beginRead(std::move(reader))) return;
    action = m_bd->readInt8();
    puzzleId = m_bd->readInt64();
    userId = m_bd->readInt64();
    googleId = m_bd->readInt64();
    facebookId = m_bd->readInt64();
    if (std::int32_t n = 0; !readText(m_bd->readInt16(), n, pass)) { endRead(); return; }
    endRead();
}

bool PacketLoginClient::write(const std::shared_ptr<ByteData>& writer) {
    // Tested before beginWrite, so a text that is too long leaves the writer untouched.
    if (!textFits(pass, 32767, "pass")) return false;
    if (!beginWrite(writer)) return false;
    m_bd->writeInt8(action);
    m_bd->writeInt64(puzzleId);
    m_bd->writeInt64(userId);
    m_bd->writeInt64(googleId);
    m_bd->writeInt64(facebookId);
    {
        const auto units = engine::toUtf16LE(pass);
        // The count is in encoded bytes, not characters: "abc" becomes 6 bytes, so 6 is written.
        m_bd->writeInt16(std::int16_t(units.size()));
        m_bd->writeByteArray(units);
    }
    endWrite();
    return true;
}

}  // namespace Network
