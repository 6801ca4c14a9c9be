#pragma once
// One piece of a large packet (id 25); the joined pieces form whole frames.

#include <cstdint>
#include <memory>

#include "game/base/Packet.h"

namespace Network {

class PacketLarge : public Packet {
public:
    std::int32_t dataRemaining = 0;
    std::int32_t dataLen = 0;
    BytesPtr _data = std::make_shared<Bytes>();

    // A packet to fill and send.
    explicit PacketLarge(PacketID id);
    // Reads the fields of the frame the reader is aimed at.
    PacketLarge(PacketID id, std::int32_t len, std::shared_ptr<ByteData> reader);

    // Appends the whole frame to the writer's buffer; counts are taken from the texts, blocks and
    // entries. false, with nothing written, when a field is larger than its count can say.
    bool write(const std::shared_ptr<ByteData>& writer);
};

}  // namespace Network
