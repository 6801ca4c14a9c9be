#include "game/ui/framework/TutorialSettings.h"

#include "engine/core/Convert.h"
#include "engine/loop/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "game/frame/Main.h"
#include "game/frame/ResLoad.h"
#include "game/run/actors/CharacterData.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/road/LevelTemplate.h"
#include "game/services/Analytics.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/TutorialAsset.h"

void TutorialSettings::awake() { instance = this; }

void TutorialSettings::onDestroy() {
    if (instance.get() == this) instance.reset();
}

int TutorialSettings::tutorialBit(Loc::ID id) {
    if (!instance || instance->tutorialAssets.empty() || !instance->tutorialAssets[0]) return 0;
    const auto& events = instance->tutorialAssets[0]->myTutorialEvents;
    for (size_t i = 0; i < events.size() && i < 31; ++i)
        if (events[i].tuto_id == id) return 1 << i;
    return 0;
}

bool TutorialSettings::IsTutorialCompleted(Loc::ID id, bool) {
    if (instance && instance->AllMenututorialsCompleted) return true;
    if (!Main::instance || !Main::instance->userData) return false;
    int bit = tutorialBit(id);
    return bit != 0 && (Main::instance->userData->getInt(UserData::IntValues::TutorialGeneralFlags) & bit) != 0;
}

void TutorialSettings::SetTutorialCompleted(Loc::ID id) {
    if (!Main::instance || !Main::instance->userData) return;
    auto& ud = *Main::instance->userData;
    ud.setInt(UserData::IntValues::TutorialGeneralFlags, ud.getInt(UserData::IntValues::TutorialGeneralFlags) | tutorialBit(id));
}

ENGINE_REGISTER(TutorialSettings) {
    t.base<engine::Behaviour>();
    t.field("tutorialAssets", &TutorialSettings::tutorialAssets);
    t.field("AllMenututorialsCompleted", &TutorialSettings::AllMenututorialsCompleted);
}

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
    if (main) {
        main->AllowAllMovementInputs = false;
        auto fanBox = main->dictVehicles.find(Gval::GLOBALTYPE::Vehicle_FanBox);
        if (fanBox != main->dictVehicles.end() && fanBox->second) {
            if (instance) instance->vehicleBeforeTutorial = main->selectedVehicle;
            main->selectedVehicle = fanBox->second;
        }
    }
}

void TutorialSettings::applyTimeScale(TimeScaleSlowDown pace) {
    float scale = 1;
    float fixedStep = 0.02f;
    switch (pace) {
        case TimeScaleSlowDown::SLOWEDDOWN: scale = 0.4f; fixedStep = 0.008f; break;
        case TimeScaleSlowDown::PAUSED: scale = 0; fixedStep = 0.001f; break;
        case TimeScaleSlowDown::SLOWEDDOWNMORE: scale = 0.1f; fixedStep = 0.002f; break;
        default: break;
    }
    if (Main* m = Main::instance.get()) m->setTimeScale(EventHandler::instance.get(), scale);
    else engine::Time::setTimeScale(scale);
    engine::Time::setFixedDeltaTime(fixedStep);
}

void TutorialSettings::tutorialEndSettings(Gval::TUTORIALTYPE type, bool forceAntialising) {
    if (type == Gval::TUTORIALTYPE::TUTORIAL_FIRST_GAMEPLAY) {
        // the tutorial's last stage
        if (auto& stats = Analytics::Analytics_TutorialRunStatistics) {
            stats->stage_count = 5;
            Analytics::sendTutorialRunStatistics(*stats);
        }
        if (Main* m = Main::instance.get()) {
            m->jumpByInput = true;
            m->AllowAllMovementInputs = true;
            if (instance && instance->vehicleBeforeTutorial) {
                m->selectedVehicle = instance->vehicleBeforeTutorial;
                instance->vehicleBeforeTutorial.reset();
            }
            m->PlayStateValuesInfo->startUpMissionTargetsRacoonPrevent = true;
            if (MenuController* hub = MenuController::instance.get()) hub->IncreaseRunCount();
            m->SetAntialising(forceAntialising, true);
            // the tutorial run is settled here and leaves no results to show
            if (m->GamePlayValues && m->userData) {
                m->progress().settleRun(*m->GamePlayValues, PlayerProgress::RunEnd::TutorialEnd);
                m->GamePlayValues->runDataAvailable = false;
            }
        }
    }
    EventHandler::currentTutorialAsset.reset();
}
