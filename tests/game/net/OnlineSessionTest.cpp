#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/frame/Main.h"
#include "game/net/OnlineSession.h"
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

}  // namespace
