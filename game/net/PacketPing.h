#pragma once
// A keep-alive, round-trip probe or large-transfer acknowledgement (id 1); a pong (id 2) has the same layout.

#include <cstdint>
#include <memory>

#include "game/base/Packet.h"

namespace Network {

class PacketPing : public Packet {
public:
    std::int64_t ticks = 0;
    std::int64_t ticksServer = 0;

    // A packet to fill and send.
    explicit PacketPing(PacketID id);
    // Reads the fields of the frame the reader is aimed at.
    PacketPing(PacketID id, std::int32_t len, std::shared_ptr<ByteData> reader);

    // Appends the whole frame to the writer's buffer; counts are taken from the texts, blocks and
    // entries. false, with nothing written, when a field is larger than its count can say.
    bool write(const std::shared_ptr<ByteData>& writer);
};

}  // namespace Network
