#pragma once
// A highscore list request and its reply (id 28).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/net/Packet.h"

namespace Network {

class PacketGetHighscores : public Packet {
public:
    struct Highscore {
        std::int64_t userId = 0;
        std::int32_t score = 0;
        std::int32_t rank = 0;
        std::int32_t offsetNick = 0;
        std::int8_t nickLen = 0;
    };
    std::int32_t offset = 0;
    std::int32_t count = 0;
    std::int64_t extraUserId = 0;
    std::int32_t extraRank = 0;
    std::int32_t extraScore = 0;
    std::int8_t extraNameLen = 0;
    std::string extraName;
    std::int32_t countHighscores = 0;
    std::vector<Highscore> highscores;
    std::int32_t nicksLen = 0;
    BytesPtr nicks = std::make_shared<Bytes>();
    std::int8_t status = 0;
    std::int8_t friendsOnly = 0;

    // A packet to fill and send.
    explicit PacketGetHighscores(PacketID id);
    // Reads the fields of the frame the reader is aimed at.
    PacketGetHighscores(PacketID id, std::int32_t len, std::shared_ptr<ByteData> reader);

    // Appends the whole frame to the writer's buffer; counts are taken from the texts, blocks and
    // entries. false, with nothing written, when a field is larger than its count can say.
    bool write(const std::shared_ptr<ByteData>& writer);
};

}  // namespace Network
