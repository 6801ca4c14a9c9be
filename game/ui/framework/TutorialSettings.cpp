/*
 * Holds the tutorial assets and the rules around them: which menu tutorials the player has seen,
 * how a tutorial run is set up and ended, and how fast time runs during a step. Seen tutorials are
 * bits in the saved TutorialGeneralFlags, chosen by a step's position in the menu list. A
 * first-gameplay run passes through tutorialInitialSettings, turnTutorialRunIntoNormalRun and
 * tutorialEndSettings, which undo between them the level, input and vehicle changes made at the
 * start. Most functions are static and reach the assets through instance, so they must cope with
 * its absence.
 */
#include "game/ui/framework/TutorialSettings.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Convert.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/AppState.h"
#include "game/base/FeatureOnOff.h"
#include "game/frame/Main.h"
#include "game/base/RenderTimeCollector.h"
#include "game/base/ResLoad.h"
#include "game/base/Settings.h"
#include "game/progression/CharacterData.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/road/LevelTemplate.h"
#include "game/services/Analytics.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanelBase.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/TutorialAsset.h"
#include "game/ui/panels/MenuCanvas_game_characters.h"
#include "game/ui/panels/MenuCanvas_tutorial_menu.h"

void TutorialSettings::awake() { instance = this; }

void TutorialSettings::onDestroy() {
    // Cleared just when it still points here, so that destroying an older object does not drop a
    // newer instance.
    if (instance.get() == this) instance.reset();
}

namespace {

// Slot 0 of tutorialAssets is the menu tutorial. The pointer leads into the asset's own list, so
// it must not be kept across changes to that list.
const std::vector<TutorialAsset::TutorialEvent>* menuList() {
    TutorialSettings* ts = TutorialSettings::instance.get();
    if (!ts || ts->tutorialAssets.empty() || !ts->tutorialAssets[0]) return nullptr;
    return &ts->tutorialAssets[0]->myTutorialEvents;
}

// The id's position in the menu list, -1 when absent.
int positionOf(Loc::ID id) {
    const auto* events = menuList();
    if (!events) return -1;
    for (size_t i = 0; i < events->size(); ++i)
        if ((*events)[i].tuto_id == id) return int(i);
    return -1;
}

UserData* userData() { return AppState::userData(); }

}  // namespace

// The bit that stands for this tutorial in the saved flags: position 0 gives 1, position 3 gives
// 8. An id outside the list gives 0, which callers take as having no flag.
int TutorialSettings::ReturnTutorialEventSaveDataId(Loc::ID id) {
    const int at = positionOf(id);
    if (at < 0) return 0;
    // computed unsigned so that position 31 gives the top bit, then kept in the int slot
    return int(uint32_t(1) << (unsigned(at) % 32u));
}

// An absent id becomes index 0, so this result cannot tell an unknown id from the first step;
// ReturnTutorialAsset then returns the first step for it, and an empty one just when there is no
// list.
int TutorialSettings::ReturnTutorialAssetArrayIndex(Loc::ID id) { return std::max(positionOf(id), 0); }

TutorialAsset::TutorialEvent TutorialSettings::ReturnTutorialAsset(Loc::ID id) {
    const auto* events = menuList();
    if (!events || events->empty()) return {};
    return (*events)[size_t(ReturnTutorialAssetArrayIndex(id))];
}

bool TutorialSettings::IsTutorialCompleted(Loc::ID id, bool showIfNot) {
    if (instance && instance->AllMenututorialsCompleted) return true;
    const int bit = ReturnTutorialEventSaveDataId(id);
    if (bit == 0) return true;  // not in the list: it has no flag and never shows
    UserData* ud = userData();
    if (ud && (ud->getInt(UserData::IntValues::TutorialGeneralFlags) & bit) != 0) return true;
    // The result describes the state before showing: ShowMenuTutorial may set the flag, yet this
    // call still returns false.
    if (showIfNot) ShowMenuTutorial(id);
    return false;
}

// An unknown id adds bit 0 and leaves the flags unchanged; without user data nothing is stored.
void TutorialSettings::SetTutorialCompleted(Loc::ID id) {
    UserData* ud = userData();
    if (!ud) return;
    ud->setInt(UserData::IntValues::TutorialGeneralFlags,
               ud->getInt(UserData::IntValues::TutorialGeneralFlags) | ReturnTutorialEventSaveDataId(id));
}

// Clears one bit and keeps the others: flags 12 with the step at position 2, bit 4, become 8. An
// unknown id masks with all ones and changes nothing.
void TutorialSettings::SetTutorialToNotCompleted(Loc::ID id) {
    UserData* ud = userData();
    if (!ud) return;
    ud->setInt(UserData::IntValues::TutorialGeneralFlags,
               ud->getInt(UserData::IntValues::TutorialGeneralFlags) & ~ReturnTutorialEventSaveDataId(id));
}

void TutorialSettings::ShowMenuTutorial(Loc::ID id, Loc::ID forceDifferentExplanation) {
    if (instance && instance->AllMenututorialsCompleted) return;
    if (const FeatureOnOff* f = Settings::instance ? Settings::instance->features.get() : nullptr; f && f->DisableTutorial_Menu)
        return;
    if (IsTutorialCompleted(id)) return;
    // One tutorial shows at a time. A request made meanwhile is dropped without setting its flag,
    // so it can be shown on a later request.
    if (GUIPanels::isPanelActive(Gval::GUIPANEL::MenuCanvas_tutorial_menu)) return;
    GUIPanels::showGUIPanel(Gval::GUIPANEL::MenuCanvas_tutorial_menu);
    if (auto* panel = dynamic_cast<MenuCanvas_tutorial_menu*>(GUIPanels::getInstance(Gval::GUIPANEL::MenuCanvas_tutorial_menu)))
        panel->ShowMenuTutorial(id, forceDifferentExplanation);
    // counted as seen as soon as it opens, so that leaving the game while it shows does not repeat it
    SetTutorialCompleted(id);
}

void TutorialSettings::SetNewTutorial(Gval::TUTORIALTYPE type) {
    TutorialSettings* ts = instance.get();
    // Other kinds get the largest size_t, which fails the range test below and so leaves the
    // current tutorial in place.
    const size_t at = type == Gval::TUTORIALTYPE::TUTORIAL_MENU ? 0 : type == Gval::TUTORIALTYPE::TUTORIAL_FIRST_GAMEPLAY ? 1 : size_t(-1);
    if (!ts || at >= ts->tutorialAssets.size() || !ts->tutorialAssets[at]) return;
    EventHandler::currentTutorialAsset = ts->tutorialAssets[at];
    // The done marks live in the asset itself and would otherwise carry over from an earlier play.
    for (auto& e : EventHandler::currentTutorialAsset->myTutorialEvents) e.completed = false;
}

ENGINE_REGISTER(TutorialSettings) {
    t.base<engine::Behaviour>();
    t.field("tutorialAssets", &TutorialSettings::tutorialAssets);
    t.field("AllMenututorialsCompleted", &TutorialSettings::AllMenututorialsCompleted);
}

// Prepares the first gameplay tutorial and ignores other kinds. Run, HUD and Main are handled
// separately, so a missing one does not stop the rest.
void TutorialSettings::tutorialInitialSettings(Gval::TUTORIALTYPE type) {
    if (type != Gval::TUTORIALTYPE::TUTORIAL_FIRST_GAMEPLAY) return;
    LevelController* run = LevelController::instance.get();
    Main* main = Main::instance.get();
    if (run) {
        run->levelBlocks = ResLoad::loadPrefab("Level/Tutorial_Level");
        if (run->levelBlocks)
            if (auto* level = run->levelBlocks->getComponent<LevelTemplate>(); level && !level->themeFlow.empty())
                if (ResLoad::instance && ResLoad::instance->generalConfigsAsset)
                    level->themeFlow[0].theme = ResLoad::instance->generalConfigsAsset->DefaultTheme;
        run->RandomLevelPeaces = false;
        run->ForceCertainBoostSpawn = Gval::GLOBALTYPE::Boost_Fists;
        run->PreventSpeedIncreaseAndDeathDuringTutorial = true;
    }
    // the tutorial run has no pause
    if (GUIPanelBase* hud = GUIPanels::getInstance(Gval::GUIPANEL::MenuCanvas_game_characters))
        if (engine::Transform* pause = hud->transform()->find("Button_pause")) pause->gameObject()->setActive(false);
    if (main) {
        // Given back by turnTutorialRunIntoNormalRun, allowAllMovementInputs or
        // tutorialEndSettings.
        main->AllowAllMovementInputs = false;
        auto fanBox = main->dictVehicles.find(Gval::GLOBALTYPE::Vehicle_FanBox);
        if (fanBox != main->dictVehicles.end() && fanBox->second) {
            // Remembered before the swap, for tutorialEndSettings to restore. A second call before
            // that end would remember the FanBox itself, so each start needs its end.
            if (instance) instance->vehicleBeforeTutorial = main->selectedVehicle;
            main->selectedVehicle = fanBox->second;
        }
    }
}

// The fixed step shrinks with the time scale, 0.4 x 0.02 = 0.008 and 0.1 x 0.02 = 0.002, which
// keeps 50 physics steps per real second. The pause would give 0, so it uses a small positive step
// instead.
TutorialSettings::Pace TutorialSettings::paceOf(TimeScaleSlowDown pace) {
    switch (pace) {
        case TimeScaleSlowDown::SLOWEDDOWN: return {0.4f, 0.008f};
        case TimeScaleSlowDown::PAUSED: return {0, 0.001f};
        case TimeScaleSlowDown::SLOWEDDOWNMORE: return {0.1f, 0.002f};
        default: return {1, 0.02f};
    }
}

// Scale and fixed step are set together, so going back to normal speed also needs this function
// and not setTimeScale alone.
void TutorialSettings::applyTimeScale(TimeScaleSlowDown pace) {
    const Pace p = paceOf(pace);
    if (Main* m = Main::instance.get()) m->setTimeScale(EventHandler::instance.get(), p.timeScale);
    else engine::Time::setTimeScale(p.timeScale);
    engine::Time::setFixedDeltaTime(p.fixedStep);
}

// Ends a tutorial of any kind by dropping the current asset; the first gameplay tutorial also
// sends its last statistics, restores input and vehicle, and settles the run.
void TutorialSettings::tutorialEndSettings(Gval::TUTORIALTYPE type, bool forceAntialising) {
    if (type == Gval::TUTORIALTYPE::TUTORIAL_FIRST_GAMEPLAY) {
        // the tutorial's last stage
        if (auto& stats = Analytics::Analytics_TutorialRunStatistics) {
            // Set outright, so the final report carries stage 5 however many stage zones were
            // passed.
            stats->stage_count = 5;
            Analytics::sendTutorialRunStatistics(*stats);
        }
        if (Main* m = Main::instance.get()) {
            m->jumpByInput = true;
            m->AllowAllMovementInputs = true;
            if (instance && instance->vehicleBeforeTutorial) {
                m->selectedVehicle = instance->vehicleBeforeTutorial;
                // Emptied after use, so that a later end without a new start does not change the
                // selected vehicle again.
                instance->vehicleBeforeTutorial.reset();
            }
            m->PlayStateValuesInfo->startUpMissionTargetsRacoonPrevent = true;
            if (MenuController* hub = MenuController::instance.get()) hub->IncreaseRunCount();
            m->SetAntialising(forceAntialising, true);
            // the tutorial run is settled here and leaves no results to show
            if (m->GamePlayValues && m->userData) {
                m->progress().settleRun(*m->GamePlayValues, PlayerProgress::RunEnd::TutorialEnd);
                // Comes after settleRun, which is handed the same run values.
                m->GamePlayValues->runDataAvailable = false;
            }
        }
    }
    EventHandler::currentTutorialAsset.reset();
}

// Lets the run continue as a normal one from the tutorial's last zone. The selected vehicle and
// the current tutorial asset stay as they are until tutorialEndSettings.
void TutorialSettings::turnTutorialRunIntoNormalRun() {
    Main* main = Main::instance.get();
    LevelController* run = LevelController::instance.get();
    if (run) {
        run->RandomLevelPeaces = true;
        if (main && !main->allLevelBlocks.empty()) run->levelBlocks = main->allLevelBlocks[0];
        // Called once the random flag and the normal blocks are in place, so the lists are not set
        // up while the tutorial's values still stand.
        run->SetChunkLists();
        run->PreventSpeedIncreaseAndDeathDuringTutorial = false;
        if (MenuCanvas_game_characters* hud = run->MenuCanvas_game_charactersScript.get())
            if (engine::GameObject* skip = hud->Text_SkipTutorial.get()) skip->setActive(false);
    }
    if (main) main->AllowAllMovementInputs = true;
    if (RenderTimeCollector* frames = RenderTimeCollector::instance.get())
        if (Analytics::Analytics_Session_RunEnd) {
            // The frame averages are written here, at the point where the tutorial part ends, if
            // both the collector and the record exist.
            Analytics::Analytics_Session_RunEnd->average_fps = frames->getAvgFps();
            Analytics::Analytics_Session_RunEnd->average_rendertime = frames->getAvgRenderTime();
        }
    // A cap and not a refill: health 3 becomes 2, while 1 stays 1.
    if (MainCharacterController* vehicle = Gval::mainCharacterController.get()) vehicle->health = std::min(vehicle->health, 2.0f);
    GUIPanels::showGUIPanel(Gval::GUIPANEL::MenuCanvas_continuetutorial);
}

void TutorialSettings::allowAllMovementInputs() {
    if (Main* m = Main::instance.get()) m->AllowAllMovementInputs = true;
}

void TutorialSettings::allowJumps() {
    if (Main* m = Main::instance.get()) m->jumpByInput = true;
}

bool TutorialSettings::inRun() { return AppState::gameState == Gval::GAMESTATE::Game; }

// Unlike applyTimeScale this leaves the fixed step alone; without a Main the scale goes straight
// to the engine and the caller is not used.
void TutorialSettings::setTimeScale(engine::Component* caller, float scale) {
    if (Main* m = Main::instance.get()) m->setTimeScale(caller, scale);
    else engine::Time::setTimeScale(scale);
}
