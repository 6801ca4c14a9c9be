/*
 * Plays the feedback of a crash and keeps the offer up to date while it is open. init runs the
 * one-time part: effect or sounds, then the theme's fear. update does what has to wait or repeat:
 * it brings the skip hint after a delay and passes the score on, to the tutorial or to the server.
 * pictureStarts is called from outside and reaches the open offer through GUIPanels.
 */
#include "game/ui/panels/MenuCanvas_continue.h"

#include "engine/core/Quaternion.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/base/AudioLoading.h"
#include "game/base/AudioResLoad.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/LevelController.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/TutorialAsset.h"

void MenuCanvas_continue::init() {
    Main* main = Main::instance.get();
    GamePlayData* run = main && main->GamePlayValues ? main->GamePlayValues.get() : nullptr;
    engine::GameObject* player = Gval::transform_player.get();
    // Without a player object the effect and the sounds are placed at the origin.
    const engine::Vector3 at = player ? player->transform()->position() : engine::Vector3();

    // a new record shows its effect; any other crash is heard, unless the vehicle fell
    if (run && run->new_highscore) {
        if (auto effect = ResLoad::loadEffectPrefab(ResLoad::EffectPrefabs::Record_Score_Effect))
            engine::destroy(engine::instantiate(effect.get(), at, engine::Quaternion::identity()), 5);
    } else {
        // Also reached when there is no run data. Without a vehicle the crash does not count as a
        // fall, so the sounds play.
        const MainCharacterController* vehicle = Gval::mainCharacterController.get();
        if (!(vehicle && vehicle->DeathByFalling))
            if (AudioLoading* audio = AudioLoading::instance.get()) {
                audio->playAudioInSpot(at, AudioResLoad::SOUNDEFFCLIPS::game_hit_vehicle, 0.75f, false);
                audio->playAudioInSpot(at, AudioResLoad::SOUNDEFFCLIPS::game_runend_explosion, 0.65f, false);
            }
    }

    // every crash of the run adds its fear so far, until the fear-maxed step stops it
    const LevelController* level = LevelController::instance.get();
    if (main && run && level && level->IncreaseFearFactorValue)
        main->IncreaseThemeFearFactor(main->GetSelectedTheme(), run->FearFactor());

    updateUI("com_upd_call");
}

void MenuCanvas_continue::update() {
    // Counts unscaled time, so the hint comes even while the game's time is slowed or stopped.
    ShowSkipViewTextAfterTime -= engine::Time::unscaledDeltaTime();
    if (ShowSkipViewTextAfterTime < 0)
        if (engine::Text* hint = Text_SkipCameraView.get(); hint && !hint->enabled()) {
            // The timer stays below zero from now on; the test for a hint that is still off makes
            // this happen once. The skip area is switched on only together with the hint.
            hint->setEnabled(true);
            if (MouseDownMethodCall* skip = background_skip.get()) skip->setEnabled(true);
        }

    Main* main = Main::instance.get();
    GamePlayData* run = main && main->GamePlayValues ? main->GamePlayValues.get() : nullptr;
    const auto& tutorial = EventHandler::currentTutorialAsset;
    if (run) {
        // run is set only when main is, so main needs no check of its own in this block.
        if (tutorial && tutorial->tutorialType == Gval::TUTORIALTYPE::TUTORIAL_FIRST_GAMEPLAY) {
            // the first run's score goes to the tutorial, which records it itself
            if (main->PlayStateValuesInfo) main->PlayStateValuesInfo->TutorialTransferedRecordScore = run->score;
        } else if (run->new_highscore && !run->NewHighScoreUpdatedToServer && NetworkPacketHandler::isLoggedIn()) {
            // Tested in update rather than init, so a player who logs in while the offer is open
            // still gets the record uploaded. The new score goes out before the highscores are
            // asked for.
            main->updateRecordScore(run->score);
            NetworkPacketHandler::sendGetHighscores(false, true);
            // Without this flag the upload would be repeated in each frame.
            run->NewHighScoreUpdatedToServer = true;
        }
    }

    // Tested each frame, so the button is hidden again if something switches it on during a
    // tutorial.
    if (tutorial)
        if (engine::GameObject* picture = Button_Take_Picture.get(); picture && picture->activeSelf())
            picture->setActive(false);
}

void MenuCanvas_continue::closing() {
    const LevelController* level = LevelController::instance.get();
    MainCharacterController* vehicle = Gval::mainCharacterController.get();
    // Only for a run that goes on: once the game has ended there is no health to show. The cast
    // drops any fraction.
    if (level && !level->gameEnded && vehicle) vehicle->showHPIndication(int(vehicle->health), nullptr, false);
}

void MenuCanvas_continue::pictureStarts() {
    // The cast gives null when no offer is open as well, so the call does nothing then.
    auto* offer = dynamic_cast<MenuCanvas_continue*>(GUIPanels::getInstance(Gval::GUIPANEL::MenuCanvas_continue));
    if (!offer) return;
    if (offer->Button_Take_Picture) offer->Button_Take_Picture->setActive(false);
    // The whole object is switched off, not just the text: update may still enable the text when
    // its timer runs out, and it stays unseen this way.
    if (engine::Text* skip = offer->Text_SkipCameraView.get()) skip->gameObject()->setActive(false);
}

ENGINE_REGISTER(MenuCanvas_continue) {
    t.base<GUIPanelBase>();
    t.field("Button_Take_Picture", &MenuCanvas_continue::Button_Take_Picture);
    t.field("NewHighscore", &MenuCanvas_continue::NewHighscore);
    t.field("background_skip", &MenuCanvas_continue::background_skip);
    t.field("Text_SkipCameraView", &MenuCanvas_continue::Text_SkipCameraView);
    // Registered as well, so the delay can be authored; the 1 in the header is only its default.
    t.field("ShowSkipViewTextAfterTime", &MenuCanvas_continue::ShowSkipViewTextAfterTime);
}
