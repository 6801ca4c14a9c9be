#pragma once
// A log-in with a social network's token, and its reply (id 15).

#include <cstdint>
#include <memory>
#include <string>

#include "game/base/Packet.h"

namespace Network {

class PacketSomeLogin : public Packet {
public:
    std::int8_t someNetwork = 0;
    std::int8_t statusCode = 0;
    BytesPtr token = std::make_shared<Bytes>();
    std::string newPass;
    std::int64_t newAccRowid = 0;

    // A packet to fill and send.
    explicit PacketSomeLogin(PacketID id);
    // Reads the fields of the frame the reader is aimed at.
    PacketSomeLogin(PacketID id, std::int32_t len, std::shared_ptr<ByteData> reader);

    // Appends the whole frame to the writer's buffer; counts are taken from the texts, blocks and
    // entries. false, with nothing written, when a field is larger than its count can say.
    bool write(const std::shared_ptr<ByteData>& writer);
};

}  // namespace Network
