#pragma once
// Another game's save data (id 31): read and ignored.

#include <cstdint>
#include <memory>

#include "game/base/Packet.h"

namespace Network {

class PacketSaveDataVorla : public Packet {
public:
    std::int32_t version = 0;
    std::int32_t timestamp = 0;
    std::int32_t generationCount = 0;
    std::int32_t saveDataLen = 0;
    BytesPtr saveData = std::make_shared<Bytes>();
    std::int16_t hashLen = 0;
    BytesPtr hash = std::make_shared<Bytes>();

    // A packet to fill and send.
    explicit PacketSaveDataVorla(PacketID id);
    // Reads the fields of the frame the reader is aimed at.
    PacketSaveDataVorla(PacketID id, std::int32_t len, std::shared_ptr<ByteData> reader);

    // Appends the whole frame to the writer's buffer; counts are taken from the texts, blocks and
    // entries. false, with nothing written, when a field is larger than its count can say.
    bool write(const std::shared_ptr<ByteData>& writer);
};

}  // namespace Network
