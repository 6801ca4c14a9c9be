#pragma once
// A promo-code claim and its reply (id 26).

#include <cstdint>
#include <memory>
#include <string>

#include "game/base/Packet.h"

namespace Network {

class PacketClaimPromoCode : public Packet {
public:
    std::int32_t result = 0;
    std::int32_t waitSeconds = 0;
    std::int16_t codeLen = 0;
    std::string code;
    std::int16_t rewardsLen = 0;
    std::string rewards;

    // A packet to fill and send.
    explicit PacketClaimPromoCode(PacketID id);
    // Reads the fields of the frame the reader is aimed at.
    PacketClaimPromoCode(PacketID id, std::int32_t len, std::shared_ptr<ByteData> reader);

    // Appends the whole frame to the writer's buffer; counts are taken from the texts, blocks and
    // entries. false, with nothing written, when a field is larger than its count can say.
    bool write(const std::shared_ptr<ByteData>& writer);
};

}  // namespace Network
