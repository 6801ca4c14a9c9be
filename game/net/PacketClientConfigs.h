#pragma once
// Client configurations: announce, request and delivery (id 24).

#include <cstdint>
#include <memory>
#include <vector>

#include "game/base/Packet.h"

namespace Network {

class PacketClientConfigs : public Packet {
public:
    struct ClientConfig {
        std::int16_t version = 0;
        std::int16_t _id = 0;
        std::int16_t configType = 0;
        std::int32_t dataLen = 0;
        BytesPtr _data = std::make_shared<Bytes>();
    };
    std::int8_t numConfigs = 0;
    std::vector<ClientConfig> configs;

    // A packet to fill and send.
    explicit PacketClientConfigs(PacketID id);
    // Reads the fields of the frame the reader is aimed at.
    PacketClientConfigs(PacketID id, std::int32_t len, std::shared_ptr<ByteData> reader);

    // Appends the whole frame to the writer's buffer; counts are taken from the texts, blocks and
    // entries. false, with nothing written, when a field is larger than its count can say.
    bool write(const std::shared_ptr<ByteData>& writer);
};

}  // namespace Network
