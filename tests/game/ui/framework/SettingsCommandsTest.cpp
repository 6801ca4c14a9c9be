// The settings, social, sharing and highscore commands, and the first start's name command with
// the nickname panel's answers.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/base/FeatureOnOff.h"
#include "game/base/Loc.h"
#include "game/frame/Main.h"
#include "game/base/Settings.h"
#include "game/ui/framework/SettingsOptions.h"
#include "game/playerdata/UserData.h"
#include "game/progression/PlayStateValues.h"
#include "game/services/Highscores.h"
#include "game/services/NativeShare.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"
#include "game/services/SocialMediaFacebook.h"
#include "game/services/SocialMediaGooglePlay.h"
#include "game/services/SocialMediaManager.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/SettingsCommands.h"
#include "game/ui/panels/MenuCanvas_highscores.h"
#include "game/ui/panels/MenuCanvas_login.h"
#include "game/ui/panels/MenuCanvas_settings.h"
#include "tests/game/ui/framework/CommandRecorder.h"
#include "tests/support/Harness.h"

using ID = Loc::ID;
using Panel = Gval::GUIPANEL;
using Result = enums::LoginClient;

namespace {

// The rows sit on both edges of the accepted length: 2 letters are too short and 3 are not, 21
// letters are not too long and 22 are. The prefix takes over from the length: "ANON" with 30 more
// letters has 34, past the limit, and still reports only anonused.
TEST(NickRulesTest, LengthAndPrefix) {
    struct Case {
        std::string nick;
        bool tooShort, tooLong, anon;
    };
    const Case cases[] = {
        {"", true, false, false},
        {"ab", true, false, false},
        {"abc", false, false, false},
        {"\xC3\xA4\xC3\xB6\xC3\xBC", false, false, false},  // three letters in six bytes
        {std::string(21, 'x'), false, false, false},
        {std::string(22, 'x'), false, true, false},
        {"ANON", false, false, true},
        {"ANON" + std::string(30, 'x'), false, false, true},
        {"anonymous", false, false, false},  // the prefix is the capital one
    };
    for (const Case& c : cases) {
        const NickCheck check = checkNick(c.nick);
        EXPECT_EQ(check.tooShort, c.tooShort) << c.nick;
        EXPECT_EQ(check.tooLong, c.tooLong) << c.nick;
        EXPECT_EQ(check.anonused, c.anon) << c.nick;
    }
}

// Builds a prefab of one object whose name and panelType are both the enum's own name, so
// Panel::MenuCanvas_settings gives "MenuCanvas_settings" in both places. The component type is a
// separate argument because a panel that is only asked whether it is open can be a plain
// GUIPanelBase.
std::string panelTemplate(Panel panel, const std::string& type, bool dialog = false) {
    const std::string name = engine::enumName(panel);
    return R"({"name": ")" + name + R"(", "components": [{"$type": ")" + type + R"(", "panelType": ")" + name +
           R"(", "dialogPanel": )" + (dialog ? "true" : "false") + "}]}";
}

// Boots a one-scene game from content written to a temporary folder, then adds by hand the
// services the commands talk to. Googletest makes a new fixture for each test, but the log level
// and the two _loggedIn flags are static and outlive it, so SetUp and TearDown both take care of
// them.
class SettingsCommandsTest : public ::testing::Test {
protected:
    // All scenes and templates are written before the harness is made, because it boots from this
    // folder. The settings, social and share objects come after the boot, once Main and the menu
    // singletons exist.
    void SetUp() override {
        content.write("Scenes/build.json", R"({"scenes": ["Start"]})");
        content.write("Scenes/Start.json", R"({"objects": [
            {"name": "Main", "components": [{"$type": "Main"}]},
            {"name": "ResLoad", "components": [{"$type": "ResLoad"}, {"$type": "EventHandler"}, {"$type": "TaskHandler"}]},
            {"name": "Menu", "components": [{"$type": "MenuController"}, {"$type": "GUIPanels"}]}]})");
        write(Panel::MenuCanvas_settings, "MenuCanvas_settings");
        write(Panel::MenuCanvas_highscores, "MenuCanvas_highscores");
        write(Panel::MenuCanvas_share_picture, "MenuCanvas_share_picture");
        write(Panel::MenuCanvas_login_calendar, "GUIPanelBase");
        write(Panel::MenuCanvas_game_targets, "GUIPanelBase");
        content.write("Prefabs/Menu/Loading_Panel_Animation.json", R"({"name": "Loading_Panel_Animation"})");
        // The level is read before it is changed so that TearDown can put it back; otherwise every
        // later test of the process would run at Debug.
        savedLevel = engine::Log::minimumLevel();
        engine::Log::setMinimumLevel(engine::LogLevel::Debug);  // the headless link opener says what it skips
        testsupport::Harness::Options o;
        o.contentRoot = content.root();
        o.boot = true;
        h = std::make_unique<testsupport::Harness>(o);
        h->step();
        // The rest of SetUp and the tests dereference these singletons. A failed ASSERT here ends
        // SetUp, and googletest then skips the test body but still runs TearDown.
        ASSERT_TRUE(Main::instance && MenuController::instance && GUIPanels::instance && EventHandler::instance);
        main = Main::instance.get();
        // The guards here, on the next line and on NativeShare add an object only when the boot
        // has not already made one, so an existing instance is kept.
        if (!Settings::instance) engine::GameObject::create("Settings")->addComponent<Settings>();
        if (!Settings::instance->features) Settings::instance->features = std::make_shared<FeatureOnOff>();
        features = Settings::instance->features.get();
        // Networking is off for every test at first; the ones that need the online path switch it
        // on themselves.
        features->networking = false;
        engine::GameObject* social = engine::GameObject::create("Social");
        auto* manager = social->addComponent<SocialMediaManager>();
        // The chained assignments give the manager and the fixture the same component, so a test
        // that reads facebook->storePageUrl reads what the manager's service holds.
        facebook = manager->facebook = social->addComponent<SocialMediaFacebook>();
        gplay = manager->gplay = social->addComponent<SocialMediaGooglePlay>();
        SocialMediaFacebook::_loggedIn = SocialMediaGooglePlay::_loggedIn = false;
        if (!NativeShare::instance) engine::GameObject::create("Share")->addComponent<NativeShare>();
    }
    // This also runs after a SetUp that stopped at its assertion, so it uses only static state and
    // savedLevel, which has a value from its declaration.
    void TearDown() override {
        SocialMediaFacebook::_loggedIn = SocialMediaGooglePlay::_loggedIn = false;
        engine::Log::setMinimumLevel(savedLevel);
    }
    // The file is named after the enum value too, for example
    // Prefabs/Menu/Menu_Panels/MenuCanvas_settings.json.
    void write(Panel p, const std::string& type) {
        content.write("Prefabs/Menu/Menu_Panels/" + engine::enumName(p) + ".json", panelTemplate(p, type));
    }
    // Hands a command straight to the dispatcher, with no button press simulated. The sender
    // stands for the pressed button's transform; some commands read their data through it, and
    // null means that no button is known.
    static void send(ID id, const std::string& arg = "", engine::Transform* sender = nullptr) {
        EventHandler::eventReceivedTarget(id, arg, sender);
    }
    static bool open(Panel p) { return GUIPanels::isPanelActive(p); }

    // The nickname panel as the menu keeps it, with its guide text and a name field.
    MenuCanvas_login* addLoginPanel() {
        engine::GameObject* root = engine::GameObject::create("MenuCanvas_login");
        engine::GameObject* body = engine::GameObject::create("Body");
        // Body is the only child and so child 0 of the panel, which is where NickResultsToTexts
        // expects the loading animation to hang.
        body->transform()->setParent(root->transform(), false);
        auto* panel = root->addComponent<MenuCanvas_login>();
        // No template is loaded for this panel, so its text field is wired by hand. The tests read
        // every answer to a name from it.
        panel->Text_racoon = body->addComponent<engine::Text>();
        // The panel is not opened through GUIPanels; it is registered with Main through this
        // field.
        main->MenuCanvas_login_outsideUI = root;
        return panel;
    }
    // Returns the transform to pass as the sender. The name tests leave the command's argument
    // empty, so the typed name can reach the command only through the InputField on this object.
    engine::Transform* nameField(const std::string& typed) {
        engine::GameObject* field = engine::GameObject::create("Name");
        field->addComponent<engine::InputField>()->setText(typed);
        return field->transform();
    }

    engine::LogLevel savedLevel = engine::LogLevel::Info;
    testsupport::TempContent content;
    // Declared after content and therefore destroyed before it, so the harness is gone by the time
    // the temporary folder is.
    std::unique_ptr<testsupport::Harness> h;
    // These four pointers own nothing. They point into scene objects or into the shared settings,
    // and are of use only while the harness lives.
    Main* main = nullptr;
    FeatureOnOff* features = nullptr;
    SocialMediaFacebook* facebook = nullptr;
    SocialMediaGooglePlay* gplay = nullptr;
};

// A nickname in use has a text of its own, while a bad nickname and a failed change share the
// two-line retry text.
TEST_F(SettingsCommandsTest, NickResultsToTexts) {
    const std::string retry = Loc::getString(ID::text_somethingwentwrong) + "\n" + Loc::getString(ID::text_tryagainlater);
    struct Case {
        Result result;
        std::string text;
    };
    const Case cases[] = {{Result::RegisterNickInUse, Loc::getString(ID::text_nickalreadyinuse)},
                          {Result::RegisterBadNick, retry},
                          {Result::ChangeNickFail, retry}};
    // One panel serves all three rows, so the second and third also show that it can wait for an
    // answer again after a failed one.
    MenuCanvas_login* panel = addLoginPanel();
    for (const Case& c : cases) {
        panel->loginOngoing();
        ASSERT_TRUE(panel->loading_animation);
        EXPECT_EQ(panel->loading_animation->transform()->parent(), panel->transform()->getChild(0));
        panel->loginDone(c.result);
        EXPECT_EQ(panel->Text_racoon->text(), c.text) << engine::enumName(c.result);
        // The text is set at once by loginDone, but the animation is checked only after a frame
        // has run.
        h->step();
        EXPECT_FALSE(panel->loading_animation) << "the wait ends with the answer";
        EXPECT_TRUE(MenuCanvas_login::current()) << "the panel stays for another try";
    }
    // every reason at once: the prefix's text wins
    panel->nickIsBad(true, true, true);
    EXPECT_EQ(panel->Text_racoon->text(), Loc::getString(ID::text_namecannotbeusedtrysomeothername));
    // With the first flag alone the answer is the minimum-length text, the same one the name
    // command gives for "ab" in the next test.
    panel->nickIsBad(true, false, false);
    EXPECT_EQ(panel->Text_racoon->text(), Loc::getString(ID::text_namemorethantwochar));
}

// Follows one command through its outcomes: refused by the name rules, accepted but impossible to
// send, and taken locally. The first two leave the panel open with a text; the last closes it and
// moves the first start on.
TEST_F(SettingsCommandsTest, TheNameCommandRefusesSendsOrTakesAName) {
    MenuCanvas_login* panel = addLoginPanel();
    features->networking = true;
    send(ID::button_confirm_login_nick, "", nameField("ab"));
    EXPECT_EQ(panel->Text_racoon->text(), Loc::getString(ID::text_namemorethantwochar));
    // The nine letters are within the length limits, so the prefix alone refuses this name.
    send(ID::button_confirm_login_nick, "", nameField("ANONrider"));
    EXPECT_EQ(panel->Text_racoon->text(), Loc::getString(ID::text_namecannotbeusedtrysomeothername));
    // an acceptable name with no connection to send it on
    send(ID::button_confirm_login_nick, "", nameField("Rider 1"));
    EXPECT_EQ(panel->Text_racoon->text(),
              Loc::getString(ID::text_somethingwentwrong) + "\n" + Loc::getString(ID::text_tryagainlater));

    // without networking a name is taken at once: the first run's record goes on and the login
    // calendar opens
    features->networking = false;
    // Sets up the state of a player who has done one run. The record only has to differ from 0, so
    // that its reset can be seen.
    main->userData->setInt(UserData::IntValues::RunCount, 1);
    main->PlayStateValuesInfo->TutorialTransferedRecordScore = 700;
    // One letter is below the minimum of three, yet the name is taken: with networking off the
    // length rule does not stop it.
    send(ID::button_confirm_login_nick, "", nameField("x"));
    h->step();
    EXPECT_FALSE(MenuCanvas_login::current());
    EXPECT_EQ(main->PlayStateValuesInfo->TutorialTransferedRecordScore, 0) << "the record is carried once";
    EXPECT_FALSE(main->PlayStateValuesInfo->startUpMissionTargetsRacoonPrevent);
    EXPECT_TRUE(main->PlayStateValuesInfo->DailyLoginRewardIsAvailable);
    EXPECT_EQ(main->userData->getInt(UserData::IntValues::LoginCalendarDaysPlayed), 1);
    EXPECT_TRUE(open(Panel::MenuCanvas_login_calendar));
}

TEST_F(SettingsCommandsTest, CommandRowsToTheirCalls) {
    // the options block of the pressed button's panel
    engine::GameObject* tab = engine::GameObject::create("Tab2");
    auto* options = tab->addComponent<SettingsOptions>();
    engine::GameObject* music = engine::GameObject::create("Button_music");
    // The command is given only the button's transform, while the options component sits on the
    // button's parent. The handler has to find it from the button, which the lookup of eulaURL
    // below depends on.
    music->transform()->setParent(tab->transform(), false);
    // The flag is read first and then compared for a change, so the test does not depend on
    // whether music starts on or off.
    const bool musicOff = main->userData->getIntFlag(UserData::IntValueFlag::MusicOff);
    send(ID::button_toggle_music, "", music->transform());
    EXPECT_NE(main->userData->getIntFlag(UserData::IntValueFlag::MusicOff), musicOff);
    send(ID::button_open_eula, "", music->transform());
    // The headless opener logs the address instead of opening it. Matching on the option's own
    // eulaURL shows that the link came from this component, and the count of 1 that it was asked
    // for once.
    EXPECT_EQ(h->countLogs(engine::LogLevel::Debug, "not opened): " + options->eulaURL), 1);
    send(ID::button_toggle_sfx);  // no sender: said, nothing else
    EXPECT_EQ(h->countLogs(engine::LogLevel::Warning, "button_toggle_sfx: the button has no settings options"), 1);

    // the store page, as a link and as a shared text
    send(ID::button_softwareUpdateRequired);
    EXPECT_EQ(h->countLogs(engine::LogLevel::Debug, "not opened): " + facebook->storePageUrl), 1);
    send(ID::button_share_text);
    auto shares = h->standInCalls("share");
    // An ASSERT, because the next lines read shares[0], which must exist.
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].args["text"], facebook->storePageUrl);
    EXPECT_EQ(shares[0].args["subject"], "Skidlark");

    // panels
    struct Row {
        ID command;
        Panel panel;
    };
    // The panels are not closed between rows, so each row asks only about its own panel.
    for (const Row& r : {Row{ID::button_settings, Panel::MenuCanvas_settings},
                         Row{ID::button_highscores, Panel::MenuCanvas_highscores},
                         Row{ID::button_open_share_image, Panel::MenuCanvas_share_picture}}) {
        send(r.command);
        EXPECT_TRUE(open(r.panel)) << engine::enumName(r.command);
    }
}

// The fixture has left the player logged out of Google Play, so the command falls back: the
// highscores give way to the settings, and a tooltip command is the last one sent.
TEST_F(SettingsCommandsTest, AchievementsWithoutGooglePlayOpenTheSettings) {
    // Created before the command is sent, so that it hears the commands the handler sends in turn.
    testsupport::CommandRecorder recorder;
    GUIPanels::showGUIPanel(Panel::MenuCanvas_highscores);
    send(ID::button_playerachievements);
    EXPECT_TRUE(open(Panel::MenuCanvas_settings));
    EXPECT_FALSE(open(Panel::MenuCanvas_highscores));
    EXPECT_EQ(recorder.last(), ID::tuto_showtooltip);
    EXPECT_TRUE(h->standInCalls("gameServices", "showAchievementsUI").empty());
    // the settings panel plays the attention effect once and clears the mark
    h->step();
    EXPECT_FALSE(main->PlayStateValuesInfo->GoogleNotLoggedIn);
}

TEST_F(SettingsCommandsTest, FacebookButtonLogsOutALoggedInPlayer) {
    h->step();  // the log-in component has started without a session
    // The scripted start-up succeeds and already carries a session, so the player counts as logged
    // in without any log-in call. That keeps the check for zero logInWithReadPermissions calls
    // meaningful.
    ASSERT_TRUE(h->scriptStandIns({{"facebook", {{"init", true}, {"session", {{"userId", "u1"}, {"token", "t1"}}}}}}));
    engine::Sdk::facebook().init([] {});
    ASSERT_TRUE(h->stepUntil([] { return engine::Sdk::facebook().isLoggedIn(); }, 10));
    // The fixture switched networking off; the Facebook button is tested with it on.
    features->networking = true;
    send(ID::button_fb_login);
    EXPECT_EQ(h->standInCalls("facebook", "logOut").size(), 1u);
    EXPECT_TRUE(h->standInCalls("facebook", "logInWithReadPermissions").empty());
}

TEST_F(SettingsCommandsTest, HighscoreTabsBySender) {
    GUIPanels::showGUIPanel(Panel::MenuCanvas_highscores);
    auto* list = dynamic_cast<MenuCanvas_highscores*>(GUIPanels::getInstance(Panel::MenuCanvas_highscores));
    ASSERT_TRUE(list);
    // The template has no such button, so one is made and hidden. Its becoming active is the sign
    // that the panel asked for the Facebook log-in.
    list->ButtonFacebook = engine::GameObject::create("ButtonFacebook");
    list->ButtonFacebook->setActive(false);
    MenuController* hub = MenuController::instance.get();
    struct Case {
        std::string arg;
        bool fromList;
        bool facebookAsked;  // the friends list asks for the Facebook log-in
    };
    // The chosen list is stored whoever sends the command, but the log-in is asked for only when
    // "friends" comes from the list panel itself. The same argument without a sender leaves the
    // button hidden.
    const Case cases[] = {{"friends", false, false}, {"friends", true, true}, {"global", true, false},
                          {"global", false, false}};
    for (const Case& c : cases) {
        // The second row leaves the button active and the third expects it hidden, so it has to be
        // reset for each row.
        list->ButtonFacebook->setActive(false);
        send(ID::button_switch_highscores_list, c.arg, c.fromList ? list->transform() : nullptr);
        EXPECT_EQ(hub->currentHighScorePanelSetting, c.arg);
        EXPECT_EQ(list->ButtonFacebook->activeSelf(), c.facebookAsked) << c.arg << " " << c.fromList;
    }
}

TEST_F(SettingsCommandsTest, SettingsTabsSwitchAndStoreTheirValues) {
    GUIPanels::showGUIPanel(Panel::MenuCanvas_settings);
    auto* panel = dynamic_cast<MenuCanvas_settings*>(GUIPanels::getInstance(Panel::MenuCanvas_settings));
    ASSERT_TRUE(panel);
    // The template carries neither tabs nor a title. They are attached after the panel has opened,
    // so the starting tab is then chosen by an explicit call.
    panel->Tab1 = engine::GameObject::create("Tab1");
    panel->Tab2 = engine::GameObject::create("Tab2");
    panel->Text_Title = engine::GameObject::create("Title")->addComponent<engine::Text>();
    panel->SetActiveTabOnStart();
    EXPECT_FALSE(panel->Tab1->activeSelf());
    // The command names no tab: it flips between the two. The start shows Tab2, the first press
    // brings Tab1 and the second brings Tab2 back.
    send(ID::button_switch_settings_tab, "", panel->transform());
    EXPECT_TRUE(panel->Tab1->activeSelf());
    EXPECT_FALSE(panel->Tab2->activeSelf());
    EXPECT_EQ(panel->Text_Title->text(), "SHARE!");
    send(ID::button_switch_settings_tab, "", panel->transform());
    EXPECT_TRUE(panel->Tab2->activeSelf());
    EXPECT_EQ(panel->Text_Title->text(), "SETTINGS");

    // one mode per world-map texture; a mode past the last is the last
    if (!ResLoad::instance->generalConfigsAsset) ResLoad::instance->generalConfigsAsset = std::make_shared<GeneralConfigsAsset>();
    // Three textures give the modes 0 to 2. Mode 2 is therefore stored as it is, and mode 7 is
    // held to 3 - 1 = 2.
    ResLoad::instance->generalConfigsAsset->Texture_Worldmap_Atlas_Textures.resize(3);
    panel->ChangeColorModeEvent(2);
    EXPECT_EQ(main->userData->getInt(UserData::IntValues::ColorBlindMode), 2);
    panel->ChangeColorModeEvent(7);
    EXPECT_EQ(main->userData->getInt(UserData::IntValues::ColorBlindMode), 2);
}

}  // namespace
