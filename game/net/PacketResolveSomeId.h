#pragma once
// Social network ids resolved to game user ids (id 29).

#include <cstdint>
#include <memory>
#include <vector>

#include "game/base/Packet.h"

namespace Network {

class PacketResolveSomeId : public Packet {
public:
    struct Account {
        std::int64_t userId = 0;
        std::int16_t offsetSomeId = 0;
        std::int8_t someIdLen = 0;
    };
    std::int8_t someNetwork = 0;
    std::int8_t status = 0;
    std::int8_t countAccounts = 0;
    std::vector<Account> accounts;
    std::int16_t someIdsLen = 0;
    BytesPtr someIds = std::make_shared<Bytes>();

    // A packet to fill and send.
    explicit PacketResolveSomeId(PacketID id);
    // Reads the fields of the frame the reader is aimed at.
    PacketResolveSomeId(PacketID id, std::int32_t len, std::shared_ptr<ByteData> reader);

    // Appends the whole frame to the writer's buffer; counts are taken from the texts, blocks and
    // entries. false, with nothing written, when a field is larger than its count can say.
    bool write(const std::shared_ptr<ByteData>& writer);
};

}  // namespace Network
