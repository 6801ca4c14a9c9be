#pragma once
// The progress kept in the local database while the game plays without a server: the start-up
// applies the account's stored save-data block where it would apply the server's, and the record is
// stored back on the rule of the server send (with changes pending, a 3 s countdown in unscaled
// time), at pause, at quit and when switched off; a settled run is stored at once.
//
// The change counters of the record tell what is pending. A store hands them to the job; when the
// job fails they are counted again, so the next countdown and the quit try once more, and the
// failure is said once until a store succeeds.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class UserData;
namespace Network {
class PacketSaveDataSkidlark;
}

class LocalSave : public engine::Behaviour {
public:
    static inline engine::Ref<LocalSave> instance;

    // Unscaled seconds before the next countdown store may run.
    float saveFlushDelay = 0;
    // The countdown's stores wait for this (the start-up sets it: the menu runs); pause, quit and a
    // settled run store regardless.
    std::function<bool()> countdownMayStore;
    // The game's own steps: copying progress that is kept outside the record into it (the task
    // progress, once the daily reply is in) before every store, and saving the run's missions
    // before the store at pause. Set where the saver is made.
    std::function<void(UserData&)> copyStep;
    std::function<void()> pauseStep;

    void awake() override;
    void onDestroy() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
    // A reload switches the object off before it shuts the database down: what is pending is stored.
    void onDisable() override;

    // The selected account's stored block, if it has one, is read and applied.
    engine::Routine loadLocalProgress();
    // Applies an account's stored save-data block to the progress record. A block that does not load
    // whole is reported; it stays stored as it is and this run stores no progress over it. false then.
    bool applyLocalSaveData(const std::vector<uint8_t>& block);
    // The store step: copies the progress into the record, then, with changes pending, stores the
    // record's save-data block as the row of the account it was loaded for; false when nothing was
    // queued.
    bool store();
    // The live saver's store, if there is one (a settled run, the database's last words at quit).
    static bool storeNow();
    // The stored form of a save-data packet: its fields without the frame's header.
    static std::vector<uint8_t> blockOf(Network::PacketSaveDataSkidlark& packet);

private:
    // The one place where progress kept elsewhere is copied into the record before it is stored.
    void copyProgressIntoRecord();
    // Nothing is written over what is stored; says why once.
    void refuseLocalSave(const std::string& why);
    void storeFinished(bool ok, const std::string& why, const std::array<int32_t, 6>& changes, int32_t total);

    bool localSaveRefused_ = false;
    bool storeFailing_ = false;      // the last store failed and has said so
    int64_t progressAccountId_ = 0;  // the account whose progress the record holds; 0: none
};
