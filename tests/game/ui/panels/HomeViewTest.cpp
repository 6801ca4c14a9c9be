// The home view over the world map, through the harness: a returning player's session with the map
// icons' locks and markers, the burst over a newly opened theme, the enlarged icon following the
// selected theme, the weekly-hunt marker, the badges, the mystery-box gift and the queued panel.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/content/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/FeatureOnOff.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/frame/Loading.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/progression/CharacterData.h"
#include "game/base/Settings.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/TaskHandler.h"
#include "game/ui/framework/FearMeter.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/NotificationEventDispatcher.h"
#include "game/ui/framework/TutorialSettings.h"
#include "game/ui/panels/MenuCanvas_game_targets.h"
#include "tests/game/ui/panels/ReturningPlayer.h"
#include "tests/support/Harness.h"

namespace {

using IV = UserData::IntValues;
using Panel = Gval::GUIPANEL;
using T = Gval::THEME;

class HomeViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(testsupport::startReturningPlayer(data, h));
        hub = MenuController::instance.get();
        home = dynamic_cast<MenuCanvas_game_targets*>(GUIPanels::getInstance(Panel::MenuCanvas_game_targets));
        ASSERT_TRUE(hub && home);
        ASSERT_EQ(hub->map_icons.size(), size_t(7)) << "one icon per theme value";
        main = Main::instance.get();
    }

    UserData& ud() { return *main->userData; }
    engine::GameObject* icon(T t) { return hub->map_icons[size_t(t)].get(); }
    engine::Transform* child(T t, int i) { return icon(t)->transform()->getChild(i); }
    engine::Color picture(T t) { return child(t, 0)->gameObject()->getComponent<engine::Image>()->color(); }
    Loc::ID buttonCommand(T t) {
        return home->transform()->getChild(0)->getChild(int(t) - 1)->gameObject()->getComponent<MouseDownMethodCall>()->arg2;
    }
    bool enlarged(T t) {
        return icon(t)->getComponent<engine::Animator>()->getCurrentAnimatorStateInfo(0).isName("enlarge_map_icon");
    }
    void triggerDiminish(T t) {
        auto* a = icon(t)->getComponent<engine::Animator>();
        a->setTrigger("diminish");
        a->update(0);
        h->step(30);
    }
    void refresh(const char* word = "com_upd_call") {
        home->updateUI(word);
        h->step(2);
    }

    testsupport::TempContent data;
    std::unique_ptr<testsupport::Harness> h;
    MenuController* hub = nullptr;
    MenuCanvas_game_targets* home = nullptr;
    Main* main = nullptr;
};

TEST_F(HomeViewTest, ASessionOnTheWorldMap) {
    const int now = NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch();
    // after the first run a theme is open and the park is not
    ud().setInt(IV::Progress_THEME_PARK, -1);
    ASSERT_GE(main->GetThemeProgressDataValue(T::WOODS), 0);
    ASSERT_LT(main->GetThemeProgressDataValue(T::PARK), 0);
    refresh();
    EXPECT_TRUE(hub->Image_map_icon_holder->activeInHierarchy());
    EXPECT_TRUE(Main::AreColorsEqual(picture(T::WOODS), engine::Color(1, 1, 1, 1)));
    EXPECT_TRUE(Main::AreColorsEqual(picture(T::PARK), engine::Color(0.15f, 0.15f, 0.15f, 1)));
    EXPECT_EQ(buttonCommand(T::WOODS), Loc::ID::button_select_theme);
    EXPECT_EQ(buttonCommand(T::PARK), Loc::ID::text_completed_more_missions_to_unlock);
    EXPECT_FALSE(child(T::PARK, 1)->gameObject()->activeSelf()) << "no fear meter on a locked theme";

    // a boss defeat opened the city: the burst goes over its icon, once
    ud().setInt(IV::Progress_THEME_PARK, 0);
    main->PlayStateValuesInfo->NewThemeOpened = T::PARK;
    refresh();
    EXPECT_EQ(buttonCommand(T::PARK), Loc::ID::button_select_theme);
    EXPECT_TRUE(hub->Unlocked_Theme_Holder->activeSelf());
    EXPECT_EQ(hub->Unlocked_Theme_Holder->transform()->position(), icon(T::PARK)->transform()->position());
    EXPECT_EQ(main->PlayStateValuesInfo->NewThemeOpened, T::NONE);
    refresh();
    EXPECT_FALSE(hub->Unlocked_Theme_Holder->activeSelf());

    // the enlarged icon follows the selected theme
    const T first = main->GetSelectedTheme();
    const T other = first == T::CITY ? T::WOODS : T::CITY;
    EXPECT_TRUE(enlarged(first));
    ud().setInt(IV::Selected_THEME, int(other));
    refresh("sel_the");
    EXPECT_TRUE(enlarged(other));
    EXPECT_FALSE(enlarged(first));
    EXPECT_EQ(main->PlayStateValuesInfo->lastThemeUsed, other);

    // the weekly-hunt marker stands under its theme's icon, only from its time on
    ud().setInt(IV::WeeklyHuntEnemy_Available, 1);
    ud().setInt(IV::WeeklyHuntEnemy_Available_Theme, int(T::CITY));
    ud().setInt(IV::Progress_Weekly_Map_Peace_Collect, 0);
    ud().setInt(IV::Next_WeeklyHuntEnemy_Available_Time, now + 3600);
    refresh();
    EXPECT_FALSE(hub->Image_explorer->activeSelf()) << "before its time";
    ud().setInt(IV::Next_WeeklyHuntEnemy_Available_Time, now - 5);
    refresh();
    EXPECT_TRUE(hub->Image_explorer->activeSelf());
    EXPECT_EQ(hub->Image_explorer->transform()->parent(), child(T::CITY, 3));
    // a stale saved theme outside the icons hides it
    ud().setInt(IV::WeeklyHuntEnemy_Available_Theme, 70);
    refresh();
    EXPECT_FALSE(hub->Image_explorer->activeSelf());
    ud().setInt(IV::Progress_Weekly_Map_Peace_Collect, -1);  // the hunt is done
    ud().setInt(IV::WeeklyHuntEnemy_Available_Theme, int(T::CITY));
    refresh();
    EXPECT_FALSE(hub->Image_explorer->activeSelf());

    // badges for an unclaimed daily event and weekly hunt
    TaskHandler* tasks = TaskHandler::instance.get();
    ASSERT_TRUE(tasks);
    if (!tasks->dailyPlayerEventTasks) tasks->dailyPlayerEventTasks = std::make_shared<PlayerTasks>();
    auto task = std::make_shared<TaskBase::Task>();
    task->progress = int(TaskProgressMarker::COMPLETED_UNCLAIMED);
    tasks->dailyPlayerEventTasks->tasks.push_back(task);
    ud().setInt(IV::Progress_Weekly_Map_Peace_Collect, int(TaskProgressMarker::COMPLETED_UNCLAIMED));
    refresh();
    EXPECT_TRUE(NotificationEventDispatcher::isEventAlreadyOnList(Loc::ID::button_show_MenuCanvas_events));
    EXPECT_EQ(NotificationEventDispatcher::isEventAlreadyOnList(Loc::ID::button_show_MenuCanvas_weekly_missions),
              tasks->IsWeeklyHuntUnclaimed());
    task->progress = int(TaskProgressMarker::CLAIMED);
    refresh();
    EXPECT_FALSE(NotificationEventDispatcher::isEventAlreadyOnList(Loc::ID::button_show_MenuCanvas_events));

    // a player short of koins is given a gacha try once, with the tutorial
    const int cost = ResLoad::instance->generalConfigsAsset->Cost_TryGatcha_Value;
    TutorialSettings::SetTutorialToNotCompleted(Loc::ID::Tuto_NewMysteryBox);
    TutorialSettings::instance->AllMenututorialsCompleted = false;
    ud().setInt(IV::Currency, 10);
    ud().setInt(IV::Currency_Mystery_Box, 0);
    refresh();
    EXPECT_EQ(ud().getInt(IV::Currency), 10 + cost);
    EXPECT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_tutorial_menu));
    EXPECT_TRUE(TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_NewMysteryBox));
    for (int i = 0; i < 3; ++i) refresh();
    EXPECT_EQ(ud().getInt(IV::Currency), 10 + cost) << "given once";

    // a queued panel opens with the home view
    if (GUIPanelBase* tut = GUIPanels::getInstance(Panel::MenuCanvas_tutorial_menu)) tut->close();
    h->step(60);
    hub->OpenThisGUIPanelIfHomeViewIsOpened = Panel::MenuCanvas_confirm_quit;
    refresh();
    h->step(5);
    EXPECT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_confirm_quit));
    EXPECT_EQ(hub->OpenThisGUIPanelIfHomeViewIsOpened, Panel::None);
}

// The gift is recorded before it is given: a view that cannot show the tutorial gives it once too.
TEST_F(HomeViewTest, TheMysteryBoxGiftIsGivenOnceWhenTheTutorialCannotShow) {
    const int cost = ResLoad::instance->generalConfigsAsset->Cost_TryGatcha_Value;
    Settings::instance->features->DisableTutorial_Menu = true;
    TutorialSettings::SetTutorialToNotCompleted(Loc::ID::Tuto_NewMysteryBox);
    TutorialSettings::instance->AllMenututorialsCompleted = false;
    ud().setInt(IV::Currency, 0);
    ud().setInt(IV::Currency_Mystery_Box, 0);
    for (int i = 0; i < 4; ++i) refresh();
    EXPECT_EQ(ud().getInt(IV::Currency), cost);
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_tutorial_menu));
    Settings::instance->features->DisableTutorial_Menu = false;
}

// Availability and boss markers, locks and fear meters by progress, fear switch and treasure time.
TEST_F(HomeViewTest, LockAndMarkerStatesByProgressFearAndTreasureTime) {
    const int now = NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch();
    struct Case {
        int progress;
        int fear;
        int treasureAt;  // relative to now
        bool locked, meter, available;
    };
    const Case cases[] = {
        {-1, 1, -10, true, false, false},  // a locked theme marks no treasure
        {0, 1, -10, false, true, true},
        {0, 0, -10, false, false, true},   // the fear feature off: no meter
        {0, 1, 3600, false, true, false},  // a treasure not yet due
        {2, 1, 0, false, true, false},     // at its second it is not yet marked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress * 100 + c.fear * 10 + c.treasureAt);
        ud().setInt(IV::Progress_THEME_CITY, c.progress);
        ud().setInt(IV::Feature_FearFactor_Enabled, c.fear);
        ud().setInt(IV::Next_TreasureAvailable_CITY, c.treasureAt == 0 ? now : now + c.treasureAt);
        home->SetLockStatusOfWorldIcons();
        home->SetTreasureAndBossAvailableIconsOnMapIcons();
        EXPECT_EQ(Main::AreColorsEqual(picture(T::CITY), engine::Color(0.15f, 0.15f, 0.15f, 1)), c.locked);
        EXPECT_EQ(child(T::CITY, 1)->gameObject()->activeSelf(), c.meter);
        if (!main->BossDefeatedAndAvailableOnThemeByRandom(T::CITY)) {
            EXPECT_EQ(child(T::CITY, 2)->gameObject()->activeSelf(), c.available);
        }
    }
}

// The city's boss opens the film set: once that is open the boss comes again, marked while its
// repair deadline has passed (at its second it counts as repaired) and shown repairing before it.
// With the film set still locked the boss marker waits for a full fear meter.
TEST_F(HomeViewTest, BossMarkersByBossDeadlineAndFear) {
    const int now = NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch();
    const int fullFear = main->GetThemeFearFactorMaxValue(T::CITY);
    ASSERT_GT(fullFear, 0);
    struct Case {
        int filmsetProgress;
        int deadline;  // relative to now
        int fear;
        bool available, marker;
        const char* picture;  // the boss picture's name
    };
    const Case cases[] = {
        {0, -10, 0, true, true, "Boss_CITY_MayhemMeter"},
        {0, 0, 0, true, true, "Boss_CITY_MayhemMeter"},
        {0, 3600, 0, false, false, "Boss_Repairing"},
        {-1, -10, 0, false, false, "Boss_CITY_MayhemMeter"},  // not yet defeated: the authored picture
        {-1, -10, fullFear, false, true, "Boss_CITY_MayhemMeter"},
        {-1, 3600, fullFear - 1, false, false, "Boss_CITY_MayhemMeter"},
    };
    ud().setInt(IV::Progress_THEME_CITY, 0);
    ud().setInt(IV::Next_TreasureAvailable_CITY, now + 36000);  // no treasure due
    engine::Image* boss = child(T::CITY, 1)->getChild(0)->gameObject()->getComponent<engine::Image>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.filmsetProgress << " " << c.deadline << " " << c.fear);
        ud().setInt(IV::Progress_THEME_FILMSET, c.filmsetProgress);
        ud().setInt(IV::Boss_NextAvailableTime_CITY, now + c.deadline);
        ud().setInt(IV::FearFactor_CITY, c.fear);
        boss->setSprite(engine::Resources::load<engine::Sprite>("GeneralImages/Boss_CITY_MayhemMeter"));
        home->SetTreasureAndBossAvailableIconsOnMapIcons();
        EXPECT_EQ(child(T::CITY, 2)->gameObject()->activeSelf(), c.available);
        EXPECT_EQ(child(T::CITY, 1)->getChild(1)->gameObject()->activeSelf(), c.marker);
        ASSERT_TRUE(boss->sprite());
        EXPECT_EQ(boss->sprite()->name(), c.picture);
    }
}

// The first comment request is swallowed; afterwards a seeded draw of 1 from 0..2 shows one.
TEST_F(HomeViewTest, TheCommentBubbleSwallowsTheFirstRequestThenShowsOneInThree) {
    ASSERT_TRUE(home->Icon_speak_bubble);
    ASSERT_TRUE(main->selectedCharacter);
    home->PreventBubbleShowOnStart = true;
    home->Icon_speak_bubble->setActive(false);
    home->ShowBubble(T::WOODS);
    EXPECT_FALSE(home->PreventBubbleShowOnStart);
    EXPECT_FALSE(home->Icon_speak_bubble->activeSelf());

    const auto id = engine::enumTryParse<Loc::ID>("text_charcomment_WOODS_" + engine::enumName(main->selectedCharacter->globalType));
    for (std::uint32_t seed : {1u, 7u, 42u, 1234u}) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        int expected = 0;
        for (int i = 0; i < 30; ++i) expected += engine::Random::range(0, 3) == 1;
        engine::Random::seed(seed);
        int shown = 0;
        for (int i = 0; i < 30; ++i) {
            home->Icon_speak_bubble->setActive(false);
            home->ShowBubble(T::WOODS);
            shown += home->Icon_speak_bubble->activeSelf();
        }
        EXPECT_EQ(shown, id ? expected : 0);
    }
    if (id) {
        EXPECT_EQ(home->Icon_speak_bubble->transform()->getChild(0)->gameObject()->getComponent<engine::Text>()->text(),
                  Loc::getString(*id));
    }
}

// Re-showing with the same theme re-enlarges without a bubble; MINE or NONE falls back.
TEST_F(HomeViewTest, EnlargeAndDiminishByThemeChanges) {
    ud().setInt(IV::Progress_THEME_CITY, 0);
    home->PreventBubbleShowOnStart = false;
    struct Case {
        int selected;
        T enlargedTheme;
    };
    const T last = main->PlayStateValuesInfo->lastThemeUsed;
    const Case cases[] = {
        {int(last), last},
        {int(T::CITY), T::CITY},
        {int(T::WOODS), T::WOODS},
        {int(T::MINE), T::WOODS},  // replaced by the last theme shown
        {int(T::NONE), T::WOODS},
        {int(T::CITY), T::CITY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        ud().setInt(IV::Selected_THEME, c.selected);
        refresh("sel_the");
        EXPECT_EQ(main->PlayStateValuesInfo->lastThemeUsed, c.enlargedTheme);
        for (T t : {T::WOODS, T::CITY, T::PARK}) EXPECT_EQ(enlarged(t), t == c.enlargedTheme) << engine::enumName(t);
    }
    // the enlarged icon grows over its state and the one left shrinks back
    h->step(30);
    EXPECT_GT(icon(T::CITY)->transform()->localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(icon(T::WOODS)->transform()->localScale().x, 1);
    // an icon that is not enlarged while its theme stays selected is at its enlarged size at once
    triggerDiminish(T::CITY);
    ASSERT_FALSE(enlarged(T::CITY));
    home->updateUI("com_upd_call");
    EXPECT_TRUE(enlarged(T::CITY));
    EXPECT_FLOAT_EQ(icon(T::CITY)->transform()->localScale().x, icon(T::CITY)->transform()->localScale().y);
    EXPECT_GT(icon(T::CITY)->transform()->localScale().x, 1.2f);

    // with no last theme the default theme is taken
    main->PlayStateValuesInfo->lastThemeUsed = T::NONE;
    ud().setInt(IV::Selected_THEME, int(T::MINE));
    home->SetMapIcons(false);
    EXPECT_EQ(ud().getInt(IV::Selected_THEME), int(ResLoad::instance->generalConfigsAsset->DefaultTheme));
}

}  // namespace

namespace {

// The shipped world map: the generator's output is committed, every theme has its icon with the
// children the home view sets, and every colour mode has an atlas that loads.
TEST_F(HomeViewTest, ShippedMapIconsAndColourModeAtlases) {
    const std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/gen_menu_hub.py --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/gen_menu_hub.py and commit its output";

    for (int t = 1; t < int(Gval::THEME::LAST); ++t) {
        SCOPED_TRACE(engine::enumName(Gval::THEME(t)));
        engine::GameObject* go = hub->map_icons[size_t(t)].get();
        ASSERT_TRUE(go);
        EXPECT_EQ(go->name(), "map_icon_" + engine::enumName(Gval::THEME(t)));
        ASSERT_GE(go->transform()->childCount(), 4);
        EXPECT_TRUE(go->transform()->getChild(0)->gameObject()->getComponent<engine::Image>());
        engine::Transform* holder = go->transform()->getChild(1);
        EXPECT_TRUE(holder->gameObject()->getComponent<FearMeter>());
        ASSERT_GE(holder->childCount(), 2);
        EXPECT_TRUE(holder->getChild(0)->gameObject()->getComponent<engine::Image>());
        ASSERT_TRUE(go->getComponent<engine::Animator>());
        EXPECT_TRUE(go->getComponent<engine::Animator>()->hasState(0, "enlarge_map_icon"));
        EXPECT_TRUE(home->transform()->getChild(0)->getChild(t - 1)->gameObject()->getComponent<MouseDownMethodCall>());
    }
    EXPECT_TRUE(engine::Resources::load<engine::Sprite>("GeneralImages/Boss_Repairing"));

    // no picture is left unset: an image without one would be drawn plain white
    std::vector<engine::Transform*> open = {hub->Image_map_icon_holder->transform(), home->transform()};
    while (!open.empty()) {
        engine::Transform* t = open.back();
        open.pop_back();
        for (int i = 0; i < t->childCount(); ++i) open.push_back(t->getChild(i));
        if (auto* img = t->gameObject()->getComponent<engine::Image>()) {
            EXPECT_FALSE(!img->sprite() && Main::AreColorsEqual(img->color(), engine::Color(1, 1, 1, 1)))
                << t->gameObject()->name() << " under " << t->parent()->gameObject()->name();
        }
    }

    GeneralConfigsAsset& cfg = *ResLoad::instance->generalConfigsAsset;
    ASSERT_EQ(cfg.Texture_Worldmap_Atlas_Textures.size(), size_t(4)) << "normal sight and three colour-blind modes";
    ASSERT_FALSE(cfg.Texture_Worldmap_Atlas_Materials.empty());
    for (int mode = 0; mode < int(cfg.Texture_Worldmap_Atlas_Textures.size()); ++mode) {
        SCOPED_TRACE(mode);
        const auto& tex = cfg.Texture_Worldmap_Atlas_Textures[size_t(mode)];
        ASSERT_TRUE(tex);
        EXPECT_GT(tex->width(), 0);
        main->SetColorBlindMode(mode, true);
        EXPECT_EQ(ud().getInt(IV::ColorBlindMode), mode);
        for (const auto& m : cfg.Texture_Worldmap_Atlas_Materials) EXPECT_EQ(m->mainTexture(), tex);
    }
}

}  // namespace
