#pragma once
// A boss stage's difficulty (id 22): read and ignored.

#include <cstdint>
#include <memory>

#include "game/base/Packet.h"

namespace Network {

class PacketGetBossDifficultyReply : public Packet {
public:
    std::int32_t stageNumber = 0;
    std::int8_t handleStatus = 0;
    std::int16_t lowCountPassed = 0;
    std::int16_t lowCountTotal = 0;
    double lowAvgPower = 0;
    std::int16_t highCountPassed = 0;
    std::int16_t highCountTotal = 0;
    double highAvgPower = 0;
    double currentPower = 0;

    // A packet to fill and send.
    explicit PacketGetBossDifficultyReply(PacketID id);
    // Reads the fields of the frame the reader is aimed at.
    PacketGetBossDifficultyReply(PacketID id, std::int32_t len, std::shared_ptr<ByteData> reader);

    // Appends the whole frame to the writer's buffer; counts are taken from the texts, blocks and
    // entries. false, with nothing written, when a field is larger than its count can say.
    bool write(const std::shared_ptr<ByteData>& writer);
};

}  // namespace Network
