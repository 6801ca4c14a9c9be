#include "game/ui/framework/EventHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/frame/AudioLoading.h"
#include "game/frame/Main.h"
#include "game/run/actors/InputHandler.h"
#include "game/run/world/LevelController.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/TutorialAsset.h"

namespace {

void leaveRun(bool newRunRecord) {
    Main* m = Main::instance.get();
    if (!m) return;
    m->PlayStateValuesInfo->GamePlayType = Gval::GAMEPLAYTYPE::NORMAL;
    if (MenuController::instance) MenuController::instance->menuButtonsShown = true;
    EventHandler::currentTutorialAsset.reset();
    m->setTimeScale(nullptr, 1);
    if (MenuController::instance) MenuController::instance->clearMenuEffects();
    if (newRunRecord) m->GamePlayValues = std::make_shared<Main::GamePlayData>();
    m->loadMenu();
}

}  // namespace

std::map<Loc::ID, EventHandler::Handler>& EventHandler::table() {
    static std::map<Loc::ID, Handler> t = [] {
        std::map<Loc::ID, Handler> h;
        h[Loc::ID::button_start] = [](const std::string&, engine::GameObject*) {
            if (Main::instance) Main::instance->loadLevel();
        };
        // The end of a run: back to the menu; the run record stays for the end-score panel.
        h[Loc::ID::event_end_level] = [](const std::string&, engine::GameObject*) {
            if (!Main::instance) return;
            Main::instance->PlayStateValuesInfo->GamePlayType = Gval::GAMEPLAYTYPE::NORMAL;
            if (firstRunTutorialActive()) currentTutorialAsset.reset();
            Main::instance->setTimeScale(nullptr, 1);
            if (MenuController::instance) MenuController::instance->clearMenuEffects();
            Main::instance->loadMenu();
        };
        // Leaving a run without its end panel.
        h[Loc::ID::button_menu] = [](const std::string& arg, engine::GameObject*) {
            if (arg == "skip_end") leaveRun(true);
        };
        // The continue offer after a crash: the run goes on. Outside the crash view there is
        // nothing to continue.
        h[Loc::ID::button_continue] = [](const std::string&, engine::GameObject*) {
            LevelController* run = LevelController::instance.get();
            if (run && run->gameEnded) run->ContinueRun();
        };
        // The crash picture; a run that pays for pictures credits its koins first. Only the crash
        // view is pictured: the picture stops the clock until the run ends.
        h[Loc::ID::button_take_picture] = [](const std::string&, engine::GameObject*) {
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
        };
        return h;
    }();
    return t;
}

bool EventHandler::firstRunTutorialActive() {
    return currentTutorialAsset && currentTutorialAsset->tutorialType == Gval::TUTORIALTYPE::TUTORIAL_FIRST_GAMEPLAY;
}

void EventHandler::resetStaticState() {
    currentTutorialAsset.reset();
    currentEvent = Loc::ID::loc_none;
    currentTutorialEvent = TutorialAsset::TutorialEvent();
    eventsBlocked = false;
    inputBlocked = false;
}

void EventHandler::eventReceived(Loc::ID command, const std::string& arg) { eventReceivedTarget(command, arg, nullptr); }

void EventHandler::eventReceivedTarget(Loc::ID command, const std::string& arg, engine::GameObject* target) {
    if (eventsBlocked || inputBlocked) return;
    auto it = table().find(command);
    currentEvent = command;
    if (it != table().end()) {
        Handler h = it->second;  // a handler may replace its own entry
        h(arg, target);
    }
    // A finger landing later in this frame belongs to the press that sent the command.
    if (InputHandler* input = InputHandler::instance.get()) input->inputUsedForFrame = true;
}

void EventHandler::setHandler(Loc::ID command, Handler handler) { table()[command] = std::move(handler); }

bool EventHandler::hasHandler(Loc::ID command) { return table().count(command) != 0; }

void EventHandler::SetNewTutorialEvent(Loc::ID tutorialId, bool) {
    TutorialAsset::TutorialEvent step;
    step.tuto_id = tutorialId;
    if (currentTutorialAsset)
        for (const auto& e : currentTutorialAsset->myTutorialEvents)
            if (e.tuto_id == tutorialId) {
                step = e;
                break;
            }
    currentTutorialEvent = step;
}
