/*
 * Checks how settings reach the running game: command-line switches laid over the FeatureOnOff
 * asset, the Settings component itself, and the options panel that ties buttons to the mixers, the
 * user data and the login state. Much of this state is static and outlives a single case, so
 * resetStatics is run around the cases to keep them independent. The options cases first set up
 * Main, the mixers, a translation table and the social objects, then build the panel inactive,
 * open it and step one frame before pressing anything. Changes to the login flag show up after a
 * further frame, while the toggles act at once.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/app/Application.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/AudioLoading.h"
#include "game/base/FeatureOnOff.h"
#include "game/base/Loc.h"
#include "game/base/LocalizationUIElement.h"
#include "game/frame/Main.h"
#include "game/base/Settings.h"
#include "game/ui/framework/SettingsOptions.h"
#include "game/services/SocialMediaFacebook.h"
#include "game/services/SocialMediaGooglePlay.h"
#include "game/services/SocialMediaManager.h"
#include "tests/support/Harness.h"

using engine::GameObject;
using engine::LogLevel;
using testsupport::Harness;
using testsupport::TempContent;

namespace {

// The instance pointers and login flags are static, so without this a login set in one case would
// still be there in the next. When Settings comes from the start scene, this has to run before the
// harness is made; afterwards it would clear the very instance under test.
void resetStatics() {
    Main::instance.reset();
    Settings::instance.reset();
    AudioLoading::instance.reset();
    SettingsOptions::instance.reset();
    SocialMediaManager::instance.reset();
    SocialMediaFacebook::_loggedIn = false;
    SocialMediaGooglePlay::_loggedIn = false;
    SocialMediaGooglePlay::_initOK = false;
    Loc::instance.reset();
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, so the mistake shows up later, when the asset is used.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A booted engine on an empty scene.
struct EmptySceneTest : ::testing::Test {
    TempContent content;
    std::unique_ptr<Harness> h;
    void SetUp() override {
        content.write("Scenes/build.json", R"({"scenes": ["Start"]})");
        content.write("Scenes/Start.json", R"({"objects": []})");
        Harness::Options o;
        o.contentRoot = content.root();
        o.boot = true;
        h = std::make_unique<Harness>(o);
        // Runs after the boot, so each case starts with no instance set, whatever the boot may
        // have created.
        resetStatics();
    }
    // Runs before the members are destroyed, so the static pointers are dropped while the engine
    // still exists.
    void TearDown() override { resetStatics(); }
};

using SettingsTest = EmptySceneTest;

TEST_F(SettingsTest, LaterInstanceReplacesEarlierAndFrameRateIs60) {
    // Set to another rate first; otherwise a default of 60 would pass without Settings doing
    // anything.
    engine::Application::setTargetFrameRate(30);
    auto* first = GameObject::create("Settings1")->addComponent<Settings>();
    EXPECT_EQ(Settings::instance.get(), first);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    // The first object is still alive here: the later one takes over without the earlier having to
    // be destroyed.
    auto* second = GameObject::create("Settings2")->addComponent<Settings>();
    EXPECT_EQ(Settings::instance.get(), second);
}

TEST_F(SettingsTest, GetSettingDeviceKnowsOnlyLang) {
    auto* s = GameObject::create("Settings")->addComponent<Settings>();
    EXPECT_EQ(s->getSettingDevice("lang"), std::optional<std::string>(""));
    s->setCurrentLang("English");
    EXPECT_EQ(s->getSettingDevice("lang"), std::optional<std::string>("English"));
    // Names must match exactly, including case. An unknown name gives nullopt, which is different
    // from a known name whose value is empty.
    EXPECT_EQ(s->getSettingDevice("Lang"), std::nullopt);
    EXPECT_EQ(s->getSettingDevice("Version"), std::nullopt);
    EXPECT_EQ(s->getSettingDevice(""), std::nullopt);
}

TEST_F(SettingsTest, GiveMusicEnabledFollowsTheSoundPlayersMusicVolume) {
    auto* s = GameObject::create("Settings")->addComponent<Settings>();
    EXPECT_FALSE(s->GiveMusicEnabled());  // no sound player
    auto* audio = GameObject::create("Audio")->addComponent<AudioLoading>();
    EXPECT_TRUE(s->GiveMusicEnabled());  // 50 when created
    // The limit lies between -79 and -78.5, so music counts as off slightly above the -80 that the
    // options panel writes.
    audio->musicVol = -79;
    EXPECT_FALSE(s->GiveMusicEnabled());
    audio->musicVol = -78.5f;
    EXPECT_TRUE(s->GiveMusicEnabled());
}

// Runs each pair alone against fresh switches. The return value is the number of pairs applied,
// and a refused pair logs exactly one error that quotes it as name=value.
TEST_F(SettingsTest, SwitchOverridesFromTheCommandLine) {
    struct Case {
        const char* name;
        const char* value;
        bool applies;
        std::function<bool(const FeatureOnOff&)> check;  // holds after the pair
    };
    // Switches of type bool take true in either case and 1, but not yes. Enums take an exact name
    // or a number that belongs to a value, so CITY and 3 pass while city, SPACE and 77 do not.
    // Integers must use up the whole text and fit: 1.5 and 7x have leftovers, and 99999999999 is
    // beyond 2147483647, the largest 32-bit int. Infinity is no usable float, and RandomFPS is a
    // range of two values that a single number cannot set.
    const Case cases[] = {
        {"networking", "true", true, [](auto& f) { return f.networking; }},
        {"networking", "1", true, [](auto& f) { return f.networking; }},
        {"analytics", "TRUE", true, [](auto& f) { return f.analytics; }},
        {"ForceRunCount", "-5", true, [](auto& f) { return f.ForceRunCount == -5; }},
        {"ForceCertainTheme", "CITY", true, [](auto& f) { return f.ForceCertainTheme == Gval::THEME::CITY; }},
        {"ForceCertainTheme", "3", true, [](auto& f) { return f.ForceCertainTheme == Gval::THEME::PARK; }},
        {"ForceGamePlayType", "BOSS", true, [](auto& f) { return f.ForceGamePlayType == Gval::GAMEPLAYTYPE::BOSS; }},
        {"TestingTemporaryValue", "0.25", true, [](auto& f) { return f.TestingTemporaryValue == 0.25f; }},
        // refused: nothing changes
        {"noSuchSwitch", "1", false, [](auto&) { return true; }},
        {"networking", "yes", false, [](auto& f) { return !f.networking; }},
        {"networking", "", false, [](auto& f) { return !f.networking; }},
        {"ForceRunCount", "1.5", false, [](auto& f) { return f.ForceRunCount == -1; }},
        {"ForceRunCount", "99999999999", false, [](auto& f) { return f.ForceRunCount == -1; }},
        {"ForceRunCount", "7x", false, [](auto& f) { return f.ForceRunCount == -1; }},
        {"ForceCertainTheme", "SPACE", false, [](auto& f) { return f.ForceCertainTheme == Gval::THEME::NONE; }},
        {"ForceCertainTheme", "city", false, [](auto& f) { return f.ForceCertainTheme == Gval::THEME::NONE; }},
        {"ForceCertainTheme", "77", false, [](auto& f) { return f.ForceCertainTheme == Gval::THEME::NONE; }},
        {"TestingTemporaryValue", "inf", false, [](auto& f) { return f.TestingTemporaryValue == 0; }},
        {"RandomFPS", "3", false, [](auto& f) { return f.RandomFPS.MinValue == 0 && f.RandomFPS.MaxValue == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.value);
        // A new object per pair, so the check sees the defaults plus this one pair. For refused
        // pairs that is what shows the old value was kept.
        auto f = std::make_shared<FeatureOnOff>();
        h->clearLogs();
        EXPECT_EQ(Settings::applySwitches(*f, {{c.name, c.value}}), c.applies ? 1 : 0);
        EXPECT_TRUE(c.check(*f));
        EXPECT_EQ(h->countLogs(LogLevel::Error), c.applies ? 0 : 1);
        // The error has to name the pair, so that whoever typed the command line can find the
        // typo.
        if (!c.applies) {
            EXPECT_EQ(h->countLogs(LogLevel::Error, std::string(c.name) + "=" + c.value), 1);
        }
    }
    // the engine's own switch is not ours and is skipped without a word
    auto f = std::make_shared<FeatureOnOff>();
    h->clearLogs();
    // The count is 0, as for a refused pair, so the return value alone does not tell "skipped"
    // from "refused"; the log does.
    EXPECT_EQ(Settings::applySwitches(*f, {{"language", "German"}}), 0);
    EXPECT_EQ(h->countLogs(LogLevel::Error), 0);
}

// The overrides given to the engine land on the shared asset when the start scene's Settings is made.
TEST(SettingsStartTest, CommandLineSwitchesReachTheSharedAsset) {
    TempContent content;
    content.write("Scenes/build.json", R"({"scenes": ["Start"]})");
    // Settings sits in the start scene, so it is created during the boot, and the case makes no
    // call of its own to apply the switches.
    content.write("Scenes/Start.json", R"({"objects": [{"name": "Settings", "components": [
        {"$type": "Settings", "features": {"$asset": "XFiles/Configs/FeatureOnOff"}}]}]})");
    // A copy of the shipped asset, so the overrides land on real defaults while the game's own
    // content stays untouched.
    content.write("XFiles/Configs/FeatureOnOff.json",
                  readFile(testsupport::gameContent() + "/XFiles/Configs/FeatureOnOff.json"));
    Harness::Options o;
    o.contentRoot = content.root();
    o.boot = true;
    // Two valid switches, one unknown and one that belongs to the engine. Just the unknown one may
    // cause an error, which is why exactly one is expected below.
    o.switches = {{"networking", "true"}, {"ForceCertainTheme", "WOODS"}, {"bogus", "1"}, {"language", "German"}};
    resetStatics();
    // The constructor boots the engine and creates the scene's Settings, so everything the start
    // needs must be ready before this line.
    Harness h(o);
    ASSERT_TRUE(Settings::instance);
    ASSERT_TRUE(Settings::instance->features);
    EXPECT_TRUE(Settings::instance->features->networking);
    EXPECT_EQ(Settings::instance->features->ForceCertainTheme, Gval::THEME::WOODS);
    // Loading the asset by path gives the same object that Settings changed, so code that loads it
    // for itself sees the overrides too.
    EXPECT_EQ(engine::Resources::load<FeatureOnOff>("XFiles/Configs/FeatureOnOff"), Settings::instance->features);
    EXPECT_EQ(h.countLogs(LogLevel::Error), 1);
    EXPECT_EQ(h.countLogs(LogLevel::Error, "bogus=1"), 1);
    // There is no fixture to do this here, and it must happen while the harness is still alive.
    resetStatics();
}

TEST(FeatureOnOffTest, ShippedSwitchesAreTheCodeDefaultsWithNetworkingAndAnalyticsOff) {
    Harness h;
    // Runs on the game's own content, so a switch left on after a local experiment makes this case
    // fail.
    auto f = engine::Resources::load<FeatureOnOff>("XFiles/Configs/FeatureOnOff");
    ASSERT_TRUE(f);
    EXPECT_EQ(h.countLogs(LogLevel::Error), 0);
    EXPECT_FALSE(f->networking);
    EXPECT_FALSE(f->analytics);
    EXPECT_FALSE(f->ironSourceAdsEnabled);
    EXPECT_FALSE(f->DisableTutorial_GamePlay);
    EXPECT_FALSE(f->DisableTutorial_Menu);
    EXPECT_FALSE(f->development_phase_free_items);
    EXPECT_FALSE(f->UnlockAllThemes || f->UnlockAllVehicles || f->UnlockAllCharacters);
    EXPECT_FALSE(f->ForceENGLISHlanguage || f->ForceFINNISHlanguage);
    EXPECT_EQ(f->ForceCertainTheme, Gval::THEME::NONE);
    // In these overrides -1 means that nothing is forced. FixedChunkDifficultyLevel rests at 0
    // instead and is checked separately.
    for (int v : {f->ForceThemesToProgress, f->TotemsForcedToLevel, f->FixedWeek, f->ForceRunCount, f->FixedDay,
                  f->FixedChunkInstantiationCurveIndex})
        EXPECT_EQ(v, -1);
    EXPECT_EQ(f->FixedChunkDifficultyLevel, 0);
}

// ---- the options block ----

struct OptionsTest : EmptySceneTest {
    std::shared_ptr<engine::AudioMixer> music = std::make_shared<engine::AudioMixer>();
    std::shared_ptr<engine::AudioMixer> sfx = std::make_shared<engine::AudioMixer>();
    // The sprites are empty and never drawn. What counts is that they are six different objects,
    // since the cases compare pointers to see which one a button shows.
    std::shared_ptr<engine::Sprite> active = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> disabled = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> fbConnect = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> fbDisconnect = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> gpConnect = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> gpDisconnect = std::make_shared<engine::Sprite>();
    Main* main = nullptr;
    GameObject* panel = nullptr;
    SettingsOptions* options = nullptr;
    SocialMediaGooglePlay* gplay = nullptr;

    void SetUp() override {
        // The base set-up comes first, because it boots the engine and clears the static
        // instances; a Main created earlier would be forgotten again.
        EmptySceneTest::SetUp();
        main = GameObject::create("Main")->addComponent<Main>();
        // A mixer parameter must be exposed before it can be read or set by name. The start value
        // 0 is the level the panel treats as on.
        music->exposeParameter("Volume", 0);
        sfx->exposeParameter("Volume", 0);
        auto* audio = GameObject::create("Audio")->addComponent<AudioLoading>();
        // The panel has no mixer fields of its own, so it must find them through the sound player,
        // which therefore has to exist before the panel opens.
        audio->musicMixer = music;
        audio->sfxMixer = sfx;
        // a translation table whose row i reads "T<i>"
        std::string table = "label\tEnglish\nlabel\tEnglish";
        // Two heading lines come first, then one row per text ID through LAST. A label showing
        // "T127" has therefore looked up ID 127, which lets the cases check the ID and not a
        // translation.
        for (int i = 0; i <= int(Loc::ID::LAST); ++i) table += "\nrow\tT" + std::to_string(i);
        // Column 0 holds the labels, so 1 selects the English column.
        Loc::instantiate(table)->loadLang(1);
        GameObject* social = GameObject::create("Social");
        auto* manager = social->addComponent<SocialMediaManager>();
        // The references are wired by hand here. The Google Play component is also kept in the
        // fixture because one case logs out through it.
        manager->facebook = social->addComponent<SocialMediaFacebook>();
        gplay = social->addComponent<SocialMediaGooglePlay>();
        manager->gplay = gplay;
    }

    // Imitates a real button: a background image on the button and the changing picture on a
    // child. If the panel put its sprite on the background, shown would not see it and the case
    // would fail.
    static GameObject* button(const char* name, GameObject* parent) {
        GameObject* b = GameObject::createWithRectTransform(name);
        b->transform()->setParent(parent->transform());
        b->addComponent<engine::Image>();  // the button's own background
        GameObject* icon = GameObject::createWithRectTransform(std::string(name) + "Icon");
        icon->transform()->setParent(b->transform());
        icon->addComponent<engine::Image>();
        return b;
    }
    static engine::Text* label(const char* name, GameObject* parent) {
        GameObject* l = GameObject::createWithRectTransform(name);
        l->transform()->setParent(parent->transform());
        auto* text = l->addComponent<engine::Text>();
        l->addComponent<LocalizationUIElement>();
        return text;
    }
    // Relies on the icon being the first child, as button builds it; a child placed before it
    // would be read instead.
    static std::shared_ptr<engine::Sprite> shown(const engine::Ref<GameObject>& b) {
        return b->transform()->children()[0]->gameObject()->getComponent<engine::Image>()->sprite();
    }

    // The panel is built inactive and opened like the real one: enabled, then started next frame.
    void openPanel() {
        panel = GameObject::createWithRectTransform("SettingsPanel");
        // Switched off before the component is added, so that enabling happens after the buttons,
        // sprites and labels are assigned. On an active object the component would wake up with
        // those fields still empty.
        panel->setActive(false);
        options = panel->addComponent<SettingsOptions>();
        options->MusicButton = button("Music", panel);
        options->SoundButton = button("Sound", panel);
        options->DisableNotificationsButton = button("Notifications", panel);
        options->FacebookButton = button("Facebook", panel);
        options->FbShareLink = button("ShareLink", panel);
        options->GooglePlayButton = button("GooglePlay", panel);
        options->ActiveImage = active;
        options->DisabledImage = disabled;
        options->FbConnectImage = fbConnect;
        options->FbDisconnectImage = fbDisconnect;
        options->GooglePlayConnectImage = gpConnect;
        options->GooglePlayDisconnectImage = gpDisconnect;
        options->fbLoginToggleText = label("FbLabel", panel);
        options->googlePlayLoginToggleText = label("GpLabel", panel);
        panel->setActive(true);
        // The start step runs in the frame after enabling, so the pictures and labels are not
        // final until this frame is done.
        h->step();
    }
    float volume(const engine::AudioMixer& m) {
        // A value that no case sets, so a parameter that cannot be read shows up as 1234 instead
        // of passing for the 0 of a channel that is on.
        float v = 1234;
        m.getFloat("Volume", v);
        return v;
    }
    UserData& ud() { return *main->userData; }
};

// A toggle changes three things together: the mixer volume, the flag in the user data and the
// picture. The flag is stored the other way round: MusicOff is true when the volume is at -80.
TEST_F(OptionsTest, MusicTogglePressedTwiceTurnsOffThenOn) {
    openPanel();
    EXPECT_EQ(shown(options->MusicButton), active);
    options->ToggleMusic();
    EXPECT_EQ(volume(*music), -80);
    EXPECT_TRUE(ud().getIntFlag(UserData::IntValueFlag::MusicOff));
    EXPECT_EQ(shown(options->MusicButton), disabled);
    options->ToggleMusic();
    EXPECT_EQ(volume(*music), 0);
    EXPECT_FALSE(ud().getIntFlag(UserData::IntValueFlag::MusicOff));
    EXPECT_EQ(shown(options->MusicButton), active);
    EXPECT_EQ(volume(*sfx), 0);  // the other channel is left alone
}

TEST_F(OptionsTest, SoundToggleByNameUsesTheEffectsChannel) {
    openPanel();
    // Called through the type registry by name, so renaming the method without its registration
    // fails here even though the code still compiles. The result 1 says that one method was
    // called.
    EXPECT_EQ(engine::callMethod(*panel, "ToggleSound"), 1);
    EXPECT_EQ(volume(*sfx), -80);
    EXPECT_TRUE(ud().getIntFlag(UserData::IntValueFlag::SoundsOff));
    EXPECT_FALSE(ud().getIntFlag(UserData::IntValueFlag::MusicOff));
    EXPECT_EQ(shown(options->SoundButton), disabled);
    EXPECT_EQ(volume(*music), 0);
}

TEST_F(OptionsTest, MixerValueSetElsewhereShowsOffAndTheNextToggleTurnsOff) {
    // Set before opening, since the panel reads the volume when it opens. At -20 the channel is
    // neither fully on at 0 nor off at -80: the picture already counts it as off, while the toggle
    // still counts it as on and so turns it down to -80 instead of up to 0.
    music->setFloat("Volume", -20);
    openPanel();
    EXPECT_EQ(shown(options->MusicButton), disabled);
    options->ToggleMusic();
    EXPECT_EQ(volume(*music), -80);
    EXPECT_TRUE(ud().getIntFlag(UserData::IntValueFlag::MusicOff));
}

TEST_F(OptionsTest, FacebookButtonAndShareLinkOnlyForPlayersAllowedFacebook) {
    // The slot is not a plain yes or no: 1 allows Facebook, while both 0 and 2 hide the button and
    // the share link. It is set before the panel opens, which is when it is read.
    for (int allowed : {0, 2, 1}) {
        SCOPED_TRACE(allowed);
        ud().setInt(UserData::IntValues::FacebookLoginAllowed, allowed);
        openPanel();
        EXPECT_EQ(options->FacebookButton->activeSelf(), allowed == 1);
        EXPECT_EQ(options->FbShareLink->activeSelf(), allowed == 1);
        if (allowed == 1) {
            EXPECT_EQ(shown(options->FacebookButton), fbConnect);
            EXPECT_EQ(options->fbLoginToggleText->text(), "T127");
        }
        // Each pass builds a new panel, so the old one goes away at once and cannot take part in
        // the next frame.
        engine::destroyImmediate(panel);
    }
}

TEST_F(OptionsTest, GooglePlayLogInWhileOpenChangesTheButtonNextFrame) {
    openPanel();
    EXPECT_EQ(shown(options->GooglePlayButton), gpConnect);
    EXPECT_EQ(options->googlePlayLoginToggleText->text(), "T140");
    // The flag is set directly, without any call to the panel. The panel notices by comparing the
    // login state each frame, so the change shows after the next step and not before.
    SocialMediaGooglePlay::_loggedIn = true;
    h->step();
    EXPECT_EQ(shown(options->GooglePlayButton), gpDisconnect);
    EXPECT_EQ(options->googlePlayLoginToggleText->text(), "T435");
    // Logging out is noticed in the same way, and both the picture and the text return to the
    // connect state.
    gplay->logOut();
    h->step();
    EXPECT_EQ(shown(options->GooglePlayButton), gpConnect);
    EXPECT_EQ(options->googlePlayLoginToggleText->text(), "T140");
}

TEST_F(OptionsTest, NotificationsToggleFlipsTheSlotAndRestartsPushHandling) {
    ud().setInt(UserData::IntValues::PushNotificationsEnabled, 0);
    openPanel();
    EXPECT_EQ(shown(options->DisableNotificationsButton), disabled);
    // Turning notifications on stops analytics and then registers for push, so the service starts
    // over with the new setting.
    options->ToggleNotifications();
    EXPECT_EQ(ud().getInt(UserData::IntValues::PushNotificationsEnabled), 1);
    EXPECT_EQ(shown(options->DisableNotificationsButton), active);
    EXPECT_EQ(h->standInCalls("analytics", "stop").size(), 1u);
    EXPECT_EQ(h->standInCalls("analytics", "registerForPushNotifications").size(), 1u);
    options->ToggleNotifications();
    EXPECT_EQ(ud().getInt(UserData::IntValues::PushNotificationsEnabled), 0);
    EXPECT_EQ(shown(options->DisableNotificationsButton), disabled);
    EXPECT_EQ(h->standInCalls("analytics", "unregisterForPushNotifications").size(), 1u);
    // Still 1, the call from the first toggle: these records add up over the whole case, and
    // turning notifications off unregisters without another stop.
    EXPECT_EQ(h->standInCalls("analytics", "stop").size(), 1u);
}

// The saved flags decide the volumes here, the reverse of the toggles, which write the flags. The
// call is static and works without an open panel.
TEST_F(OptionsTest, LoadSettingsSetsTheMixersFromTheFlags) {
    struct Case {
        bool musicOff, soundsOff;
    };
    for (Case c : {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(std::to_string(c.musicOff) + std::to_string(c.soundsOff));
        // Both mixers start at -33, which is neither result, so every channel must really be
        // written, including one that is meant to be on at 0.
        music->setFloat("Volume", -33);
        sfx->setFloat("Volume", -33);
        ud().setIntFlag(UserData::IntValueFlag::MusicOff, c.musicOff);
        ud().setIntFlag(UserData::IntValueFlag::SoundsOff, c.soundsOff);
        SettingsOptions::LoadSettings();
        EXPECT_EQ(volume(*music), c.musicOff ? -80 : 0);
        EXPECT_EQ(volume(*sfx), c.soundsOff ? -80 : 0);
    }
}

TEST_F(OptionsTest, LinksOpenTheConfiguredPages) {
    openPanel();
    options->supportURL = "https://support.skidlark.example/help";
    // Clears what was logged while the panel opened, so the count of openURL lines below belongs
    // to these four calls.
    h->clearLogs();
    // The four methods are called by name, and each must be registered on the panel, even the one
    // for the credits, which opens no page.
    for (const char* method : {"OpenEULA", "OpenPrivacy", "OpenSupport", "OpenCredits"})
        EXPECT_EQ(engine::callMethod(*panel, method), 1) << method;
    EXPECT_TRUE(h->logged("https://www.skidlark.example/terms"));
    EXPECT_TRUE(h->logged("https://www.skidlark.example/privacy"));
    EXPECT_TRUE(h->logged("https://support.skidlark.example/help"));
    EXPECT_EQ(h->countLogs(LogLevel::Debug, "openURL"), 3);  // credits opens nothing
}

}  // namespace
