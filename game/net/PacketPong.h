#pragma once
// The answer to a ping (id 2): the ping's ticks and the server time in 100 ns units since 1970.

#include <cstdint>
#include <memory>

#include "game/base/Packet.h"

namespace Network {

class PacketPong : public Packet {
public:
    std::int64_t ticks = 0;
    std::int64_t ticksServer = 0;

    // A packet to fill and send.
    explicit PacketPong(PacketID id);
    // Reads the fields of the frame the reader is aimed at.
    PacketPong(PacketID id, std::int32_t len, std::shared_ptr<ByteData> reader);

    // Appends the whole frame to the writer's buffer; counts are taken from the texts, blocks and
    // entries. false, with nothing written, when a field is larger than its count can say.
    bool write(const std::shared_ptr<ByteData>& writer);
};

}  // namespace Network
