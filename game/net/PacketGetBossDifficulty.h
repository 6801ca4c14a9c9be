#pragma once
// A boss stage's difficulty request (id 21): not used by this game.

#include <cstdint>
#include <memory>

#include "game/base/Packet.h"

namespace Network {

class PacketGetBossDifficulty : public Packet {
public:
    std::int32_t stageNumber = 0;
    double blockValue = 0;
    double comboValue = 0;
    double blockerValue = 0;
    double extraValue = 0;
    double specialValue = 0;
    double stripedValue = 0;
    double bombValue = 0;
    double beeValue = 0;
    double starValue = 0;
    double specialCombinationValue = 0;
    double matchValue = 0;
    double damage1Value = 0;
    double damage2Value = 0;
    double damage3Value = 0;
    double damage4Value = 0;

    // A packet to fill and send.
    explicit PacketGetBossDifficulty(PacketID id);
    // Reads the fields of the frame the reader is aimed at.
    PacketGetBossDifficulty(PacketID id, std::int32_t len, std::shared_ptr<ByteData> reader);

    // Appends the whole frame to the writer's buffer; counts are taken from the texts, blocks and
    // entries. false, with nothing written, when a field is larger than its count can say.
    bool write(const std::shared_ptr<ByteData>& writer);
};

}  // namespace Network
