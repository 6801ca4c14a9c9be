/*
 * Reads and writes two single bytes, a token block, a UTF-16LE text and a 64-bit id. The id
 * follows two fields of variable length, so a refused length ends the read and leaves it zero.
 */
#include "game/net/PacketSomeLogin.h"

#include "engine/core/Utf16.h"

namespace Network {

PacketSomeLogin::PacketSomeLogin(PacketID id) : Packet(id) {}

PacketSomeLogin::PacketSomeLogin(PacketID id, std::int32_t /*len*/, std::shared_ptr<ByteData> reader) : PacketSomeLogin(id) {
    if (!beginRead(std::move(reader))) return;
    someNetwork = m_bd->readInt8();
    statusCode = m_bd->readInt8();
    // n only receives the length for this call; write works it out again from the token.
    if (std::int32_t n = 0; !readBlock(m_bd->readInt16(), n, token)) { endRead(); return; }
    if (std::int32_t n = 0; !readText(m_bd->readInt16(), n, newPass)) { endRead(); return; }
    newAccRowid = m_bd->readInt64();
    endRead();
}

bool PacketSomeLogin::write(const std::shared_ptr<ByteData>& writer) {
    if (!blockFits(token, 32767, "token")) return false;
    if (!textFits(newPass, 32767, "newPass")) return false;
    if (!beginWrite(writer)) return false;
    m_bd->writeInt8(someNetwork);
    m_bd->writeInt8(statusCode);
    m_bd->writeInt16(std::int16_t(blockSize(token)));
    if (token) m_bd->writeByteArray(*token);
    {
        const auto units = engine::toUtf16LE(newPass);
        // Counts encoded bytes: a four-letter ASCII text gives 8.
        m_bd->writeInt16(std::int16_t(units.size()));
        m_bd->writeByteArray(units);
    }
    m_bd->writeInt64(newAccRowid);
    endWrite();
    return true;
}

}  // namespace Network
