/*
 * Fills the dispatcher's table with one handler for each settings, social, sharing and highscore
 * command, and checks typed names. A handler looks up its target when the button is pressed,
 * either from the sender's components or from the service singletons, because neither need exist
 * when the table is filled. Where the target is absent, the step that needs it is skipped. Small
 * local helpers build the repeated kinds of row: an operation on the options block, the opening of
 * a panel, and a command that does nothing.
 */
#include "game/ui/framework/SettingsCommands.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Utf16.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/FacebookService.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/base/AppState.h"
#include "game/ui/framework/SettingsOptions.h"
#include "game/progression/PlayStateValues.h"
#include "game/progression/TaskHandler.h"
#include "game/services/Highscores.h"
#include "game/services/NativeShare.h"
#include "game/services/SocialMediaFacebook.h"
#include "game/services/SocialMediaGooglePlay.h"
#include "game/services/SocialMediaManager.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/panels/MenuCanvas_end_score.h"
#include "game/ui/panels/MenuCanvas_highscores.h"
#include "game/ui/panels/MenuCanvas_login.h"
#include "game/ui/panels/MenuCanvas_settings.h"

// The prefix test comes first and ends the check, so "ANON1" sets only anonused. It is
// case-sensitive: "anon1" goes on to the length test. An empty name is too short.
NickCheck checkNick(std::string_view nick) {
    NickCheck check;
    if (nick.starts_with("ANON")) {
        check.anonused = true;
        return check;
    }
    // The length is in UTF-16 units, not bytes or visible characters: "Zoë" counts 3 although it
    // has 4 bytes in UTF-8, and an emoji outside the basic plane counts 2.
    const size_t length = engine::utf16Length(std::string(nick));
    check.tooShort = length < 3;
    check.tooLong = length >= 22;
    return check;
}

namespace {

using ID = Loc::ID;
using Panel = Gval::GUIPANEL;
using Handler = EventHandler::DBehaviour;

MenuController* hub() { return MenuController::instance.get(); }

// The typed name of the pressing button's field.
void confirmNick(engine::Transform* sender) {
    std::string typed;
    if (sender) {
        // An input field wins over a plain text on the same object.
        if (auto* field = sender->gameObject()->getComponent<engine::InputField>()) typed = field->text();
        else if (auto* text = sender->gameObject()->getComponent<engine::Text>()) typed = text->text();
    }
    // This is called even when there is no sender or it has neither component; the name is then
    // empty.
    MenuCanvas_login::confirmNick(typed);
}

// The options block of the pressing button's panel.
SettingsOptions* optionsOf(engine::Transform* sender) {
    if (!sender) return nullptr;
    // The sender may itself hold the options block, or be a button somewhere below it; the nearest
    // case is tried first.
    if (auto* options = sender->gameObject()->getComponent<SettingsOptions>()) return options;
    return sender->gameObject()->getComponentInParent<SettingsOptions>();
}

// Looks on the sender alone, not on its parents, so a command that uses this must be sent by the
// object that holds the component.
template <typename T>
T* carried(engine::Transform* sender) {
    return sender ? sender->gameObject()->getComponent<T>() : nullptr;
}

// Null while there is no manager or the manager has no Facebook service; callers must test the
// result.
SocialMediaFacebook* facebook() {
    SocialMediaManager* sm = SocialMediaManager::instance.get();
    return sm ? sm->facebook.get() : nullptr;
}

SocialMediaGooglePlay* googlePlay() {
    SocialMediaManager* sm = SocialMediaManager::instance.get();
    return sm ? sm->gplay.get() : nullptr;
}

Highscores* highscores() { return MenuCanvas_highscores::lists(); }

// Falls back to the built-in address, so the update and share commands have a link even without
// the Facebook service.
std::string storePageUrl() {
    SocialMediaFacebook* fb = facebook();
    return fb ? fb->storePageUrl : std::string(SocialMediaFacebook::defaultStorePageUrl);
}

}  // namespace

void setSettingsAndSocialRows(EventHandler& handler) {
    // The command's number is the index into the table, so the table needs a slot for each id used
    // here. Setting the same id again replaces its handler.
    auto set = [&handler](ID id, Handler h) { handler.handlers[size_t(id)] = std::move(h); };
    auto nothing = [](ID, const std::string&, engine::Transform*) {};
    // The operation is captured by value because the stored handler outlives this function. The
    // reference to set is used only while the table is being filled.
    auto options = [&set](ID id, void (SettingsOptions::*operation)()) {
        set(id, [operation](ID command, const std::string&, engine::Transform* sender) {
            SettingsOptions* target = optionsOf(sender);
            if (!target) {
                engine::Log::warning(engine::enumName(command), ": the button has no settings options");
                return;
            }
            (target->*operation)();
        });
    };
    auto opens = [&set](ID id, Panel panel) {
        set(id, [panel](ID, const std::string&, engine::Transform*) { GUIPanels::showGUIPanel(panel); });
    };

    options(ID::button_toggle_sfx, &SettingsOptions::ToggleSound);
    options(ID::button_toggle_music, &SettingsOptions::ToggleMusic);
    options(ID::button_notifications, &SettingsOptions::ToggleNotifications);
    options(ID::button_open_eula, &SettingsOptions::OpenEULA);
    options(ID::button_open_privacy, &SettingsOptions::OpenPrivacy);
    options(ID::button_open_support, &SettingsOptions::OpenSupport);
    options(ID::button_open_credits, &SettingsOptions::OpenCredits);
    set(ID::button_switch_settings_tab, [](ID, const std::string&, engine::Transform* sender) {
        if (auto* panel = carried<MenuCanvas_settings>(sender)) panel->SwitchPanelTexts();
    });
    opens(ID::button_settings, Panel::MenuCanvas_settings);
    opens(ID::button_highscores, Panel::MenuCanvas_highscores);
    opens(ID::button_open_share_image, Panel::MenuCanvas_share_picture);
    // the quit question's "yes": the game quits the normal way, so what it has stored is kept
    set(ID::button_quit_game, [](ID, const std::string&, engine::Transform*) { engine::Application::quit(); });
    set(ID::button_softwareUpdateRequired,
        [](ID, const std::string&, engine::Transform*) { engine::Application::openURL(storePageUrl()); });

    // ---- Facebook ----
    set(ID::button_fb_login, [](ID, const std::string&, engine::Transform*) {
        // One button does both: a logged-in player is logged out and the handler ends there,
        // anyone else starts a log-in.
        SocialMediaFacebook* fb = facebook();
        if (!fb) return;
        if (engine::Sdk::facebook().isLoggedIn()) {
            fb->logOut();
            return;
        }
        fb->authenticate([] {
            // The lists are looked up inside the callback, not before it, since the highscore
            // panel may have come or gone by the time the log-in ends.
            if (Highscores* scores = highscores()) scores->ActionFacebookLogin();
        });
    });
    set(ID::button_fb_invite_friends, [](ID, const std::string&, engine::Transform*) {
        if (SocialMediaFacebook* fb = facebook()) fb->OnFbInvite(&Highscores::ActionFbShareResultHandler);
    });
    set(ID::button_fb_sharelink, [](ID, const std::string&, engine::Transform*) {
        if (SocialMediaFacebook* fb = facebook()) fb->OnFbShareLink(&Highscores::ActionFbShareResultHandler);
    });
    set(ID::button_fb_share_image, [](ID id, const std::string&, engine::Transform* sender) {
        // The press is counted before the service is looked up, so it is recorded even when
        // nothing can be shared.
        EventHandler::SetAnalyticsButtonPress(id);
        if (SocialMediaFacebook* fb = facebook())
            fb->OnFbSharePic(sender ? sender->gameObject() : nullptr, &Highscores::ActionFbShareResultHandler);
    });
    // These commands have empty handlers; logging out is done by button_fb_login.
    for (ID id : {ID::button_fb_logout, ID::button_fb_friendlist, ID::button_fb_invitablefriendlist}) set(id, nothing);

    // ---- the share sheet ----
    set(ID::button_share_text, [](ID, const std::string&, engine::Transform*) {
        if (NativeShare* share = NativeShare::instance.get()) share->ShareText(storePageUrl(), "Skidlark");
    });
    set(ID::button_share_image_native, [](ID id, const std::string&, engine::Transform*) {
        EventHandler::SetAnalyticsButtonPress(id);
        if (NativeShare* share = NativeShare::instance.get()) share->ShareScreenshotWithText("My greatest moment!");
    });

    // ---- Google Play Games ----
    set(ID::button_gameservices, [](ID, const std::string&, engine::Transform*) {
        // The two steps are independent: the platform is activated through TaskHandler even when
        // there is no Google Play service to sign in to.
        if (SocialMediaGooglePlay* gp = googlePlay()) gp->authenticate();
        if (TaskHandler* tasks = TaskHandler::instance.get()) tasks->ActivateGooglePlayGamesSocialPlatform();
    });
    set(ID::button_playerachievements, [](ID, const std::string&, engine::Transform*) {
        SocialMediaGooglePlay* gp = googlePlay();
        PlayStateValues* play = AppState::playState();
        // A missing service is treated like a signed-out player: the settings open with a tooltip
        // that asks for the log-in, and PlayerAchievementsOpen is left untouched.
        if (!gp || !gp->loggedIn()) {
            if (play) play->GoogleNotLoggedIn = true;
            GUIPanels::showGUIPanel(Panel::MenuCanvas_settings);
            if (MenuController* h = hub()) h->ShowToolTip(ID::tuto_tooltip_youneedtologinin);
            return;
        }
        // a signed-in player's platform is the active one: the sign-in activates it
        if (play) play->PlayerAchievementsOpen = true;
        if (SocialMediaManager* sm = SocialMediaManager::instance.get()) sm->open_achievement_view();
    });

    // ---- highscore list tabs: the sender is the panel that holds the list ----
    set(ID::button_switch_highscores_list, [](ID, const std::string& arg, engine::Transform* sender) {
        // The chosen tab is stored on the hub as well as used here, so the choice outlasts this
        // press.
        if (MenuController* h = hub()) h->currentHighScorePanelSetting = arg;
        // For the "friends" tab the update of the friends' scores is requested before either list
        // below is filled.
        if (arg == "friends")
            if (Highscores* scores = highscores()) scores->updateFriendHighscores();
        // The same command serves two panels. Whichever of them the sender carries is filled, and
        // a sender with neither only changes the stored tab.
        if (auto* end = carried<MenuCanvas_end_score>(sender)) {
            const Gval::HIGHSCOREEVENTS result =
                GUIPanelActions::FillHighScoresData(end->ScrollRect_records.get(), end->grid_selection.get(), arg,
                                                    nullptr, nullptr, Gval::HIGHSCOREEVENTS::None, end->Image_Medal.get());
            // The outcome of the fill is handed on together with the Facebook button and the
            // loading holder, which belong to the end-score panel.
            GUIPanelActions::highScoresFillResult(result, end->ButtonFacebook.get(), end->Image_Loading_Holder.get());
        }
        if (auto* list = carried<MenuCanvas_highscores>(sender)) list->fill(arg, Gval::HIGHSCOREEVENTS::None, false);
    });

    // ---- the first start's name ----
    set(ID::button_confirm_login_nick, [](ID, const std::string&, engine::Transform* sender) { confirmNick(sender); });
}
