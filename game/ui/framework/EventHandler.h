#pragma once
// The command dispatcher: one per application, on the persistent main object (beside ResLoad).
// Buttons and game code send commands (Loc::ID values with a text argument and an optional
// sender); the dispatcher drops them while an event block runs or while the current tutorial step
// waits for another command, and otherwise calls the handler in the command's slot.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Loc.h"
#include "game/ui/framework/TutorialAsset.h"
#include "game/ui/framework/TutorialSettings.h"

namespace engine {
class GameObject;
class Transform;
}

class EventHandler : public engine::Behaviour {
public:
    using DBehaviour = std::function<void(Loc::ID id, const std::string& arg, engine::Transform* instance)>;
    static constexpr int kSlotCount = int(Loc::ID::LAST);  // 551: ids 0 to 550

    static inline engine::Ref<EventHandler> instance;

    // The command slot table: created and filled when the dispatcher starts.
    std::vector<DBehaviour> handlers;
    // While above 0 every command is dropped; lowered by the unscaled frame time.
    static inline float eventsBlockedTime = 0;

    // The tutorial engine's state: the tutorial that drives the game now (none: no tutorial) and
    // its current step (tuto_id loc_none when there is none).
    static inline std::shared_ptr<TutorialAsset> currentTutorialAsset;
    static inline TutorialAsset::TutorialEvent currentTutorialEvent;
    static inline int tutorial_personal_id = 0;
    std::vector<engine::Ref<engine::GameObject>> tutorialIndicators;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // Dispatch with no sender.
    static void eventReceived(Loc::ID id, const std::string& arg);
    // Dispatch with a sender: the handler receives it as instance.
    static void eventReceivedTarget(Loc::ID id, const std::string& arg, engine::Transform* target);
    static bool haveHandler(Loc::ID id);
    // The argument as an integer, or -1 when it is not one.
    static int parseArgToInt(const std::string& arg);
    // Counts a press of one of the two share buttons in the analytics session record.
    static void SetAnalyticsButtonPress(Loc::ID id);
    // Kept for the animator state behaviours; they have no effect.
    void blockInput(engine::Transform* caller) { (void)caller; }
    void UnblockInput(engine::Transform* caller) { (void)caller; }
    bool isInputBlocked() const { return false; }

    // Fills the command slot table, once, right after its empty slots are made.
    void setHandlers();
    // The economy rows: claims, gacha payment, rewarded ads, upgrades, equipment and selection.
    void setEconomyHandlers();

    // ---- tutorial steps ----
    // The tutorial step test: true drops the command (the current step waits for another one).
    static bool CheckTutorialEvent(Loc::ID id);
    // Starts a tutorial step: the current tutorial's uncompleted step with that id becomes the
    // current step. updatePreviousTutorialPanel: the in-run tutorial panel is open and reused.
    static void SetNewTutorialEvent(Loc::ID tutorialId, bool updatePreviousTutorialPanel);
    // Position of the step with that serial number in the current tutorial, -1 when absent.
    static int getTutorialIndexOnAssetArray(int personalId);
    static bool firstRunTutorialActive();
    // The time scale and fixed step of a tutorial pace.
    static void TutorialTimeScaleChange(TutorialSettings::TimeScaleSlowDown pace);
    // Creates the indicator template Prefabs/General/Tutorial/<name> where the template stands and
    // keeps it in tutorialIndicators.
    void SetTutorialIndicator(const std::string& name);
    // Destroys the created indicators (destroy) and forgets them.
    void clearTutorialIndicators(bool destroy);
    // The step countdown: after this much unscaled time tuto_complete_any_press is sent. Only the
    // next step start cancels it.
    engine::Routine endTutorialEventAutomatically(float seconds);
    // Steers the vehicle from side to side past the target for 7 s of unscaled time, then sends
    // tuto_complete_any_press.
    engine::Routine TutorialMoveTargetObjectSideBySide(engine::Ref<engine::Transform> target);

    // Back to no tutorial and no event block, for the next account; the table stays. Run by the
    // application reload.
    static void resetStaticState();
};
