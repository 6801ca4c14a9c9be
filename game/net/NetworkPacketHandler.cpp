#include "game/net/NetworkPacketHandler.h"

#include <cctype>
#include <chrono>

#include "engine/app/WallClock.h"
#include "engine/core/Log.h"

#include "game/net/ByteData.h"
#include "game/net/NetworkClient.h"
#include "game/net/PacketClaimPromoCode.h"
#include "game/net/PacketClientConfigs.h"
#include "game/net/PacketGDPR.h"
#include "game/net/PacketGetBossDifficultyReply.h"
#include "game/net/PacketGetHighscores.h"
#include "game/net/PacketHandler.h"
#include "game/net/PacketInfoValue.h"
#include "game/net/PacketLarge.h"
#include "game/net/PacketLoginClient.h"
#include "game/net/PacketPing.h"
#include "game/net/PacketPong.h"
#include "game/net/PacketResolveSomeId.h"
#include "game/net/PacketSaveData.h"
#include "game/net/PacketSaveDataSkidlark.h"
#include "game/net/PacketSaveDataVorla.h"
#include "game/net/PacketSomeLogin.h"
#include "game/net/PacketVersion.h"

namespace {

template <class P>
std::shared_ptr<Network::Packet> read(Network::PacketID id, std::int32_t length, std::shared_ptr<Network::ByteData> reader) {
    return std::make_shared<P>(id, length, std::move(reader));
}

}  // namespace

bool NetworkPacketHandler::isLoggedIn() {
    return PacketHandler::userId != 0 && PacketHandler::saveDataReceived && NetworkClient::instance &&
           PacketHandler::connected && PacketHandler::clientConfigReceived;
}

std::shared_ptr<Network::Packet> NetworkPacketHandler::buildPacket(const std::uint8_t* bytes, std::int32_t length,
                                                                   std::int16_t id) {
    using Network::PacketID;
    if (!bytes || length < Network::Packet::minLen) return nullptr;
    auto reader = std::make_shared<Network::ByteData>();
    reader->m_readData = std::make_shared<const Network::Bytes>(bytes, bytes + length);
    reader->m_length = length;
    const auto pid = PacketID(id);
    switch (pid) {
    case PacketID::Ping: return read<Network::PacketPing>(pid, length, reader);
    case PacketID::Pong: return read<Network::PacketPong>(pid, length, reader);
    case PacketID::Version: return read<Network::PacketVersion>(pid, length, reader);
    case PacketID::LoginClient: return read<Network::PacketLoginClient>(pid, length, reader);
    case PacketID::InfoValue: return read<Network::PacketInfoValue>(pid, length, reader);
    case PacketID::SomeLogin: return read<Network::PacketSomeLogin>(pid, length, reader);
    case PacketID::SaveData: return read<Network::PacketSaveData>(pid, length, reader);
    case PacketID::GetBossDifficultyReply: return read<Network::PacketGetBossDifficultyReply>(pid, length, reader);
    case PacketID::ClientConfigs: return read<Network::PacketClientConfigs>(pid, length, reader);
    case PacketID::Large: return read<Network::PacketLarge>(pid, length, reader);
    case PacketID::ClaimPromoCode: return read<Network::PacketClaimPromoCode>(pid, length, reader);
    case PacketID::SaveDataSkidlark: return read<Network::PacketSaveDataSkidlark>(pid, length, reader);
    case PacketID::GetHighscores: return read<Network::PacketGetHighscores>(pid, length, reader);
    case PacketID::ResolveSomeId: return read<Network::PacketResolveSomeId>(pid, length, reader);
    case PacketID::GDPRRequest: return read<Network::PacketGDPR>(pid, length, reader);
    case PacketID::SaveDataVorla: return read<Network::PacketSaveDataVorla>(pid, length, reader);
    default: return nullptr;  // ids this client skips, and ids outside the catalogue
    }
}

int NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch() {
    using namespace std::chrono;
    return int(duration_cast<seconds>(engine::WallClock::now().time_since_epoch()).count());
}

// The requests need the game-server connection, which this build does not have yet: nothing
// is sent and the callers see a failed send.
bool NetworkPacketHandler::sendAddHighscore(int) { return false; }

bool NetworkPacketHandler::sendGetHighscores(bool, bool) { return false; }

bool NetworkPacketHandler::sendPing(int64_t, std::function<void(int64_t)>, bool) { return false; }

void NetworkPacketHandler::disconnect() { PacketHandler::connected = false; }

void NetworkPacketHandler::startConnecting() {
    engine::Log::warning("NetworkPacketHandler: this build has no game-server client; the log-in never arrives");
}

bool NetworkPacketHandler::IsEuropeanUnionCountry(const std::string& code) {
    static const char* const members[] = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE",
                                          "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE"};
    if (code.size() != 2) return false;
    std::string upper{char(std::toupper(static_cast<unsigned char>(code[0]))), char(std::toupper(static_cast<unsigned char>(code[1])))};
    for (const char* m : members)
        if (upper == m) return true;
    return false;
}
