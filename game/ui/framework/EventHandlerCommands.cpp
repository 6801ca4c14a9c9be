// The command table: every row the dispatcher serves, with its handler.

#include "game/ui/framework/EventHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/frame/AudioLoading.h"
#include "game/frame/Main.h"
#include "game/run/world/LevelController.h"
#include "game/ui/framework/MenuController.h"

namespace {

void leaveRun(bool newRunRecord) {
    Main* m = Main::instance.get();
    if (!m) return;
    m->PlayStateValuesInfo->GamePlayType = Gval::GAMEPLAYTYPE::NORMAL;
    EventHandler::currentTutorialAsset.reset();
    m->setTimeScale(nullptr, 1);
    if (MenuController::instance) MenuController::instance->clearMenuEffects();
    if (newRunRecord) m->GamePlayValues = std::make_shared<Main::GamePlayData>();
    m->loadMenu();
}

}  // namespace

void EventHandler::setHandlers() {
    auto set = [this](Loc::ID id, DBehaviour h) { handlers[size_t(id)] = std::move(h); };
    set(Loc::ID::button_start, [](Loc::ID, const std::string&, engine::Transform*) {
        if (Main::instance) Main::instance->loadLevel();
    });
    // The end of a run: back to the menu; the run record stays for the end-score panel.
    set(Loc::ID::event_end_level, [](Loc::ID, const std::string&, engine::Transform*) {
        if (!Main::instance) return;
        Main::instance->PlayStateValuesInfo->GamePlayType = Gval::GAMEPLAYTYPE::NORMAL;
        if (firstRunTutorialActive()) currentTutorialAsset.reset();
        Main::instance->setTimeScale(nullptr, 1);
        if (MenuController::instance) MenuController::instance->clearMenuEffects();
        Main::instance->loadMenu();
    });
    // Leaving a run without its end panel.
    set(Loc::ID::button_menu, [](Loc::ID, const std::string& arg, engine::Transform*) {
        if (arg == "skip_end") leaveRun(true);
    });
    // The continue offer after a crash: the run goes on. Outside the crash view there is nothing
    // to continue.
    set(Loc::ID::button_continue, [](Loc::ID, const std::string&, engine::Transform*) {
        LevelController* run = LevelController::instance.get();
        if (run && run->gameEnded) run->ContinueRun();
    });
    // The crash picture; a run that pays for pictures credits its koins first. Only the crash view
    // is pictured: the picture stops the clock until the run ends.
    set(Loc::ID::button_take_picture, [](Loc::ID, const std::string&, engine::Transform*) {
        LevelController* run = LevelController::instance.get();
        if (!run || !run->gameEnded) return;
        Main* m = Main::instance.get();
        if (m && m->GamePlayValues && m->GamePlayValues->PictureTakenGivesExtraKoinsValue > 0) {
            m->GamePlayValues->currency_reward += float(m->GamePlayValues->PictureTakenGivesExtraKoinsValue);
            if (AudioLoading* audio = AudioLoading::instance.get())
                if (engine::GameObject* v = Gval::transform_player.get())
                    audio->playAudioInSpot(v->transform()->position(), AudioResLoad::SOUNDEFFCLIPS::game_effect_koinget, 1, false);
            if (m->userData) {
                using IV = UserData::IntValues;
                m->userData->setInt(IV::PowerTotem_FILMSET_SkillUseCount, m->userData->getInt(IV::PowerTotem_FILMSET_SkillUseCount) + 1);
            }
        }
        run->startRoutine(run->TakeRenderTexturePicture());
    });
}
