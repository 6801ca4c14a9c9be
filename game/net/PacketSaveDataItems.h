#pragma once
// Items of an older save-data form (id 23): not used by this game.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/base/Packet.h"

namespace Network {

class PacketSaveDataItems : public Packet {
public:
    struct Item {
        double amount = 0;
        std::int64_t cost = 0;
        std::int8_t vendorType = 0;
        std::int16_t globalType = 0;
        std::int8_t realMoney = 0;
        std::int8_t isAvailable = 0;
        std::int16_t menuImage = 0;
        std::int32_t goldSeconds = 0;
    };
    std::int8_t numItems = 0;
    std::vector<Item> items;

    // A packet to fill and send.
    explicit PacketSaveDataItems(PacketID id);
    // Reads the fields of the frame the reader is aimed at.
    PacketSaveDataItems(PacketID id, std::int32_t len, std::shared_ptr<ByteData> reader);

    // Appends the whole frame to the writer's buffer; counts are taken from the texts, blocks and
    // entries. false, with nothing written, when a field is larger than its count can say.
    bool write(const std::shared_ptr<ByteData>& writer);
};

}  // namespace Network
