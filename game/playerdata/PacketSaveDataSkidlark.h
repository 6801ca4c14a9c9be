#pragma once
// The player's save data, in both directions (packet id 27). This packet only frames the blocks; what
// they hold, by version, is the progress record's save-data block (UserData). It lives with the player
// data, which makes and reads it (the server's send and the local store alike); the network sends and
// receives it as any other packet.
//
// Fields after the header: version int16; ints, longs, characters, vehicles, mysteryBoxes, each an
// int16 byte count and that many bytes; extra, an int32 byte count and its bytes. A block must stay
// below 32768 bytes, as its count travels in 16 bits.

#include <cstdint>
#include <memory>

#include "game/base/Packet.h"

namespace Network {

class PacketSaveDataSkidlark : public Packet {
public:
    std::int16_t version = 0;
    std::int16_t intsLen = 0;
    BytesPtr ints;
    std::int16_t longsLen = 0;
    BytesPtr longs;
    std::int16_t charactersLen = 0;
    BytesPtr characters;
    std::int16_t vehiclesLen = 0;
    BytesPtr vehicles;
    std::int16_t mysteryBoxesLen = 0;
    BytesPtr mysteryBoxes;
    std::int32_t extraLen = 0;
    BytesPtr extra;

    // A packet to fill and send: every count 0, every block empty.
    explicit PacketSaveDataSkidlark(PacketID id);
    // Reads the fields of the frame the reader is aimed at. Every version carries all six blocks: a
    // negative count ends the reading and makes the packet invalid; so does a frame that ends at or
    // inside any count or block (m_len then falls short too), and a reader that arrives already invalid.
    PacketSaveDataSkidlark(PacketID id, std::int32_t len, std::shared_ptr<ByteData> reader);

    // Appends the whole frame to the writer's buffer; the counts are taken from the blocks and stored.
    void write(const std::shared_ptr<ByteData>& writer);
};

}  // namespace Network
