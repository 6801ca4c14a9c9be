#pragma once
// The game's packet handler: the player's identity from the log-in and the engagement state. While
// the game plays without a server it also keeps the progress record in the local database: the
// start-up applies the stored save-data block where it would apply the server's, and the record is
// written back on the save-flush rule of the server send and at pause and quit.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class PacketHandler : public engine::Behaviour {
public:
    static inline engine::Ref<PacketHandler> instance;

    // The player's nick from the log-in; unset until a log-in named one.
    static inline std::optional<std::string> userNick;
    static inline int64_t userId = 0;
    // The analytics engagement answer has arrived.
    static inline bool DDNAResponseReceived = false;
    static inline bool saveDataReceived = false;
    static inline bool clientConfigReceived = false;
    static inline bool connected = false;
    // The country the game server reported for the player (ISO 3166 alpha-2), empty until then.
    static inline std::string isoCountryCode;

    // Set by the start-up when the game plays without a server: the progress is kept locally.
    bool localProgress = false;
    // Unscaled seconds before the next save flush may run.
    float saveFlushDelay = 0;

    void awake() override;
    void onDestroy() override;

    // Forgets the log-in and the connection state (every field above but the instance), so that
    // another account starts from nothing. Run by the application reload.
    static void resetStaticState();

    // The save flush: with changes pending, the delay counts down; once it has run out and the menu
    // hub exists, the delay starts again at 3 s and the record is stored.
    void update() override;
    // Going to the background stores the record at once, with the run's theme missions in it.
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
    // A reload switches the handler off before it shuts the database down: what is pending is stored.
    void onDisable() override;

    // The start-up without a server: local progress on; the selected account's stored block, if it
    // has one, is read and applied.
    engine::Routine loadLocalProgress();
    // Applies an account's stored save-data block to the progress record. A block that does not load
    // whole is reported; it stays stored as it is and this run stores no progress over it. false then.
    bool applyLocalSaveData(const std::vector<uint8_t>& block);
    // Copies the task progress into the record; then, with changes pending, stores the record's
    // save-data block as the row of the account it was loaded for and clears the change counters;
    // false when nothing was stored.
    bool storeLocalSaveData();
    // The live handler's storeLocalSaveData, if there is one (the database's last words at quit).
    static void flushLocalSaveData();

private:
    // Nothing is written over what is stored; says why once.
    void refuseLocalSave(const std::string& why);
    bool localSaveRefused_ = false;
    int64_t progressAccountId_ = 0;  // the account whose progress the record holds; 0: none
};
