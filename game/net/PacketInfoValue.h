#pragma once
// One typed value: a new record, its confirmation, the player's country (id 9).

#include <cstdint>
#include <memory>

#include "game/base/Packet.h"

namespace Network {

class PacketInfoValue : public Packet {
public:
    std::int16_t infoType = 0;
    std::int64_t values = 0;

    // A packet to fill and send.
    explicit PacketInfoValue(PacketID id);
    // Reads the fields of the frame the reader is aimed at.
    PacketInfoValue(PacketID id, std::int32_t len, std::shared_ptr<ByteData> reader);

    // Appends the whole frame to the writer's buffer; counts are taken from the texts, blocks and
    // entries. false, with nothing written, when a field is larger than its count can say.
    bool write(const std::shared_ptr<ByteData>& writer);
};

}  // namespace Network
