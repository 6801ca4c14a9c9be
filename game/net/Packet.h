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
// reading; a field that runs past the frame is refused by the reader, so m_len (the bytes consumed) falls
// short. A received packet counts only when isAccepted(frame length) holds.

#include <cstdint>
#include <memory>

#include "game/net/ByteData.h"
#include "game/net/PacketID.h"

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
    // m_len := the reader's position.
    void endRead();
    // A byte block behind a count of that width. A negative count: count 0, packet invalid, false (stop).
    bool readBytes16(std::int16_t& count, BytesPtr& bytes);
    bool readBytes32(std::int32_t& count, BytesPtr& bytes);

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
