/*
 * Carries a request or reply as fixed numbers, one UTF-16LE text and a list of typed data blocks.
 * Since the text varies in length, the list has no fixed offset and is reached just by reading the
 * text through. Writing refuses an unfit text or list before the frame is begun.
 */
#include "game/net/PacketGDPR.h"

#include <algorithm>

#include "engine/core/Utf16.h"

namespace Network {

PacketGDPR::PacketGDPR(PacketID id) : Packet(id) {}

PacketGDPR::PacketGDPR(PacketID id, std::int32_t /*len*/, std::shared_ptr<ByteData> reader) : PacketGDPR(id) {
    if (!beginRead(std::move(reader))) return;
    requestType = m_bd->readInt32();
    responseStatus = m_bd->readInt32();
    userId = m_bd->readInt64();
    if (!readText(m_bd->readInt16(), textLen, text)) { endRead(); return; }
    countDataFields = m_bd->readInt16();
    if (!countOk(countDataFields)) { endRead(); return; }
    // every announced entry needs at least 8 bytes of the frame (no room is made for more)
    if (std::int64_t(m_bd->m_length) - m_bd->m_pos < std::int64_t(countDataFields) * 8) {
        m_valid = false;
        endRead();
        return;
    }
    dataFields.resize(std::size_t(countDataFields));
    for (auto& entry : dataFields) {
        entry.fieldType = m_bd->readInt32();
        // The list already has its full size, so after a stop here the later entries hold
        // defaults; check isAccepted, not dataFields.size().
        if (!readBlock(m_bd->readInt32(), entry.rawDataLen, entry.rawData)) { endRead(); return; }
    }
    endRead();
}

bool PacketGDPR::write(const std::shared_ptr<ByteData>& writer) {
    if (!textFits(text, 32767, "text")) return false;
    if (!entriesFit(countDataFields, dataFields.size(), 32767, "countDataFields")) return false;
    if (!beginWrite(writer)) return false;
    m_bd->writeInt32(requestType);
    m_bd->writeInt32(responseStatus);
    m_bd->writeInt64(userId);
    {
        const auto units = engine::toUtf16LE(text);
        textLen = std::int16_t(units.size());
        m_bd->writeInt16(std::int16_t(units.size()));
        m_bd->writeByteArray(units);
    }
    m_bd->writeInt16(countDataFields);
    for (std::size_t i = 0; i < std::size_t(std::max<std::int64_t>(0, countDataFields)); ++i) {
        auto& entry = dataFields[i];
        m_bd->writeInt32(entry.fieldType);
        // Stored back so the field matches what was sent. With text "OK" (4 bytes) and one 3-byte
        // block, the frame is 30+4+4+3 = 41 bytes.
        entry.rawDataLen = std::int32_t(blockSize(entry.rawData));
        m_bd->writeInt32(std::int32_t(blockSize(entry.rawData)));
        if (entry.rawData) m_bd->writeByteArray(*entry.rawData);
    }
    endWrite();
    return true;
}

}  // namespace Network
