#include "game/net/PacketHandler.h"

#include <functional>
#include <memory>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "game/frame/Main.h"
#include "game/net/ByteArray.h"
#include "game/net/ByteData.h"
#include "game/net/PacketSaveDataSkidlark.h"
#include "game/playerdata/Database.h"
#include "game/playerdata/UserData.h"
#include "game/progression/TaskProgressSave.h"
#include "game/ui/framework/MenuController.h"

namespace {

UserData* progress() { return Main::instance && Main::instance->userData ? Main::instance->userData.get() : nullptr; }

// The save-data block of a packet: its frame without the header (total length and packet id).
std::vector<uint8_t> blockOf(Network::PacketSaveDataSkidlark& packet) {
    auto writer = std::make_shared<Network::ByteData>();
    writer->m_data = std::make_shared<Network::ByteArray>(0);
    packet.write(writer);
    const Network::BytesPtr frame = writer->m_data->ToArray();
    if (!frame || frame->size() < std::size_t(Network::Packet::minLen)) return {};
    return std::vector<uint8_t>(frame->begin() + Network::Packet::minLen, frame->end());
}

// A block framed as the save-data packet arrives, and that packet as its reader builds it.
std::shared_ptr<Network::PacketSaveDataSkidlark> packetOf(const std::vector<uint8_t>& block, std::int32_t& frameLength) {
    frameLength = std::int32_t(block.size()) + Network::Packet::minLen;
    auto frame = std::make_shared<Network::Bytes>();
    frame->reserve(std::size_t(frameLength));
    for (int shift = 24; shift >= 0; shift -= 8) frame->push_back(std::uint8_t(uint32_t(frameLength) >> shift));
    const auto id = std::uint16_t(Network::PacketID::SaveDataSkidlark);
    frame->push_back(std::uint8_t(id >> 8));
    frame->push_back(std::uint8_t(id));
    frame->insert(frame->end(), block.begin(), block.end());
    auto reader = std::make_shared<Network::ByteData>();
    reader->m_readData = frame;
    reader->m_length = frameLength;
    return std::make_shared<Network::PacketSaveDataSkidlark>(Network::PacketID::SaveDataSkidlark, frameLength, reader);
}

}  // namespace

void PacketHandler::awake() { instance = this; }

void PacketHandler::onDestroy() {
    if (instance.get() == this) instance.reset();
}

void PacketHandler::resetStaticState() {
    userNick.reset();
    userId = 0;
    DDNAResponseReceived = false;
    saveDataReceived = false;
    clientConfigReceived = false;
    connected = false;
    isoCountryCode.clear();
}

void PacketHandler::update() {
    if (!localProgress) return;
    UserData* ud = progress();
    if (!ud || ud->totalSaveChanges <= 0) return;
    if (saveFlushDelay > 0) {
        saveFlushDelay -= engine::Time::unscaledDeltaTime();
        return;
    }
    if (!MenuController::instance) return;
    saveFlushDelay = 3;
    storeLocalSaveData();
}

void PacketHandler::onApplicationPause(bool paused) {
    if (!paused) return;
    if (localProgress) TaskProgressSave::SaveThemeMissionsBeforePause();
    storeLocalSaveData();
}

void PacketHandler::onApplicationQuit() { storeLocalSaveData(); }

void PacketHandler::onDisable() { storeLocalSaveData(); }

void PacketHandler::flushLocalSaveData() {
    if (PacketHandler* handler = instance.get()) handler->storeLocalSaveData();
}

engine::Routine PacketHandler::loadLocalProgress() {
    localProgress = true;
    Database* database = Database::instance.get();
    if (!Main::account) co_return;
    progressAccountId_ = Main::account->accountId;
    if (!database || database->openFailed()) co_return;
    const auto stored = database->loadSaveData(Main::account->accountId);
    std::function<bool()> read = [stored] { return stored->finished(); };
    co_await engine::waitUntil(read);
    if (!stored->succeeded()) {
        refuseLocalSave(std::string("cannot be read (") + std::string(engine::enumName(stored->done.load())) + ")");
        co_return;
    }
    if (stored->found) applyLocalSaveData(stored->data);
}

void PacketHandler::refuseLocalSave(const std::string& why) {
    localSaveRefused_ = true;
    engine::Log::error("PacketHandler: the progress stored for account ", progressAccountId_, " ", why,
                       "; it is kept as it is and this run's progress is not stored");
}

bool PacketHandler::applyLocalSaveData(const std::vector<uint8_t>& block) {
    UserData* ud = progress();
    if (!ud) return false;
    std::int32_t frameLength = 0;
    const auto packet = packetOf(block, frameLength);
    bool loaded = packet->isAccepted(frameLength) && packet->version == UserData::saveDataVersion;
    if (loaded) {
        ud->loadFromSaveDataPacket(*packet);
        // A block the record took whole gives back the very same block.
        const auto again = ud->generateFullSaveDataDump();
        loaded = again && blockOf(*again) == block;
    }
    if (!loaded) refuseLocalSave("(" + std::to_string(block.size()) + " bytes) does not load");
    return loaded;
}

bool PacketHandler::storeLocalSaveData() {
    if (!localProgress || localSaveRefused_) return false;
    UserData* ud = progress();
    Database* database = Database::instance.get();
    if (!ud || !database || progressAccountId_ == 0) return false;
    TaskProgressSave::CopyTaskProgressIntoRecord(*ud);
    if (ud->totalSaveChanges <= 0) return false;
    const auto dump = ud->generateFullSaveDataDump();
    if (!dump) return false;
    database->storeSaveData(progressAccountId_, blockOf(*dump));
    ud->clearSaveDataChangesCounters();
    return true;
}

ENGINE_REGISTER(PacketHandler) {
    t.base<engine::Behaviour>();
}
