// The shipped records: every vehicle, rider, hunter and boss kind has its record, its ragdoll and,
// for riders, its template with the animator the vehicle drives; every item, totem and boost has
// its skill.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "game/base/GlobalTypeInfoAsset.h"
#include "game/frame/Loading.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/base/UpgradeAsset.h"
#include "game/progression/ItemAsset.h"
#include "game/run/actors/CharacterBase.h"
#include "game/progression/CharacterData.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/actors/RagdollController.h"
#include "game/progression/SkillAsset.h"
#include "tests/support/Harness.h"

using Kind = Gval::GLOBALTYPE;
using Flag = Gval::GLOBALTYPE_FLAG;
using ParamType = engine::AnimatorControllerParameterType;

namespace {

// These kinds name rarity groups rather than single vehicles, so the main loop skips them and
// expects no record or ragdoll for them.
bool rarityGroup(Kind k) {
    return k == Kind::Vehicle_COMMON || k == Kind::Vehicle_RARE || k == Kind::Vehicle_EPIC || k == Kind::Vehicle_LEGENDARY;
}

// The ragdoll of a kind loads, names its kind and has bodies to throw.
void expectRagdoll(Kind k) {
    auto t = CharacterBase::loadRagdollTemplate(k);
    // A failed ASSERT leaves only this helper. The calling test goes on to its next check.
    ASSERT_TRUE(t) << "no ragdoll";
    auto* info = t->getComponent<ObjectGlobalInfo>();
    auto* rc = t->getComponent<RagdollController>();
    ASSERT_TRUE(info && rc);
    // Catches a ragdoll that loads for one kind but was set up for another.
    EXPECT_EQ(info->globalType, k);
    EXPECT_FALSE(rc->rigidBodies.empty());
}

// Boots the game once and checks all records in that one run, as they are read from the live
// ResLoad and Main instances.
TEST(RecordsContentTest, EveryKindHasItsRecordRagdollAndRiderTemplate) {
    // the whole start-up, to the menu, builds the records
    testsupport::Harness::Options o;
    o.boot = true;
    o.switches = {{"GDPRQueryDisabled", "true"}, {"DisableTutorial_GamePlay", "true"}};
    testsupport::Harness h(o);
    // Loading::instance becoming null marks the end of the start-up. Nothing below may read the
    // records before that.
    ASSERT_TRUE(h.stepUntilRealTime([] { return !Loading::instance; }));
    ASSERT_TRUE(Main::instance && ResLoad::instance);
    const GlobalTypeInfoAsset* types = ResLoad::instance->globalTypeInfoAsset.get();
    ASSERT_TRUE(types);

    // A kind with none of the three flags passes through the loop unchecked. The totals compared
    // after the loop are what would reveal a kind that lost its flag.
    int vehicles = 0, riders = 0, hunters = 0;
    for (int v = 1; v < int(Kind::COUNT); ++v) {
        const Kind k = Kind(v);
        // Values without a name are gaps in the enum and are skipped with the groups. The loop
        // starts at 1, so value 0 is not looked at either.
        if (engine::enumName(k).empty() || rarityGroup(k)) continue;
        SCOPED_TRACE(engine::enumName(k));
        // The flags are tried in order, so a kind is counted once, under the first that matches:
        // vehicle, then rider, then hunter.
        if (types->checkFlag(k, Flag::Vehicle)) {
            ++vehicles;
            auto d = ResLoad::getVehicleData(k);
            // An ASSERT because the next line dereferences the record. A missing one ends the
            // whole test, and the trace names the kind.
            ASSERT_TRUE(d && d->characterInfoAsset);
            const CharacterInfoAsset& a = *d->characterInfoAsset;
            EXPECT_GT(a.characterLevelValues.Health, 0);
            ASSERT_TRUE(a.UpgradeValues);
            EXPECT_EQ(a.UpgradeValues->Stats.size(), 5u) << "five levels";
            EXPECT_GT(a.characterLevelValues.speed, 0);
            expectRagdoll(k);
        } else if (types->checkFlag(k, Flag::Player)) {
            ++riders;
            auto d = ResLoad::getCharacterData(k);
            ASSERT_TRUE(d && d->characterInfoAsset);
            // Riders must be playable and hunters must not, which keeps the two sorts of character
            // record apart.
            EXPECT_TRUE(d->characterInfoAsset->Playable_Character);
            EXPECT_GT(d->getBaseStatFlatValue(Gval::STATTYPE::Health), 0);
            expectRagdoll(k);

            // the template: its animator has every parameter the vehicle sets on a rider
            auto t = ResLoad::loadPrefab("Characters/" + engine::enumName(k));
            // The template is found by the kind's enum name, so renaming a kind means renaming its
            // prefab too.
            ASSERT_TRUE(t);
            engine::GameObject* rider = engine::instantiate(t.get());
            auto* anim = rider->getComponentInChildren<engine::Animator>();
            ASSERT_TRUE(anim && anim->controller());
            std::map<std::string, ParamType> params;
            // Indexes the parameters by name, so that both the presence and the type of each
            // wanted one can be checked.
            for (const auto& p : anim->controller()->parameters) params[p.name] = p.type;
            const std::pair<const char*, ParamType> wanted[] = {
                {"lean", ParamType::Float},        {"jumprampblend", ParamType::Float}, {"recovery", ParamType::Trigger},
                {"takedmg", ParamType::Trigger},   {"drive", ParamType::Trigger},       {"headdown", ParamType::Trigger},
                {"jump", ParamType::Trigger},      {"air", ParamType::Trigger},         {"jumpramp", ParamType::Trigger},
                {"jumplookcamera", ParamType::Trigger}, {"startrun", ParamType::Trigger}, {"throw", ParamType::Trigger}};
            for (const auto& [name, type] : wanted) {
                // Must come before the lookup below, because operator[] on a map would insert a
                // missing name with a default type.
                ASSERT_TRUE(params.count(name)) << name;
                EXPECT_EQ(params[name], type) << name;
            }
            // its bones match its ragdoll's, so the crash copies the pose
            auto* info = rider->getComponent<ObjectGlobalInfo>();
            auto ragdoll = CharacterBase::loadRagdollTemplate(k);
            ASSERT_TRUE(info && ragdoll);
            // Compares only the lengths of the two lists, not which bones they hold or in what
            // order.
            EXPECT_EQ(info->generalObjects.size(), ragdoll->getComponent<ObjectGlobalInfo>()->generalObjects.size());
            // Destroyed at once rather than at the end of a frame, since the loop never steps and
            // the riders would otherwise pile up in the scene.
            engine::destroyImmediate(rider);
        } else if (types->checkFlag(k, Flag::Enemy)) {
            ++hunters;
            auto d = ResLoad::getEnemyData(k);
            ASSERT_TRUE(d && d->characterInfoAsset);
            EXPECT_FALSE(d->characterInfoAsset->Playable_Character);
            expectRagdoll(k);
        }
    }
    // Exact totals, so adding or removing a vehicle, rider or hunter means changing the number
    // here as well.
    EXPECT_EQ(vehicles, 43);
    EXPECT_EQ(riders, 9);
    EXPECT_EQ(hunters, 9);

    // the bosses the themes call: health first, the first-defeat loot second
    for (Gval::THEME theme : {Gval::THEME::WOODS, Gval::THEME::CITY, Gval::THEME::PARK, Gval::THEME::WASTELAND,
                              Gval::THEME::FILMSET}) {
        SCOPED_TRACE(engine::enumName(theme));
        auto boss = Main::instance->GetBossAsset(theme);
        ASSERT_TRUE(boss && boss->myBaseStats);
        // Guards the two fixed positions read below. The order of the stats matters here, not just
        // their presence.
        ASSERT_GE(boss->myBaseStats->stats.size(), 2u);
        EXPECT_EQ(boss->myBaseStats->stats[0].statType, Gval::STATTYPE::Health);
        EXPECT_GT(boss->myBaseStats->stats[1].getFlatValue(0), 0);
        expectRagdoll(boss->myType);
    }

    // what runs when an item, ability, totem or boost is used
    ResLoad& r = *ResLoad::instance;
    int skilled = 0;
    // The lists are taken by pointer, so the loop walks the loaded ones without copying them.
    for (const auto* list : {&r.itemAssets, &r.abilityAssets, &r.TotemAssets, &r.skillAssets})
        for (const auto& item : *list) {
            SCOPED_TRACE(engine::enumName(item->globalType));
            // Stops the test before stats[0] is read from an empty list, while a missing skill is
            // only noted, so one run can report several.
            ASSERT_FALSE(item->stats.empty());
            EXPECT_TRUE(item->stats[0].skillAsset) << "no skill";
            ++skilled;
        }
    // Empty lists would pass the loop without a single check, so a least number is required.
    EXPECT_GE(skilled, 27);
    EXPECT_EQ(r.boostGlobalTypes.size(), 7u);
    // The ASSERT in this loop also covers the two lines after it, which dereference the magnet's
    // and the underground boost's skills without checking again.
    for (Kind boost : {Kind::Boost_Fists, Kind::Boost_Magnet, Kind::Boost_Jetpack, Kind::Boost_Underground}) {
        auto item = r.getSkill(boost);
        ASSERT_TRUE(item && !item->stats.empty() && item->stats[0].skillAsset) << engine::enumName(boost);
    }
    EXPECT_EQ(r.getSkill(Kind::Boost_Magnet)->stats[0].skillAsset->skillType, Gval::SKILLTYPE::Collector);
    EXPECT_EQ(r.getSkill(Kind::Boost_Underground)->stats[0].skillAsset->skillType, Gval::SKILLTYPE::Boost_Underground_Skill);

    // Kept last, so that it covers the start-up and every lookup made above: a record that loads
    // but logs a warning still fails.
    EXPECT_EQ(h.countLogs(engine::LogLevel::Warning), 0);
    EXPECT_EQ(h.countLogs(engine::LogLevel::Error), 0);
}

// Runs the generator as a separate process through the shell, without the engine. It needs python3
// on the path: any status other than 0 fails the test, including the one from a command that could
// not start.
TEST(RecordsContentTest, TheGeneratorReproducesTheCommittedRecords) {
    const std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/gen_characters.py --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/gen_characters.py and commit its output";
}

}  // namespace
