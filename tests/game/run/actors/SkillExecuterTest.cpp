// What a skill's use does when an executer runs it in a run: the run-record bonuses at once, the
// timed skills for their time (stretched by the boost-time bonus where it applies), and the
// starter's callback at their end.

#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <string_view>

#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "game/base/ResLoad.h"
#include "game/progression/ItemAsset.h"
#include "game/run/actors/SkillActivation.h"
#include "game/progression/SkillAsset.h"
#include "game/run/actors/SkillExecuter.h"
#include "tests/game/run/actors/VehicleFixture.h"

namespace {

using ST = Gval::SKILLTYPE;

class SkillExecuterTest : public runtest::VehicleFixture {
protected:
    void SetUp() override {
        drive(Gval::THEME::WOODS, 12345, true);
        if (HasFatalFailure()) return;
        executer = engine::GameObject::create("Executer")->addComponent<SkillExecuter>();
        record = main->GamePlayValues.get();
    }
    std::shared_ptr<SkillActivation> use(ST type, int duration, float damage = 0, float radius = 0, float val1 = 0) {
        auto item = std::make_shared<ItemAsset>();
        item->globalType = Gval::GLOBALTYPE::Item_Permanent_Shield_01;
        auto a = std::make_shared<SkillActivation>(std::make_shared<SkillAsset>(type, duration, damage, radius, val1), item);
        executer->ExecuteSkill(a, [this](engine::GameObject* t) {
            ++callbacks;
            calledWith = t;
        });
        return a;
    }
    int frames(double seconds) const { return int(seconds / h->engine().config().frameTime); }

    SkillExecuter* executer = nullptr;
    Main::GamePlayData* record = nullptr;
    int callbacks = 0;
    engine::GameObject* calledWith = nullptr;
};

TEST_F(SkillExecuterTest, BonusSkillsWriteTheRunRecordAtOnceAndCallNoOneBack) {
    main->userData->setInt(UserData::IntValues::PowerTotem_FILMSET_SkillUseCount, 2);
    struct Case {
        ST type;
        float damage, radius;
        std::function<float()> read;
        float expected;
    };
    const Case cases[] = {
        {ST::Item_Koin_Increase, 0.5f, 0, [&] { return record->Koin_increase; }, 0.5f},
        {ST::Item_Score_Increase, 20, 0, [&] { return record->Score_increase; }, 0.2f},
        {ST::Item_Boost_Time_Increase, 50, 0, [&] { return record->Boost_Time_increase; }, 50},
        {ST::Item_BlownUpEnemy, 0, 0, [&] { return float(record->BlowUpEnemies); }, 1},
        // below the use limit the picture bonus is set; at the limit it is not
        {ST::PictureTakenGivesExtraKoins, 30.7f, 3, [&] { return float(record->PictureTakenGivesExtraKoinsValue); }, 30},
        {ST::DestroyedObstacleGivesExtraScore, 2.9f, 0, [&] { return float(record->DestroyedObstacleGivesExtraScoreValue); }, 2},
        {ST::ThrownEnemyGivesExtraScore, 5, 0, [&] { return float(record->ThrownEnemyGivesExtraScoreValue); }, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::enumName(c.type));
        use(c.type, 0, c.damage, c.radius);
        EXPECT_FLOAT_EQ(c.read(), c.expected);
    }
    record->PictureTakenGivesExtraKoinsValue = 0;
    use(ST::PictureTakenGivesExtraKoins, 0, 30, 2);
    EXPECT_EQ(record->PictureTakenGivesExtraKoinsValue, 0);
    // types without an effect, and a value outside the table, only sound
    use(ST::EveryWeekGivesExtraKoins, 0, 5);
    use(ST(99), 0, 5);
    h->step(5);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(SkillExecuterTest, TheMagnetPullsForItsTimeStretchedByTheBoostTimeBonus) {
    record->Boost_Time_increase = 50;
    int pulls = 0;
    LevelController::HandleKoinPoolSender[-7] = [&](engine::GameObject* target, float maxDistance) {
        ++pulls;
        EXPECT_EQ(target, Gval::transform_player.get());
        EXPECT_FLOAT_EQ(maxDistance, 30);
    };
    auto a = use(ST::Collector, 2, 0, 30);
    EXPECT_FLOAT_EQ(a->skillAsset->duration, 2);
    EXPECT_FLOAT_EQ(a->currentDuration + float(h->engine().config().frameTime), 3);  // the first frame ran already
    const int threeSeconds = frames(3.0);
    h->step(threeSeconds - 3);
    EXPECT_EQ(callbacks, 0);
    h->step(5);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(calledWith, executer->gameObject());
    EXPECT_NEAR(pulls, threeSeconds, 2);
    LevelController::HandleKoinPoolSender.erase(-7);
}

TEST_F(SkillExecuterTest, FlagsOfTheRunHoldWhileTheirSkillRuns) {
    // the fists keep gap chunks away; split koins ignore the boost-time bonus
    record->Boost_Time_increase = 100;
    use(ST::Smacker, 1);
    EXPECT_EQ(run->BlockChunkTypeSpawn, Gval::CHUNKTYPE::GAP);
    use(ST::Boost_SplitKoins_Skill, 1);
    EXPECT_TRUE(run->SplitKoins);
    h->step(frames(1.2));
    EXPECT_FALSE(run->SplitKoins);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(run->BlockChunkTypeSpawn, Gval::CHUNKTYPE::GAP);  // stretched to 2 s
    h->step(frames(1.0));
    EXPECT_EQ(run->BlockChunkTypeSpawn, Gval::CHUNKTYPE::NONE);
    EXPECT_EQ(callbacks, 2);
}

TEST_F(SkillExecuterTest, HealthShieldAndSlowDown) {
    vehicle->health = 2;
    use(ST::Boost_Gain_HP_Skill, 0, 0, 0, 1);
    EXPECT_FLOAT_EQ(vehicle->health, 3);
    EXPECT_EQ(callbacks, 0);
    h->step();
    EXPECT_EQ(callbacks, 1);

    // a shield of three hits is listed until it has spent them
    auto shield = use(ST::Item_Shield, 0, 3);
    ASSERT_EQ(vehicle->activeItems.size(), 1u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(vehicle->isItemActive(ST::Item_Shield));
        h->step();
    }
    h->step();
    EXPECT_TRUE(vehicle->activeItems.empty());
    EXPECT_EQ(callbacks, 2);

    use(ST::Boost_Slow_Speed_Skill, 1, 0, 0, 0.5f);
    EXPECT_FLOAT_EQ(vehicle->speedBuffValue, -vehicle->currentCameraSpeed * 0.5f);
    h->step(frames(1.2));
    EXPECT_EQ(callbacks, 3);
}

// Every shipped boost, item, ability and totem carries a skill that loads, names an effect that
// exists, and runs by its type without an error line.
std::shared_ptr<SkillAsset> skillOf(const std::shared_ptr<ItemAsset>& item) {
    return item && !item->stats.empty() ? item->stats[0].skillAsset : nullptr;
}

void expectNoErrorsSince(const testsupport::Harness& h, size_t from) {
    for (size_t i = from; i < h.logs().size(); ++i)
        if (h.logs()[i].level == engine::LogLevel::Error) ADD_FAILURE() << h.logs()[i].text;
}

// The boosts, one after another through the vehicle, each to its end.
TEST_F(SkillExecuterTest, EveryShippedBoostRunsToItsEndWithoutAnError) {
    main->userData->setInt(UserData::IntValues::Tuto_JetPack, 1);  // no explanation pauses the run
    vehicle->health = 1000;  // seven boosts back to back: no knock-out on the way stops the tunnel's drive
    const size_t logsBefore = h->logs().size();
    const auto boosts = engine::Resources::loadAll<ItemAsset>("XFiles/Boosts");
    EXPECT_EQ(boosts.size(), 7u);
    for (const auto& boost : boosts) {
        SCOPED_TRACE(engine::enumName(boost->globalType));
        auto skill = skillOf(boost);
        ASSERT_TRUE(skill);
        EXPECT_NE(skill->skillType, ST::None);
        EXPECT_GT(skill->duration + skill->val1, 0) << "a boost that lasts no time and changes nothing";
        vehicle->activateBoost(boost->globalType);
        ASSERT_TRUE(vehicle->activeSkillActivation);
        EXPECT_EQ(vehicle->activeSkillActivation->skillAsset, skill);
        ASSERT_TRUE(h->stepUntil([&] { return !vehicle->activeSkillActivation; }, frames(90)));
        h->step(30);  // the jetpack's fall and the boost end's effects play out
    }
    expectNoErrorsSince(*h, logsBefore);
}

// The items, abilities and totems, each on its model mounted on the vehicle as the start of a run
// mounts it (a totem, which has no executer on its model, on a plain one).
TEST_F(SkillExecuterTest, EveryShippedItemAbilityAndTotemSkillRunsWithoutAnError) {
    const size_t logsBefore = h->logs().size();
    size_t ran = 0;
    for (const char* folder : {"XFiles/Items", "XFiles/Abilities", "XFiles/PowerTotems"}) {
        for (const auto& item : engine::Resources::loadAll<ItemAsset>(folder)) {
            const std::string kind = engine::enumName(item->globalType);
            SCOPED_TRACE(kind);
            auto skill = skillOf(item);
            ASSERT_TRUE(skill);
            if (skill->effectPrefabs != ResLoad::EffectPrefabs::None) {
                EXPECT_TRUE(ResLoad::loadEffectPrefab(skill->effectPrefabs)) << engine::enumName(skill->effectPrefabs);
            }
            engine::GameObject* model = nullptr;
            if (auto t = ResLoad::loadPrefab("Effects/" + kind))
                model = engine::instantiate(t, vehicle->transform()->position(), vehicle->transform()->rotation(),
                                            vehicle->transform());
            SkillExecuter* runner = model ? model->getComponent<SkillExecuter>() : nullptr;
            if (std::string_view(folder) != "XFiles/PowerTotems") {
                EXPECT_TRUE(runner) << "the model carries no executer, so the vehicle skips its skill";
            }
            if (!runner) runner = executer;
            auto activation = std::make_shared<SkillActivation>(skill, item);
            activation->instance = model;
            runner->ExecuteSkill(activation, [this](engine::GameObject* t) { vehicle->item_skillCallBackDel(t); });
            h->step(3);
            ++ran;
        }
    }
    EXPECT_EQ(ran + 7, engine::Resources::loadAll<SkillAsset>("XFiles/Skills").size())
        << "a skill asset that no boost, item, ability or totem carries";
    expectNoErrorsSince(*h, logsBefore);
}

}  // namespace
