// Whole sessions on the game's own content with the settings, nickname, highscore and no-network
// panels: a new player names themself after the first run on the game server, the highscore
// panel lists the server's places and switches its lists by tab, a dropped connection shows the
// no-network panel until the client is logged in again, and the settings panel stores and applies
// its values (the colour modes as one group) before the back key's question quits, the share panel
// shares the run picture, and the tutorial's continue question gives back the time scale it found.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/input/KeyCode.h"
#include "engine/loop/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/Loc.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/PacketHandler.h"
#include "game/playerdata/Jobs.h"
#include "game/playerdata/UserData.h"
#include "game/progression/GamePlayData.h"
#include "game/progression/PlayStateValues.h"
#include "game/run/world/LevelController.h"
#include "game/services/Holder_record.h"
#include "game/services/NativeShare.h"
#include "game/services/SocialMediaFacebook.h"
#include "game/services/SocialMediaManager.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/panels/MenuCanvas_highscores.h"
#include "game/ui/panels/MenuCanvas_login.h"
#include "game/ui/panels/MenuCanvas_settings.h"
#include "tests/game/ui/framework/CommandRecorder.h"
#include "tests/support/Harness.h"
#include "tests/support/LoopbackGameServer.h"
#include "tests/support/MenuSession.h"
#include "tests/support/PanelPath.h"

namespace {

using ID = Loc::ID;
using IV = UserData::IntValues;
using Panel = Gval::GUIPANEL;
using Server = testsupport::LoopbackGameServer;
using testsupport::inPanel;

const char* const kHub = "GUIPanels/MenuCanvas_nodestroy/";

UserData& ud() { return *Main::instance->userData; }

// The home view with the menu's own tutorials done, so that nothing holds the buttons.
void settleAtHome() {
    ud().setInt(IV::TutorialGeneralFlags, -1);
    ud().setInt(IV::RunCount, 2);
    EventHandler::eventsBlockedTime = 0;
}

bool shown(engine::Transform* t) { return t && t->gameObject()->activeInHierarchy(); }

// The game with networking on, finding the loopback server as the shipped game finds its own.
class OnlineMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::LoopbackTlsServer::Options tls;
        tls.lifetime = std::chrono::seconds(240);
        server = std::make_unique<Server>(options, tls);
        server->becomeTheDeployment();
    }
    void boot(bool firstRunTutorial = false) {
        testsupport::Harness::Options o = testsupport::menuSession();
        o.switches.emplace_back("networking", "true");
        if (firstRunTutorial)
            std::erase(o.switches, std::pair<std::string, std::string>("DisableTutorial_GamePlay", "true"));
        h = std::make_unique<testsupport::Harness>(o);
        engine::Screen::setSize(540, 960);  // a phone held upright, as the menu is laid out
    }
    void reachHomeLoggedIn() {
        ASSERT_TRUE(h->stepUntilRealTime(
            [] { return testsupport::atHomeView() && NetworkPacketHandler::isLoggedIn(); }, 60));
        settleAtHome();
    }
    void TearDown() override {
        h.reset();
        server.reset();
        EXPECT_TRUE(Server::connectionThreadsEnded());
        Server::restoreDeployment();
        PacketHandler::resetStaticState();
        NetworkPacketHandler::takeMessages();
        NetworkPacketHandler::takePackets();
        Main::account.reset();
        engine::Time::setTimeScale(1);
    }

    Server::Options options;
    std::unique_ptr<Server> server;
    std::unique_ptr<testsupport::Harness> h;
};

class NicknameSessionTest : public OnlineMenuTest {
protected:
    void SetUp() override {
        options.nickPrefix = "ANON";  // a new player's name until they choose one
        OnlineMenuTest::SetUp();
        server->addAccount(900, {"other-password", "TakenRider", {}, 0, 0});
    }
};

TEST_F(NicknameSessionTest, AfterTheFirstRunTheNamePanelWaitsRefusesReportsAndRegisters) {
    boot(true);
    ASSERT_TRUE(h->stepUntilRealTime(
        [] { return LevelController::instance && LevelController::instance->runStarted; }, 60))
        << "a new player goes straight into the tutorial run";
    ASSERT_TRUE(PacketHandler::userNick);
    EXPECT_EQ(PacketHandler::userNick->rfind("ANON", 0), 0u);
    EventHandler::eventReceived(ID::button_skiptutorial, "CONFIRMSKIP");
    ASSERT_TRUE(h->stepUntilRealTime([] { return MenuCanvas_login::current() != nullptr; }, 30))
        << "the menu after the first run asks for a name";

    MenuCanvas_login* panel = MenuCanvas_login::current();
    const std::string root = panel->gameObject()->name() + "/Window/";
    engine::Transform* fieldAt = panel->transform()->find("Window/InputField_nick");
    ASSERT_TRUE(fieldAt);
    auto* field = fieldAt->gameObject()->getComponent<engine::InputField>();
    ASSERT_TRUE(field);
    // the wait first: the guide and the field show after it
    EXPECT_TRUE(panel->Animation_Hunter->activeSelf());
    EXPECT_FALSE(shown(fieldAt));
    ASSERT_TRUE(h->stepUntil([&] { return shown(fieldAt); }, 60 * 8));
    EXPECT_FALSE(panel->Animation_Hunter->activeSelf());

    auto confirm = [&](const std::string& name) {
        field->setText(name);
        return h->pressButton(root + "Button_confirm");
    };
    // too short: said at once, nothing sent
    ASSERT_TRUE(confirm("ab"));
    EXPECT_EQ(panel->Text_racoon->text(), Loc::getString(ID::text_namemorethantwochar));
    EXPECT_FALSE(panel->loading_animation);

    // another player's name: the wait runs until the server's answer, which the guide says
    ASSERT_TRUE(confirm("TakenRider"));
    EXPECT_TRUE(panel->loading_animation) << "the wait shows while the name is sent";
    const std::string inUse = Loc::getString(ID::text_nickalreadyinuse);
    ASSERT_TRUE(h->stepUntilRealTime([&] { return panel->Text_racoon->text() == inUse; }, 20));
    h->step();
    EXPECT_FALSE(panel->loading_animation);
    ASSERT_TRUE(MenuCanvas_login::current()) << "the panel stays for another try";
    EXPECT_EQ(server->accounts().at(900).nick, "TakenRider");

    // a free name is registered: the panel goes and the login calendar opens
    ASSERT_TRUE(confirm("SkidRider"));
    ASSERT_TRUE(h->stepUntilRealTime([] { return MenuCanvas_login::current() == nullptr; }, 20));
    ASSERT_TRUE(PacketHandler::userNick);
    EXPECT_EQ(*PacketHandler::userNick, "SkidRider");
    EXPECT_EQ(server->accounts().at(PacketHandler::userId).nick, "SkidRider");
    ASSERT_TRUE(Main::account);
    EXPECT_EQ(Main::account->name, "SkidRider");
    ASSERT_TRUE(h->stepUntil([] { return GUIPanels::isPanelActive(Panel::MenuCanvas_login_calendar); }, 60));
    EXPECT_EQ(ud().getInt(IV::LoginCalendarDaysPlayed), 1);
    EXPECT_EQ(h->countLogs(engine::LogLevel::Error), 0);
}

class HighscoreSessionTest : public OnlineMenuTest {
protected:
    void SetUp() override {
        options.highscoreRows = 43;  // forty places and the three league boundaries
        OnlineMenuTest::SetUp();
        for (int k = 0; k < 45; ++k)
            server->addAccount(2000 + k, {"p", "Racer" + std::to_string(100 + k), {}, 0, 50000 - 1000 * k});
    }
    // The listed players' places and names, the league headers left out.
    static std::vector<std::string> rows(MenuCanvas_highscores* list) {
        std::vector<std::string> out;
        for (engine::Transform* row : list->grid_selection->children()) {
            auto* record = row->gameObject()->getComponent<Holder_record>();
            if (!record || !record->Text_ranking || record->Text_ranking->text().empty()) continue;
            out.push_back(record->Text_ranking->text() + " " + record->Text_name->text());
        }
        return out;
    }
};

TEST_F(HighscoreSessionTest, TheServersPlacesAndTheListsSwitchedByTab) {
    boot();
    reachHomeLoggedIn();
    ud().setInt(IV::FacebookLoginAllowed, 1);  // the friends' tab is offered
    ASSERT_TRUE(h->pressButton(std::string(kHub) + "Home_Buttons/Button_highscores"));
    ASSERT_TRUE(h->stepUntil([] { return GUIPanels::isPanelActive(Panel::MenuCanvas_highscores); }, 30));
    auto* list = dynamic_cast<MenuCanvas_highscores*>(GUIPanels::getInstance(Panel::MenuCanvas_highscores));
    ASSERT_TRUE(list);

    // the global list, refilled when the server's lists arrive: a player without a record sees
    // the fifteen places above the end of the last league
    std::vector<std::string> expected;
    for (int place = 25; place <= 39; ++place)
        expected.push_back(std::to_string(place) + " Racer" + std::to_string(99 + place));
    ASSERT_TRUE(h->stepUntilRealTime([&] { return !rows(list).empty(); }, 20));
    // and below them the player's own row, with no place yet
    ASSERT_TRUE(PacketHandler::userNick);
    expected.push_back(" -- " + *PacketHandler::userNick);
    EXPECT_EQ(rows(list), expected);
    EXPECT_GE(server->highscoreRequests(), 1);
    EXPECT_TRUE(list->ScrollRect_records->gameObject()->activeSelf());

    // the friends' tab without a Facebook log-in offers the log-in in place of the list
    ASSERT_TRUE(h->pressButton(inPanel(Panel::MenuCanvas_highscores, "Window/Button_scores_friend")));
    EXPECT_EQ(MenuController::instance->currentHighScorePanelSetting, "friends");
    EXPECT_TRUE(list->ButtonFacebook->activeSelf());
    EXPECT_FALSE(list->ScrollRect_records->gameObject()->activeSelf());

    // and the global tab brings the places back
    ASSERT_TRUE(h->pressButton(inPanel(Panel::MenuCanvas_highscores, "Window/Button_score_global")));
    EXPECT_EQ(MenuController::instance->currentHighScorePanelSetting, "global");
    EXPECT_FALSE(list->ButtonFacebook->activeSelf());
    EXPECT_TRUE(list->ScrollRect_records->gameObject()->activeSelf());
    EXPECT_EQ(rows(list), expected);
    EXPECT_EQ(h->countLogs(engine::LogLevel::Error), 0);
}

TEST_F(OnlineMenuTest, ADroppedConnectionShowsTheNoNetworkPanelUntilLoggedInAgain) {
    boot();
    reachHomeLoggedIn();
    Main* main = Main::instance.get();
    server->setRefuseConnections(true);  // out of reach for a while
    server->dropConnection();
    ASSERT_TRUE(h->stepUntilRealTime([] { return !NetworkPacketHandler::isLoggedIn(); }, 20));
    h->setFrameTime(0.25);
    ASSERT_TRUE(h->stepUntilRealTime([&] { return bool(main->MenuCanvas_no_network_connection_outsideUI); }, 30))
        << "ten seconds without a log-in";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    engine::GameObject* panel = main->MenuCanvas_no_network_connection_outsideUI.get();
    h->step(20);
    EXPECT_EQ(main->MenuCanvas_no_network_connection_outsideUI.get(), panel)
        << "it stays while the server is out of reach";
    EXPECT_FALSE(NetworkPacketHandler::isLoggedIn());

    // the client connects again on its own; the log-in ends the panel and the game runs on (at
    // the usual frame time: the log-in's replies come in real time)
    h->setFrameTime(1.0 / 60.0);
    server->setRefuseConnections(false);
    ASSERT_TRUE(h->stepUntilRealTime([&] { return !main->MenuCanvas_no_network_connection_outsideUI; }, 60));
    EXPECT_TRUE(NetworkPacketHandler::isLoggedIn());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(main->disconnectedFromServerPopupActive);
    EXPECT_GE(server->logins(), 2);
}

// The settings panel in an offline session: the tabs, the jump sensitivity and the colour modes,
// stored and applied; then the back key's question quits.
TEST(SettingsSessionTest, TabsJumpSensitivityAndColourModesThenTheBackKeyQuits) {
    testsupport::Harness h(testsupport::menuSession());
    engine::Screen::setSize(540, 960);
    ASSERT_TRUE(h.stepUntilRealTime(testsupport::atHomeView));
    settleAtHome();
    const GeneralConfigsAsset& configs = *ResLoad::instance->generalConfigsAsset;
    ASSERT_TRUE(h.pressButton(std::string(kHub) + "Home_Buttons/Image_settings"));
    ASSERT_TRUE(h.stepUntil([] { return GUIPanels::isPanelActive(Panel::MenuCanvas_settings); }, 30));
    auto* panel = dynamic_cast<MenuCanvas_settings*>(GUIPanels::getInstance(Panel::MenuCanvas_settings));
    ASSERT_TRUE(panel);
    h.step();
    EXPECT_TRUE(panel->Tab2->activeSelf());
    EXPECT_FALSE(panel->Tab1->activeSelf());
    EXPECT_EQ(panel->Text_Version->text(), Loc::getString(ID::text_version) + " " + engine::Application::version());

    // the tab switch
    const std::string switchTab = inPanel(Panel::MenuCanvas_settings, "Window/SwitchTabButton");
    ASSERT_TRUE(h.pressButton(switchTab));
    EXPECT_TRUE(panel->Tab1->activeSelf());
    EXPECT_FALSE(panel->Tab2->activeSelf());
    EXPECT_EQ(panel->Text_Title->text(), "SHARE!");
    EXPECT_EQ(panel->Text_Switch_Tab->text(), "SETTINGS");
    // the share tab hands the store page to the share sheet
    ASSERT_TRUE(h.pressButton(inPanel(Panel::MenuCanvas_settings, "Window/Tab1/Button_share_text")));
    const auto shares = h.standInCalls("share", "share");
    ASSERT_EQ(shares.size(), 1u);
    ASSERT_TRUE(SocialMediaManager::instance && SocialMediaManager::instance->facebook);
    EXPECT_EQ(shares[0].args["text"], SocialMediaManager::instance->facebook->storePageUrl);
    EXPECT_EQ(shares[0].args["subject"], "Skidlark");
    ASSERT_TRUE(h.pressButton(switchTab));
    EXPECT_TRUE(panel->Tab2->activeSelf());
    EXPECT_EQ(panel->Text_Title->text(), "SETTINGS");

    // the jump sensitivity: the configured range, stored whole and applied as its distance to the top
    engine::Slider* slider = panel->Slider_JumpSensitivity.get();
    ASSERT_TRUE(slider);
    const RangedFloat& range = configs.JumpSensitivityMaxMinValues;
    EXPECT_FLOAT_EQ(slider->minValue(), range.MinValue);
    EXPECT_FLOAT_EQ(slider->maxValue(), range.MaxValue);
    EXPECT_FLOAT_EQ(slider->value(), float(ud().getInt(IV::TouchSensitivityToJump)));
    const int chosen = int(range.MinValue) + 2;
    slider->setValue(float(chosen));
    EXPECT_EQ(ud().getInt(IV::TouchSensitivityToJump), chosen);
    EXPECT_FLOAT_EQ(Main::instance->PlayStateValuesInfo->ToucheSensitivityToJump, range.MaxValue - float(chosen));
    EXPECT_EQ(panel->Text_JumpSensitivity->text(), std::to_string(chosen));
    // the bar fills up to the value and its knob sits there
    ASSERT_TRUE(slider->fillRect() && slider->handleRect());
    EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().x, slider->normalizedValue());
    EXPECT_FLOAT_EQ(slider->handleRect()->anchorMin().x, slider->normalizedValue());

    // the music switch shows whether the music plays
    engine::Transform* musicState = panel->transform()->find("Window/Tab2/Button_music/Image_state");
    ASSERT_TRUE(musicState);
    auto* musicPicture = musicState->gameObject()->getComponent<engine::Image>();
    ASSERT_TRUE(musicPicture && musicPicture->sprite());
    const auto on = musicPicture->sprite();
    ASSERT_TRUE(h.pressButton(inPanel(Panel::MenuCanvas_settings, "Window/Tab2/Button_music")));
    ASSERT_TRUE(musicPicture->sprite());
    EXPECT_NE(musicPicture->sprite(), on);
    ASSERT_TRUE(h.pressButton(inPanel(Panel::MenuCanvas_settings, "Window/Tab2/Button_music")));
    EXPECT_EQ(musicPicture->sprite(), on);

    // the colour modes are one group: the chosen one alone is on, stored and on the world map
    const int modes = panel->ToggleGroup_ColorMode->childCount();
    ASSERT_EQ(modes, int(configs.Texture_Worldmap_Atlas_Textures.size())) << "one mode per world-map texture";
    ASSERT_FALSE(configs.Texture_Worldmap_Atlas_Materials.empty());
    auto toggle = [&](int i) {
        return panel->ToggleGroup_ColorMode->getChild(i)->gameObject()->getComponent<engine::Toggle>();
    };
    auto onesOn = [&] {
        std::vector<int> on;
        for (int i = 0; i < modes; ++i)
            if (toggle(i)->isOn()) on.push_back(i);
        return on;
    };
    EXPECT_EQ(onesOn(), std::vector<int>{ud().getInt(IV::ColorBlindMode)});
    const std::string group = inPanel(Panel::MenuCanvas_settings, "Window/Tab2/ToggleGroup_ColorMode/");
    const auto mode = [&](int i) { return group + "Toggle_mode_" + std::to_string(i); };
    for (int chosenMode : {2, 1, 1, modes - 1}) {  // the same one again stays on
        SCOPED_TRACE(chosenMode);
        ASSERT_TRUE(h.pressButton(mode(chosenMode)));
        EXPECT_EQ(onesOn(), std::vector<int>{chosenMode});
        EXPECT_EQ(ud().getInt(IV::ColorBlindMode), chosenMode);
        EXPECT_EQ(configs.Texture_Worldmap_Atlas_Materials[0]->mainTexture(),
                  configs.Texture_Worldmap_Atlas_Textures[std::size_t(chosenMode)]);
    }
    // opened again, the panel shows the stored mode and changes nothing
    GUIPanels::closePanel(Panel::MenuCanvas_settings);
    h.step(30);
    ASSERT_TRUE(h.pressButton(std::string(kHub) + "Home_Buttons/Image_settings"));
    ASSERT_TRUE(h.stepUntil([] { return GUIPanels::isPanelActive(Panel::MenuCanvas_settings); }, 30));
    panel = dynamic_cast<MenuCanvas_settings*>(GUIPanels::getInstance(Panel::MenuCanvas_settings));
    ASSERT_TRUE(panel);
    h.step();
    EXPECT_EQ(onesOn(), std::vector<int>{modes - 1});
    EXPECT_EQ(ud().getInt(IV::ColorBlindMode), modes - 1);

    // the back key asks, over the settings; its "yes" quits the normal way
    h.pressKey(engine::KeyCode::Escape);
    ASSERT_TRUE(h.stepUntil([] { return GUIPanels::isPanelActive(Panel::MenuCanvas_confirm_quit); }, 10));
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_settings));
    EXPECT_FALSE(h.engine().quitRequested());
    ASSERT_TRUE(h.pressButton(inPanel(Panel::MenuCanvas_confirm_quit, "Window/Button_yes")));
    EXPECT_TRUE(h.engine().quitRequested());
    EXPECT_EQ(h.countLogs(engine::LogLevel::Error), 0);
}

// The share panel after a run: its native share hands the run picture to the share sheet, and the
// panel thanks for a share under either pair of names the share services use.
TEST(SettingsSessionTest, TheSharePanelSharesTheRunPictureAndThanksUnderEitherName) {
    testsupport::Harness h(testsupport::menuSession());
    engine::Screen::setSize(540, 960);
    ASSERT_TRUE(h.stepUntilRealTime(testsupport::atHomeView));
    settleAtHome();
    Main::instance->GamePlayValues->picture_tex = std::make_shared<engine::Texture2D>(6, 4);
    testsupport::CommandRecorder commands;
    auto thanks = [&] {
        int n = 0;
        for (const auto& c : commands.seen) n += c.id == ID::tuto_showtooltip && c.arg == "THANK YOU FOR SHARING!";
        return n;
    };
    GUIPanels::showGUIPanel(Panel::MenuCanvas_share_picture);
    ASSERT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_share_picture));
    h.step();
    ASSERT_TRUE(h.pressButton(inPanel(Panel::MenuCanvas_share_picture, "grid_selection/native_share")));
    ASSERT_TRUE(h.stepUntil([&] { return !h.standInCalls("share", "share").empty(); }, 60));
    const auto shares = h.standInCalls("share", "share");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].args["text"], "My greatest moment!");
    EXPECT_EQ(shares[0].args["filePath"], NativeShare::ScreenShotName());
    auto bytes = engine::Files::readAllBytes(NativeShare::ScreenShotName());
    ASSERT_TRUE(bytes.ok());
    EXPECT_FALSE(bytes.value.empty());
    EXPECT_EQ(thanks(), 1);

    struct Case {
        const char* answer;
        bool thanked;
    };
    for (const Case& c : {Case{"native_share", true}, Case{"fb_share", true}, Case{"native_image_shared", true},
                          Case{"fb_image_shared", true}, Case{"com_upd_call", false}}) {
        const int before = thanks();
        GUIPanels::updateAllPanelsData(c.answer);
        EXPECT_EQ(thanks() - before, c.thanked ? 1 : 0) << c.answer;
    }
}

// The tutorial's continue question freezes the game while it is open and gives back the time
// scale it found, not a fixed one.
TEST(SettingsSessionTest, TheContinueTutorialQuestionFreezesAndRestoresTheTimeScale) {
    testsupport::Harness h(testsupport::menuSession());
    engine::Screen::setSize(540, 960);
    ASSERT_TRUE(h.stepUntilRealTime(testsupport::atHomeView));
    settleAtHome();
    engine::Time::setTimeScale(0.5f);
    GUIPanels::showGUIPanel(Panel::MenuCanvas_continuetutorial);
    ASSERT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_continuetutorial));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    h.step(10);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    ASSERT_TRUE(h.pressButton(inPanel(Panel::MenuCanvas_continuetutorial, "Window/Button_continue")));
    ASSERT_TRUE(h.stepUntil([] { return !GUIPanels::isPanelActive(Panel::MenuCanvas_continuetutorial); }, 60));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    engine::Time::setTimeScale(1);
}

}  // namespace
