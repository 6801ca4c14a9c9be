#pragma once
// A highscore list request and its reply (id 28).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/base/Packet.h"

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

// A reply's list as the game takes it (the packet handler makes it for the holder of the lists):
// the nicks decoded, the player's own entry cut out.
struct HighscoreList {
    struct Entry {
        std::string name;
        std::int32_t score = 0;
        std::int32_t rank = 0;
        std::int64_t userId = 0;
    };
    bool friendsOnly = false;
    // In server order; the player's own entry is an empty slot, and the ranks after it count it out.
    std::vector<std::optional<Entry>> entries;
    // The player's entry as the server reported it with a global list; none leaves the last one.
    std::optional<Entry> own;
};

}  // namespace Network
