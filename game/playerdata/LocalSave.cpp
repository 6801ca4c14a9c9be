/*
 * Keeps the player's progress in the local database as one block per account. Loading turns the
 * stored block back into a packet, fills the user record from it and checks that the record
 * reproduces the same bytes. Storing runs on a countdown, on pause, disable and quit, or on
 * request, and hands a block to a database job whose result arrives in storeFinished. A block that
 * cannot be read or reproduced sets a refusal flag, which makes store() leave the stored row
 * alone.
 */
#include "game/playerdata/LocalSave.h"

#include <limits>
#include <memory>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/AppState.h"
#include "game/base/ByteArray.h"
#include "game/base/ByteData.h"
#include "game/playerdata/PacketSaveDataSkidlark.h"
#include "game/playerdata/Database.h"
#include "game/playerdata/UserData.h"

namespace {

UserData* record() { return AppState::userData(); }

// The save-data block of a packet: its frame without the header (total length and packet id).
std::vector<uint8_t> frameBlock(Network::PacketSaveDataSkidlark& packet) {
    auto writer = std::make_shared<Network::ByteData>();
    writer->m_data = std::make_shared<Network::ByteArray>(0);
    packet.write(writer);
    const Network::BytesPtr frame = writer->m_data->ToArray();
    // A frame shorter than its header yields an empty block; without this test the start iterator
    // below would pass the end.
    if (!frame || frame->size() < std::size_t(Network::Packet::minLen)) return {};
    return std::vector<uint8_t>(frame->begin() + Network::Packet::minLen, frame->end());
}

// A block framed as the save-data packet arrives, and that packet as its reader builds it.
std::shared_ptr<Network::PacketSaveDataSkidlark> packetOf(const std::vector<uint8_t>& block, std::int32_t& frameLength) {
    frameLength = std::int32_t(block.size()) + Network::Packet::minLen;
    auto frame = std::make_shared<Network::Bytes>();
    frame->reserve(std::size_t(frameLength));
    // Writes the length with its highest byte first: 300 becomes 0, 0, 1, 44. These four bytes and
    // the two id bytes must add up to Packet::minLen, or the length would not match the frame.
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

// Adds counts back without wrapping past the largest int.
int32_t addCapped(int32_t a, int32_t b) {
    // The sum is formed in 64 bits because signed int32_t overflow is undefined. 2147483647 plus 1
    // stays 2147483647.
    const int64_t sum = int64_t(a) + int64_t(b);
    return sum > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : int32_t(sum);
}

}  // namespace

void LocalSave::awake() { instance = this; }

void LocalSave::onDestroy() {
    // Clears the shared pointer only if it still refers to this object, so a saver that has since
    // taken its place stays registered.
    if (instance.get() == this) instance.reset();
}

void LocalSave::update() {
    UserData* ud = record();
    if (!ud || ud->totalSaveChanges <= 0) return;
    // The delay runs down only while changes are pending. From 3 with frames of 0.5, six frames
    // bring it to 0 and the seventh may store. If countdownMayStore says no, the delay stays spent
    // and the question is asked again next frame.
    if (saveFlushDelay > 0) {
        saveFlushDelay -= engine::Time::unscaledDeltaTime();
        return;
    }
    if (countdownMayStore && !countdownMayStore()) return;
    saveFlushDelay = 3;
    store();
}

void LocalSave::onApplicationPause(bool paused) {
    if (!paused) return;
    if (pauseStep) pauseStep();
    store();
}

void LocalSave::onApplicationQuit() { store(); }

void LocalSave::onDisable() { store(); }

// True means that a store job was handed to the database, not that the data has been written.
bool LocalSave::storeNow() {
    LocalSave* saver = instance.get();
    return saver && saver->store();
}

engine::Routine LocalSave::loadLocalProgress() {
    Database* database = Database::instance.get();
    if (!AppState::account) co_return;
    // Set before the database check, because store() does nothing while this id is 0.
    progressAccountId_ = AppState::account->accountId;
    if (!database || database->openFailed()) co_return;
    const auto stored = database->loadSaveData(AppState::account->accountId);
    // the result is read once the job is back on the main thread
    std::function<bool()> read = [stored] { return stored->handedBack(); };
    co_await engine::waitUntil(read);
    // A failed read is refused, as a row may exist that a later store would replace. A successful
    // read without a row is simply a new account and leaves storing allowed.
    if (!stored->succeeded()) {
        refuseLocalSave(std::string("cannot be read (") + std::string(engine::enumName(stored->done.load())) + ")");
        co_return;
    }
    if (stored->found) applyLocalSaveData(stored->data);
}

void LocalSave::refuseLocalSave(const std::string& why) {
    localSaveRefused_ = true;
    engine::Log::error("LocalSave: the progress stored for account ", progressAccountId_, " ", why,
                       "; it is kept as it is and this run's progress is not stored");
}

bool LocalSave::applyLocalSaveData(const std::vector<uint8_t>& block) {
    UserData* ud = record();
    if (!ud) return false;
    std::int32_t frameLength = 0;
    const auto packet = packetOf(block, frameLength);
    // The version is checked before loading, so a block of another version never reaches the
    // record.
    bool loaded = packet->isAccepted(frameLength) && packet->version == UserData::saveDataVersion;
    if (loaded) {
        ud->loadFromSaveDataPacket(*packet);
        // A block the record took whole gives back the very same block.
        const auto again = ud->generateFullSaveDataDump();
        loaded = again && frameBlock(*again) == block;
    }
    if (!loaded) refuseLocalSave("(" + std::to_string(block.size()) + " bytes) does not load");
    return loaded;
}

void LocalSave::copyProgressIntoRecord() {
    UserData* ud = record();
    if (ud && copyStep) copyStep(*ud);
}

bool LocalSave::store() {
    // Runs before the refusal and change checks, so the record is current even if nothing is
    // stored, and changes counted by the copy step are included.
    copyProgressIntoRecord();
    if (localSaveRefused_) return false;
    UserData* ud = record();
    Database* database = Database::instance.get();
    if (!ud || !database || progressAccountId_ == 0 || ud->totalSaveChanges <= 0) return false;
    const auto dump = ud->generateFullSaveDataDump();
    if (!dump) return false;
    // the pending changes go with the job; a failed store counts them again
    const std::array<int32_t, 6> changes = ud->saveDataChanges;
    const int32_t total = ud->totalSaveChanges;
    // Cleared after the dump but before the job is handed over, so counts restored by the callback
    // cannot be wiped here.
    ud->clearSaveDataChangesCounters();
    engine::Ref<LocalSave> self(this);
    database->storeSaveData(progressAccountId_, frameBlock(*dump),
                            [self, changes, total](bool ok, const std::string& why) {
                                // The saver may be destroyed before the job ends; the reference is
                                // then empty and the result is dropped.
                                if (LocalSave* s = self.get()) s->storeFinished(ok, why, changes, total);
                            });
    return true;
}

void LocalSave::storeFinished(bool ok, const std::string& why, const std::array<int32_t, 6>& changes, int32_t total) {
    if (ok) {
        storeFailing_ = false;
        return;
    }
    if (UserData* ud = record()) {
        // Adds instead of assigning, since new changes may have been counted meanwhile: 5 handed
        // over and 2 made since give 7 after a failure.
        for (std::size_t i = 0; i < changes.size(); ++i) ud->saveDataChanges[i] = addCapped(ud->saveDataChanges[i], changes[i]);
        ud->totalSaveChanges = addCapped(ud->totalSaveChanges, total);
    }
    // Only the first of several failures in a row is logged; a success re-arms the message.
    if (storeFailing_) return;
    storeFailing_ = true;
    engine::Log::error("LocalSave: the progress of account ", progressAccountId_, " could not be stored (", why,
                       "); it is tried again on the next countdown and at quit");
}

ENGINE_REGISTER(LocalSave) {
    t.base<engine::Behaviour>();
}

// Gives other code the same block format that store() writes.
std::vector<uint8_t> LocalSave::blockOf(Network::PacketSaveDataSkidlark& packet) { return frameBlock(packet); }
