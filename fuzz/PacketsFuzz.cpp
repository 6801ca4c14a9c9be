// Every packet reader on arbitrary bytes: the input is a received frame (length, id, fields). A
// packet that is accepted is written again and must give the same frame, byte for byte.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "game/base/ByteArray.h"
#include "game/base/ByteData.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/PacketClaimPromoCode.h"
#include "game/net/PacketClientConfigs.h"
#include "game/net/PacketGDPR.h"
#include "game/net/PacketGetBossDifficultyReply.h"
#include "game/net/PacketGetHighscores.h"
#include "game/net/PacketInfoValue.h"
#include "game/net/PacketLarge.h"
#include "game/net/PacketLoginClient.h"
#include "game/net/PacketPing.h"
#include "game/net/PacketPong.h"
#include "game/net/PacketResolveSomeId.h"
#include "game/net/PacketSaveData.h"
#include "game/playerdata/PacketSaveDataSkidlark.h"
#include "game/net/PacketSaveDataVorla.h"
#include "game/net/PacketSomeLogin.h"
#include "game/net/PacketVersion.h"

using namespace Network;

namespace {

// Writes the packet through its concrete type. The cast is unchecked, so P must be the type that
// buildPacket made for this id. Some write methods return nothing and others return a bool, hence
// the compile-time branch; an empty result means the write was refused.
template <class P>
Bytes writeAgain(const std::shared_ptr<Packet>& packet) {
    auto w = std::make_shared<ByteData>();
    w->m_data = std::make_shared<ByteArray>(0);
    auto& p = *std::static_pointer_cast<P>(packet);
    if constexpr (std::is_void_v<decltype(p.write(w))>) {
        p.write(w);
    } else if (!p.write(w)) {
        return {};
    }
    return *w->m_data->ToArray();
}

// Picks the concrete type from the packet's id. An id that buildPacket learns to build needs a
// case here too, or the first such input ends in the abort.
Bytes writeAgain(const std::shared_ptr<Packet>& packet) {
    switch (PacketID(packet->m_id)) {
    case PacketID::Ping: return writeAgain<PacketPing>(packet);
    case PacketID::Pong: return writeAgain<PacketPong>(packet);
    case PacketID::Version: return writeAgain<PacketVersion>(packet);
    case PacketID::LoginClient: return writeAgain<PacketLoginClient>(packet);
    case PacketID::InfoValue: return writeAgain<PacketInfoValue>(packet);
    case PacketID::SomeLogin: return writeAgain<PacketSomeLogin>(packet);
    case PacketID::SaveData: return writeAgain<PacketSaveData>(packet);
    case PacketID::GetBossDifficultyReply: return writeAgain<PacketGetBossDifficultyReply>(packet);
    case PacketID::ClientConfigs: return writeAgain<PacketClientConfigs>(packet);
    case PacketID::Large: return writeAgain<PacketLarge>(packet);
    case PacketID::ClaimPromoCode: return writeAgain<PacketClaimPromoCode>(packet);
    case PacketID::SaveDataSkidlark: return writeAgain<PacketSaveDataSkidlark>(packet);
    case PacketID::GetHighscores: return writeAgain<PacketGetHighscores>(packet);
    case PacketID::ResolveSomeId: return writeAgain<PacketResolveSomeId>(packet);
    case PacketID::GDPRRequest: return writeAgain<PacketGDPR>(packet);
    case PacketID::SaveDataVorla: return writeAgain<PacketSaveDataVorla>(packet);
    default: std::abort();  // built, so it must be one of these
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setSink([](engine::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 6) return 0;
    // Both header fields are big-endian: 00 00 00 0A 00 05 gives a length of 10 and an id of 5.
    // The bytes are widened to unsigned before shifting, since a high first byte would not fit a
    // signed int.
    const std::int32_t announced = std::int32_t((std::uint32_t(data[0]) << 24) | (std::uint32_t(data[1]) << 16) |
                                                (std::uint32_t(data[2]) << 8) | std::uint32_t(data[3]));
    const std::int16_t id = std::int16_t((data[4] << 8) | data[5]);
    // The announced length may be negative or larger than the input. With 20 bytes given, 500
    // becomes 20 and -1 becomes 6, so the reader is never told of more bytes than there are. The
    // size check above keeps the upper bound at 6 or more, which clamp requires.
    const std::int32_t length = std::clamp<std::int32_t>(announced, 6, std::int32_t(std::min<std::size_t>(size, 1 << 20)));
    auto packet = NetworkPacketHandler::buildPacket(data, length, id);
    if (!packet) return 0;
    // Checked before acceptance, so a packet that will be refused must also keep its length
    // between the minimum and what was given.
    if (packet->m_len < Packet::minLen || packet->m_len > length) std::abort();
    if (!packet->isAccepted(length)) return 0;
    // Text is decoded and encoded again, so only frames whose texts are well-formed UTF-16 come back
    // byte for byte; what is written must be accepted again and read the same way.
    const Bytes again = writeAgain(packet);
    if (again.empty()) return 0;
    auto back = NetworkPacketHandler::buildPacket(again.data(), std::int32_t(again.size()), id);
    // The second write is compared with the first write, not with the input. The order of the
    // tests matters: back may be null, and it is written only once accepted.
    if (!back || !back->isAccepted(std::int32_t(again.size())) || writeAgain(back) != again) std::abort();
    return 0;
}
