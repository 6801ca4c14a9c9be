#pragma once
// The in-run HUD panel: everything that happens in a run reaches the screen through it. Besides
// the counters, toasts, bubble and flashes it owns three bits of run logic: the run score (with
// its distance and score reports to the tasks), the start bonuses of the day's events, and the
// step that pours the run's fear into the theme once the theme's fear meter is full.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/loop/Routine.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"
#include "game/progression/GamePlayData.h"
#include "game/run/world/HudNotice.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class Image;
class LayoutGroup;
class Sprite;
class Text;
}
class GamePlayScalingIndication;
class GridLayout_Letters;

class MenuCanvas_game_characters : public GUIPanelBase {
public:
    // ---- authored references ----
    engine::Ref<engine::LayoutGroup> grid_selection;           // parent of the toast holders
    engine::Ref<engine::Text> Text_score_count;                // the run score
    engine::Ref<engine::Text> Text_koin_count;  // the run's koins; flying koins and diamonds land on it
    // One toast holder; its child 0 is the toast icon (an image with a "start" trigger).
    engine::Ref<engine::GameObject> Holder_mission_completed;
    std::vector<engine::Ref<engine::GameObject>> Holder_mission_completedObjects;  // the holder pool
    engine::Ref<GamePlayScalingIndication> score_game_count;  // the score counter's bump
    engine::Ref<GamePlayScalingIndication> koin_game_count;   // the koin counter's bump
    std::vector<engine::Ref<engine::GameObject>> UI_Components;  // what photo mode hides
    engine::Ref<engine::GameObject> Image_flash;                 // the photo flash
    engine::Ref<engine::LayoutGroup> grid_start_bonuses;         // parent of the start-bonus rows
    engine::Ref<engine::GameObject> Image_bonus;  // one start-bonus row; child 1 has its text
    // The get-ready group shown during the start countdown: children 0 and 1 images, 2 the
    // localised title, 3 the record text.
    engine::Ref<engine::GameObject> Image_get_ready;
    engine::Ref<GridLayout_Letters> Letters;  // the daily word's letters
    engine::Ref<engine::GameObject> Text_SkipTutorial;
    engine::Ref<engine::Text> TESTING_SWIPEVALUES, TESTING_SWIPEVALUES_STATESINPUTHANDLER, TESTING_CHUNKID;
    engine::Ref<engine::GameObject> Boss_Bubble;
    engine::Ref<engine::Text> Boss_Text;
    // Child 0 carries the bar's bump, child 1 the vehicle icon with its bump.
    engine::Ref<engine::GameObject> Image_healthindicator_holder;
    engine::Ref<engine::Image> Image_healthbar;  // filled
    engine::Ref<engine::Image> BrightnessFlash;  // full-screen white

    // ---- state ----
    engine::Ref<GamePlayScalingIndication> GamePlayScalingIndicationScript_Bar, GamePlayScalingIndicationScript_Icon;
    float showBossBubbleTime = 3;  // the bubble hides when it runs out
    float lastDistanceTravelled = 0;
    int lastScroreAchived = 0;
    float healthBarFill = 1;  // value / 5 as given: above 1 shows a full bar
    bool newRecordShown = false;
    bool snapshotFlashStarted = false;
    // How long a toast holder stays up before it returns to the pool.
    static constexpr float kToastTime = 2.5f;

    // One completion toast raised in this run, as recorded for whoever looks back at the run: a
    // theme mission (with its kind), all of the theme's missions, an event or the boss chest. The
    // record and fear toasts show on the holders too but have flags of their own.
    struct Toast {
        enum class Kind { Mission, AllMissions, Event, BossTreasure };
        Kind kind = Kind::Event;
        Gval::TaskType mission = Gval::TaskType::NONE;
        std::shared_ptr<engine::Sprite> picture;
    };
    std::vector<Toast> toasts;  // oldest first

    // ---- panel operations ----
    void init() override;
    void updateUI(const std::string& arg) override;

    void start() override;
    void update() override;

    // The score from the run record, every frame, with the distance and score reports; a
    // koin-only run keeps no score.
    void UpdateScoreIndicator();
    // The daily events' bonuses become multipliers of the run record; in the mine a weekly
    // map-pieces or boss hunt makes the run a koin-only run with diamonds.
    void SetStartBonuses();
    // One row per start bonus above 0.
    void ShowStartBonuses();
    // Takes the run's notices (see HudNotice.h) to the run's display, when it has one.
    static void hudNotice(HudNotice notice, const HudNoticeArgs& args);
    // The health bar: fill = value / 5; both bumps run.
    void UpdateHealthIndicator(float value, float maxValue);
    // The run record's watcher: shows what the run's objects changed (the counters, the letters,
    // the health bar, the fear event) on the running run's HUD, at once.
    static void recordChanged(const GamePlayData& record, GamePlayData::Change what);
    // The koin counter shows the run's koins at once, as a whole number.
    void UpdateKoinIndicatorImmediately();
    // One flying koin from the run's pool at the menu canvas point of a world position.
    void ShowFlyingGamePlayKoin(engine::Vector3 position);
    // Twelve flying koins around the position, one per frame.
    void ShowFlyingGamePlayKoinBurst(engine::Vector3 position);
    // The boss's speech bubble with the text, for 3 s.
    void ShowBossBubble(const std::string& text);

    void ShowNewRecordEvent();
    void ShowEventCompleted(std::shared_ptr<engine::Sprite> picture);
    void ShowMissionComplete(Gval::TaskType taskType);
    void ShowAllMissionsCompleted();
    void ShowFearMaxedOut();
    void ShowBossDefeatedTreasure();

    // The run picture: the HUD's elements are hidden and the camera flash fades on real time.
    void disableUI_enableSnapshotUI();
    // A white flash over the whole screen: up fast, down slowly.
    void FlashBrighness();

    // Debug texts, never shown.
    void TestingValues(const std::string& s, bool clearString);
    void SetInputHandlerStateString(const std::string& s, bool clearString);

private:
    // The get-ready group during the run's start countdown (seconds left until the start).
    void countGetReadyDown(float startDelay);
    // The creation steps of the panel's first frame.
    void setUpGetReadyBanner();
    void setUpLetters();
    void setUpToastPool();
    void setUpVehicleIcon();
    // Takes a holder from the pool and shows the sprite on it; returns its icon.
    engine::GameObject* showToast(const std::shared_ptr<engine::Sprite>& sprite);
    void playToastSound();
    void placeBossBubble();
    void hideToastsThatEnded();
    engine::Routine flyingKoinBurst(engine::Vector3 position);
    engine::Routine snapshotFlash();
    engine::Routine brightnessFlash();

    std::vector<float> toastTimeLeft_;  // per pool holder, in pool order
};
