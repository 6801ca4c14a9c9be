// The shipped bosses: every theme's template holds the fight's pieces, its shots carry the kinds
// the boss knows, the wasteland's patterns can be driven, and each boss spawns in a run without an
// error.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/progression/ItemAsset.h"
#include "game/run/actors/CharacterBase.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/run/actors/JumpAnimationCurve.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/enemies/BossBehaviour_BossWoods.h"
#include "game/run/enemies/BossBehaviour_Boss_CITY.h"
#include "game/run/enemies/BossBehaviour_Boss_FILMSET.h"
#include "game/run/enemies/BossBehaviour_Boss_PARK.h"
#include "game/run/enemies/BossBehaviour_Boss_WASTELAND.h"
#include "game/run/enemies/BossController.h"
#include "game/run/enemies/BossDialogHandler.h"
#include "game/run/enemies/BossFiringPattern.h"
#include "game/run/enemies/Boss_HP_Bar.h"
#include "game/run/enemies/Boss_Lumberjack.h"
#include "game/run/enemies/LaneBlockPatternAsset.h"
#include "game/run/world/obstacles/Blocker.h"
#include "game/run/world/obstacles/EntireLaneBlocker.h"
#include "game/run/world/props/RotateObject.h"
#include "tests/game/run/world/RunFixture.h"

namespace {

using Kind = Gval::GLOBALTYPE;

// What each theme's boss is made of.
struct BossCase {
    // Picks the template, the boss asset and the run to start; the first two get their names from
    // it through bossName.
    Gval::THEME theme;
    // Class name handed to getComponentByTypeName, so it has to follow any renaming of the
    // behaviour class; the compiler does not check it.
    const char* variant;
    // Kind expected on the character's ObjectGlobalInfo. It also names the ragdoll that has to
    // exist for the character.
    Kind character;
    Kind shot;
    // None matches an empty template pointer, because kindOf gives None for null.
    Kind laneBlocker;  // None: the boss fires no lane blockers
    // Kind of the projectile held by the character's Boss_Lumberjack component, apart from the two
    // shots that the behaviour itself holds.
    Kind swung;
    // True asks for a filled wheel list, which piecesOf hands out for the FILMSET and WASTELAND
    // behaviours; false checks nothing about wheels.
    bool wheels;
};

// The template test and the spawn test both walk this table, so a new theme needs a row here and a
// branch in piecesOf; without the branch its weapon check fails.
const BossCase kBosses[] = {
    {Gval::THEME::WOODS, "BossBehaviour_BossWoods", Kind::Boss_Lumberjack, Kind::Object_Projectile_CircleSawBlade,
     Kind::Object_Projectile_BossWoods_LaneBlocker, Kind::Object_Projectile_LumberJack, false},
    {Gval::THEME::CITY, "BossBehaviour_Boss_CITY", Kind::Boss_PavementJack, Kind::Object_Projectile_PavementJack,
     Kind::Object_Projectile_BossCITY_LaneBlocker, Kind::Object_Paver_Block, false},
    {Gval::THEME::PARK, "BossBehaviour_Boss_PARK", Kind::Boss_Director, Kind::Object_Projectile_Missile, Kind::None,
     Kind::Object_Projectile_Director, false},
    {Gval::THEME::WASTELAND, "BossBehaviour_Boss_WASTELAND", Kind::Boss_Oil_Director, Kind::Object_Oil_Grill,
     Kind::Object_ExplodingLaneBlocker, Kind::Object_Ducking_Barrier_Wasteland_Boss, true},
    {Gval::THEME::FILMSET, "BossBehaviour_Boss_FILMSET", Kind::Boss_Madam, Kind::Object_Projectile_Madam,
     Kind::Object_Projectile_LaneBlockerMadam, Kind::Object_Projectile_FlamingBarrel_Madam, true},
};

// WASTELAND gives Boss_WASTELAND. The same name serves for the template, the boss asset, the
// record's own kind and, with (Clone) added, the spawned object.
std::string bossName(Gval::THEME t) { return "Boss_" + engine::enumName(t); }

// The theme's weapon and sweat objects, by the variant's own field names.
struct VariantPieces {
    // These pointers own nothing: they look into the behaviour and hold only as long as its
    // template does. A null weapon or sweat means that no branch matched or that the field is
    // unset.
    engine::GameObject* weapon = nullptr;
    engine::GameObject* sweat = nullptr;
    const std::vector<engine::Ref<RotateObject>>* wheels = nullptr;
};

// The variants keep these objects in fields of their own, under differing names, so each type is
// tried in turn. A branch that returns two values leaves wheels null, and an unknown behaviour
// gives three nulls for the caller's assertions to catch.
VariantPieces piecesOf(BossBaseBehaviour* b) {
    if (auto* v = dynamic_cast<BossBehaviour_BossWoods*>(b)) return {v->chainsaw.get(), v->SweatingEffect.get()};
    if (auto* v = dynamic_cast<BossBehaviour_Boss_CITY*>(b))
        return {v->Object_Paver_Propane_Tank.get(), v->SweatingEffect.get()};
    if (auto* v = dynamic_cast<BossBehaviour_Boss_PARK*>(b)) return {v->Object_Saw_Hat.get(), v->SweatingEffect.get()};
    if (auto* v = dynamic_cast<BossBehaviour_Boss_FILMSET*>(b))
        return {v->Umbrella.get(), v->SweatingEffect.get(), &v->WheelsRotateScripts};
    if (auto* v = dynamic_cast<BossBehaviour_Boss_WASTELAND*>(b))
        return {v->Object_Paver_Propane_Tank.get(), v->SweatingEffect.get(), &v->WheelsRotateScripts};
    return {};
}

// A missing template and a template without ObjectGlobalInfo both come out as None, so a
// comparison with any other kind also proves that the object and its info exist.
Kind kindOf(const std::shared_ptr<engine::GameObject>& t) {
    const ObjectGlobalInfo* info = t ? t->getComponent<ObjectGlobalInfo>() : nullptr;
    return info ? info->globalType : Kind::None;
}

class BossContentTest : public runtest::RunFixture {
protected:
    // Boots without starting a run, since most tests here read only loaded assets; the spawn test
    // calls startRun for each theme itself.
    void SetUp() override { boot(); }
    // Counts the error lines in the harness's log, so a test clears the log before the stretch it
    // wants to judge.
    int errors() const { return h->countLogs(engine::LogLevel::Error); }
};

TEST_F(BossContentTest, TheGeneratorReproducesTheCommittedBosses) {
    // Needs python3 on the path and the source tree in place; any exit status other than 0 fails
    // the test.
    const std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/gen_bosses.py --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/gen_bosses.py and commit its output";
}

// Reads the loaded templates without instantiating them, so the values are the authored ones. A
// failed ASSERT leaves the whole function and the themes after it go unchecked, while a failed
// EXPECT lets the walk go on.
TEST_F(BossContentTest, EveryBossTemplateHoldsTheFight) {
    for (const BossCase& c : kBosses) {
        const std::string name = bossName(c.theme);
        SCOPED_TRACE(name);
        // Starts the count afresh, so that an error is charged to the theme whose trace is open.
        h->clearLogs();
        auto t = engine::Resources::load<engine::GameObject>("Prefabs/Characters/" + name);
        ASSERT_TRUE(t);
        EXPECT_EQ(errors(), 0);
        EXPECT_EQ(t->layer(), engine::LayerMask::nameToLayer("Boss"));

        // the controller, its theme's behaviour and the lines
        auto* ctl = t->getComponent<BossController>();
        ASSERT_TRUE(ctl);
        // Null when the named component is absent and also when it does not derive from
        // BossBaseBehaviour; the assertion below covers both.
        auto* variant = dynamic_cast<BossBaseBehaviour*>(t->getComponentByTypeName(c.variant));
        ASSERT_TRUE(variant) << c.variant;
        // The controller has to point at this very component, not merely at one of the same type.
        EXPECT_EQ(ctl->BossBaseBehaviourScript.get(), variant);
        auto* dialog = t->getComponent<BossDialogHandler>();
        ASSERT_TRUE(dialog);
        EXPECT_FALSE(dialog->DialogIds.empty());
        EXPECT_TRUE(t->getComponent<engine::AudioSource>());

        // the kind's record: health first, the first-defeat loot second
        ASSERT_TRUE(ctl->MyCharacterInfoAsset);
        EXPECT_EQ(engine::enumName(ctl->MyCharacterInfoAsset->myType), name);
        ASSERT_TRUE(ctl->MyCharacterInfoAsset->myBaseStats);
        // The size is asserted first because the next two lines index entries 0 and 1 directly.
        ASSERT_GE(ctl->MyCharacterInfoAsset->myBaseStats->stats.size(), 2u);
        EXPECT_GE(ctl->MyCharacterInfoAsset->myBaseStats->stats[0].flatValue, 1);
        EXPECT_GT(ctl->MyCharacterInfoAsset->myBaseStats->stats[1].flatValue, 0);

        // a kinematic body and the trigger box, off until the model group has driven in; the box
        // takes a thrown hunter (it gains about 85 on the boss) and not the vehicle (10 ahead)
        auto* body = t->getComponent<engine::Rigidbody>();
        ASSERT_TRUE(body);
        EXPECT_TRUE(body->isKinematic());
        EXPECT_FALSE(body->useGravity());
        auto* box = t->getComponent<engine::BoxCollider>();
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->isTrigger());
        EXPECT_FALSE(box->enabled());
        // The box's near and far ends along z. A centre at 90 with a depth of 80 gives 50 and 130:
        // beyond the vehicle, within a thrown hunter's reach, and past a model group standing at
        // 120.
        const float back = box->center().z - box->size().z / 2, front = box->center().z + box->size().z / 2;
        EXPECT_GT(back, 30);
        EXPECT_LE(back, 85);
        ASSERT_TRUE(ctl->BossObjectPhaseOnePosition);
        const float ahead = ctl->BossObjectPhaseOnePosition->localPosition().z;
        EXPECT_GE(ahead, 110);
        EXPECT_LE(ahead, 125);
        EXPECT_LT(ahead, front);

        // the model group with its own body, the vehicle and the damage effect with its flames
        ASSERT_TRUE(ctl->BossObjectRigidbody);
        EXPECT_TRUE(ctl->BossObjectRigidbody->getComponent<engine::BoxCollider>());
        ASSERT_TRUE(variant->BossVehicle);
        ASSERT_TRUE(ctl->DamageEffect);
        EXPECT_FALSE(ctl->DamageEffect->activeSelf());
        EXPECT_GE(ctl->DamageEffect->transform()->childCount(), 1);
        ASSERT_TRUE(variant->Boss_HP_Bar);
        EXPECT_GE(variant->Boss_HP_Bar->transform()->childCount(), 2);
        EXPECT_FALSE(variant->EnemyFiringPoints.empty());

        // the curves
        EXPECT_GE(variant->WeaponDestroyCurvature.keys().size(), 2u);
        // A curve needs two keys to change over time; a single key would hold one value
        // throughout.
        EXPECT_GE(variant->ChangeLaneCurvature.keys().size(), 2u);
        EXPECT_GE(variant->BossCharacterJumpsOutCurvature.keys().size(), 2u);
        // Two keys at the same time would satisfy the count above and still leave a jump of no
        // duration.
        EXPECT_GT(variant->BossCharacterJumpsOutCurvature.length(), 0);

        // the character: no part of the vehicle (the wreck leaves it standing)
        ASSERT_TRUE(variant->BossCharacter);
        engine::GameObject* character = variant->BossCharacter->gameObject();
        EXPECT_FALSE(character->transform()->isChildOf(variant->BossVehicle.get()));
        auto* jack = character->getComponent<Boss_Lumberjack>();
        ASSERT_TRUE(jack);
        EXPECT_EQ(kindOf(jack->Projectile), c.swung);
        auto* info = character->getComponent<ObjectGlobalInfo>();
        ASSERT_TRUE(info);
        EXPECT_EQ(info->globalType, c.character);
        EXPECT_TRUE(character->getComponent<JumpAnimationCurve>());
        EXPECT_TRUE(character->getComponent<engine::AudioSource>());

        // its moves, and the throw that lets go of the swung projectile
        auto* anim = character->getComponent<engine::Animator>();
        ASSERT_TRUE(anim);
        ASSERT_TRUE(anim->controller());
        std::set<std::string> triggers;
        // Gathers the parameter names whatever their type, so the loop below proves that a name
        // exists and not that it is a trigger.
        for (const auto& p : anim->controller()->parameters) triggers.insert(p.name);
        for (const char* trigger : {"hit", "throw", "jump", "run", "takehit", "jumpim", "headt"})
            EXPECT_TRUE(triggers.count(trigger)) << trigger;
        // Sums over every state of every layer, each matching event adding 1. Zero would mean that
        // no animation makes the call, two that it is authored twice.
        int throwEvents = 0;
        for (const auto& layer : anim->controller()->layers)
            for (const auto& state : layer.states)
                for (const auto& ev : state.events) throwEvents += ev.function == "AnimatorEventCall";
        EXPECT_EQ(throwEvents, 1);

        // the weapon and the sweat, hidden until the fight shows them
        VariantPieces pieces = piecesOf(variant);
        // Asserted before use, because piecesOf returns null for a behaviour it does not know.
        ASSERT_TRUE(pieces.weapon);
        EXPECT_FALSE(pieces.weapon->activeSelf());
        ASSERT_TRUE(pieces.sweat);
        EXPECT_FALSE(pieces.sweat->activeSelf());
        if (c.wheels) {
            ASSERT_TRUE(pieces.wheels);
            EXPECT_FALSE(pieces.wheels->empty());
            for (const auto& w : *pieces.wheels) EXPECT_TRUE(w);
        }

        // the shots, each a still obstacle of the kind the boss lets pass
        EXPECT_EQ(kindOf(variant->ProjectileObject), c.shot);
        EXPECT_EQ(kindOf(variant->ProjectileObjectLaneBlocker), c.laneBlocker);
        // The lane blocker may be null, as in the PARK row, and is then skipped; a shot missing
        // against its row has already failed one of the kind checks above.
        for (const auto& shot : {variant->ProjectileObject, variant->ProjectileObjectLaneBlocker, jack->Projectile}) {
            if (!shot) continue;
            SCOPED_TRACE(shot->name());
            // layer() is an index and layer_Blocker a mask, so the index becomes a bit first:
            // layer 3 turns into 8, and the result is non-zero only if the mask holds that bit.
            EXPECT_TRUE((1 << shot->layer()) & Gval::layer_Blocker);
            EXPECT_TRUE(shot->getComponent<Blocker>());
            EXPECT_FALSE(shot->getComponent<engine::Rigidbody>());
        }

        // the character's ragdoll at the defeat, the wreck's at the end of the first phase
        for (Kind k : {c.character, ctl->MyCharacterInfoAsset->myType}) {
            auto ragdoll = engine::Resources::load<engine::GameObject>("Prefabs/Ragdolls/" + CharacterBase::ragdollName(k));
            ASSERT_TRUE(ragdoll) << CharacterBase::ragdollName(k);
            auto* rInfo = ragdoll->getComponent<ObjectGlobalInfo>();
            ASSERT_TRUE(rInfo);
            EXPECT_TRUE(rInfo->spine);
        }
        // Checked a second time to catch errors logged since the template was loaded, such as
        // those from loading the ragdolls.
        EXPECT_EQ(errors(), 0);
    }
}

TEST_F(BossContentTest, TheWastelandBossLetsItsWallsAndPatternBlockersStand) {
    auto t = engine::Resources::load<engine::GameObject>("Prefabs/Characters/Boss_WASTELAND");
    ASSERT_TRUE(t);
    auto* boss = t->getComponent<BossBehaviour_Boss_WASTELAND>();
    ASSERT_TRUE(boss);
    // the wall: a fire across a lane that hurts a vehicle staying in it
    ASSERT_TRUE(boss->EntireLaneBlocker);
    EXPECT_EQ(kindOf(boss->EntireLaneBlocker), Kind::Object_LaneFire);
    EXPECT_TRUE(boss->EntireLaneBlocker->getComponent<EntireLaneBlocker>());
    const auto& kept = boss->projectileTypesNotToDestroyOverride;
    // Looks a kind up in the boss's own list of projectile types that it must not destroy.
    auto protectedKind = [&](Kind k) { return std::find(kept.begin(), kept.end(), k) != kept.end(); };
    EXPECT_TRUE(protectedKind(Kind::Object_LaneFire));
    // a pattern blocker appears inside the boss's box: one it smashed would never stand
    for (const auto& p : engine::Resources::loadAll<LaneBlockPatternAsset>("XFiles/LaneBlockPatterns"))
        for (const auto& row : p->LaneBlockPattern)
            for (const auto& b : row.BlockersToInstantiate)
                EXPECT_TRUE(protectedKind(kindOf(b.BlockerObject))) << p->resourcePath() << ": " << engine::enumName(kindOf(b.BlockerObject));
}

TEST_F(BossContentTest, EveryLaneBlockPatternRowCanBeDriven) {
    h->clearLogs();
    auto patterns = engine::Resources::loadAll<LaneBlockPatternAsset>("XFiles/LaneBlockPatterns");
    EXPECT_EQ(errors(), 0);
    ASSERT_GE(patterns.size(), 2u);
    // In the order of LanesBlocked: entry 0 is the lane at -10, entry 1 the centre and entry 2 the
    // lane at 10.
    const float lanes[] = {-10, 0, 10};
    for (const auto& p : patterns) {
        ASSERT_FALSE(p->LaneBlockPattern.empty()) << p->resourcePath();
        for (size_t r = 0; r < p->LaneBlockPattern.size(); ++r) {
            const auto& row = p->LaneBlockPattern[r];
            SCOPED_TRACE(p->resourcePath() + " row " + std::to_string(r));
            ASSERT_EQ(row.LanesBlocked.size(), 3u);
            // At least one entry has to be false, which leaves the vehicle a lane to drive in.
            EXPECT_TRUE(std::find(row.LanesBlocked.begin(), row.LanesBlocked.end(), false) != row.LanesBlocked.end())
                << "every lane walled";
            EXPECT_GT(row.DistanceActive, 0);
            // a blocker in a walled lane is where a due hanging hunter appears: every row has one
            int hunterPlaces = 0;
            for (const auto& b : row.BlockersToInstantiate) {
                EXPECT_TRUE(b.BlockerObject);
                EXPECT_FALSE(b.BlockerInstantiated);
                // Finds the lane within 0.01 of the blocker's x; the position found doubles as the
                // index into LanesBlocked, so an x of 10 gives 2.
                const float* lane = std::find_if(std::begin(lanes), std::end(lanes),
                                                 [&](float x) { return std::fabs(x - b.XAxel) < 0.01f; });
                // Has to come before the subtraction below: a blocker off the lanes would give
                // index 3, past the end of the three entries.
                ASSERT_NE(lane, std::end(lanes)) << "a blocker off the lanes at x " << b.XAxel;
                if (row.LanesBlocked[size_t(lane - lanes)]) ++hunterPlaces;
                EXPECT_GE(b.BlockerInstantiationDistance, 0);
                // Strictly less: in a row active for 50, a blocker at 49 passes and one at 50
                // fails.
                EXPECT_LT(b.BlockerInstantiationDistance, row.DistanceActive);
            }
            EXPECT_GE(hunterPlaces, 1) << "no place for a hanging hunter";
        }
    }
}

TEST_F(BossContentTest, TheFiringPatternsShootOnTheLanes) {
    auto patterns = engine::Resources::loadAll<engine::GameObject>("Prefabs/General/BossFiringPatterns");
    ASSERT_FALSE(patterns.empty());
    for (const auto& t : patterns) {
        auto* p = t->getComponent<BossFiringPattern>();
        ASSERT_TRUE(p) << t->name();
        EXPECT_FALSE(p->ProjectileFiringPositions.empty()) << t->name();
        // Compared exactly, without the tolerance used for the pattern blockers, so a position has
        // to be authored as precisely -10, 0 or 10.
        for (const engine::Vector3& row : p->ProjectileFiringPositions)
            EXPECT_TRUE(row.x == -10 || row.x == 0 || row.x == 10) << t->name() << ": x " << row.x;
    }
}

TEST_F(BossContentTest, TheBossLayerMeetsWhatTheFightNeeds) {
    const engine::PhysicsSettings s = engine::PhysicsSettings::load();
    const int boss = engine::LayerMask::nameToLayer("Boss");
    // Asserted before the loop, which passes this index to collides for every pair.
    ASSERT_GE(boss, 0);
    for (const char* other : {"Player", "Ragdoll", "Enemy", "Jumppoint", "Blocker"})
        EXPECT_TRUE(s.collides(boss, engine::LayerMask::nameToLayer(other))) << other;
    // the marker the fight hangs on the first hanging hunter
    EXPECT_TRUE(engine::Resources::load<engine::GameObject>("Prefabs/General/Gameplay_HighlightObject"));
}

TEST_F(BossContentTest, EachThemesBossSpawnsAndFightsFiveSecondsWithoutAnError) {
    for (const BossCase& c : kBosses) {
        SCOPED_TRACE(bossName(c.theme));
        startRun(c.theme);
        // An ASSERT that fails inside startRun returns only from that helper, so the test has to
        // stop itself here.
        if (HasFatalFailure()) return;
        h->step(10);
        // Lines logged while the run was starting are dropped; only the spawn and the fight are
        // judged.
        h->clearLogs();
        // Set before SpawnBoss, so that the run brings this theme's boss.
        run->BossAsset = engine::Resources::load<CharacterInfoAsset>("XFiles/Bosses/" + bossName(c.theme));
        ASSERT_TRUE(run->BossAsset);
        run->SpawnBoss();
        // Held as a Ref because the boss may be destroyed during the 300 steps; the Ref then reads
        // as empty, where a raw pointer would dangle.
        engine::Ref<engine::GameObject> boss = engine::GameObject::find(bossName(c.theme) + "(Clone)");
        ASSERT_TRUE(boss);
        EXPECT_TRUE(boss->getComponent<BossController>());
        h->step(300);
        // Goes through the lines one by one instead of counting them, so that a failure prints the
        // text of the error.
        for (const auto& line : h->logs())
            EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
        // Removed at once and not at the end of a step, so this boss is gone before the next
        // theme's run starts.
        if (boss) engine::destroyImmediate(boss.get());
    }
}

}  // namespace
