#pragma once
// The first packet of the handshake in both directions (id 3).

#include <cstdint>
#include <memory>

#include "game/base/Packet.h"

namespace Network {

class PacketVersion : public Packet {
public:
    std::int16_t version = 0;
    std::int64_t ticksServer = 0;
    std::int64_t sessionToken = 0;

    // A packet to fill and send.
    explicit PacketVersion(PacketID id);
    // Reads the fields of the frame the reader is aimed at.
    PacketVersion(PacketID id, std::int32_t len, std::shared_ptr<ByteData> reader);

    // Appends the whole frame to the writer's buffer; counts are taken from the texts, blocks and
    // entries. false, with nothing written, when a field is larger than its count can say.
    bool write(const std::shared_ptr<ByteData>& writer);
};

}  // namespace Network
