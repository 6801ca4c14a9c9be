#pragma once
// An older save-data form (id 18): read and ignored.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/base/Packet.h"

namespace Network {

class PacketSaveData : public Packet {
public:
    struct Mission {
        std::int32_t progress = 0;
        std::int8_t completed = 0;
        std::int8_t claimed = 0;
    };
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
    std::int16_t intsLen = 0;
    BytesPtr ints = std::make_shared<Bytes>();
    std::int16_t longsLen = 0;
    BytesPtr longs = std::make_shared<Bytes>();
    std::int16_t floatsLen = 0;
    BytesPtr floats = std::make_shared<Bytes>();
    std::int16_t doublesLen = 0;
    BytesPtr doubles = std::make_shared<Bytes>();
    std::int16_t countMissions = 0;
    std::vector<Mission> missions;
    std::int16_t countItems = 0;
    std::vector<Item> items;

    // A packet to fill and send.
    explicit PacketSaveData(PacketID id);
    // Reads the fields of the frame the reader is aimed at.
    PacketSaveData(PacketID id, std::int32_t len, std::shared_ptr<ByteData> reader);

    // Appends the whole frame to the writer's buffer; counts are taken from the texts, blocks and
    // entries. false, with nothing written, when a field is larger than its count can say.
    bool write(const std::shared_ptr<ByteData>& writer);
};

}  // namespace Network
