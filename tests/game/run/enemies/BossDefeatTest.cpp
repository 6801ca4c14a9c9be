// The ends of a boss fight on a real run: the first phase's end with its koin burst, the defeat's
// bookkeeping (the theme it opens, the weekly boss hunt, the cool-down, the achievement), the boss
// character's fall with the loot chest, its swing, and the task hub's weekly boss bits.

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/Sdk.h"
#include "game/base/ResLoad.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/PlayerAchievements.h"
#include "game/progression/ProgressAsset.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/actors/SecondaryCharacterController.h"
#include "game/run/enemies/BossBaseBehaviour.h"
#include "game/run/enemies/BossController.h"
#include "game/run/enemies/BossDialogHandler.h"
#include "game/run/enemies/BossMenuRagdollEffects.h"
#include "game/run/enemies/Boss_Lumberjack.h"
#include "game/run/enemies/FlyingRagdollChecker.h"
#include "game/run/world/pickups/Collebtable_Koin.h"
#include "game/run/world/pickups/Collectable_BossLoot.h"
#include "game/services/Analytics.h"
#include "game/ui/framework/NotificationEventDispatcher.h"
#include "game/ui/panels/MenuCanvas_game_characters.h"
#include "tests/game/run/world/RunFixture.h"

namespace {

using engine::Vector3;
using GT = Gval::GLOBALTYPE;
using IV = UserData::IntValues;
using Theme = Gval::THEME;

// A boss whose own fight does nothing: only the shared ends act.
class QuietBoss : public BossBaseBehaviour {
public:
    void StartRoutine() override {}
    void Attack(bool, const std::shared_ptr<engine::GameObject>&) override {}
    void TakeDamage() override {}
    void KillBoss() override {}
    void Jump(engine::Transform*) override {}
    void ChangeLane(float) override {}
    void ChangeLaneDone() override {}
    void Afraid() override {}
    void StripForMenu() override {}
};

// Finds what a call has just created by comparing the objects of type T with a list taken
// beforehand. The old pointers are only compared, never followed, so it does not matter if some of
// those objects have gone since. Objects already marked for destruction are left out, so something
// created and removed in the same frame does not count.
template <class T>
std::vector<T*> added(const std::vector<T*>& before) {
    // The result holds raw pointers. A caller that steps the run afterwards needs a Ref, as the
    // projectile test takes, because the object may be destroyed in between.
    std::vector<T*> out;
    for (T* t : engine::findObjectsOfType<T>(true))
        if (std::find(before.begin(), before.end(), t) == before.end() && !t->gameObject()->destroyPending()) out.push_back(t);
    return out;
}

// Three different themes meet in this fixture: the run is on WOODS, the boss is of the CITY kind,
// and its defeat opens FILMSET. A check on a slot or bit therefore shows which of the three the
// code went by: the cool-down goes to WOODS, the weekly bit to CITY and the progress to FILMSET.
class BossDefeatTest : public runtest::RunFixture {
protected:
    void SetUp() override {
        addMenuHub();
        startRun(Theme::WOODS);
        h->step(2);
        hud = run->MenuCanvas_game_charactersScript.get();
        ASSERT_TRUE(hud);
        record = main->GamePlayValues.get();
        ASSERT_TRUE(record);
        tasks = TaskHandler::instance.get();
        ASSERT_TRUE(tasks);
        // weeklyHunt replaces this list on the shared ResLoad instance, so the loaded one is kept
        // here and put back in TearDown.
        savedHunts = ResLoad::instance->WeeklyHuntsProgress;
        // The event list is static and outlives a test. It is emptied here and again in TearDown
        // so that buttonMenuEvents counts only what the test itself caused.
        NotificationEventDispatcher::NotificationEventsList.clear();
    }
    void TearDown() override {
        // The hunts go back before the base fixture tears the run down, and only while there is
        // still a ResLoad instance to hold them.
        if (ResLoad::instance) ResLoad::instance->WeeklyHuntsProgress = savedHunts;
        NotificationEventDispatcher::NotificationEventsList.clear();
        RunFixture::TearDown();
    }

    // The city's boss kind, opening the film set, with the given base stats.
    static std::shared_ptr<CharacterInfoAsset> cityBoss(std::vector<float> stats) {
        // The order of the stats matters: the entry at index 1 is what the loot chest is worth in
        // a first fight, so {10, 5000} gives 5000 and {10} has no such entry.
        auto kind = std::make_shared<CharacterInfoAsset>();
        kind->myType = GT::Boss_CITY;
        kind->SpecialThemeBonus = Theme::FILMSET;
        kind->myBaseStats = std::make_shared<ItemAsset>();
        for (float v : stats) {
            ItemAsset::ItemStat s;
            s.flatValue = v;
            kind->myBaseStats->stats.push_back(s);
        }
        return kind;
    }

    // A boss 30 ahead: its controller holds the kind (and nothing else runs), its model group
    // sits 115 further, with the boss character in it.
    void makeBoss(std::shared_ptr<CharacterInfoAsset> kind = cityBoss({10, 5000})) {
        engine::GameObject* go = engine::GameObject::create("Boss");
        // The object stays inactive while it is put together and is activated only after the kind,
        // the model group and the character are linked, so no component becomes active with half
        // of its links.
        go->setActive(false);
        go->transform()->setPosition(Vector3(0, 0, run->vehicleZ() + 30));
        go->addComponent<engine::BoxCollider>()->setIsTrigger(true);
        auto* c = go->addComponent<BossController>();
        c->MyCharacterInfoAsset = kind;
        c->setEnabled(false);
        engine::GameObject* models = engine::GameObject::create("Models");
        models->transform()->setParent(go->transform(), false);
        // With the root 30 ahead of the vehicle, the group ends up at x 3, y 1 and 145 ahead.
        // Being off the root on all three axes, it lets the phase-one test tell a wreck placed at
        // the models from one placed at the root.
        models->transform()->setLocalPosition(Vector3(3, 1, 115));
        c->BossModels = models->transform();
        engine::GameObject* ch = engine::GameObject::create("Character");
        ch->transform()->setParent(models->transform(), false);
        ch->addComponent<ObjectGlobalInfo>()->globalType = GT::Boss_CITY;
        character = ch->addComponent<Boss_Lumberjack>();
        auto* b = go->addComponent<QuietBoss>();
        b->BossCharacter = ch->transform();
        go->setActive(true);
        boss = b;
        controller = c;
        bossObject = go;
    }

    // The week's hunt: one step whose first task is of that kind with that goal.
    void weeklyHunt(Gval::TaskType kind, int goal) {
        auto series = std::make_shared<ProgressAsset>();
        ProgressAsset::ProgressTargetsAndRewards step;
        // The goal is the number of bosses or map pieces the task asks for. The weekly rows
        // compare it with the number of boss bits set in the player's slot.
        step.tasks = {std::make_shared<TaskBase::Task>(kind, GT::None, goal, false, false)};
        series->progressTargets = {step};
        ResLoad::instance->WeeklyHuntsProgress = {series};
        // Both indexes are 0 because the lists written above have exactly one series and one step.
        main->userData->setInt(IV::WeeklyHuntsProgressAssetIndex, 0);
        main->userData->setInt(IV::WeeklyHuntsProgressIndex, 0);
    }

    void setThemeProgress(Theme theme, int value) {
        // The slot is looked up by name, so FILMSET becomes "Progress_THEME_FILMSET". The result
        // is dereferenced unchecked, so the theme must have such a slot. In these tests -1 means
        // locked, and 0 is the value a theme gets when it is opened.
        main->userData->setInt(*UserData::findIntSlot("Progress_THEME_" + engine::enumName(theme)), value);
    }

    static int buttonMenuEvents() {
        // Entries may be null and other kinds of event share the list, so both are passed over.
        return int(std::count_if(NotificationEventDispatcher::NotificationEventsList.begin(),
                                 NotificationEventDispatcher::NotificationEventsList.end(),
                                 [](const auto& e) { return e && e->Notification_Event_Type == Loc::ID::button_menu; }));
    }

    std::vector<engine::SdkCall> progressEvents() const {
        std::vector<engine::SdkCall> out;
        // All analytics events arrive through the same recordEvent call, so the progress record is
        // picked out by its name. The log also keeps earlier calls, which is why the tests run
        // clearCalls before the step they measure.
        for (const auto& c : engine::Sdk::calls().of("analytics", "recordEvent"))
            if (c.args["name"] == "progressData") out.push_back(c);
        return out;
    }

    // The defeat achievement as the platform gave it, not yet reached.
    std::string loadDefeatAchievement() {
        const std::string id = ResLoad::instance->PlayerAchievements->GetSocialPlatformAchiId(Loc::ID::achi_defeataboss);
        TaskHandler::Achievement a;
        a.id = id;
        // The list is replaced, not extended, so the defeat finds a fresh, unreached entry in each
        // row of a table test. Otherwise an achievement reached in one row could keep the next row
        // from reporting it.
        tasks->PlayerAchievementsList = {std::make_shared<TaskHandler::PlayerAchievementInfo>(a, Loc::ID::achi_defeataboss)};
        return id;
    }

    MenuCanvas_game_characters* hud = nullptr;
    Main::GamePlayData* record = nullptr;
    TaskHandler* tasks = nullptr;
    std::vector<std::shared_ptr<ProgressAsset>> savedHunts;
    // These are Refs because the boss is destroyed within the tests. A Ref reads as false once its
    // object has gone, which is how the tests check that bossObject was removed.
    engine::Ref<QuietBoss> boss;
    engine::Ref<BossController> controller;
    engine::Ref<Boss_Lumberjack> character;
    engine::Ref<engine::GameObject> bossObject;
};

TEST_F(BossDefeatTest, ThePhaseOneEndOpensTheCatchBoxStopsTheNearChunksAndWrecksTheVehicleOnce) {
    makeBoss();
    main->PlayStateValuesInfo->GamePlayType = Gval::GAMEPLAYTYPE::BOSS;
    // Both boost values start away from what the end of the phase leaves, 0 and false, so that the
    // reset can be seen.
    run->boostValue = 80;
    run->boostChestAvailable = true;

    // chunks whose start lies just inside and just outside 150 ahead of the vehicle
    const float z = run->vehicleZ();
    // Clones a named chunk of the run's level blocks to the given z, under the parent that holds
    // the laid road pieces. The Ref stays usable across steps, even if the chunk is removed.
    auto chunkAt = [&](const char* name, float at) {
        engine::Transform* source = run->levelBlocks->transform()->find(name);
        EXPECT_TRUE(source) << name;
        engine::GameObject* c = engine::instantiate(source->gameObject(), Vector3(0, 0, at), engine::Quaternion::identity(),
                                                    run->TEMP_LevelPeaces->transform());
        return engine::Ref<ChunkScript>(c->getComponent<ChunkScript>());
    };
    engine::Ref<ChunkScript> near = chunkAt("Chunk_STATIC_02", z + 149.9f), far = chunkAt("Chunk_STATIC_03", z + 150);
    ASSERT_TRUE(near && far);

    // two shots still on the road, one slot of the ring empty
    engine::Ref<engine::GameObject> shotA = engine::GameObject::create("shot"), shotB = engine::GameObject::create("shot");
    // Slots 0 and 2 are filled and slot 1 is left empty, so the clean-up has to go on past a gap
    // to reach the second shot.
    boss->LastFiredProjectiles[0] = shotA;
    boss->LastFiredProjectiles[2] = shotB;

    auto* dialog = bossObject->addComponent<BossDialogHandler>();
    // Two lines are queued although the end speaks one. The spare line is what lets the last check
    // notice a second end, which would move the index on to line + 2.
    dialog->DialogIds = {Loc::ID::text_Boss_Appear_02, Loc::ID::text_Boss_CITY_desc};
    const int line = dialog->CurrentDialogIndex;
    hud->Boss_Bubble->setActive(false);
    const auto wrecksBefore = engine::findObjectsOfType<BossMenuRagdollEffects>(true);

    boss->PhaseOneIsOverBossDefaultSettings();

    auto* box = bossObject->getComponent<engine::BoxCollider>();
    // In the boss's own space the box reaches from y 0 to 30 and from z 109 to 123 (116 plus and
    // minus 7), which encloses the model group at z 115. It is 10 wide, 5 to each side of the
    // middle.
    EXPECT_EQ(box->size(), Vector3(10, 30, 14));
    EXPECT_EQ(box->center(), Vector3(0, 15, 116));
    EXPECT_EQ(run->boostValue, 0);
    EXPECT_FALSE(run->boostChestAvailable);
    // 149.9 ahead is stopped and exactly 150 is not, so the limit is exclusive. A chunk is stopped
    // by setting its spawn delay to 20000 frames.
    EXPECT_EQ(near->setToSpawnObjectsAfterCertainFrameCount, 20000);
    EXPECT_NE(far->setToSpawnObjectsAfterCertainFrameCount, 20000);
    // The far chunk has not placed its blockers yet, which rules out that it was passed over for
    // having spawned already.
    EXPECT_FALSE(far->BlockersInstantiated);
    EXPECT_EQ(main->PlayStateValuesInfo->GamePlayType, Gval::GAMEPLAYTYPE::NORMAL);
    EXPECT_TRUE(main->slowTime);
    EXPECT_FLOAT_EQ(main->slowTimeValue, 0.05f);
    EXPECT_FLOAT_EQ(main->slowDownSpeed, 15);
    EXPECT_FLOAT_EQ(main->slowTimeDuration, 2);
    EXPECT_EQ(dialog->CurrentDialogIndex, line + 1);
    EXPECT_TRUE(hud->Boss_Bubble->activeSelf());

    // the wreck of the boss kind's vehicle where the model group was, bursting at once
    auto wrecks = added(wrecksBefore);
    ASSERT_EQ(wrecks.size(), 1u);
    // rfind with position 0 tests for a prefix, so whatever follows the prefab's name in the
    // clone's name is accepted.
    EXPECT_EQ(wrecks[0]->gameObject()->name().rfind("Boss_CITY_Ragdoll", 0), 0u);
    EXPECT_EQ(wrecks[0]->transform()->position(), controller->BossModels->position());
    ASSERT_FALSE(wrecks[0]->RagdollParts.empty());
    EXPECT_FALSE(wrecks[0]->RagdollParts[0]->isKinematic());

    // Destroyed objects go only when the frame is stepped, so the shots' Refs are checked after
    // this step and not before.
    h->step();
    EXPECT_FALSE(shotA);
    EXPECT_FALSE(shotB);
    for (const auto& slot : boss->LastFiredProjectiles) EXPECT_FALSE(slot);

    // a second end of the same phase changes nothing
    box->setSize(Vector3(1, 1, 1));
    // The box of 1 by 1 by 1 and the boost of 30 differ from what the first end left, (10, 30, 14)
    // and 0, so a repeated end would overwrite them visibly.
    run->boostValue = 30;
    const auto wrecksAfter = engine::findObjectsOfType<BossMenuRagdollEffects>(true);
    boss->PhaseOneIsOverBossDefaultSettings();
    EXPECT_EQ(box->size(), Vector3(1, 1, 1));
    EXPECT_EQ(run->boostValue, 30);
    EXPECT_TRUE(added(wrecksAfter).empty());
    EXPECT_EQ(dialog->CurrentDialogIndex, line + 1);
}

TEST_F(BossDefeatTest, TheKoinBurstThrows34RowsOfFiveFallingKoinsOverTheMiddleOfTheRoad) {
    makeBoss();
    const auto before = engine::findObjectsOfType<Collebtable_Koin>(true);
    const float z = 640;
    boss->ThrowKoins(Vector3(10, 7, z));  // the target's lane and height play no part
    // three rows at once, three more in each frame after: each koin is seen where it was thrown
    std::vector<std::pair<Collebtable_Koin*, Vector3>> koins;
    std::vector<size_t> perFrame;
    auto gather = [&] {
        const size_t had = koins.size();
        for (Collebtable_Koin* k : added(before))  // (the road laid meanwhile brings koins of its own)
            if (k->fallingKoin && std::none_of(koins.begin(), koins.end(), [k](const auto& e) { return e.first == k; })) {
                // The position is stored the first time a koin is seen, because the koins fall: a
                // later reading would no longer match the row's height.
                koins.emplace_back(k, k->transform()->position());
                auto* body = k->getComponent<engine::Rigidbody>();
                // A failed ASSERT leaves only this lambda, not the test. The loop below and the
                // line after it therefore ask HasFatalFailure before going on.
                ASSERT_TRUE(body);
                EXPECT_TRUE(body->useGravity());
                EXPECT_FLOAT_EQ(body->drag(), 0.1f);
            }
        perFrame.push_back(koins.size() - had);
    };
    gather();
    for (int f = 0; f < 13 && !HasFatalFailure(); ++f) {
        h->step();
        gather();
    }
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(koins.size(), 170u);
    // Fourteen counts: the throw itself and the 13 steps after it. Eleven frames of three rows
    // give 33 rows or 165 koins, and the twelfth brings the last 5, making 170. The two zeros at
    // the end show that the burst stops.
    std::vector<size_t> expected(14, 0);
    std::fill_n(expected.begin(), 11, 15);
    expected[11] = 5;  // the last row
    EXPECT_EQ(perFrame, expected);

    std::set<float> columns;
    std::vector<int> perRow(34, 0);
    float top = 0;
    for (const auto& koin : koins) {
        const Vector3 p = koin.second;
        columns.insert(p.x);
        // The distance is rounded before the division, because 2.9996 for row 1 would otherwise be
        // cut down to row 0. Rows lie 3 apart, so 99 gives 99 / 3 = 33, the last of the 34.
        const int row = int(std::lround(p.z - z)) / 3;
        // These limits are asserted, not merely expected, because the row indexes perRow further
        // down and must stay within 0 to 33.
        ASSERT_GE(p.z - z, -0.01f);
        ASSERT_LE(p.z - z, 99.01f);
        EXPECT_NEAR(p.z - z, 3.0f * float(row), 0.01f);
        EXPECT_FLOAT_EQ(p.y, 2 + 0.5f * float(row));
        ++perRow[size_t(row)];
        top = std::max(top, p.y);
    }
    // The set keeps each distinct x once, so a single koin outside the five columns would show as
    // a sixth entry. The target's x of 10 does not shift them.
    EXPECT_EQ(columns, (std::set<float>{-3.5f, -1.75f, 0, 1.75f, 3.5f}));
    for (int n : perRow) EXPECT_EQ(n, 5);
    // Row 33 hangs highest: 2 + 0.5 * 33 = 18.5.
    EXPECT_FLOAT_EQ(top, 18.5f);

    // a run without a koin template throws none and goes on
    run->koin_prefab.reset();
    const auto later = engine::findObjectsOfType<Collebtable_Koin>(true);
    boss->ThrowKoins(Vector3(0, 0, z));
    EXPECT_TRUE(added(later).empty());
}

// The first defeat of a boss whose theme is still locked opens it, with everything that goes
// with it; beating a boss whose theme is open does none of that.
TEST_F(BossDefeatTest, OnlyTheDefeatOfALockedThemesBossOpensItAndSaysSo) {
    // Analytics may already be running from an earlier test in the same process, so it is started
    // only when it is not.
    if (!engine::Sdk::analytics().hasStarted()) engine::Sdk::analytics().start(engine::AnalyticsSettings{});
    if (!Analytics::Analytics_SessionStatisticsProgress)
        Analytics::Analytics_SessionStatisticsProgress = std::make_shared<Analytics::SessionStatisticsProgress>();
    MenuController* menu = MenuController::instance.get();
    ASSERT_TRUE(menu);
    // A map-piece week gives the boss no part in the hunt, so any menu badge counted below comes
    // from the opened theme alone.
    weeklyHunt(Gval::TaskType::COLLECTMAPPEACES, 3);
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "locked" : "open");
        makeBoss();
        setThemeProgress(Theme::FILMSET, locked ? -1 : 2);
        // The four tries must be reported before they are reset: the event has to carry 4 while
        // the slot ends at 0. With an open theme the slot keeps its 4.
        main->userData->setInt(IV::BossTryouts, 4);
        main->PlayStateValuesInfo->NewThemeOpened = Theme::NONE;
        menu->OpenThisGUIPanelIfHomeViewIsOpened = Gval::GUIPANEL::None;
        NotificationEventDispatcher::NotificationEventsList.clear();
        // The locked pass leaves FILMSET here, so it is cleared for the open pass, which must
        // leave it at NONE. The same holds for the fields reset above.
        run->DynamicallyChangedTheme = Theme::NONE;
        // The hud keeps its toasts from one pass to the next, so the check is on the increase and
        // not on the total.
        const size_t toasts = hud->toasts.size();
        engine::Sdk::clearCalls();

        boss->BossIsDefeatedUpdateDataAndCreateEndRagdollWithEffects();

        EXPECT_EQ(main->GetThemeProgressDataValue(Theme::FILMSET), locked ? 0 : 2);
        const auto sent = progressEvents();
        // Asserted because the locked branch below reads sent[0].
        ASSERT_EQ(sent.size(), locked ? 1u : 0u);
        EXPECT_EQ(main->userData->getInt(IV::BossTryouts), locked ? 0 : 4);
        EXPECT_EQ(main->PlayStateValuesInfo->NewThemeOpened, locked ? Theme::FILMSET : Theme::NONE);
        EXPECT_EQ(hud->toasts.size(), toasts + (locked ? 1 : 0));
        EXPECT_EQ(menu->OpenThisGUIPanelIfHomeViewIsOpened,
                  locked ? Gval::GUIPANEL::MenuCanvas_themeinfo : Gval::GUIPANEL::None);
        EXPECT_EQ(buttonMenuEvents(), locked ? 1 : 0);
        EXPECT_EQ(run->DynamicallyChangedTheme, locked ? Theme::FILMSET : Theme::NONE);
        if (locked) {
            const auto& p = sent[0].args["params"];
            EXPECT_EQ(p["themeUnlocked"], "FILMSET");
            EXPECT_EQ(p["runcount_progress"], main->userData->getInt(IV::RunCount));
            EXPECT_EQ(p["bossTryouts"], 4);
            EXPECT_TRUE(p.contains("daysPlayed") && p.contains("weeksPlayed") && p.contains("dayOfWeek"));
            EXPECT_TRUE(p["dailyChallengesCompleted"].is_boolean());
            EXPECT_EQ(hud->toasts.back().kind, MenuCanvas_game_characters::Toast::Kind::Event);
            // the record is sent, then uploaded, then cleared for the next event
            EXPECT_FALSE(engine::Sdk::calls().of("analytics", "upload").empty());
            EXPECT_EQ(Analytics::Analytics_SessionStatisticsProgress->themeUnlocked, "");
            EXPECT_EQ(Analytics::Analytics_SessionStatisticsProgress->bossTryouts, 0);
            EXPECT_EQ(Analytics::Analytics_SessionStatisticsProgress->runcount_progress, 0);
        }
        h->step();
        EXPECT_FALSE(bossObject);
    }
}

TEST_F(BossDefeatTest, AnEmptyProgressRecordIsSentAsNoTheme) {
    if (!engine::Sdk::analytics().hasStarted()) engine::Sdk::analytics().start(engine::AnalyticsSettings{});
    engine::Sdk::clearCalls();
    Analytics::sendProgressAnalytics(Analytics::SessionStatisticsProgress{});
    const auto sent = progressEvents();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].args["params"]["themeUnlocked"], "None");
    EXPECT_EQ(sent[0].args["params"]["bossTryouts"], 0);
}

// Every defeat reports the achievement and starts the theme boss's cool-down; only a boss-hunt
// week counts the boss, and the hunt's goal reached and unclaimed queues the menu badge.
TEST_F(BossDefeatTest, AWeeklyBossHuntCountsTheBossAndEveryDefeatStartsTheCoolDownAndTheAchievement) {
    // The slot holds one bit for each boss beaten this week, 4 being the CITY boss, or -2 once the
    // reward is claimed. From 2 the defeat makes 2 | 4 = 6, two bosses, which meets a goal of 2.
    // From 4 | 32 it changes nothing, yet the badge is still queued because the goal stands
    // reached and unclaimed.
    struct Row {
        const char* what;
        Gval::TaskType hunt;
        int slotBefore, goal;
        int slotAfter;
        bool badge;
    };
    const Row rows[] = {
        {"map-piece week", Gval::TaskType::COLLECTMAPPEACES, 0, 2, 0, false},
        {"boss week, first boss of two", Gval::TaskType::DEFEATBOSSES, 0, 2, 4, false},
        {"boss week, the goal reached", Gval::TaskType::DEFEATBOSSES, 2, 2, 6, true},
        {"boss week, this boss again", Gval::TaskType::DEFEATBOSSES, 4 | 32, 2, 4 | 32, true},
        {"boss week, claimed", Gval::TaskType::DEFEATBOSSES, -2, 0, -2, false},
    };
    setThemeProgress(Theme::FILMSET, 1);  // the theme is open: no first-defeat badge
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        makeBoss();
        weeklyHunt(r.hunt, r.goal);
        main->userData->setInt(IV::Defeated_WeeklyBosses, r.slotBefore);
        // Cleared for each row, so that a time left by the previous row cannot pass for this
        // one's.
        main->userData->setInt(IV::Boss_NextAvailableTime_WOODS, 0);
        NotificationEventDispatcher::NotificationEventsList.clear();
        const std::string achievement = loadDefeatAchievement();
        ASSERT_NE(achievement, "none");
        engine::Sdk::clearCalls();

        // The clock is read before the defeat, so the stored time can never lie below now + 43200.
        // The 2 seconds allowed on top cover the clock moving on while the defeat runs.
        const int now = NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch();
        boss->BossIsDefeatedUpdateDataAndCreateEndRagdollWithEffects();

        EXPECT_EQ(main->userData->getInt(IV::Defeated_WeeklyBosses), r.slotAfter);
        EXPECT_EQ(buttonMenuEvents(), r.badge ? 1 : 0);
        // the cool-down belongs to the run's theme
        const int until = main->userData->getInt(IV::Boss_NextAvailableTime_WOODS);
        EXPECT_GE(until, now + 43200);
        EXPECT_LE(until, now + 43200 + 2);
        const auto reports = engine::Sdk::calls().of("gameServices", "reportAchievementProgress");
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].args["id"], achievement);
        EXPECT_EQ(reports[0].args["percent"], 100.0);
        // The step lets the beaten boss be removed before the next row builds its own.
        h->step();
    }
}

// The chest's worth: the kind's second base stat in a first fight, the default in a repeat, and
// the default (said once) for a kind without a second stat.
TEST_F(BossDefeatTest, TheBossFallsAndSendsItsLootChestAheadWorthItsFightsReward) {
    // Read from the configuration, so the expected worth follows a changed default.
    const int fallback = ResLoad::instance->generalConfigsAsset->BossDefeatedDefaultReward;
    struct Row {
        const char* what;
        bool firstFight;
        std::vector<float> stats;
        int worth;
        int errors;
    };
    // The stat of 5000.9 pays 5000: the fraction is cut off, since rounding would give 5001.
    const Row rows[] = {
        {"first fight", true, {10, 5000.9f}, 5000, 0},
        {"repeat fight", false, {10, 5000}, fallback, 0},
        {"first fight, no second stat", true, {10}, fallback, 1},
    };
    setThemeProgress(Theme::FILMSET, 1);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        makeBoss(cityBoss(r.stats));
        run->FirstTimeBossLoot = r.firstFight;
        record->BossDefeatedFirstTime = false;
        // Starting from 100 shows that the reward is added and not written over: the first row
        // ends at 5100. With two calls made below, a second booking would show as 10100 and as
        // three bosses.
        record->boss_loot_currency_reward = 100;
        record->bosses_knockedout = 1;
        run->SecondaryCharacterConrollerScript->DisabledRagdollThrowTime = 0;
        // Taken before the defeat, because the chest has to appear where the character stood at
        // that moment.
        const Vector3 at = character->transform()->position();
        const auto chestsBefore = engine::findObjectsOfType<Collectable_BossLoot>(true);
        const auto ragdollsBefore = engine::findObjectsOfType<BossMenuRagdollEffects>(true);
        h->clearLogs();

        boss->BossIsDefeatedUpdateDataAndCreateEndRagdollWithEffects();
        boss->BossIsDefeatedUpdateDataAndCreateEndRagdollWithEffects();  // a second touch books nothing

        EXPECT_EQ(record->BossDefeatedFirstTime, r.firstFight);
        EXPECT_FLOAT_EQ(record->boss_loot_currency_reward, float(100 + r.worth));
        EXPECT_EQ(record->bosses_knockedout, 2);
        EXPECT_EQ(h->countLogs(engine::LogLevel::Error, "second stat"), r.errors);
        EXPECT_FLOAT_EQ(run->SecondaryCharacterConrollerScript->DisabledRagdollThrowTime, 2);

        const auto chests = added(chestsBefore);
        ASSERT_EQ(chests.size(), 1u);
        EXPECT_EQ(chests[0]->LootAmount, r.worth);
        EXPECT_EQ(chests[0]->transform()->position(), at);
        EXPECT_TRUE(chests[0]->MoveToPos);
        // The exact comparison holds only because no frame is stepped after the defeat. One step
        // would move the vehicle on, and its z with it.
        EXPECT_EQ(chests[0]->TargetPosition, Vector3(0, 2, Gval::transform_player->transform()->position().z + 200));

        // the character's ragdoll smashes everything on its way
        const auto ragdolls = added(ragdollsBefore);
        ASSERT_EQ(ragdolls.size(), 1u);
        ObjectGlobalInfo* info = ragdolls[0]->getComponent<ObjectGlobalInfo>();
        // The checker sits on the spine's object and not on the ragdoll's root, so it is reached
        // through the spine link, which has to be set.
        ASSERT_TRUE(info && info->spine);
        auto* flyer = info->spine->getComponent<FlyingRagdollChecker>();
        ASSERT_TRUE(flyer);
        EXPECT_TRUE(flyer->DestroyEverything);
        h->step();
        EXPECT_FALSE(bossObject);
    }
}

TEST_F(BossDefeatTest, TheSwingLetsGoAProjectileTheBossIgnoresForFiveSeconds) {
    makeBoss();
    // A koin serves as the projectile, so the shot can be found by its koin component. Any prefab
    // used here instead would need a type that added can look for.
    auto shotTemplate = ResLoad::loadPrefab("General/Koin");
    ASSERT_TRUE(shotTemplate);
    character->Projectile = shotTemplate;
    const auto before = engine::findObjectsOfType<Collebtable_Koin>(true);
    character->AnimatorEventCall();
    const auto shots = added(before);
    ASSERT_EQ(shots.size(), 1u);
    engine::Ref<engine::GameObject> shot = shots[0]->gameObject();
    EXPECT_EQ(shot->transform()->position(), character->transform()->position());
    // The controller keeps the instance id of the shot, which is how it can tell its own
    // projectile from other objects.
    EXPECT_EQ(controller->ProjectilePhaseTwoIdCreated, shot->transform()->instanceId());
    // Five seconds are 300 steps at 60 a second. The shot must still exist after 290 and be gone
    // after 310, which leaves 10 steps of tolerance on either side.
    h->step(290);
    EXPECT_TRUE(shot);
    h->step(20);
    EXPECT_FALSE(shot);

    // without a projectile the swing throws nothing
    character->Projectile.reset();
    const auto later = engine::findObjectsOfType<Collebtable_Koin>(true);
    character->AnimatorEventCall();
    EXPECT_TRUE(added(later).empty());
}

// The task hub's boss bits of the week and the boss cool-down.
class BossTaskEntriesTest : public runtest::RunFixture {
protected:
    void SetUp() override {
        // No run is started: these tests need only the booted game with its user data and task
        // handler.
        boot();
        ASSERT_TRUE(TaskHandler::instance);
    }
};

TEST_F(BossTaskEntriesTest, TheWeeksBossBitsCountAndAClaimedWeekKeepsItsMarker) {
    TaskHandler& t = *TaskHandler::instance;
    UserData& ud = *main->userData;
    struct Count {
        int slot, count;
    };
    // Only the bits 2, 4, 8, 16 and 32 count as bosses, so 2 | 32 gives 2 and 1 | 64 gives 0. The
    // claimed marker comes back as -2 itself, so a caller must expect a negative count.
    for (const Count c : {Count{0, 0}, Count{2 | 32, 2}, Count{2 | 4 | 8 | 16 | 32, 5}, Count{1 | 64, 0}, Count{-2, -2}}) {
        ud.setInt(IV::Defeated_WeeklyBosses, c.slot);
        EXPECT_EQ(t.GetBossDefeatedCount(), c.count) << c.slot;
    }
    struct Set {
        int before;
        GT boss;
        int after;
    };
    // A new boss is added to the bits already there, 2 | 32 = 34, and one beaten before leaves the
    // slot alone, 4 staying 4. A claimed week stays at -2.
    for (const Set s : {Set{0, GT::Boss_CITY, 4}, Set{2, GT::Boss_WASTELAND, 34}, Set{4, GT::Boss_CITY, 4},
                        Set{0, GT::Boss_FILMSET, 8}, Set{-2, GT::Boss_CITY, -2}}) {
        ud.setInt(IV::Defeated_WeeklyBosses, s.before);
        t.SetBossDefeated(s.boss);
        EXPECT_EQ(ud.getInt(IV::Defeated_WeeklyBosses), s.after) << s.before << " " << engine::enumName(s.boss);
    }
}

TEST_F(BossTaskEntriesTest, TheCoolDownGoesIntoTheThemesOwnSlot) {
    UserData& ud = *main->userData;
    // All three slots start at 7, a value no real cool-down would leave, so a write to the wrong
    // theme's slot is noticed.
    for (IV slot : {IV::Boss_NextAvailableTime_WOODS, IV::Boss_NextAvailableTime_CITY, IV::Boss_NextAvailableTime_PARK})
        ud.setInt(slot, 7);
    const int now = NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch();
    TaskHandler::instance->SetNewNextBossAvailableTime(Theme::CITY);
    // The length is taken from the configuration, so this test holds for whatever cool-down is set
    // there.
    const int after = ResLoad::instance->generalConfigsAsset->BossAvailableAfterTimeInSeconds;
    EXPECT_GE(ud.getInt(IV::Boss_NextAvailableTime_CITY), now + after);
    EXPECT_LE(ud.getInt(IV::Boss_NextAvailableTime_CITY), now + after + 2);
    EXPECT_EQ(ud.getInt(IV::Boss_NextAvailableTime_WOODS), 7);
    EXPECT_EQ(ud.getInt(IV::Boss_NextAvailableTime_PARK), 7);
}

} // namespace
