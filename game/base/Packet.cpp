/*
 * Shared groundwork for the packet classes: it opens and closes a frame in either direction, moves
 * counted byte blocks and checks sizes. A reading constructor calls beginRead, reads its fields in
 * wire order, stops at the first false, and ends with endRead. A write runs its size checks first,
 * because beginWrite already appends to the buffer, then writes the fields and closes with
 * endWrite. Both directions work through m_bd, whose m_pos is the read cursor when reading but
 * marks the frame's start when writing.
 */
#include "game/base/Packet.h"

#include "engine/core/Log.h"
#include "engine/core/Utf16.h"

namespace Network {

namespace {
// The result refers either to the caller's block or to one static empty block, so nothing is
// copied; it must not outlive the pointer passed in.
const Bytes& orEmpty(const BytesPtr& bytes) {
    static const Bytes empty;
    return bytes ? *bytes : empty;
}
}  // namespace

bool Packet::beginRead(std::shared_ptr<ByteData> reader) {
    m_valid = true;
    m_bd = std::move(reader);
    if (!m_bd) {
        engine::Log::error("Packet ", m_id, ": read with no reader; invalid");
        m_valid = false;
        return false;
    }
    // The length and id in the header are skipped, not compared with m_id or the frame length.
    m_bd->m_pos = minLen;
    return true;
}

void Packet::endRead() {
    // The position counts from the frame's start, header included: an int32 and an int16 field end
    // at 6 + 4 + 2 = 12.
    m_len = m_bd ? m_bd->m_pos : 0;
    // A field the frame did not hold was refused by the reader and left at its default: when that was
    // the last field, every byte of the frame was still consumed, so the refusal itself makes the
    // packet invalid (a cut-off frame is never taken).
    if (m_bd && !m_bd->m_valid) m_valid = false;
}

bool Packet::readBytes16(std::int16_t& count, BytesPtr& bytes) {
    count = m_bd->readInt16();
    // Without a usable length the start of the next field is unknown, so the caller has to stop;
    // bytes keeps its earlier value.
    if (count < 0) {
        count = 0;
        m_valid = false;
        return false;
    }
    bytes = m_bd->readByteArray(count);
    return true;
}

bool Packet::readBytes32(std::int32_t& count, BytesPtr& bytes) {
    count = m_bd->readInt32();
    if (count < 0) {
        count = 0;
        m_valid = false;
        return false;
    }
    bytes = m_bd->readByteArray(count);
    return true;
}

bool Packet::textFits(const std::string& text, std::int64_t maxBytes, const char* field) const {
    // Widened to 64 bits before doubling, so a long text can't overflow. Against a limit of 32767,
    // 16383 units (32766 bytes) pass and 16384 (32768 bytes) don't.
    const std::int64_t bytes = std::int64_t(engine::utf16Length(text)) * 2;
    if (bytes <= maxBytes) return true;
    engine::Log::error("Packet ", m_id, ": field ", field, " holds ", bytes, " bytes of text, more than its count can say (",
                       maxBytes, "); nothing written");
    return false;
}

bool Packet::blockFits(const BytesPtr& bytes, std::int64_t maxBytes, const char* field) const {
    const auto size = std::int64_t(blockSize(bytes));
    if (size <= maxBytes) return true;
    engine::Log::error("Packet ", m_id, ": field ", field, " holds ", size, " bytes, more than its count can say (",
                       maxBytes, "); nothing written");
    return false;
}

bool Packet::entriesFit(std::int64_t count, std::size_t held, std::int64_t maxCount, const char* field) const {
    // Holding more entries than count is fine, but 3 announced with 2 held is refused, since
    // writing them would run past the list.
    if (count >= 0 && count <= maxCount && count <= std::int64_t(held)) return true;
    engine::Log::error("Packet ", m_id, ": field ", field, " is ", count, " with ", held, " entries held (at most ",
                       maxCount, "); nothing written");
    return false;
}

bool Packet::beginWrite(const std::shared_ptr<ByteData>& writer) {
    if (!writer || !writer->m_data) {
        engine::Log::error("Packet ", m_id, ": write with no writer buffer; nothing written");
        return false;
    }
    m_bd = writer;
    // Frames can follow one another in the same buffer, so the start is its current size, not 0.
    m_bd->m_pos = m_bd->m_data->count();
    m_bd->writeInt32(0);
    m_bd->writeInt16(m_id);
    return true;
}

void Packet::endWrite() {
    const std::int32_t start = m_bd->m_pos;
    // With 20 bytes already in the buffer and 4 bytes of fields, start is 20, the buffer ends at
    // 30, and the length 10 is patched in at offset 20.
    m_len = m_bd->m_data->count() - start;
    m_bd->writeInt32Override(m_len, start);
}

void Packet::writeBytes16(std::int16_t& count, const BytesPtr& bytes, const char* field) {
    const Bytes& b = orEmpty(bytes);
    if (b.size() > 0x7FFF) {
        engine::Log::error("Packet ", m_id, ": field ", field, " holds ", b.size(),
                           " bytes, more than its 16-bit count can say; the receiver will misread the frame");
    }
    count = std::int16_t(std::uint16_t(b.size()));
    m_bd->writeInt16(count);
    m_bd->writeByteArray(b);
}

void Packet::writeBytes32(std::int32_t& count, const BytesPtr& bytes) {
    const Bytes& b = orEmpty(bytes);
    // A null block sends a count of 0 and no bytes, so the receiver still finds the count field in
    // its place.
    count = std::int32_t(b.size());
    m_bd->writeInt32(count);
    m_bd->writeByteArray(b);
}

}  // namespace Network
