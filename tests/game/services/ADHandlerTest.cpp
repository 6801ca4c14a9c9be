#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Image.h"
#include "game/base/FeatureOnOff.h"
#include "game/frame/Main.h"
#include "game/base/Settings.h"
#include "game/net/OnlineSession.h"
#include "game/playerdata/UserData.h"
#include "game/services/ADHandler.h"
#include "game/services/Analytics.h"
#include "game/services/ButtonAvailability.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "tests/support/Harness.h"

using engine::GameObject;
using testsupport::Harness;
using T = ADHandler::AD_TYPE;
using IV = UserData::IntValues;

namespace {

struct ADHandlerTest : ::testing::Test {
    Harness h;
    Main* main = nullptr;
    ADHandler* ads = nullptr;
    // Shared with Settings, so a test can flip a switch here after set-up and the game code sees
    // it at once.
    std::shared_ptr<FeatureOnOff> features = std::make_shared<FeatureOnOff>();
    // Read when the fixture is constructed, before a test changes the static game state, and put
    // back in TearDown so that the change does not leak into the next test.
    Gval::GAMESTATE savedState = Main::gameState;

    void SetUp() override {
        // Instances left by an earlier test are dropped before the new components are created.
        Main::instance.reset();
        Settings::instance.reset();
        main = GameObject::create("Main")->addComponent<Main>();
        GameObject::create("Settings")->addComponent<Settings>()->features = features;
        Analytics::Analytics_Session = std::make_shared<Analytics::SessionStatistics>();
        GameObject* events = GameObject::create("IronSourceEvents");
        events->setActive(false);
        ads = GameObject::create("ProjectPlugins")->addComponent<ADHandler>();
        ads->ironSourceEvents = events;
        main->ADHandler = ads;
    }
    void TearDown() override {
        Main::gameState = savedState;
        Analytics::Analytics_Session.reset();
        Main::instance.reset();
        Settings::instance.reset();
    }
    UserData& ud() { return *main->userData; }
    Analytics::SessionStatistics& stats() { return *Analytics::Analytics_Session; }
    void start(bool available) {
        ASSERT_TRUE(h.scriptStandIns({{"ads", {{"available", available}, {"reward", true}}}}));
        ads->InitIronSource(7);
        h.step();
    }
    // An ad button: a command, an image to fade, an object hidden while no ad is ready.
    ButtonAvailability* button(const char* name, GameObject*& hidden) {
        GameObject* b = GameObject::create(name);
        // The button is assembled while inactive. Switching it on registers it with the handler,
        // which updates it at once, so its command, image and hidden object must be in place by
        // then.
        b->setActive(false);
        auto* availability = b->addComponent<ButtonAvailability>();
        availability->mouseDownMethodCallScript = b->addComponent<MouseDownMethodCall>();
        availability->fadeImage = b->addComponent<engine::Image>();
        availability->noAvailableIconHolder = b->transform();
        hidden = GameObject::create("Extra");
        hidden->transform()->setParent(b->transform());
        availability->DisableObjectsWhenNotAvailable.emplace_back(hidden);
        b->setActive(true);
        return availability;
    }
};

TEST_F(ADHandlerTest, EachPurposeGrantsOnceAndCountsWhereItsTargetExists) {
    ud().setInt(IV::UserAcceptedTargetedAdvertisements, 1);
    start(true);
    struct Case {
        T type;
        int reward;
        int Analytics::SessionStatistics::*counter;  // null: no counter
        int koins;                                   // koins the grant adds
    };
    using S = Analytics::SessionStatistics;
    const Case cases[] = {
        {T::DOUBLE_KOINS, 0, &S::ad_DOUBLE_KOINS_count, 0},
        {T::DEMOLISH_VEHICLE, 0, &S::ad_DEMOLISH_VEHICLE_count, 0},
        {T::RETRYMINE, 0, &S::ad_RETRYMINE_count, 0},
        {T::DAILYTASKSCOMPLETEDREWARD, 250, &S::ad_DAILYTASKSCOMPLETEDREWARD_count, 250},
        {T::DOUBLELOGINBONUS, 0, &S::ad_DOUBLELOGINBONUS_count, 0},
        // targets not in the game yet, or no gacha panel open: nothing granted, nothing counted
        {T::OPEN_GACHA_BOX, 0, &S::ad_OPEN_GACHA_BOX_count, 0},
        {T::RESET_GACHA_YARD, 0, &S::ad_RESET_GACHA_YARD_count, 0},
        {T::EXTRAPART, 0, &S::ad_EXTRAPART_count, 0},
        // no item held in the menu: nothing removed, nothing counted
        {T::REMOVE_ITEM_BY_AD, 0, &S::ad_REMOVE_ITEM_BY_AD_count, 0},
        // no counter of their own
        {T::REMOVE_ABILITY_BY_AD, 0, nullptr, 0},
        {T::SKIP_MISSION_TASK, 0, nullptr, 0},
        {T::ROLL_ABILITY, 0, nullptr, 0},
    };
    // Matched to cases by index, so both lists must keep the same order and length. A false entry
    // expects the counter to stay as it was.
    const bool targetExists[] = {true, true, true, true, true, false, false, false, false, false, false, false};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(engine::enumName(c.type));
        // A copy, not a reference, so it keeps the counts from before the ad. The member pointer
        // in each case then picks the same counter from both.
        const S before = stats();
        const int koins = ud().getInt(IV::Currency);
        ads->watchAd(c.type, "arg", c.reward);
        ASSERT_TRUE(ads->currentAdToWatch);
        EXPECT_EQ(ads->currentAdToWatch->adType, c.type);
        // Showing a video can pause the application, so the handler marks the reason before the
        // video starts and takes the mark back when it ends.
        EXPECT_EQ(main->session->ignorePauseReason, Gval::IgnoreApplicationPauseReason::ShowAd);
        h.step(2);
        EXPECT_EQ(main->session->ignorePauseReason, Gval::IgnoreApplicationPauseReason::None);  // the video ended
        if (c.counter) {
            EXPECT_EQ(stats().*c.counter, before.*c.counter + (targetExists[i] ? 1 : 0));
        }
        // Only the daily tasks reward pays koins directly: with a reward of 250 the balance rises
        // by 250, while the other purposes leave it alone.
        EXPECT_EQ(ud().getInt(IV::Currency), koins + c.koins);
    }
    EXPECT_EQ(stats().ad_PURCHASE_VEHICLE_count, 0);
    EXPECT_EQ(h.standInCalls("ads", "showRewardedVideo").back().args["placement"], "DefaultRewardedVideo");
    // each missing target is said once
    const int warned = h.countLogs(engine::LogLevel::Warning, "grants nothing");
    ads->watchAd(T::OPEN_GACHA_BOX, "");
    h.step(2);
    EXPECT_EQ(h.countLogs(engine::LogLevel::Warning, "grants nothing"), warned);
}

TEST_F(ADHandlerTest, RewardWithoutCurrentAdOrVideoGrantsNothing) {
    ud().setInt(IV::UserAcceptedTargetedAdvertisements, 1);
    start(false);
    const int koins = ud().getInt(IV::Currency);
    // A reward event that arrives while no ad is current has no purpose to grant for and must be
    // ignored.
    ads->userRewardedFromAd("DefaultRewardedVideo");  // no current ad
    ads->watchAd(T::DAILYTASKSCOMPLETEDREWARD, "", 100);  // no video ready: nothing
    EXPECT_FALSE(ads->currentAdToWatch);
    EXPECT_TRUE(h.standInCalls("ads", "showRewardedVideo").empty());
    h.step(2);
    EXPECT_EQ(ud().getInt(IV::Currency), koins);
    EXPECT_EQ(stats().ad_DAILYTASKSCOMPLETEDREWARD_count, 0);

    // without consent, and the gate not disabled, no video is shown
    ASSERT_TRUE(h.scriptStandIns({{"ads", {{"available", true}, {"reward", true}}}}));
    ud().setInt(IV::UserAcceptedTargetedAdvertisements, 0);
    ads->watchAd(T::DOUBLE_KOINS, "double");
    EXPECT_TRUE(h.standInCalls("ads", "showRewardedVideo").empty());
    ud().setInt(IV::TargetedAdvertisementConsentDisabled, 1);
    ads->watchAd(T::DOUBLE_KOINS, "double");
    // The same request now shows a video, so the empty list just above came from the missing
    // consent and not from a missing video.
    EXPECT_EQ(h.standInCalls("ads", "showRewardedVideo").size(), 1u);
}

TEST_F(ADHandlerTest, AgeSegment) {
    // The boundary lies between 13 and 14. An age of 0 lands on the children's side.
    const std::pair<int, const char*> cases[] = {{13, "Ads for children"}, {14, "Ads for adults"}, {0, "Ads for children"}};
    for (const auto& [age, segment] : cases) {
        ud().setInt(IV::UserAge, age);
        ads->SetIronSourceMediationSegments();
        // The recorded calls add up over the loop, so the last one belongs to the current age.
        const auto set = h.standInCalls("ads", "setSegments").back().args["segments"][0];
        EXPECT_EQ(set["name"], segment) << age;
        EXPECT_EQ(set["age"], age);
    }
}

TEST_F(ADHandlerTest, ButtonRegistration) {
    start(false);
    GameObject *x1, *x2, *x3;
    ButtonAvailability* a = button("A", x1);
    ButtonAvailability* b = button("B", x2);
    ButtonAvailability* c = button("C", x3);
    ASSERT_EQ(ads->adButtonsVisible.size(), 3u);
    // a new button is told the state at once: greyed, no command, the no-ad text
    EXPECT_TRUE(a->no_available_text);
    EXPECT_FALSE(a->mouseDownMethodCallScript->enabled());
    EXPECT_FLOAT_EQ(a->fadeImage->color().a, 0.5f);
    EXPECT_FALSE(x1->activeSelf());

    // Switching a button off takes it out of the list, and the remaining ones keep their order.
    b->gameObject()->setActive(false);
    ASSERT_EQ(ads->adButtonsVisible.size(), 2u);
    EXPECT_EQ(ads->adButtonsVisible[0].get(), a->transform());
    EXPECT_EQ(ads->adButtonsVisible[1].get(), c->transform());
    GameObject* stranger = GameObject::create("Stranger");
    // Removing a transform that was not registered and adding one twice must both leave the list
    // as it is.
    ads->setAdButtonVisible(stranger->transform(), false);
    ads->setAdButtonVisible(a->transform(), true);  // already there
    EXPECT_EQ(ads->adButtonsVisible.size(), 2u);
    // Destroyed on the spot, with no frame in between, so the button has to leave the list during
    // its own destruction.
    engine::destroyImmediate(c->gameObject());
    EXPECT_EQ(ads->adButtonsVisible.size(), 1u);

    // the poll: an ad arrives, the button comes back
    Main::gameState = Gval::GAMESTATE::MainMenu;
    ASSERT_TRUE(h.scriptStandIns({{"ads", {{"available", true}}}}));
    h.step();
    EXPECT_TRUE(ads->adsCurrentlyAvailable);
    EXPECT_TRUE(a->mouseDownMethodCallScript->enabled());
    EXPECT_FLOAT_EQ(a->fadeImage->color().a, 1);
    EXPECT_TRUE(x1->activeSelf());
    // The text is only marked for destruction when the ad arrives, so one more frame passes before
    // its reference reads null.
    h.step();
    EXPECT_FALSE(a->no_available_text);  // destroyed
}

// After the first menu frame has found an ad, the sequence goes to false, true and false. Only a
// change from available to unavailable counts as vanished, which makes two; the unavailable start
// does not count.
TEST_F(ADHandlerTest, PollRunsOnlyInTheMenuEveryTwoSecondsAndCountsVanishedVideos) {
    start(false);
    Main::gameState = Gval::GAMESTATE::Game;
    ASSERT_TRUE(h.scriptStandIns({{"ads", {{"available", true}}}}));
    h.step(3);
    EXPECT_FALSE(ads->adsCurrentlyAvailable);  // no poll outside the menu
    Main::gameState = Gval::GAMESTATE::MainMenu;
    h.step();
    EXPECT_TRUE(ads->adsCurrentlyAvailable);  // the first menu frame polls
    const bool sequence[] = {false, true, false};
    for (bool available : sequence) {
        ASSERT_TRUE(h.scriptStandIns({{"ads", {{"available", available}}}}));
        h.step();
        EXPECT_NE(ads->adsCurrentlyAvailable, available);  // the next poll is 2 s away
        // The condition ends the wait as soon as the poll has run; the frame limit stops the test
        // if it never does.
        h.stepUntil([&] { return ads->adsCurrentlyAvailable == available; }, 200);
        EXPECT_EQ(ads->adsCurrentlyAvailable, available);
    }
    EXPECT_EQ(stats().ads_not_available_count, 2);
}

TEST_F(ADHandlerTest, DevelopersFreeRewardsNeedTheSwitch) {
    const int koins = ud().getInt(IV::Currency);
    ads->userRewardedFromAdTesting(T::DAILYTASKSCOMPLETEDREWARD);
    EXPECT_EQ(ud().getInt(IV::Currency), koins);
    features->development_phase_free_items = true;
    // No reward amount is passed on this path and no window is open to supply one, so the
    // configured maximum of 20000 is paid. The call before the switch was on left both koins and
    // counter alone, hence the count of 1.
    ads->userRewardedFromAdTesting(T::DAILYTASKSCOMPLETEDREWARD);  // no bonus window: the configured most
    EXPECT_EQ(ud().getInt(IV::Currency), koins + 20000);
    EXPECT_EQ(stats().ad_DAILYTASKSCOMPLETEDREWARD_count, 1);
    ads->userRewardedFromAdTesting(T::DOUBLELOGINBONUS);
    // The same purpose does count when it is granted through a watched ad, as the first test
    // shows.
    EXPECT_EQ(stats().ad_DOUBLELOGINBONUS_count, 0);  // no counter without an ad
}

}  // namespace
