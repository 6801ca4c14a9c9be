#pragma once
// A boss stage's result with its weights and values (id 20): not used by this game.

#include <cstdint>
#include <memory>

#include "game/base/Packet.h"

namespace Network {

class PacketBossPassed : public Packet {
public:
    std::int32_t stageNumber = 0;
    std::int16_t passed = 0;
    float blockWeight = 0;
    float comboWeight = 0;
    float blockerWeight = 0;
    float extraWeight = 0;
    float specialWeight = 0;
    float stripedWeight = 0;
    float bombWeight = 0;
    float beeWeight = 0;
    float starWeight = 0;
    float specialCombinationWeight = 0;
    float matchWeight = 0;
    float damage1Weight = 0;
    float damage2Weight = 0;
    float damage3Weight = 0;
    float damage4Weight = 0;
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
    explicit PacketBossPassed(PacketID id);
    // Reads the fields of the frame the reader is aimed at.
    PacketBossPassed(PacketID id, std::int32_t len, std::shared_ptr<ByteData> reader);

    // Appends the whole frame to the writer's buffer; counts are taken from the texts, blocks and
    // entries. false, with nothing written, when a field is larger than its count can say.
    bool write(const std::shared_ptr<ByteData>& writer);
};

}  // namespace Network
