#pragma once
// Puzzle, register, log-in and nick requests and their results (id 4).

#include <cstdint>
#include <memory>
#include <string>

#include "game/base/Packet.h"

namespace Network {

class PacketLoginClient : public Packet {
public:
    std::int8_t action = 0;
    std::int64_t puzzleId = 0;
    std::int64_t userId = 0;
    std::int64_t googleId = 0;
    std::int64_t facebookId = 0;
    std::string pass;

    // A packet to fill and send.
    explicit PacketLoginClient(PacketID id);
    // Reads the fields of the frame the reader is aimed at.
    PacketLoginClient(PacketID id, std::int32_t len, std::shared_ptr<ByteData> reader);

    // Appends the whole frame to the writer's buffer; counts are taken from the texts, blocks and
    // entries. false, with nothing written, when a field is larger than its count can say.
    bool write(const std::shared_ptr<ByteData>& writer);
};

}  // namespace Network
