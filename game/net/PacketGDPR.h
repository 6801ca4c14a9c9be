#pragma once
// A privacy-data request and its reply (id 30).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/base/Packet.h"

namespace Network {

class PacketGDPR : public Packet {
public:
    struct DataField {
        std::int32_t fieldType = 0;
        std::int32_t rawDataLen = 0;
        BytesPtr rawData = std::make_shared<Bytes>();
    };
    std::int32_t requestType = 0;
    std::int32_t responseStatus = 0;
    std::int64_t userId = 0;
    std::int16_t textLen = 0;
    std::string text;
    std::int16_t countDataFields = 0;
    std::vector<DataField> dataFields;

    // A packet to fill and send.
    explicit PacketGDPR(PacketID id);
    // Reads the fields of the frame the reader is aimed at.
    PacketGDPR(PacketID id, std::int32_t len, std::shared_ptr<ByteData> reader);

    // Appends the whole frame to the writer's buffer; counts are taken from the texts, blocks and
    // entries. false, with nothing written, when a field is larger than its count can say.
    bool write(const std::shared_ptr<ByteData>& writer);
};

}  // namespace Network
