#pragma once
// The frame every packet of the game-server protocol travels in, and the base of the packet classes.
//
//   offset 0  int32  total length of the frame, these 6 header bytes included
//   offset 4  int16  packet id (PacketID)
//   offset 6         the packet's fields in order, no padding
//
// A packet class has a reading constructor (id, len, reader), which starts at offset 6 of the frame the
// reader is aimed at (its end set to the frame length), and an empty constructor (id) for a packet to fill
// and send; write(writer) appends a whole frame to the writer's buffer and patches the length in.
//
// Reading: a negative count or length field sets that field to 0, makes the packet invalid and ends the
// reading; a field that runs past the frame is refused by the reader, which makes the packet invalid and
// leaves m_len (the bytes consumed) short. A received packet counts only when isAccepted(frame length)
// holds. Writing checks first that every text, block and entry count fits its count field, and writes
// nothing when one does not.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "game/base/ByteData.h"
#include "game/base/PacketID.h"

namespace Network {

class Packet {
public:
    static constexpr std::int16_t minLen = 6;  // the header size

    std::shared_ptr<ByteData> m_bd;  // the reader it was read from, or the writer it was last written to
    std::int16_t m_id = 0;
    std::int32_t m_len = 0;          // read: frame bytes consumed; written: the frame's total length
    bool m_valid = true;

    // Valid and every byte of the frame consumed, no more and no fewer.
    bool isAccepted(std::int32_t frameLength) const { return m_valid && m_len == frameLength; }

protected:
    explicit Packet(PacketID id) : m_id(std::int16_t(id)) {}

    // Reading constructor's start: keeps the reader and moves it to the first field. False without one.
    bool beginRead(std::shared_ptr<ByteData> reader);
    // m_len := the reader's position; a read the reader refused makes the packet invalid.
    void endRead();
    // A byte block behind a count of that width. A negative count: count 0, packet invalid, false (stop).
    bool readBytes16(std::int16_t& count, BytesPtr& bytes);
    bool readBytes32(std::int32_t& count, BytesPtr& bytes);

    // A count of entries or a text's byte count as read: a negative one makes the packet invalid (false).
    template <class Count>
    bool countOk(Count& count) {
        if (count >= 0) return true;
        count = 0;
        m_valid = false;
        return false;
    }
    // A text or byte block behind a count already read into `read`; the count field keeps it.
    template <class Count>
    bool readText(std::int32_t read, Count& count, std::string& text) {
        count = Count(read);
        if (!countOk(count)) return false;
        text = m_bd->readString(read);
        return true;
    }
    template <class Count>
    bool readBlock(std::int32_t read, Count& count, BytesPtr& bytes) {
        count = Count(read);
        if (!countOk(count)) return false;
        bytes = m_bd->readByteArray(read);
        return true;
    }

    // Checks made before anything is written: a text whose UTF-16 bytes, or a block whose bytes, are
    // more than its count can say, or an entry count that is negative, beyond its width or beyond the
    // entries held. Each refusal is logged with the field's name.
    bool textFits(const std::string& text, std::int64_t maxBytes, const char* field) const;
    bool blockFits(const BytesPtr& bytes, std::int64_t maxBytes, const char* field) const;
    bool entriesFit(std::int64_t count, std::size_t held, std::int64_t maxCount, const char* field) const;
    static std::size_t blockSize(const BytesPtr& bytes) { return bytes ? bytes->size() : 0; }

    // write's start: keeps the writer, remembers the frame start in its m_pos, appends the length
    // placeholder and the id. False when there is no writer or no buffer attached to it.
    bool beginWrite(const std::shared_ptr<ByteData>& writer);
    // m_len := the frame's length, patched over the placeholder.
    void endWrite();
    // The block's length (stored back into count) and its bytes; a missing block is an empty one.
    void writeBytes16(std::int16_t& count, const BytesPtr& bytes, const char* field);
    void writeBytes32(std::int32_t& count, const BytesPtr& bytes);
};

}  // namespace Network
