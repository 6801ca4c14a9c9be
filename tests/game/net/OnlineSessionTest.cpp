#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/sdk/Sdk.h"
#include "game/frame/Main.h"
#include "game/net/OnlineSession.h"
#include "game/services/Analytics.h"
#include "game/services/Highscores.h"
#include "game/ui/framework/MenuController.h"
#include "tests/support/Harness.h"

using IV = UserData::IntValues;

namespace {

TEST(OnlineSessionTest, OpensOnceAndForgetsAnIgnoredPause) {
    testsupport::Harness h;
    engine::GameObject::create("Main")->addComponent<Main>();
    OnlineSession s;
    UserData& ud = *Main::instance->userData;
    ud.setInt(IV::SessionCount, 4);
    s.saveDataLoaded();
    s.saveDataLoaded();
    EXPECT_EQ(ud.getInt(IV::SessionCount), 5);
    EXPECT_EQ(ud.getInt(IV::Currency2), 5);

    s.ignoreNextPause(Gval::IgnoreApplicationPauseReason::ShowAd);
    s.onApplicationPause(true);  // ignored: the session stays open
    EXPECT_TRUE(s.playSessionOpen);
    s.update(29);
    EXPECT_EQ(s.ignorePauseReason, Gval::IgnoreApplicationPauseReason::ShowAd);
    s.update(2);
    EXPECT_EQ(s.ignorePauseReason, Gval::IgnoreApplicationPauseReason::None);
    s.onApplicationPause(true);
    EXPECT_TRUE(s.playSessionOpen);  // the start-up is not over: no menu yet
    engine::GameObject::create("Menu")->addComponent<MenuController>();
    s.onApplicationPause(true);
    EXPECT_FALSE(s.playSessionOpen);

    // another reason never overwrites the one set; clearing another leaves it
    s.ignoreApplicationPause(true, Gval::IgnoreApplicationPauseReason::ShowAd);
    s.ignoreApplicationPause(true, Gval::IgnoreApplicationPauseReason::FacebookLogin);
    s.ignoreApplicationPause(false, Gval::IgnoreApplicationPauseReason::FacebookLogin);
    EXPECT_EQ(s.ignorePauseReason, Gval::IgnoreApplicationPauseReason::ShowAd);
    s.ignoreApplicationPause(false, Gval::IgnoreApplicationPauseReason::ShowAd);
    EXPECT_EQ(s.ignorePauseReason, Gval::IgnoreApplicationPauseReason::None);
}

// The session's moments reach the game above the network: the analytics' session statistics and the
// highscores' next request at the opening, the session's end event at the pause, and the return
// from the achievements view.
TEST(OnlineSessionTest, TheFrameHearsTheSessionOpenCloseAndComeBack) {
    testsupport::Harness h;
    engine::GameObject::create("Main")->addComponent<Main>();
    engine::Sdk::analytics().start(engine::AnalyticsSettings{"7", "test", {}});
    Analytics::Analytics_Session = std::make_shared<Analytics::SessionStatistics>();
    Analytics::Analytics_Session->endTicks = 99;
    Main::instance->highscores->timeUntilHighscoresUpdate = 300;
    OnlineSession s;
    s.saveDataLoaded();
    EXPECT_EQ(Analytics::Analytics_Session->endTicks, 0) << "the statistics start afresh";
    EXPECT_EQ(Main::instance->highscores->timeUntilHighscoresUpdate, 1);

    engine::GameObject::create("Menu")->addComponent<MenuController>();
    auto ended = [&] {
        int n = 0;
        for (const auto& call : h.standInCalls("analytics", "recordEvent")) n += call.args["name"] == "sessionEnd";
        return n;
    };
    s.onApplicationPause(true);
    EXPECT_EQ(ended(), 1);

    Main::instance->PlayStateValuesInfo->PlayerAchievementsOpen = true;
    s.onApplicationPause(false);
    EXPECT_FALSE(Main::instance->PlayStateValuesInfo->PlayerAchievementsOpen);
    Analytics::Analytics_Session.reset();
}

}  // namespace
