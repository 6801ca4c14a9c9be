/*
 * Carries two numbers and two texts, each text sent as a 16-bit byte count followed by its
 * UTF-16LE bytes. Reading stops at the first text that is refused, and writing checks both texts
 * before it touches the buffer.
 */
#include "game/net/PacketClaimPromoCode.h"

#include "engine/core/Utf16.h"

namespace Network {

PacketClaimPromoCode::PacketClaimPromoCode(PacketID id) : Packet(id) {}

PacketClaimPromoCode::PacketClaimPromoCode(PacketID id, std::int32_t /*len*/, std::shared_ptr<ByteData> reader) : PacketClaimPromoCode(id) {
    if (!beginRead(std::move(reader))) return;
    result = m_bd->readInt32();
    waitSeconds = m_bd->readInt32();
    // The count is read as an argument, so the reader already stands at the text's bytes when
    // readText starts.
    if (!readText(m_bd->readInt16(), codeLen, code)) { endRead(); return; }
    if (!readText(m_bd->readInt16(), rewardsLen, rewards)) { endRead(); return; }
    endRead();
}

bool PacketClaimPromoCode::write(const std::shared_ptr<ByteData>& writer) {
    if (!textFits(code, 32767, "code")) return false;
    if (!textFits(rewards, 32767, "rewards")) return false;
    if (!beginWrite(writer)) return false;
    m_bd->writeInt32(result);
    m_bd->writeInt32(waitSeconds);
    {
        const auto units = engine::toUtf16LE(code);
        // Counts bytes, not characters: "AB12" gives 8, and with empty rewards the frame is
        // 6+4+4+2+8+2 = 26 bytes.
        codeLen = std::int16_t(units.size());
        m_bd->writeInt16(std::int16_t(units.size()));
        m_bd->writeByteArray(units);
    }
    {
        const auto units = engine::toUtf16LE(rewards);
        rewardsLen = std::int16_t(units.size());
        m_bd->writeInt16(std::int16_t(units.size()));
        m_bd->writeByteArray(units);
    }
    endWrite();
    return true;
}

}  // namespace Network
