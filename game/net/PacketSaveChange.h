#pragma once
// Single value changes (id 19): the client neither sends nor reads them.

#include <array>
#include <cstdint>
#include <memory>

#include "game/base/Packet.h"

namespace Network {

class PacketSaveChange : public Packet {
public:
    struct ValueChange {
        std::int64_t value = 0;
        std::int16_t settingIndex = 0;
        std::int8_t settingType = 0;
    };
    static constexpr int maxChanges = 5;
    std::array<ValueChange, 5> changes{};

    // A packet to fill and send.
    explicit PacketSaveChange(PacketID id);
    // Reads the fields of the frame the reader is aimed at.
    PacketSaveChange(PacketID id, std::int32_t len, std::shared_ptr<ByteData> reader);

    // Appends the whole frame to the writer's buffer; counts are taken from the texts, blocks and
    // entries. false, with nothing written, when a field is larger than its count can say.
    bool write(const std::shared_ptr<ByteData>& writer);
};

}  // namespace Network
