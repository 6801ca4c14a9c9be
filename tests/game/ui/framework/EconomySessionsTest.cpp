// Sessions on the game's own content, through the menu's panels and the ads stand-in: the weekly
// hunt's claims that start the mine run, the gacha draw an ad pays for, an item or ability taken
// off by an ad, a theme mission skipped by an ad, and the doubled login bonus while its ad is
// still on the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/ItemData.h"
#include "game/progression/PlayStateValues.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/SliderDataFiller.h"
#include "game/progression/SliderDataFillerEvents.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterData.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/run/world/LevelController.h"
#include "game/services/ADHandler.h"
#include "game/ui/framework/ClaimAmount.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/Gatcha_Object.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/NotificationIndicator.h"
#include "game/ui/framework/NotificationItem.h"
#include "game/ui/framework/RotatingObjectPlatform.h"
#include "game/ui/framework/UI_Event_Holder.h"
#include "game/ui/panels/MenuCanvas_ability_dialog.h"
#include "game/ui/panels/MenuCanvas_themeinfo.h"
#include "game/ui/panels/MenuCanvas_weekly_missions.h"
#include "tests/game/ui/framework/CommandRecorder.h"
#include "tests/support/Harness.h"
#include "tests/support/MenuSession.h"

namespace {

using ID = Loc::ID;
using IV = UserData::IntValues;
using Panel = Gval::GUIPANEL;
using AD = ADHandler::AD_TYPE;

UserData& ud() { return *Main::instance->userData; }
int koins() { return ud().getInt(IV::Currency); }
void send(ID id, const std::string& arg, engine::Transform* sender = nullptr) {
    EventHandler::eventReceivedTarget(id, arg, sender);
}
std::string pathOf(const engine::Transform* t) {
    std::string path = t->gameObject()->name();
    for (const engine::Transform* p = t->parent(); p; p = p->parent()) path = p->gameObject()->name() + "/" + path;
    return path;
}
size_t adsShown(const testsupport::Harness& h) { return h.standInCalls("ads", "showRewardedVideo").size(); }

testsupport::Harness::Options session(bool ads, bool freeItems = false) {
    testsupport::Harness::Options o = testsupport::menuSession();
    if (ads) o.switches.emplace_back("ironSourceAdsEnabled", "true");
    if (freeItems) o.switches.emplace_back("development_phase_free_items", "true");
    return o;
}

// Home, past the tutorials.
void reachHome(testsupport::Harness& h) {
    ASSERT_TRUE(h.stepUntilRealTime(testsupport::atHomeView));
    ud().setInt(IV::TutorialGeneralFlags, -1);
    ud().setInt(IV::RunCount, 2);
    EventHandler::eventsBlockedTime = 0;
}

// The menu's ad handler started on the stand-in, with a video ready; `pays` says whether the
// video pays out when it has been watched.
void adsReady(testsupport::Harness& h, bool pays) {
    ASSERT_TRUE(h.scriptStandIns({{"ads", {{"available", true}, {"reward", pays}}}}));
    ud().setInt(IV::UserAcceptedTargetedAdvertisements, 1);
    ADHandler* ads = Main::instance->ADHandler.get();
    ASSERT_TRUE(ads);
    ads->InitIronSource(7);
    ASSERT_TRUE(h.stepUntil([ads] { return ads->isAdAvailable(); }, 60));
}

// ---- the weekly hunt ----

// Each week's claim on the weekly panel, pressed: the week is marked once and the mine run starts;
// a claim pressed again (a stale row) takes nothing and starts nothing; a week not yet finished
// is not claimed.
TEST(EconomySessionsTest, AWeeksClaimOnTheWeeklyPanelStartsTheMineRunOnce) {
    struct Case {
        const char* arg;
        int week;  // of the first series: maps, bosses, prizes
        IV marker;
    };
    const Case cases[] = {{"weeklymine", 0, IV::Progress_Weekly_Map_Peace_Collect},
                          {"weeklyminetheme", 1, IV::Defeated_WeeklyBosses},
                          {"weeklyminedrawgacha", 2, IV::WeeklyDrawGacha}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        testsupport::Harness h(session(false));
        engine::Screen::setSize(540, 960);  // a phone held upright, as the menu is laid out
        reachHome(h);
        TaskHandler* tasks = TaskHandler::instance.get();
        ASSERT_TRUE(tasks);
        ud().setInt(IV::WeeklyHuntsProgressAssetIndex, 0);
        ud().setInt(IV::WeeklyHuntsProgressIndex, c.week);
        ud().setInt(IV::Selected_THEME, int(Gval::THEME::WOODS));
        // not finished yet: one boss of three, one step of three
        ud().setInt(c.marker, c.marker == IV::Defeated_WeeklyBosses ? int(UserData::BossDefeatedFlag::Boss_WOODS) : 1);
        testsupport::CommandRecorder commands;
        send(ID::button_claim_reward, c.arg);
        EXPECT_NE(ud().getInt(c.marker), -2) << "an unfinished week is not claimed";
        EXPECT_EQ(ud().getInt(IV::Selected_THEME), int(Gval::THEME::WOODS));

        // finished: the panel offers the claim
        if (c.marker == IV::Defeated_WeeklyBosses) {
            using F = UserData::BossDefeatedFlag;
            ud().setInt(c.marker, int(F::Boss_WOODS) | int(F::Boss_CITY) | int(F::Boss_PARK) | int(F::Boss_FILMSET) |
                                      int(F::Boss_WASTELAND));
        } else {
            ud().setInt(c.marker, -1);
        }
        send(ID::button_show_MenuCanvas_weekly_missions, "");
        ASSERT_TRUE(h.stepUntil([] { return GUIPanels::isPanelActive(Panel::MenuCanvas_weekly_missions); }, 60));
        h.step(3);
        auto* list = dynamic_cast<MenuCanvas_weekly_missions*>(GUIPanels::getInstance(Panel::MenuCanvas_weekly_missions));
        ASSERT_TRUE(list && list->grid_selection->childCount() > c.week);
        auto* holder = list->grid_selection->getChild(c.week)->gameObject()->getComponent<UI_Event_Holder>();
        ASSERT_TRUE(holder && holder->Vehicle_Event_UI);
        auto* row = holder->Vehicle_Event_UI->gameObject()->getComponent<SliderDataFillerEvents>();
        ASSERT_TRUE(row && row->Button_claim_reward);
        engine::Transform* claim = row->Button_claim_reward->transform();
        ASSERT_TRUE(claim->gameObject()->activeInHierarchy());
        ASSERT_EQ(claim->gameObject()->getComponent<MouseDownMethodCall>()->arg1, c.arg);

        const int now = NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch();
        const int nextBefore = ud().getInt(IV::Next_WeeklyHuntEnemy_Available_Time);
        commands.seen.clear();
        ASSERT_TRUE(h.pressButton(pathOf(claim)));
        EXPECT_EQ(ud().getInt(c.marker), -2);
        EXPECT_TRUE(tasks->IsWeeklyHuntCompleted(c.week));
        EXPECT_EQ(ud().getInt(IV::Selected_THEME), int(Gval::THEME::MINE));
        if (c.marker == IV::Progress_Weekly_Map_Peace_Collect) {
            const int wait = ResLoad::instance->generalConfigsAsset->WeeklyHuntAvailableAfterTimeInSeconds;
            EXPECT_GE(ud().getInt(IV::Next_WeeklyHuntEnemy_Available_Time), now + wait);
            EXPECT_LE(ud().getInt(IV::Next_WeeklyHuntEnemy_Available_Time), now + wait + 2);
            EXPECT_EQ(ud().getInt(IV::WeeklyHuntEnemy_Available), 0);
        } else {
            EXPECT_EQ(ud().getInt(IV::Next_WeeklyHuntEnemy_Available_Time), nextBefore) << "only the map week waits";
        }
        // the same claim again, as a stale row would send it
        const int next = ud().getInt(IV::Next_WeeklyHuntEnemy_Available_Time);
        ud().setInt(IV::WeeklyHuntEnemy_Available, 1);
        send(ID::button_claim_reward, c.arg);
        EXPECT_EQ(ud().getInt(IV::WeeklyHuntEnemy_Available), 1) << "a second claim takes nothing";
        EXPECT_EQ(ud().getInt(IV::Next_WeeklyHuntEnemy_Available_Time), next);
        int starts = 0;
        for (const auto& seen : commands.seen)
            if (seen.id == ID::button_start) {
                ++starts;
                EXPECT_EQ(seen.arg, "weeklymine");
            }
        EXPECT_EQ(starts, 1) << "one mine run";
        ASSERT_TRUE(h.stepUntil([] { return LevelController::instance && LevelController::instance->runStarted; }, 900))
            << "the mine run starts";
        EXPECT_EQ(Main::instance->GetSelectedTheme(), Gval::THEME::MINE);
    }
}

// ---- the gacha draw by ad ----

// The gacha panel's ad draw: the hub's ad button asks for the ad; nothing is drawn until the ad
// pays out, a video closed without its reward draws nothing, and a paid one draws once.
TEST(EconomySessionsTest, TheGachaAdDrawStartsWhenItsAdPaysOut) {
    testsupport::Harness h(session(true));
    reachHome(h);
    ASSERT_TRUE(h.pressButton("GUIPanels/MenuCanvas_nodestroy/Main_Buttons/Button_Gatcha"));
    ASSERT_TRUE(h.stepUntil([] { return GUIPanels::isPanelActive(Panel::MenuCanvas_gatcha); }, 60));
    h.step(3);
    Gatcha_Object* claw = Gatcha_Object::onStage();
    ASSERT_TRUE(claw);
    MenuController* hub = MenuController::instance.get();
    engine::GameObject* adButton = hub->Press_Button_Gatcha_by_Ad.get();
    ASSERT_TRUE(adButton && adButton->activeInHierarchy()) << "the gacha shows its ad draw";
    const auto* call = adButton->getComponent<MouseDownMethodCall>();
    ASSERT_TRUE(call);
    EXPECT_EQ(call->arg2, ID::button_open_gatch_box);
    EXPECT_EQ(call->arg1, "watch_ad");
    engine::GameObject* koinButton = hub->Press_Button_Gatcha_by_Koins.get();
    ASSERT_TRUE(koinButton && koinButton->activeInHierarchy());
    EXPECT_EQ(koinButton->getComponent<MouseDownMethodCall>()->arg2, ID::button_open_gatch_box);
    EXPECT_EQ(koinButton->getComponent<MouseDownMethodCall>()->arg1, "use_koins");
    const int boxes = ud().getInt(IV::Currency_Mystery_Box);
    const int k = koins();

    // watched, closed without its reward
    ASSERT_NO_FATAL_FAILURE(adsReady(h, false));
    ASSERT_TRUE(h.stepUntil([call] { return call->enabled(); }, 200)) << "the button takes presses once an ad is ready";
    ASSERT_TRUE(h.pressButton(pathOf(adButton->transform())));
    EXPECT_EQ(adsShown(h), 1u);
    EXPECT_FALSE(claw->drawUnderway()) << "nothing before the ad pays";
    h.step(5);
    EXPECT_FALSE(claw->drawUnderway()) << "a video without its reward draws nothing";

    // watched to its reward
    ASSERT_TRUE(h.scriptStandIns({{"ads", {{"available", true}, {"reward", true}}}}));
    h.step(3);
    ASSERT_TRUE(adButton->activeInHierarchy());
    ASSERT_TRUE(h.pressButton(pathOf(adButton->transform())));
    EXPECT_EQ(adsShown(h), 2u);
    ASSERT_TRUE(h.stepUntil([claw] { return claw->drawUnderway(); }, 10)) << "the payout starts the draw";
    EXPECT_EQ(ud().getInt(IV::Currency_Mystery_Box), boxes) << "an ad draw costs no box";
    EXPECT_EQ(koins(), k);
    // pressed again while the claw is on its way: no second ad
    send(ID::button_open_gatch_box, "watch_ad");
    EXPECT_EQ(adsShown(h), 2u);
}

// ---- removal by ad ----

// The ability dialog's remove button: the item held on the vehicle (or the ability on the rider)
// comes off when the ad pays out, not before; with the developer switch at once; with neither,
// nothing.
TEST(EconomySessionsTest, TheAbilityDialogsRemoveButtonTakesTheItemOffWhenItsAdPays) {
    struct Case {
        const char* name;
        bool ads, freeItems;
        const char* slot;  // the slot's argument: an item of the vehicle or an ability of the rider
        bool removed;
    };
    const Case cases[] = {{"item by ad", true, false, "grid_item", true},
                          {"ability by ad", true, false, "grid_ability", true},
                          {"item, developer switch", false, true, "grid_item", true},
                          {"item, neither", false, false, "grid_item", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::Harness h(session(c.ads, c.freeItems));
        reachHome(h);
        const bool ability = std::string(c.slot) == "grid_ability";
        RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
        ASSERT_TRUE(stage && stage->selectedVehicle && stage->selectedCharacter);
        const std::shared_ptr<CharacterData> owner = ability ? stage->selectedCharacter : stage->selectedVehicle;
        ASSERT_TRUE(owner->inventory);
        std::shared_ptr<ItemAsset> item;
        for (const auto& i : ResLoad::instance->itemAssets)
            if (i && !owner->inventory->HasItem(i->globalType)) item = i;
        ASSERT_TRUE(item);
        owner->inventory->equip(item);
        auto save = ud().findVehicleSave(stage->selectedVehicle->globalType);
        if (!save) save = ud().addVehicleLevel(stage->selectedVehicle->globalType, 1);
        ud().updateVehicleItemLevel(save, item->globalType, 1);
        if (c.ads) {
            ASSERT_NO_FATAL_FAILURE(adsReady(h, true));
        }

        // the slot the dialog opens for, as the garage's slot icon is
        engine::GameObject* slot = engine::GameObject::create("Slot");
        slot->addComponent<MouseDownMethodCall>()->arg1 = c.slot;
        slot->addComponent<ItemData>()->itemAsset = item;
        send(ID::button_open_ability_dialog, "", slot->transform());
        h.step(3);
        auto* dialog = dynamic_cast<MenuCanvas_ability_dialog*>(GUIPanels::getInstance(Panel::MenuCanvas_ability_dialog));
        ASSERT_TRUE(dialog && dialog->Button_remove_ability);
        engine::GameObject* remove = dialog->Button_remove_ability->gameObject();
        MouseDownMethodCall* call = dialog->Button_remove_ability.get();
        if (c.ads) {
            ASSERT_TRUE(h.stepUntil([call] { return call->enabled(); }, 200));
        }
        ASSERT_TRUE(h.pressButton(pathOf(remove->transform())));
        if (c.ads) {
            EXPECT_EQ(adsShown(h), 1u);
            h.step(3);  // the stand-in's video plays to its reward
        } else {
            EXPECT_EQ(adsShown(h), 0u);
        }
        EXPECT_EQ(owner->inventory->HasItem(item->globalType), !c.removed);
        if (!ability) {
            bool saved = false;
            for (const auto& a : ud().findVehicleSave(stage->selectedVehicle->globalType)->listAbilities)
                saved = saved || a.globalType == item->globalType;
            EXPECT_EQ(saved, !c.removed) << "the save entry";
        }
    }
}

// ---- the mission skip by ad ----

// A theme mission on the theme page skipped by an ad: the row's task waits with the ad and is
// done when the ad pays; when it was the last one, the missions-completed chest opens.
TEST(EconomySessionsTest, AThemeMissionSkippedByAnAdIsDoneWhenTheAdPays) {
    testsupport::Harness h(session(true));
    reachHome(h);
    ud().setInt(IV::Selected_THEME, int(Gval::THEME::WOODS));
    ud().setInt(IV::Next_TreasureAvailable_WOODS, NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch() - 10);
    for (IV slot : {IV::TaskProgress1WOODS, IV::TaskProgress2WOODS, IV::TaskProgress3WOODS}) ud().setInt(slot, 0);
    ASSERT_NO_FATAL_FAILURE(adsReady(h, true));
    send(ID::button_missions_view, "");
    h.step(3);
    auto* page = dynamic_cast<MenuCanvas_themeinfo*>(GUIPanels::getInstance(Panel::MenuCanvas_themeinfo));
    ASSERT_TRUE(page && page->grid_selection);
    auto rows = [&] {
        std::vector<SliderDataFiller*> found;
        for (engine::Transform* t : page->grid_selection->children())
            if (auto* r = t->gameObject()->getComponent<SliderDataFiller>(); r && r->linkedTask && !t->gameObject()->destroyPending())
                found.push_back(r);
        return found;
    };
    ASSERT_EQ(rows().size(), 3u);
    const IV slots[] = {IV::TaskProgress1WOODS, IV::TaskProgress2WOODS, IV::TaskProgress3WOODS};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const std::vector<SliderDataFiller*> shown = rows();
        ASSERT_EQ(shown.size(), 3u);
        const std::shared_ptr<TaskBase::Task> task = shown[size_t(k)]->linkedTask;
        send(ID::button_skip_mission_task, "", shown[size_t(k)]->transform());
        EXPECT_EQ(Main::instance->skipTaskTemporaryHolder, task);
        EXPECT_EQ(adsShown(h), size_t(k + 1));
        EXPECT_EQ(ud().getInt(slots[k]), 0) << "nothing before the ad pays";
        h.step(3);
        EXPECT_EQ(ud().getInt(slots[k]), task->completionMax) << "the mission is done";
        EXPECT_EQ(GUIPanels::isPanelActive(Panel::MenuCanvas_missions_completed), k == 2);
    }
}

// ---- rewarded-ad requests ----

// The ad button's purposes by switch: with ads each asks for its own ad; with the developer
// switch the rewards that it covers come at once (the double as its command, the login bonus as
// its claim) and the others still ask; with neither, the double does nothing and the rest ask.
TEST(EconomySessionsTest, AdRequestsByPurposeAndSwitch) {
    struct Row {
        const char* arg;
        AD asked;       // NONE: no ad
        ID raised;      // a command raised at once instead, or loc_none
    };
    struct Setting {
        const char* name;
        bool ads, freeItems;
        std::vector<Row> rows;
    };
    const Setting settings[] = {
        {"ads", true, false,
         {{"double", AD::DOUBLE_KOINS, ID::loc_none},
          {"retrymine", AD::RETRYMINE, ID::loc_none},
          {"dailytaskscompleted", AD::DAILYTASKSCOMPLETEDREWARD, ID::loc_none},
          {"getextrapart", AD::EXTRAPART, ID::loc_none},
          {"doubleloginbonus", AD::DOUBLELOGINBONUS, ID::loc_none},
          {"other", AD::NONE, ID::loc_none}}},
        {"developer switch", false, true,
         {{"double", AD::NONE, ID::button_double_your_reward},
          {"retrymine", AD::RETRYMINE, ID::loc_none},
          {"dailytaskscompleted", AD::NONE, ID::loc_none},
          {"getextrapart", AD::NONE, ID::loc_none},
          {"doubleloginbonus", AD::NONE, ID::button_claim_reward}}},
        {"neither", false, false,
         {{"double", AD::NONE, ID::loc_none},
          {"retrymine", AD::RETRYMINE, ID::loc_none},
          {"dailytaskscompleted", AD::DAILYTASKSCOMPLETEDREWARD, ID::loc_none},
          {"getextrapart", AD::EXTRAPART, ID::loc_none},
          {"doubleloginbonus", AD::DOUBLELOGINBONUS, ID::loc_none}}},
    };
    for (const Setting& setting : settings) {
        testsupport::Harness h(session(setting.ads, setting.freeItems));
        reachHome(h);
        ASSERT_NO_FATAL_FAILURE(adsReady(h, false));
        ADHandler* ads = Main::instance->ADHandler.get();
        for (const Row& r : setting.rows) {
            SCOPED_TRACE(std::string(setting.name) + ": " + r.arg);
            const size_t shown = adsShown(h);
            testsupport::CommandRecorder commands;
            send(ID::button_watch_ad, r.arg);
            ASSERT_EQ(adsShown(h), shown + (r.asked != AD::NONE ? 1 : 0));
            if (r.asked != AD::NONE) {
                EXPECT_EQ(ads->currentAdToWatch->adType, r.asked);
            }
            bool raised = false;
            for (const auto& c : commands.seen) raised = raised || (c.id == r.raised && c.id != ID::button_watch_ad);
            EXPECT_EQ(raised, r.raised != ID::loc_none);
            h.step(5);  // the video closes without its reward
        }
    }
}

// ---- the doubled login bonus ----

// The doubled login bonus while its ad is on the screen: a second press asks for no other and
// keeps the amount; a video closed without its reward credits nothing, and a later paid one
// credits the doubled amount once.
TEST(EconomySessionsTest, TheDoubledLoginBonusAsksForOneAdAtATimeAndPaysOnlyWhenItPays) {
    testsupport::Harness h(session(true));
    reachHome(h);
    ASSERT_NO_FATAL_FAILURE(adsReady(h, false));
    engine::GameObject* window = engine::GameObject::create("BonusWindow");
    window->addComponent<ClaimAmount>()->set(3000);
    engine::GameObject* other = engine::GameObject::create("OtherWindow");
    other->addComponent<ClaimAmount>()->set(9000);
    const int before = koins();

    send(ID::button_watch_ad, "doubleloginbonus", window->transform());
    ASSERT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_ad_watch));
    send(ID::button_watch_ad, "doubleloginbonus", other->transform());
    EXPECT_EQ(adsShown(h), 1u) << "one ad while it is pending";
    EXPECT_EQ(Main::instance->PlayStateValuesInfo->RewardValue, 3000);
    h.step(5);  // closed without its reward
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_ad_watch));
    EXPECT_EQ(koins(), before) << "a video without its reward credits nothing";

    ASSERT_TRUE(h.scriptStandIns({{"ads", {{"available", true}, {"reward", true}}}}));
    h.step(3);
    send(ID::button_watch_ad, "doubleloginbonus", window->transform());
    EXPECT_EQ(adsShown(h), 2u) << "after the first has ended, another may be asked for";
    h.step(5);
    EXPECT_EQ(koins(), before + 3000);
    EXPECT_EQ(Main::instance->PlayStateValuesInfo->RewardValue, 0);
    h.step(5);
    EXPECT_EQ(koins(), before + 3000) << "credited once";
}

// ---- where claimed koins and resources fly from ----

// The flying items a claim makes, new on the hub's effects layer since `before`.
std::vector<engine::Transform*> newFlights(const std::vector<engine::Transform*>& before) {
    std::vector<engine::Transform*> made;
    for (engine::Transform* t : MenuController::instance->menuEffects->transform()->children())
        if (t->gameObject()->getComponent<NotificationItem>() && std::find(before.begin(), before.end(), t) == before.end())
            made.push_back(t);
    return made;
}
std::vector<engine::Transform*> flights() { return newFlights({}); }

// A koin claim without a place of its own sends its koins from the middle of the screen; a
// resource claimed on an object of the world sends its koins from where the camera shows that
// object on the screen.
TEST(EconomySessionsTest, ClaimedKoinsFlyFromWhereTheClaimIsSeen) {
    testsupport::Harness h(session(false));
    engine::Screen::setSize(540, 960);
    reachHome(h);
    h.step(2);
    ASSERT_TRUE(MenuController::instance->menuEffects);
    const engine::Vector3 middle(270, 480, 0);
    auto near = [](engine::Vector3 a, engine::Vector3 b) { return std::abs(a.x - b.x) < 2 && std::abs(a.y - b.y) < 2; };

    std::vector<engine::Transform*> before = flights();
    send(ID::button_claim_reward, "bonus_firstlogin");
    std::vector<engine::Transform*> made = newFlights(before);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(near(made[0]->position(), middle)) << made[0]->position().x << ", " << made[0]->position().y;

    // an object straight ahead of the active camera shows in the middle of the screen
    const engine::GameObject* cameraObject = Main::activeCamera.get();
    ASSERT_TRUE(cameraObject && cameraObject->getComponent<engine::Camera>());
    const engine::Transform* eye = cameraObject->transform();
    engine::GameObject* building = engine::GameObject::create("Building");
    building->transform()->setPosition(eye->position() + eye->forward() * 10);
    auto* indicator = building->addComponent<NotificationIndicator>();
    indicator->myNotification.type = NotificationLog::NotificationType::ClaimResource;
    indicator->myNotification.val1 = 120.7f;
    indicator->myNotification.val2 = 3.9f;
    const int k = koins();
    const int second = ud().getInt(IV::Currency2);
    before = flights();
    send(ID::ui_claim_resource, "claim_res_c", building->transform());
    EXPECT_EQ(koins(), k + 120);
    EXPECT_EQ(ud().getInt(IV::Currency2), second + 3);
    EXPECT_EQ(indicator->myNotification.val1, 0);
    made = newFlights(before);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(near(made[0]->position(), middle)) << made[0]->position().x << ", " << made[0]->position().y;
}

}  // namespace
