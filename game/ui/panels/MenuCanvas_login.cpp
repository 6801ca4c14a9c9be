/*
 * Takes the player from a short wait to a registered nickname. init hides the content and may
 * start the Google Play link, while update counts WaitGoogleLoginTime down and then swaps the wait
 * animation for the content. confirmNick checks and sends a name, and reports to the open panel
 * found by current(). loginDone either shows an error text and leaves the panel open for another
 * try, or destroys the panel. Its destruction prepares the daily reward and opens the login
 * calendar.
 */
#include "game/ui/panels/MenuCanvas_login.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/base/AppState.h"
#include "game/base/FeatureOnOff.h"
#include "game/base/Loc.h"
#include "game/frame/Main.h"
#include "game/base/Settings.h"
#include "game/base/Tools.h"
#include "game/frame/ApplicationReload.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/playerdata/UserData.h"
#include "game/progression/PlayStateValues.h"
#include "game/progression/TaskHandler.h"
#include "game/services/SocialMediaFacebook.h"
#include "game/services/SocialMediaGooglePlay.h"
#include "game/services/SocialMediaManager.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/SettingsCommands.h"

namespace {

// Empty references are skipped, so the panel also works with objects left unset.
void setActive(const engine::Ref<engine::GameObject>& obj, bool active) {
    if (obj) obj->setActive(active);
}

}  // namespace

MenuCanvas_login* MenuCanvas_login::current() {
    // The panel is reached through the reference held by Main, not through GUIPanels. The result
    // is null if Main, the panel object or its component is missing, so callers have to check it.
    Main* m = Main::instance.get();
    engine::GameObject* panel = m ? m->MenuCanvas_login_outsideUI.get() : nullptr;
    return panel ? panel->getComponent<MenuCanvas_login>() : nullptr;
}

// made outside the panel manager: the panel's own creation step runs here
void MenuCanvas_login::start() {
    if (!myTransform) createPanel();
}

void MenuCanvas_login::confirmNick(const std::string& typed) {
    MenuCanvas_login* panel = current();
    const Settings* settings = Settings::instance.get();
    // Missing settings or features count as networking switched off. The success result is then
    // given before the name is looked at, so no length check applies.
    if (!settings || !settings->features || !settings->features->networking) {
        if (panel) panel->loginDone(enums::LoginClient::RegisterNickAvailable);
        return;
    }
    // The cleaned text is both checked and sent, so the checks apply to exactly the name that goes
    // out.
    const std::string nick = Tools::sanitizeTextMeshProInputText(typed);
    if (const NickCheck check = checkNick(nick); !check.ok()) {
        if (panel) panel->nickIsBad(check.tooShort, check.tooLong, check.anonused);
        return;
    }
    // If sending fails, no wait animation is started and the failure is reported at once.
    if (NetworkPacketHandler::sendChangeNick(nick)) {
        if (panel) panel->loginOngoing();
    } else if (panel) {
        panel->loginDone(enums::LoginClient::ChangeNickFail);
    }
}

void MenuCanvas_login::init() {
    for (auto& obj : EnableAfterLoadingObjects) setActive(obj, false);
    setActive(Animation_Hunter, true);
    UserData* ud = AppState::userData();
    if (SocialMediaManager* sm = SocialMediaManager::instance.get()) {
        if (sm->gplay) sm->gplay->gameObject()->setActive(true);
        if (sm->facebook && ud && ud->getInt(UserData::IntValues::FacebookLoginAllowed) == 1)
            sm->facebook->gameObject()->setActive(true);
    }
    if (ud && !ud->getIntFlag(UserData::IntValueFlag::GoogleLoginTried)) {
        // The flag is set before the attempt and even when the feature is off. A failed link is
        // therefore not tried again, and switching the feature on later does not reach a player
        // whose flag is already set.
        ud->setIntFlag(UserData::IntValueFlag::GoogleLoginTried, true);
        const Settings* s = Settings::instance.get();
        if (s && s->features && s->features->tryGoogleLoginOnce) startRoutine(linkGooglePlay());
    }
    updateUI("com_upd_call");
}

void MenuCanvas_login::update() {
    // Once the content is shown the countdown is over for good; later changes to
    // WaitGoogleLoginTime have no effect.
    if (contentShown_) return;
    WaitGoogleLoginTime -= engine::Time::deltaTime();
    if (WaitGoogleLoginTime > 0) return;
    contentShown_ = true;
    for (auto& obj : EnableAfterLoadingObjects) setActive(obj, true);
    setActive(Animation_Hunter, false);
}

void MenuCanvas_login::updateUI(const std::string&) {}

engine::Routine MenuCanvas_login::linkGooglePlay() {
    SocialMediaManager* sm = SocialMediaManager::instance.get();
    engine::Ref<SocialMediaGooglePlay> gplay(sm ? sm->gplay.get() : nullptr);
    if (gplay) gplay->authenticate();
    // The loop below tests gplay and the reload anew each frame, so it also ends when the service
    // object goes away in the meantime.
    co_await engine::nextFrame();
    // a reload ends the wait: the next frame takes the last step
    while (gplay && gplay->authenticationCoroutineRunning && !ApplicationReload::instance) co_await engine::nextFrame();
    if (ApplicationReload::instance) co_await engine::nextFrame();
    // The wait can only get shorter here. If the link ends after 2 of 6 seconds, the remaining 4
    // become 0.5 and the content shows at about 2.5 seconds; with 0.2 left, 0.2 stays. A link that
    // takes longer than 6 seconds does not hold the content back, because update counts on its
    // own.
    WaitGoogleLoginTime = std::min(WaitGoogleLoginTime, 0.5f);
    // Reached whether or not the link succeeded, and also without a Google Play service.
    if (TaskHandler* tasks = TaskHandler::instance.get()) tasks->ActivateGooglePlayGamesSocialPlatform();
}

void MenuCanvas_login::loginOngoing() {
    auto tmpl = engine::Resources::load<engine::GameObject>("Prefabs/Menu/Loading_Panel_Animation");
    // Without the template only the animation is lost; confirmNick has already sent the name.
    if (!tmpl) {
        engine::Log::warning("MenuCanvas_login: no wait animation template");
        return;
    }
    engine::GameObject* wait = engine::instantiate(tmpl, AppState::ZeroVector, engine::Quaternion::identity());
    // Kept so that loginDone can remove the animation when the answer is a refusal.
    loading_animation = wait;
    engine::Transform* self = transform();
    if (self->childCount() > 0) wait->transform()->setParent(self->getChild(0), false);
}

void MenuCanvas_login::nickIsBad(bool tooShort, bool tooLong, bool anonused) {
    engine::Text* text = Text_racoon.get();
    if (!text) return;
    if (tooShort) text->setText(Loc::getString(Loc::ID::text_namemorethantwochar));
    if (tooLong) text->setText(Loc::getString(Loc::ID::text_namelessthantwentyone));
    if (anonused) text->setText(Loc::getString(Loc::ID::text_namecannotbeusedtrysomeothername));
}

void MenuCanvas_login::loginDone(enums::LoginClient result) {
    if (result != enums::LoginClient::RegisterNickAvailable) {
        // There may be no animation, as after a failed send, so the reference is tested first.
        if (engine::GameObject* wait = loading_animation.get()) engine::destroy(wait);
        loading_animation = nullptr;
        if (engine::Text* text = Text_racoon.get()) {
            // Only a name already in use has its own text; every other failure, including
            // ChangeNickFail, gets the general one.
            if (result == enums::LoginClient::RegisterNickInUse)
                text->setText(Loc::getString(Loc::ID::text_nickalreadyinuse));
            else
                text->setText(Loc::getString(Loc::ID::text_somethingwentwrong) + "\n" +
                              Loc::getString(Loc::ID::text_tryagainlater));
        }
        return;
    }
    UserData* ud = AppState::userData();
    PlayStateValues* play = AppState::playState();
    // These steps belong to the first run only; with any other run count a registered name just
    // closes the panel.
    if (ud && play && ud->getInt(UserData::IntValues::RunCount) == 1) {
        play->startUpMissionTargetsRacoonPrevent = false;
        if (play->TutorialTransferedRecordScore > 0) {
            const int score = play->TutorialTransferedRecordScore;
            // The score is copied and cleared before it is handed on, so the same record is not
            // transferred twice. The highscores are requested after the record has been updated.
            play->TutorialTransferedRecordScore = 0;
            if (Main* m = Main::instance.get()) m->updateRecordScore(score);
            NetworkPacketHandler::sendGetHighscores(false, true);
        }
        // The targets panel is refreshed last, after the prevent flag and the score have changed,
        // and only if it is showing.
        if (GUIPanels::instance && GUIPanels::isPanelActive(Gval::GUIPANEL::MenuCanvas_game_targets))
            if (GUIPanelBase* targets = GUIPanels::getInstance(Gval::GUIPANEL::MenuCanvas_game_targets))
                targets->updateUI("com_upd_call");
    }
    engine::destroy(gameObject());
}

void MenuCanvas_login::destroyed() {
    // This runs whenever the panel is destroyed, not just after a registered name. The day count
    // and the reward flag are set before the calendar is opened, so that it finds them in place.
    if (UserData* ud = AppState::userData()) ud->setInt(UserData::IntValues::LoginCalendarDaysPlayed, 1);
    if (PlayStateValues* play = AppState::playState()) play->DailyLoginRewardIsAvailable = true;
    GUIPanels::showGUIPanel(Gval::GUIPANEL::MenuCanvas_login_calendar);
}

ENGINE_REGISTER(MenuCanvas_login) {
    t.base<GUIPanelBase>();
    t.field("loading_animation", &MenuCanvas_login::loading_animation);
    t.field("Text_racoon", &MenuCanvas_login::Text_racoon);
    t.field("EnableAfterLoadingObjects", &MenuCanvas_login::EnableAfterLoadingObjects);
    t.field("Animation_Hunter", &MenuCanvas_login::Animation_Hunter);
    t.field("WaitGoogleLoginTime", &MenuCanvas_login::WaitGoogleLoginTime);
}
