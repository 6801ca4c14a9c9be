/*
 * Checks the wire form of the network packets: writes filled packets to byte frames, builds
 * packets back from frames by id, and compares the two. A frame opens with a big-endian int32
 * length that counts the whole frame, then an int16 id, then the body. frameOf goes from packet to
 * bytes and receive from bytes to packet, while withLength repairs the length of frames altered or
 * typed by hand. A packet class joining the set that is read needs an entry in everyReadPacket, in
 * the AGAIN switch and in the id list of OnlyTheIdsThisClientReadsAreBuilt.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "game/base/ByteArray.h"
#include "game/base/ByteData.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/PacketBossPassed.h"
#include "game/net/PacketClaimPromoCode.h"
#include "game/net/PacketClientConfigs.h"
#include "game/net/PacketGDPR.h"
#include "game/net/PacketGetBossDifficulty.h"
#include "game/net/PacketGetBossDifficultyReply.h"
#include "game/net/PacketGetHighscores.h"
#include "game/net/PacketInfoValue.h"
#include "game/net/PacketLarge.h"
#include "game/net/PacketLoginClient.h"
#include "game/net/PacketPing.h"
#include "game/net/PacketPong.h"
#include "game/net/PacketResolveSomeId.h"
#include "game/net/PacketSaveChange.h"
#include "game/net/PacketSaveData.h"
#include "game/net/PacketSaveDataItems.h"
#include "game/playerdata/PacketSaveDataSkidlark.h"
#include "game/net/PacketSaveDataVorla.h"
#include "game/net/PacketSomeLogin.h"
#include "game/net/PacketVersion.h"

using namespace Network;

namespace {

// The packets' byte blocks are shared pointers, so a literal list is moved into a shared buffer
// here.
BytesPtr bytes(Bytes b) { return std::make_shared<Bytes>(std::move(b)); }

// Writes one packet into a fresh buffer and returns the frame.
template <class P>
Bytes frameOf(P& packet) {
    // The buffer starts with no room and grows as the packet writes, so the result holds this one
    // frame from offset 0.
    auto w = std::make_shared<ByteData>();
    w->m_data = std::make_shared<ByteArray>(0);
    // The test has to be made at compile time: a void result cannot be handed to EXPECT_TRUE, and
    // the branch not taken is discarded for that packet type.
    if constexpr (std::is_void_v<decltype(packet.write(w))>) {
        packet.write(w);  // the save-data packet writes whatever it holds
    } else {
        // A refusal is recorded but the function goes on; the ASSERT macros cannot stand here
        // because they return without a value.
        EXPECT_TRUE(packet.write(w));
    }
    return *w->m_data->ToArray();
}

// Reads the id from bytes 4 and 5, high byte first, so the frame must have at least six bytes. The
// narrowing keeps the sign: 0xFF 0xFF gives -1. The result is null for an id that buildPacket does
// not read, which callers check before they use the packet.
std::shared_ptr<Packet> receive(const Bytes& frame) {
    const std::int16_t id = std::int16_t((frame[4] << 8) | frame[5]);
    return NetworkPacketHandler::buildPacket(frame.data(), std::int32_t(frame.size()), id);
}

// The frame with its length field set to its size.
Bytes withLength(Bytes frame) {
    // The parameter is a copy, so the caller's frame keeps its old length. The highest byte goes
    // first: 300 bytes is 0x012C and is stored as 0, 0, 1, 0x2C. The frame needs at least four
    // bytes.
    const auto n = std::uint32_t(frame.size());
    for (int i = 0; i < 4; ++i) frame[std::size_t(i)] = std::uint8_t(n >> (8 * (3 - i)));
    return frame;
}

// One filled packet of every class this client reads, written as a frame.
std::vector<std::pair<std::string, Bytes>> everyReadPacket() {
    // The list must hold one frame for each id that buildPacket accepts, since the round-trip test
    // covers only what is listed here. Where a packet has a count field beside a vector, both are
    // set to the same number; byte blocks and texts bring their own size.
    std::vector<std::pair<std::string, Bytes>> frames;
    // The packet is taken by value, so whatever write stores in it, such as m_len, stays in the
    // copy.
    auto add = [&](const char* name, auto packet) { frames.emplace_back(name, frameOf(packet)); };
    PacketPing ping(PacketID::Ping);
    ping.ticks = 123456789;
    add("ping", ping);
    PacketPong pong(PacketID::Pong);
    // A negative value here and one beyond 32 bits on the next line show that the sign and the
    // full eight bytes survive.
    pong.ticks = -5;
    pong.ticksServer = 639000000000000000;
    add("pong", pong);
    PacketVersion version(PacketID::Version);
    version.version = 40;
    version.ticksServer = 1919296407;
    version.sessionToken = 1;
    add("version", version);
    PacketLoginClient login(PacketID::LoginClient);
    login.action = 3;
    login.userId = 77;
    // Letters outside ASCII make sure that the text is really converted on both ways and not just
    // copied byte by byte.
    login.pass = "pässwörd";
    add("login", login);
    PacketInfoValue info(PacketID::InfoValue);
    info.infoType = 8;
    // The same number that StringToLongPacker gives for "FI".
    info.values = 0x4946;
    add("info value", info);
    PacketSomeLogin some(PacketID::SomeLogin);
    some.someNetwork = 2;
    some.token = bytes({'t', 'o', 'k'});
    some.newPass = "abcdefghijklmnopqrst";
    add("social log-in", some);
    PacketSaveData save(PacketID::SaveData);
    save.ints = bytes({1, 2, 3});
    save.countMissions = 1;
    save.missions.resize(1);
    save.missions[0].progress = 9;
    save.countItems = 2;
    save.items.resize(2);
    save.items[1].amount = 2.5;
    save.items[1].goldSeconds = -1;
    add("save data", save);
    PacketGetBossDifficultyReply reply(PacketID::GetBossDifficultyReply);
    reply.stageNumber = 4;
    reply.currentPower = 1.25;
    add("boss difficulty reply", reply);
    PacketClientConfigs configs(PacketID::ClientConfigs);
    configs.numConfigs = 2;
    configs.configs.resize(2);
    configs.configs[0].configType = 1;
    configs.configs[0]._data = bytes({'a', 'b'});
    configs.configs[1]._id = 7;
    add("client configs", configs);
    PacketLarge large(PacketID::Large);
    large.dataRemaining = 100;
    // The block is itself shaped like the head of a frame, length 6 and id 1, yet has to come back
    // as plain bytes.
    large._data = bytes({0, 0, 0, 6, 0, 1});
    add("large", large);
    PacketClaimPromoCode promo(PacketID::ClaimPromoCode);
    promo.code = "SPRING";
    promo.rewards = "koins:100";
    add("promo code", promo);
    PacketSaveDataSkidlark skid(PacketID::SaveDataSkidlark);
    skid.version = 3;
    skid.ints = bytes({5});
    add("save data skidlark", skid);
    PacketGetHighscores scores(PacketID::GetHighscores);
    scores.count = 10;
    scores.extraName = "Me";
    scores.countHighscores = 2;
    scores.highscores.resize(2);
    scores.highscores[1].score = 1000;
    // The length counts bytes, not characters: the nick "AB" takes two bytes per character, which
    // are the four bytes put in nicks below.
    scores.highscores[1].nickLen = 4;
    scores.nicks = bytes({'A', 0, 'B', 0});
    scores.status = 1;
    add("highscores", scores);
    PacketResolveSomeId resolve(PacketID::ResolveSomeId);
    resolve.countAccounts = 1;
    resolve.accounts.resize(1);
    resolve.accounts[0].someIdLen = 3;
    resolve.someIds = bytes({'1', '2', '3'});
    add("resolve some id", resolve);
    PacketGDPR gdpr(PacketID::GDPRRequest);
    gdpr.requestType = 2;
    gdpr.text = "me@example.org";
    gdpr.countDataFields = 1;
    gdpr.dataFields.resize(1);
    gdpr.dataFields[0].rawData = bytes({'{', '}'});
    add("privacy request", gdpr);
    PacketSaveDataVorla vorla(PacketID::SaveDataVorla);
    vorla.saveData = bytes({1});
    vorla.hash = bytes({2, 3});
    add("vorla save data", vorla);
    return frames;
}

}  // namespace

// Pins exact bytes, which the round-trip test cannot do: a writer and a reader that changed
// together would still agree with each other there. The ping takes 4 + 2 bytes of header and two
// int64s, 22 in all, and 1000000000 shows up as 0x3B9ACA00.
TEST(PacketCatalogueTest, GoldenFrames) {
    PacketPing ping(PacketID::Ping);
    ping.ticks = 1000000000;
    EXPECT_EQ(frameOf(ping), (Bytes{0, 0, 0, 0x16, 0, 1, 0, 0, 0, 0, 0x3B, 0x9A, 0xCA, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ping.m_len, 22);

    PacketVersion version(PacketID::Version);
    version.version = 40;
    version.ticksServer = 1919296407;
    version.sessionToken = 1;
    EXPECT_EQ(frameOf(version), (Bytes{0, 0, 0, 24, 0, 3, 0, 40, 0, 0, 0, 0, 0x72, 0x66, 0x23, 0x97, 0, 0, 0, 0, 0, 0, 0, 1}));

    PacketLoginClient login(PacketID::LoginClient);
    login.action = 3;
    const Bytes empty = frameOf(login);
    // Header 6, action 1, four int64s 32 and the int16 text count 2 make 41, so the count lies at
    // offsets 39 and 40.
    EXPECT_EQ(empty.size(), 41u);
    EXPECT_EQ(empty[39], 0);  // the text count, and no text bytes after it
    EXPECT_EQ(empty[40], 0);

    login.pass = "abc";
    const Bytes three = frameOf(login);
    ASSERT_EQ(three.size(), 47u);
    // The count is in bytes of UTF-16, low byte first: three letters give 6, and 'a' is followed
    // by a zero.
    EXPECT_EQ((Bytes{three[39], three[40], three[41], three[42]}), (Bytes{0, 6, 'a', 0}));

    PacketClientConfigs none(PacketID::ClientConfigs);
    const Bytes seven = frameOf(none);
    // With no entries the body is just the int8 count, so seven bytes is the shortest frame of
    // this packet, and it must still be accepted.
    EXPECT_EQ(seven, (Bytes{0, 0, 0, 7, 0, 24, 0}));
    auto back = receive(seven);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isAccepted(7));
}

// Goes from frame to packet to frame again and compares the bytes, which needs no comparison of
// fields for each class. Then the same frame is made one byte shorter and one byte longer, and
// both must be turned down.
TEST(PacketCatalogueTest, EveryPacketReadsBackWhatItWroteAndNotOneByteMoreOrLess) {
    for (const auto& [name, frame] : everyReadPacket()) {
        auto packet = receive(frame);
        ASSERT_TRUE(packet) << name;
        EXPECT_TRUE(packet->isAccepted(std::int32_t(frame.size()))) << name;

        // Written again from what was read, the frame is the same.
        Bytes again;
        switch (PacketID(packet->m_id)) {
// The cast is unchecked, so each id must be paired with the very class that buildPacket makes for
// it; a wrong pair would be undefined behaviour rather than a failed test. An id with no line here
// ends the test at FAIL.
#define AGAIN(ID, T) \
    case PacketID::ID: again = frameOf(*std::static_pointer_cast<T>(packet)); break;
            AGAIN(Ping, PacketPing)
            AGAIN(Pong, PacketPong)
            AGAIN(Version, PacketVersion)
            AGAIN(LoginClient, PacketLoginClient)
            AGAIN(InfoValue, PacketInfoValue)
            AGAIN(SomeLogin, PacketSomeLogin)
            AGAIN(SaveData, PacketSaveData)
            AGAIN(GetBossDifficultyReply, PacketGetBossDifficultyReply)
            AGAIN(ClientConfigs, PacketClientConfigs)
            AGAIN(Large, PacketLarge)
            AGAIN(ClaimPromoCode, PacketClaimPromoCode)
            AGAIN(GetHighscores, PacketGetHighscores)
            AGAIN(ResolveSomeId, PacketResolveSomeId)
            AGAIN(GDPRRequest, PacketGDPR)
            AGAIN(SaveDataVorla, PacketSaveDataVorla)
            AGAIN(SaveDataSkidlark, PacketSaveDataSkidlark)
#undef AGAIN
        default: FAIL() << name;
        }
        EXPECT_EQ(again, frame) << name;

        // A body one byte short or one byte long is not taken.
        Bytes shorter(frame.begin(), frame.end() - 1);
        // The length is set to the new size so that header and frame agree and the refusal has to
        // come from the body. A ping of 22 bytes becomes one of 21 here and one of 23 below.
        shorter = withLength(shorter);
        auto cut = receive(shorter);
        // A bad body does not stop the packet from being built; the refusal shows only in
        // isAccepted.
        ASSERT_TRUE(cut) << name;
        EXPECT_FALSE(cut->isAccepted(std::int32_t(shorter.size()))) << name << " cut short";
        Bytes longer = frame;
        longer.push_back(0);
        longer = withLength(longer);
        auto over = receive(longer);
        ASSERT_TRUE(over) << name;
        EXPECT_FALSE(over->isAccepted(std::int32_t(longer.size()))) << name << " with a byte left over";
    }
}

TEST(PacketCatalogueTest, NegativeCountsMakeAPacketInvalid) {
    struct Row {
        const char* what;
        Bytes frame;
    };
    // The frames are typed with a length of 0, which withLength fills in. Counts are signed and
    // differ in width: 0xFF 0xFE is -2 as an int16, 0xFF is -1 as an int8, and four bytes of 0xFF
    // are -1 as an int32.
    const Row rows[] = {
        // log-in: action, four int64s, then a text count of -2
        {"a text count of -2",
         withLength({0, 0, 0, 0, 0, 4, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                     0, 0, 0xFF, 0xFE})},
        {"an entry count of -1", withLength({0, 0, 0, 0, 0, 24, 0xFF})},
        {"a block count of -1", withLength({0, 0, 0, 0, 0, 25, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF})},
        // privacy request: type, status, user, empty text, then 3 data fields with 20 bytes left
        {"more data fields than the bytes left can hold",
         withLength({0, 0, 0, 0, 0, 30, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                     0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        // highscores with 2^31 - 1 entries announced: refused before room is made for them
        {"an entry count far beyond the frame",
         withLength({0, 0, 0, 0, 0, 28, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                     0x7F, 0xFF, 0xFF, 0xFF})},
    };
    for (const auto& row : rows) {
        auto packet = receive(row.frame);
        // The id is a known one in each row, so a packet object must come back; the bad count is
        // reported through m_valid.
        ASSERT_TRUE(packet) << row.what;
        EXPECT_FALSE(packet->m_valid) << row.what;
        EXPECT_FALSE(packet->isAccepted(std::int32_t(row.frame.size()))) << row.what;
    }
    // A text count that runs past the frame's end: valid, but short of the frame.
    Bytes past = withLength({0, 0, 0, 0, 0, 4, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                             0, 0, 0, 0, 0, 0, 0, 0, 8, 'a', 0});
    // The count announces 8 bytes of text and two follow. This is why a caller has to ask
    // isAccepted with the frame's size.
    auto packet = receive(past);
    ASSERT_TRUE(packet);
    EXPECT_FALSE(packet->isAccepted(std::int32_t(past.size())));
}

// Tries the ids from -1 to 33, which takes in both ends of the accepted range and the gaps within
// it.
TEST(PacketCatalogueTest, OnlyTheIdsThisClientReadsAreBuilt) {
    const Bytes body(16, 0);
    for (int id = -1; id <= 33; ++id) {
        Bytes frame = body;
        // The id is made unsigned before the shift, so -1 is written as 0xFF 0xFF.
        frame[4] = std::uint8_t(std::uint16_t(id) >> 8);
        frame[5] = std::uint8_t(id);
        frame = withLength(frame);
        const bool read = id == 1 || id == 2 || id == 3 || id == 4 || id == 9 || id == 15 || id == 18 || id == 22 ||
                          (id >= 24 && id <= 31);
        // Only the presence of a packet counts here. The body is ten zero bytes whatever the id,
        // which does not fit them all: a ping would need 16.
        EXPECT_EQ(bool(NetworkPacketHandler::buildPacket(frame.data(), std::int32_t(frame.size()), std::int16_t(id))),
                  read)
            << "id " << id;
    }
    // the frame of a save change is skipped although its class exists
    PacketSaveChange change(PacketID::SaveChange);
    // Only one change is filled in, yet the frame has room for five of 11 bytes each, 61 bytes
    // with the header.
    change.changes[4].value = 9;
    const Bytes frame = frameOf(change);
    EXPECT_EQ(frame.size(), std::size_t(6 + 5 * 11));
    EXPECT_FALSE(receive(frame));
}

// A count that cannot hold its field, or that does not match it, must make write return false, log
// a line and leave the buffer as it was. All writes share one buffer so that stray bytes would
// show in its count.
TEST(PacketCatalogueTest, AFieldLargerThanItsCountIsRefusedAndNothingIsWritten) {
    std::vector<std::string> lines;
    // The sink refers to the local vector, so resetSink has to run before the function returns.
    // The checks in between are EXPECTs, which do not leave the test early.
    engine::Log::setSink([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    auto w = std::make_shared<ByteData>();
    w->m_data = std::make_shared<ByteArray>(0);

    PacketGetHighscores scores(PacketID::GetHighscores);
    // An int8 count ends at 127, and each of the 64 letters takes two bytes.
    scores.extraName = std::string(64, 'x');  // 128 bytes behind an int8 count
    EXPECT_FALSE(scores.write(w));
    PacketClientConfigs configs(PacketID::ClientConfigs);
    configs.configs.resize(128);
    configs.numConfigs = 127;
    configs.configs.resize(127);
    EXPECT_TRUE(configs.write(w));  // 127 fits the int8 count
    // Taken after the one write that succeeds; the comparison at the end shows that the refusals
    // after this point added nothing.
    const auto written = w->m_data->count();
    configs.numConfigs = 5;
    configs.configs.resize(4);  // more announced than held
    EXPECT_FALSE(configs.write(w));
    PacketLoginClient login(PacketID::LoginClient);
    // One byte past the largest int16, 32767; a text of 16383 letters would take 32766.
    login.pass = std::string(16384, 'p');  // 32768 bytes behind an int16 count
    EXPECT_FALSE(login.write(w));
    PacketResolveSomeId resolve(PacketID::ResolveSomeId);
    resolve.someIds = std::make_shared<Bytes>(40000, '1');
    EXPECT_FALSE(resolve.write(w));
    engine::Log::resetSink();

    EXPECT_EQ(w->m_data->count(), written);
    // Four refusals, one line each. This is an ASSERT because the lines are indexed next.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("extraName"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("numConfigs"), std::string::npos) << lines[1];
}
