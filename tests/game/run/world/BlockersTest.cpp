// Obstacles: the smash and what it leaves (effect, sound, debris, counts, task progress), obstacles
// standing on others, the silent removals and clearing boxes, the rising and exploding blockers,
// the lane damage zone, the gate obstacle, and chunk slots handing their values to what they place.
// The last two tests are headless runs: a smash by the vehicle and a gate driven through.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EnumNames.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/LayerMask.h"
#include "game/base/AudioResLoad.h"
#include "game/progression/TaskBase.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/TaskHandler.h"
#include "game/run/world/obstacles/Blocker.h"
#include "game/run/world/obstacles/Blocker_Child.h"
#include "game/run/world/obstacles/Blocker_RiseFromBelow.h"
#include "game/run/world/obstacles/DestroyBlockerInsideCollider.h"
#include "game/run/world/props/DestroyObjectsInsideBox.h"
#include "game/run/world/props/DestroyObjectsInsideSphere.h"
#include "game/run/world/obstacles/EntireLaneBlocker.h"
#include "game/run/world/props/MoveRigidBody.h"
#include "game/run/world/obstacles/Object_ExplodingLaneBlocker.h"
#include "game/run/world/obstacles/OpenGateAnimatorController.h"
#include "game/run/world/props/RandomObjects.h"
#include "tests/game/run/actors/VehicleFixture.h"

namespace runtest {
namespace {

using engine::Vector3;
using Clip = AudioResLoad::SOUNDEFFCLIPS;
using Effect = ResLoad::EffectPrefabs;

// The checks here work by difference: knockedOut(), effectsAt(), heard() and debris() count what
// the running scene holds at the moment of the call, so a test takes a count before it acts and
// subtracts it afterwards. Tests on an empty road begin with ready(); the headless ones call
// drive() and set their mission up themselves.
class BlockersTest : public VehicleFixture {
protected:
    // A run on an empty road (the vehicle meets nothing it is not given) with one theme mission
    // that counts smashed obstacles.
    void ready() {
        // A fatal failure inside load() does not stop this method by itself, and the ASSERT lines
        // here return from ready() alone. Each test that calls ready() therefore asks
        // HasFatalFailure() again before it touches the world.
        load(Gval::THEME::WOODS, 12345);
        ASSERT_FALSE(HasFatalFailure());
        emptyRoad();
        TaskHandler* tasks = TaskHandler::instance.get();
        ASSERT_TRUE(tasks);
        smashTask = std::make_shared<TaskBase::Task>(Gval::TaskType::DESTROYOBJECTS, Gval::GLOBALTYPE::None, 1000, false, false);
        if (!tasks->ThemeBasedTasks) tasks->ThemeBasedTasks = std::make_shared<PlayerTasks>();
        // The list is replaced, not added to, so smashTask is the one task in it. The fixture
        // keeps its own shared pointer, which lets a test read the progress directly.
        tasks->ThemeBasedTasks->tasks = {smashTask};
        tasks->GamePlay_ThemeBasedTasksEnabled = true;
        run->AddProgressToThemeMissions = true;
    }

    // A plain obstacle well off the road: a 2-unit box standing at `at`, on the obstacles' layer.
    engine::GameObject* obstacle(Vector3 at, const char* name = "obstacle") {
        // `at` is the foot of the box, not its middle: the collider's centre is 1 up and its size
        // 2, so an obstacle at (500, 0, 60) fills x 499 to 501, y 0 to 2 and z 59 to 61. The
        // distances in the tests below are worked out from this.
        engine::GameObject* go = engine::GameObject::create(name);
        go->setLayer(engine::LayerMask::nameToLayer("Blocker"));
        go->transform()->setPosition(at);
        auto* box = go->addComponent<engine::BoxCollider>();
        box->setCenter(Vector3(0, 1, 0));
        box->setSize(Vector3(2, 2, 2));
        go->addComponent<ObjectGlobalInfo>()->globalType = Gval::GLOBALTYPE::Object_Rock_Small_FOREST;
        go->addComponent<Blocker>();
        // Lets physics queries find the box where it now stands, even when a test asks before the
        // next frame.
        engine::Physics::syncTransforms();
        return go;
    }

    int knockedOut() const { return main->GamePlayValues->objects_knockedout; }

    // Live effects (particle systems) within a unit of the point.
    static int effectsAt(Vector3 at) {
        // The distance must be below 1, so obstacles set tens of units apart do not see each
        // other's effects.
        int n = 0;
        for (auto* p : engine::findObjectsOfType<engine::ParticleSystem>())
            if (Vector3::Distance(p->transform()->position(), at) < 1) ++n;
        return n;
    }

    // Playing sources of the clip at the given volume where the vehicle is.
    int heard(Clip clip, float volume) const {
        // The sound is looked for around the vehicle and not around the obstacle, which in most
        // tests stands at x 500, far from the road. The volume is compared exactly, so the same
        // clip at another volume is not counted, and a clip without a file counts as 0.
        auto file = AudioResLoad::instance->returnAudioFile(clip);
        int n = 0;
        for (auto* s : engine::findObjectsOfType<engine::AudioSource>())
            if (file && s->clip == file && s->isPlaying() && s->volume == volume &&
                Vector3::Distance(s->transform()->position(), vehicle->transform()->position()) < 3)
                ++n;
        return n;
    }

    // Thrown pieces of smashed obstacles: objects on the ragdoll layer with the obstacles' record.
    static std::vector<engine::GameObject*> debris() {
        // The layer tells a thrown piece from a standing obstacle, as both carry an
        // ObjectGlobalInfo.
        std::vector<engine::GameObject*> out;
        for (auto* info : engine::findObjectsOfType<ObjectGlobalInfo>())
            if (info->gameObject()->layer() == Gval::layer_Ragdoll) out.push_back(info->gameObject());
        return out;
    }

    std::shared_ptr<TaskBase::Task> smashTask;
};

// Each row builds one obstacle, takes its counts, smashes it by calling DestroyBlocker() directly
// and checks what changed at once, before a frame passes. It then smashes it again, and at the end
// waits for the object to go.
TEST_F(BlockersTest, WhatASmashLeavesAndCounts) {
    ready();
    ASSERT_FALSE(HasFatalFailure());
    struct Row {
        const char* what;
        Gval::BLOCKERTYPE kind;
        int extraScore;
        bool moving, meshCollider, solid;
        Effect effect;
        Clip sound;
        int counted;  // objects_knockedout gained
        int task;     // mission progress gained
        bool debris;
    };
    // The extra score adds to the count but not to the mission: with 2 extra, objects_knockedout
    // rises by 1 + 2 = 3 and the task by 1. The tunnel row also has 2 extra and still counts 0.
    // Debris is expected in just one row, the one with a mesh collider that is neither solid,
    // moving nor a tunnel.
    const Row rows[] = {
        {"plain", Gval::BLOCKERTYPE::Blocker_general_small, 0, false, false, false, Effect::Explosion, Clip::game_hit_rock, 1, 1, false},
        {"extra score 2", Gval::BLOCKERTYPE::Blocker_general_small, 2, false, false, false, Effect::None, Clip::default_none, 3, 1, false},
        {"non-solid with a mesh collider", Gval::BLOCKERTYPE::Blocker_general_small, 0, false, true, false, Effect::WoodBreakEffect,
         Clip::game_effect_wood_hit, 1, 1, true},
        {"solid with a mesh collider", Gval::BLOCKERTYPE::Blocker_general_large, 0, false, true, true, Effect::None, Clip::default_none, 1, 1, false},
        {"moving", Gval::BLOCKERTYPE::Blocker_moving_object_01, 0, true, true, false, Effect::Explosion, Clip::game_hit_vehicle, 1, 1, false},
        {"tunnel", Gval::BLOCKERTYPE::Blocker_general_select_tunnel_01, 2, false, true, false, Effect::Explosion, Clip::game_hit_rock, 0, 0, false},
    };
    float z = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        main->GamePlayValues->DestroyedObstacleGivesExtraScoreValue = r.extraScore;
        // Rows stand 40 apart (z 40, 80, 120 and so on), so an effect left by one row is not
        // counted at the next.
        const Vector3 at(500, 0, z += 40);
        engine::GameObject* go = obstacle(at, r.what);
        if (r.meshCollider) go->addComponent<engine::MeshCollider>();
        engine::Rigidbody* body = nullptr;
        // The body starts kinematic so that the smash can be seen to release it, and speed 0 keeps
        // the mover from driving the obstacle away from `at`, where the effect is looked for.
        if (r.moving) {
            body = go->addComponent<engine::Rigidbody>();
            body->setIsKinematic(true);
            go->addComponent<MoveRigidBody>()->speed = 0;
        }
        Blocker* b = go->getComponent<Blocker>();
        b->generalBlockerType = r.kind;
        b->solidBlocker = r.solid;
        b->explosionEffect = r.effect;
        b->soundEffect = r.sound;
        // One frame goes by before the counts are taken, so that whatever the new components do in
        // their first frame is already in the starting values.
        h->step();
        const int counted = knockedOut(), progress = smashTask->progress, effects = effectsAt(at);
        const size_t pieces = debris().size();
        const int moverHits = heard(Clip::game_moving_object_gethit, 0.75f);
        // Rows without a sound are not measured; the matching check after the smash is skipped for
        // them as well.
        const int sounds = r.sound == Clip::default_none ? 0 : heard(r.sound, 1);

        b->DestroyBlocker();
        EXPECT_EQ(knockedOut() - counted, r.counted);
        EXPECT_EQ(smashTask->progress - progress, r.task);
        EXPECT_FALSE(go->getComponent<engine::BoxCollider>()->enabled()) << "nothing touches it any more";
        const bool tunnel = r.kind == Gval::BLOCKERTYPE::Blocker_general_select_tunnel_01;
        EXPECT_EQ(go->activeSelf(), tunnel) << "a tunnel stays in sight";
        EXPECT_EQ(effectsAt(at) - effects, tunnel || r.effect == Effect::None ? 0 : 1);
        if (r.sound != Clip::default_none) {
            EXPECT_EQ(heard(r.sound, 1) - sounds, tunnel ? 0 : 1);
        }
        EXPECT_EQ(debris().size() - pieces, r.debris ? 1u : 0u);
        if (r.moving) {
            EXPECT_FALSE(body->isKinematic()) << "a hit car falls as it will";
            EXPECT_EQ(heard(Clip::game_moving_object_gethit, 0.75f) - moverHits, 1) << "the mover sounds the hit";
            EXPECT_FALSE(go->getComponent<ObjectGlobalInfo>()->killed);
        } else {
            // `killed` parts the three outcomes: set for an ordinary smash, not set for a tunnel,
            // which stays, and not set for a moving obstacle (the branch above).
            EXPECT_EQ(go->getComponent<ObjectGlobalInfo>()->killed, !tunnel);
        }

        // a second smash changes nothing
        b->DestroyBlocker();
        // Still measured from the counts before the first smash, so the same expected number means
        // that the second call added nothing: the row with 2 extra stays at 3 and does not reach
        // 6.
        EXPECT_EQ(knockedOut() - counted, r.counted);
        EXPECT_EQ(smashTask->progress - progress, r.task);
        h->step();
        // The mover component is looked for only after a frame has passed, since the smash need
        // not remove it within the call.
        if (r.moving) {
            EXPECT_EQ(go->getComponent<MoveRigidBody>(), nullptr);
        }
        // Makes six frames since the smash together with the single step above. The lookup goes by
        // the row's name, which is why each row names its obstacle differently.
        h->step(5);
        EXPECT_EQ(engine::GameObject::find(r.what) != nullptr, tunnel) << "gone 0.1 s later, a tunnel stays";
    }
    // The last row left the extra score at 2.
    main->GamePlayValues->DestroyedObstacleGivesExtraScoreValue = 0;
}

// Follows a single thrown piece from the smash to its removal. The mesh collider added to a plain
// obstacle is what makes the smash throw one, as in the "non-solid with a mesh collider" row
// above.
TEST_F(BlockersTest, DebrisFliesDarkAndGoesAfterThreeSeconds) {
    ready();
    ASSERT_FALSE(HasFatalFailure());
    engine::GameObject* go = obstacle(Vector3(500, 0, 60));
    go->addComponent<engine::MeshCollider>();
    h->step();
    go->getComponent<Blocker>()->DestroyBlocker();
    const auto pieces = debris();
    ASSERT_EQ(pieces.size(), 1u);
    engine::GameObject* piece = pieces[0];
    // Read before any frame is stepped, so the piece has not yet moved from the obstacle's place.
    EXPECT_EQ(piece->transform()->position(), Vector3(500, 0, 60));
    auto* pieceBlocker = piece->getComponent<Blocker>();
    ASSERT_TRUE(pieceBlocker);
    // The flag is set from the start, and a blocker that is already destroyed counts nothing when
    // it is smashed again, so a flying piece cannot add to the score.
    EXPECT_TRUE(pieceBlocker->destroyed) << "a thrown piece is no obstacle";
    auto* body = piece->getComponent<engine::Rigidbody>();
    ASSERT_TRUE(body);
    auto* renderer = piece->getComponentInChildren<engine::Renderer>();
    ASSERT_TRUE(renderer);
    auto dark = ResLoad::instance->generalConfigsAsset->Texture_Worldmap_Atlas_Dark;
    ASSERT_TRUE(dark) << "the shipped settings name the dark texture";
    // Compares the pointers: the piece must use the very texture the settings hold, not one that
    // looks like it.
    EXPECT_EQ(renderer->sharedMaterial()->mainTexture().get(), static_cast<engine::Texture*>(dark.get()));
    // Taken after the smash, so the check below is about the flying piece alone.
    const int counted = knockedOut();
    h->step();
    EXPECT_GT(body->velocity().y, 10) << "thrown up";
    EXPECT_EQ(knockedOut(), counted);
    // The two frames on top make up for int() cutting the quotient down and for the frame in which
    // the removal is carried out. With a step of 0.02 s this would be 150 + 2 frames.
    h->step(int(3.0 / engine::Time::fixedDeltaTime()) + 2);
    EXPECT_TRUE(debris().empty());
}

TEST_F(BlockersTest, AnObstacleStandingOnAnotherGoesWhenItsSupportDoes) {
    ready();
    ASSERT_FALSE(HasFatalFailure());
    // the support: a 3-unit block; an obstacle on top stands at height 3
    engine::GameObject* support = obstacle(Vector3(500, 0, 100), "support");
    // The support now fills x 498 to 502, y 0 to 3 and z 98 to 102, so the obstacle at height 3
    // stands exactly on its top, while the one at x 502.5 (501.5 to 503.5) reaches half a unit
    // into its side.
    auto* box = support->getComponent<engine::BoxCollider>();
    box->setCenter(Vector3(0, 1.5f, 0));
    box->setSize(Vector3(4, 3, 4));
    struct Row {
        const char* what;
        Vector3 at;
        bool checks;
    };
    // The first two rows sit on either side of the height limit: at 0.5 an obstacle does not look
    // below itself at all, at 0.6 it looks and finds nothing. Both end with CheckObjectUnder false
    // and no support, so the third row is needed to show the check succeeding.
    const Row rows[] = {
        {"at 0.5 on the support's side: never checks", Vector3(502.5f, 0.5f, 100), false},
        {"above 0.5 over nothing: the ray misses", Vector3(560, 0.6f, 100), false},
        {"on the support", Vector3(500, 3, 100), true},
    };
    std::vector<Blocker*> blockers;
    for (const Row& r : rows) blockers.push_back(obstacle(r.at, r.what)->getComponent<Blocker>());
    engine::Physics::syncTransforms();
    h->step();
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].what);
        EXPECT_EQ(blockers[i]->CheckObjectUnder, rows[i].checks);
        EXPECT_EQ(blockers[i]->ObjectUnderMe.get(), rows[i].checks ? support : nullptr);
    }
    // a missed ray is final: a support that turns up later is not watched
    engine::GameObject* late = obstacle(Vector3(560, -2.5f, 100), "late support");
    // The centre stays 1 above the object, so the box spans y -4.5 to 1.5 and encloses the foot of
    // the obstacle at 0.6. A ray cast now would have something to meet; the flag staying false
    // over 12 frames shows that the look is not repeated.
    late->getComponent<engine::BoxCollider>()->setSize(Vector3(4, 6, 4));
    h->step(12);
    EXPECT_FALSE(blockers[1]->CheckObjectUnder);

    blockers[2]->soundEffect = Clip::game_hit_rock;
    const int counted = knockedOut(), progress = smashTask->progress;
    const int sounds = heard(Clip::game_hit_rock, 1);
    // The support is removed outright and not smashed, so the one count gained below belongs to
    // the obstacle that stood on it.
    engine::destroy(support);
    int frames = 0;
    // The cap of 20 lets the test fail by its checks instead of running on if the obstacle stays
    // up. The limit of 7 below is the frame in which the support goes plus six more.
    while (!blockers[2]->destroyed && frames < 20) {
        h->step();
        ++frames;
    }
    EXPECT_TRUE(blockers[2]->destroyed);
    EXPECT_LE(frames, 7) << "at most six frames after the frame its support went";
    EXPECT_EQ(knockedOut(), counted + 1) << "a real smash";
    EXPECT_EQ(smashTask->progress, progress + 1);
    EXPECT_EQ(heard(Clip::game_hit_rock, 1), sounds + 1);
    // This one touched the support's side but was not watching it, so losing the support means
    // nothing to it.
    EXPECT_FALSE(blockers[0]->destroyed);
}

TEST_F(BlockersTest, SilentRemovalTakesTheWholeBlockerOfAPartAndCountsNothing) {
    ready();
    ASSERT_FALSE(HasFatalFailure());
    engine::GameObject* whole = obstacle(Vector3(500, 0, 140), "whole");
    engine::GameObject* part = obstacle(Vector3(500, 0, 141), "part");
    // obstacle() gives every object its own Blocker. It has to be gone at once, so that the
    // Blocker_Child added below is the part's only link to a blocker, the one on "whole".
    engine::destroyImmediate(part->getComponent<Blocker>());
    part->transform()->setParent(whole->transform(), true);
    part->addComponent<Blocker_Child>()->parentBlockerScript = whole->getComponent<Blocker>();
    const int counted = knockedOut(), progress = smashTask->progress;
    // The part is handed in, not the whole, yet it is the whole that must disappear. Counts and
    // mission progress stay as they were, unlike with DestroyBlocker().
    run->ImmediatelyDestroyBlocker(part);
    h->step();
    EXPECT_EQ(engine::GameObject::find("whole"), nullptr);
    EXPECT_EQ(knockedOut(), counted);
    EXPECT_EQ(smashTask->progress, progress);
}

// Each row builds the same group afresh, clears a box around its middle and compares the names
// that are left. Only colliders on the tested layer go, and sparing a child does not spare its
// parent.
TEST_F(BlockersTest, TheBoxClearingsByMaskAndIgnoredObject) {
    ready();
    ASSERT_FALSE(HasFatalFailure());
    const int defaultMask = 1 << engine::LayerMask::nameToLayer("Default");
    struct Row {
        const char* what;
        // The value 3 uses the ignoring overload too, with the child's id in place of a's.
        int overload;  // 0 mask, 1 plain, 2 ignoring
        std::vector<const char*> left;
    };
    // a, b: blockers; c: a blocker's child with a collider of its own; d: on the default layer,
    // a trigger; e, outside the box
    const Row rows[] = {
        {"mask of the default layer, triggers included", 0, {"a", "b", "parent", "e"}},
        {"blocker layer", 1, {"d", "e"}},
        {"blocker layer sparing a", 2, {"a", "d", "e"}},
        {"blocker layer sparing the child: its parent goes and takes it", 3, {"d", "e"}},
    };
    float z = 200;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        z += 40;
        // The row's z is part of the name (a240, a280 and so on), so what an earlier row left
        // standing cannot be mistaken for this row's objects.
        auto name = [&](const char* n) { return std::string(n) + std::to_string(int(z)); };
        obstacle(Vector3(500, 0, z - 2), name("a").c_str());
        obstacle(Vector3(500, 0, z + 2), name("b").c_str());
        engine::GameObject* parent = obstacle(Vector3(504, 0, z), name("parent").c_str());
        engine::GameObject* child = obstacle(Vector3(497, 0, z), name("c").c_str());
        child->transform()->setParent(parent->transform(), true);
        engine::GameObject* d = obstacle(Vector3(502, 0, z), name("d").c_str());
        d->setLayer(engine::LayerMask::nameToLayer("Default"));
        d->getComponent<engine::BoxCollider>()->setIsTrigger(true);
        // Its box begins at z + 14, beyond the tested box, which ends at z + 4. The next row's box
        // begins at z + 36, so it does not reach a leftover "e" either.
        obstacle(Vector3(500, 0, z + 15), name("e").c_str());
        engine::Physics::syncTransforms();
        // The second vector holds half sizes: the box covers x 494 to 506, y -1 to 3 and z - 4 to
        // z + 4.
        const Vector3 centre(500, 1, z), half(6, 2, 4);
        if (r.overload == 0) run->CheckBlockerInsideColliderAndDestroyIfOverlap(centre, half, defaultMask);
        if (r.overload == 1) run->CheckBlockerInsideColliderAndDestroyIfOverlap(centre, half);
        if (r.overload == 2)
            run->CheckBlockerInsideColliderAndDestroyIfOverlapIgnoring(centre, half, engine::GameObject::find(name("a"))->instanceId());
        if (r.overload == 3) run->CheckBlockerInsideColliderAndDestroyIfOverlapIgnoring(centre, half, child->instanceId());
        h->step();
        std::vector<std::string> left;
        // The child "c" is not in this list; its own fate is not checked, only that its parent
        // goes although the child was the one to be spared.
        for (const char* n : {"a", "b", "parent", "d", "e"})
            if (engine::GameObject::find(name(n))) left.push_back(n);
        std::vector<std::string> expected(r.left.begin(), r.left.end());
        EXPECT_EQ(left, expected);
    }
}

// The rows pin down two moments counted from DestroyAfterFrames = N. The clearing shows on frame N
// - 18: 30 gives 12, 19 gives 1, and 18 or less leaves no frame for it, so nothing is cleared. The
// volume ends on frame N + 1: 30 gives 31 and 10 gives 11.
TEST_F(BlockersTest, AClearingVolumeClearsOnItsCountAndGoes) {
    ready();
    ASSERT_FALSE(HasFatalFailure());
    struct Row {
        int frames;
        bool destroyAfter;
        int clearsOn;  // the frame it clears, 0 never
        int endsAfter;
    };
    const Row rows[] = {{30, true, 12, 31}, {19, true, 1, 20}, {18, true, 0, 19}, {10, true, 0, 11}, {10, false, 0, 11}};
    float z = 400;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.frames << (r.destroyAfter ? " destroys itself" : " switches off"));
        z += 40;
        const std::string target = "target" + std::to_string(int(z));
        obstacle(Vector3(500, 0, z + 5), target.c_str());
        engine::GameObject* volume = engine::GameObject::create("volume");
        volume->transform()->setPosition(Vector3(500, 0, z));
        auto* c = volume->addComponent<DestroyBlockerInsideCollider>();
        c->DestroyAfterFrames = r.frames;
        c->DestroyObjectAfter = r.destroyAfter;
        // From the volume at (500, 0, z) this leads to (500, 1, z + 5), the middle of the target's
        // box. The volume's own position is not where it clears.
        c->OffsetFromStartObject = Vector3(0, 1, 5);
        c->OverLapBoxDimensions = Vector3(2, 2, 2);
        // A volume may destroy itself during the loop. The Ref then turns false, whereas the plain
        // pointer would be left pointing at a removed object.
        engine::Ref<engine::GameObject> v = volume;
        int cleared = 0, ended = 0;
        // The loop stops early only when both moments have been seen. Rows that clear nothing run
        // all 40 frames, well past their end, so a late clearing would be noticed. The first frame
        // of each event is kept, and 0 means it did not happen.
        for (int f = 1; f <= 40 && (!ended || !cleared); ++f) {
            h->step();
            if (!cleared && !engine::GameObject::find(target)) cleared = f;
            const bool over = r.destroyAfter ? !v : !c->enabled();
            if (!ended && over) ended = f;
        }
        EXPECT_EQ(cleared, r.clearsOn);
        EXPECT_EQ(ended, r.endsAfter);
        if (!r.destroyAfter) {
            EXPECT_TRUE(v) << "switched off, the object stays";
        }
    }
}

TEST_F(BlockersTest, TheClearingSphereRemovesOnItsFirstFrameAndOnRequest) {
    ready();
    ASSERT_FALSE(HasFatalFailure());
    // "near" stands at the sphere's centre and "far" 20 away, well outside the radius of 5.
    obstacle(Vector3(500, 0, 600), "near");
    obstacle(Vector3(500, 0, 620), "far");
    engine::GameObject* sphere = engine::GameObject::create("sphere");
    sphere->transform()->setPosition(Vector3(500, 0, 600));
    auto* s = sphere->addComponent<DestroyObjectsInsideSphere>();
    s->radious = 5;
    s->layerMask = Gval::layer_Blocker;
    const int counted = knockedOut();
    h->step();
    h->step();
    EXPECT_EQ(engine::GameObject::find("near"), nullptr);
    EXPECT_NE(engine::GameObject::find("far"), nullptr);
    // asked again while switched off: it comes on and clears
    sphere->setActive(false);
    sphere->transform()->setPosition(Vector3(500, 0, 620));
    engine::Physics::syncTransforms();
    // Called on an object that is switched off, which must switch itself on within the call; the
    // clearing itself is checked a frame later. The sphere was moved onto "far" first, as that is
    // the obstacle it did not reach before.
    s->DestroyObjects();
    EXPECT_TRUE(sphere->activeSelf());
    h->step();
    EXPECT_EQ(engine::GameObject::find("far"), nullptr);
    EXPECT_EQ(knockedOut(), counted);
}

TEST_F(BlockersTest, TheDestroyingBoxIsTwiceItsColliderAndTakesOnlyItsMask) {
    ready();
    ASSERT_FALSE(HasFatalFailure());
    // a 2 x 2 x 1 box turned a quarter round: it tests 4 x 4 x 2 in its own axes, so 2 along
    // the road either side of its centre
    obstacle(Vector3(500, 0, 652.5f), "inside twice");  // reaches 1.5 from the centre: outside the collider
    // Turned a quarter round, the box's own x runs along the road, so it tests z 648 to 652.
    // "inside twice" begins at 651.5 and is caught; this one begins at 654 and is not.
    obstacle(Vector3(500, 0, 655), "beyond");
    // It overlaps the tested box almost at its centre, so its layer is the only thing that saves
    // it.
    engine::GameObject* other = obstacle(Vector3(501, 0, 650), "other layer");
    other->setLayer(engine::LayerMask::nameToLayer("Default"));
    engine::GameObject* go = engine::GameObject::create("destroying box");
    go->transform()->setPosition(Vector3(500, 1, 650));
    go->transform()->setRotation(engine::Quaternion::Euler(0, 90, 0));
    go->setLayer(engine::LayerMask::nameToLayer("Default"));
    auto* box = go->addComponent<engine::BoxCollider>();
    box->setIsTrigger(true);
    box->setSize(Vector3(2, 2, 1));
    auto* d = go->addComponent<DestroyObjectsInsideBox>();
    d->layerMask = Gval::layer_Blocker;
    engine::Physics::syncTransforms();
    const int counted = knockedOut();
    h->step();
    EXPECT_EQ(engine::GameObject::find("inside twice"), nullptr);
    EXPECT_NE(engine::GameObject::find("beyond"), nullptr);
    EXPECT_NE(engine::GameObject::find("other layer"), nullptr);
    EXPECT_EQ(knockedOut(), counted) << "destroyed, not smashed";
}

// The obstacle starts 20 below its target and closes in by a share of the remaining way each step,
// so it slows as it comes near and must not pass height 0.
TEST_F(BlockersTest, ARisingBlockerGlidesUpByItsDistance) {
    ready();
    ASSERT_FALSE(HasFatalFailure());
    engine::GameObject* go = obstacle(Vector3(500, -20, 700), "riser");
    auto* body = go->addComponent<engine::Rigidbody>();
    body->setIsKinematic(true);
    // With a kinematic body and no gravity, the script alone moves the obstacle, and the height
    // can be predicted step by step.
    body->setUseGravity(false);
    auto* rise = go->addComponent<Blocker_RiseFromBelow>();
    h->step();
    EXPECT_EQ(rise->targetPos, Vector3(500, 0, 700));
    float y = go->transform()->position().y, prev = y;
    EXPECT_GT(y, -20);
    // each step closes the share step x 0.2 x vehicle speed of what is left
    for (int f = 0; f < 30; ++f) {
        // The vehicle's speed can change during the frame, and the test does not rely on whether
        // the blocker reads it before or after that. The rate only has to lie between 0.2 times
        // the two values.
        const float before = vehicle->currentCameraSpeed;
        h->step();
        const float after = vehicle->currentCameraSpeed;
        prev = y;
        y = go->transform()->position().y;
        const float rate = rise->multiplied_by_playerspeed;
        EXPECT_GE(rate, 0.2f * std::min(before, after) - 1e-4f);
        EXPECT_LE(rate, 0.2f * std::max(before, after) + 1e-4f);
        // Worked through with a step of 0.02 s and a speed of 20: the rate is 4, the share 0.08,
        // so from -10 the obstacle goes to -9.2, and the next step covers 0.08 of 9.2.
        EXPECT_NEAR(y, prev + (0 - prev) * engine::Time::fixedDeltaTime() * rate, 1e-3f);
        EXPECT_LE(y, 0);
    }
}

TEST_F(BlockersTest, TheLaneDamageZoneHitsEveryHalfSecondInside) {
    ready();
    ASSERT_FALSE(HasFatalFailure());
    engine::GameObject* zone = engine::GameObject::create("zone");
    auto* lane = zone->addComponent<EntireLaneBlocker>();
    engine::GameObject* player = engine::GameObject::create("player part");
    player->setLayer(Gval::layer_Player);
    auto* inside = player->addComponent<engine::BoxCollider>();
    engine::GameObject* other = engine::GameObject::create("other");
    auto* stranger = other->addComponent<engine::BoxCollider>();
    vehicle->health = 5;
    const float dt = engine::Time::fixedDeltaTime();
    // The trigger methods are called by hand, so no collision has to be arranged and each call
    // stands for one physics step. This collider is not on the player's layer, and 40 calls with
    // it leave the timer untouched.
    for (int i = 0; i < 40; ++i) lane->onTriggerStay(stranger);
    EXPECT_FLOAT_EQ(lane->CauseDamageTime, 0.5f) << "only the player counts";
    int steps = 0;
    while (vehicle->health == 5 && steps < 100) {
        // Cleared before every call, so that the vehicle cannot shrug off the hit that the loop is
        // waiting for.
        vehicle->invulnerable = false;
        lane->onTriggerStay(inside);
        ++steps;
    }
    // One step of slack, as the timer can run out only on a whole call: with a step of 0.02 s that
    // is about 25 calls.
    EXPECT_NEAR(float(steps) * dt, 0.5f, dt + 1e-4f);
    EXPECT_FLOAT_EQ(vehicle->health, 4);
    EXPECT_FLOAT_EQ(lane->CauseDamageTime, 0.5f) << "the timer starts again";
    // leaving keeps what has run down
    for (int i = 0; i < 5; ++i) lane->onTriggerStay(inside);
    lane->onTriggerExit(inside);
    // Five steps have run down and leaving does not refill the timer: with 0.02 s steps 0.4 is
    // left, so the next stay would be hit sooner.
    EXPECT_NEAR(lane->CauseDamageTime, 0.5f - 5 * dt, 1e-5f);
}

// The order checked is: the delay stands still while the model is thin, then come the explosion
// and the model's growth, then the fire and the wide collider. The hit on touching is tried last,
// by calling the trigger method by hand.
TEST_F(BlockersTest, TheExplodingBlockerWaitsForItsModelThenBlowsUpAndBurns) {
    ready();
    ASSERT_FALSE(HasFatalFailure());
    engine::GameObject* go = engine::GameObject::create("exploding");
    go->transform()->setPosition(Vector3(500, 0, 800));
    auto* box = go->addComponent<engine::BoxCollider>();
    box->setIsTrigger(true);
    box->setSize(Vector3(8, 4, 2));
    auto child = [&](const char* name, bool active) {
        engine::GameObject* c = engine::GameObject::create(name);
        c->transform()->setParent(go->transform(), false);
        c->setActive(active);
        return c;
    };
    engine::GameObject* model = child("Model", true);
    engine::GameObject* boom = child("Explosion", false);
    // Kept as a Ref because the explosion object is destroyed during the test, and the check at
    // the end asks whether it still exists.
    engine::Ref<engine::GameObject> explosion = boom;
    engine::GameObject* fire = child("Fire", false);
    // The model's z scale is what holds the countdown: at 0.2 it does not run, even over 60
    // frames, and at 0.3, set further down, it does.
    model->transform()->setLocalScale(Vector3(1, 1, 0.2f));
    auto* e = go->addComponent<Object_ExplodingLaneBlocker>();
    e->Model = model;
    e->Explosion = boom;
    e->BlockingFire = fire;
    e->ModelTargetWidthScale = 3;
    const float dt = engine::Time::deltaTime();
    h->step(60);
    EXPECT_FLOAT_EQ(e->StartDelayForExplosion, 0.85f) << "the model is not grown in yet";
    model->transform()->setLocalScale(Vector3(1, 1, 0.3f));
    // Both times count from the moment the model is thick enough. With frames of 1/60 s they come
    // to about 51 and 69 frames.
    const int toBoom = int(std::ceil(0.85f / dt)), toFire = int(std::ceil(1.15f / dt));
    // The steps add up so that each event is bracketed: toBoom - 2 frames (not yet), then toBoom +
    // 1 (exploded), then toFire - 2 (no fire yet), then toFire + 1 (burning). Changing one step
    // count shifts all the later ones.
    h->step(toBoom - 2);
    EXPECT_FALSE(boom->activeSelf());
    EXPECT_FALSE(e->ScaleModel);
    h->step(3);
    EXPECT_TRUE(boom->activeSelf());
    EXPECT_TRUE(e->ScaleModel);
    EXPECT_FALSE(fire->activeSelf());
    h->step(toFire - toBoom - 3);
    EXPECT_FALSE(fire->activeSelf());
    EXPECT_FLOAT_EQ(box->size().x, 8);
    h->step(3);
    EXPECT_TRUE(fire->activeSelf());
    // Only the width changes, from 8 to 36, and it does so together with the fire: it was still 8
    // three frames earlier.
    EXPECT_EQ(box->size(), Vector3(36, 4, 2)) << "across the road";
    h->step(200);
    // Growth goes along z alone, towards ModelTargetWidthScale; x keeps its 1.
    EXPECT_NEAR(model->transform()->localScale().z, 3, 0.01f);
    EXPECT_EQ(model->transform()->localScale().x, 1);
    EXPECT_FALSE(explosion) << "the explosion goes after 2 s";

    // touched by the vehicle: one hit and the model goes
    engine::GameObject* player = engine::GameObject::create("player part");
    player->setLayer(Gval::layer_Player);
    auto* col = player->addComponent<engine::BoxCollider>();
    vehicle->health = 5;
    vehicle->invulnerable = false;
    e->onTriggerEnter(col);
    EXPECT_FLOAT_EQ(vehicle->health, 4);
    EXPECT_FALSE(model->activeSelf());
}

// ---- the gate ----

TEST_F(BlockersTest, TheOpenLaneOfAGateSlot) {
    // The place of the 1 picks the lane: z gives 0 (left), y gives 1 and x gives 2. An x of 1 wins
    // over a z of 1, a z of 2 also means lane 1, and all zeros give -1, no lane. The function is
    // static, so no world is loaded.
    struct Row {
        Vector3 values;
        int lane;
    };
    const Row rows[] = {{{0, 0, 1}, 0}, {{0, 1, 0}, 1}, {{1, 0, 0}, 2}, {{1, 0, 1}, 2}, {{0, 0, 2}, 1}, {{0, 0, 0}, -1}};
    for (const Row& r : rows)
        EXPECT_EQ(RandomObjects::laneFromExtraValues(r.values), r.lane) << r.values.x << " " << r.values.y << " " << r.values.z;
}

// Adds gates built from the shipped prefab to the obstacle helpers.
class GateTest : public BlockersTest {
protected:
    engine::GameObject* gateAt(Vector3 at, Vector3 extraValues, float mirroring) {
        auto t = ResLoad::loadPrefab("Objects/Object_Triple_Gate");
        // An ASSERT cannot be used in a function that returns a value, so a prefab that fails to
        // load is recorded here and null is returned; the callers assert on the pointer.
        EXPECT_TRUE(t);
        if (!t) return nullptr;
        engine::GameObject* go = engine::instantiate(t.get(), at, engine::Quaternion::identity());
        auto* b = go->getComponent<Blocker>();
        // Set before any frame has run, so the gate already has its lane and its mirroring when it
        // first updates.
        b->extraValues = extraValues;
        b->mirroring = mirroring;
        return go;
    }
    static engine::GameObject* gateModel(engine::GameObject* gate, int i) {
        // Null when the gate has no child of that name; the tests ask for 0 to 2.
        engine::Transform* t = gate->transform()->find("Gate_" + std::to_string(i));
        return t ? t->gameObject() : nullptr;
    }
};

TEST_F(GateTest, TheGateOpensItsLaneGrowsInAndEndsByRemovingItsController) {
    ready();
    ASSERT_FALSE(HasFatalFailure());
    // Whether a gate starts depends on how far ahead of the vehicle it is, so the gates are placed
    // relative to it: 50 ahead starts on the first frame, 300 ahead does not. Their x values, 500
    // to 700, keep them off the road and apart.
    const float here = vehicle->transform()->position().z;
    engine::GameObject* far = gateAt(Vector3(500, 0, here + 300), Vector3(0, 0, 1), 1);
    engine::GameObject* gate = gateAt(Vector3(500, 0, here + 50), Vector3(0, 0, 1), 1);
    engine::GameObject* mirrored = gateAt(Vector3(600, 0, here + 50), Vector3(0, 0, 1), -1);
    engine::GameObject* right = gateAt(Vector3(700, 0, here + 50), Vector3(1, 0, 0), 1);
    ASSERT_TRUE(gate && far && mirrored && right);
    auto state = [](engine::GameObject* g, const char* name) {
        return g->getComponent<engine::Animator>()->getCurrentAnimatorStateInfo(0).isName(name);
    };
    for (int i = 0; i < 3; ++i) EXPECT_EQ(gateModel(gate, i)->transform()->localScale(), Vector3::zero()) << "hidden at first";
    h->step();
    auto* ctl = gate->getComponent<OpenGateAnimatorController>();
    EXPECT_EQ(ctl->openGateIndex, 0) << "(0, 0, 1) opens the left lane";
    EXPECT_TRUE(ctl->AnimationTriggered);
    EXPECT_FALSE(far->getComponent<OpenGateAnimatorController>()->AnimationTriggered) << "300 ahead it waits";
    // turned round in a mirrored chunk, the left entry stands on the right
    EXPECT_GT(gateModel(mirrored, 0)->transform()->position().x, 600);
    // The same entry, Gate_0, is compared with its own gate's middle: below 500 here, above 600
    // for the mirrored gate.
    EXPECT_LT(gateModel(gate, 0)->transform()->position().x, 500);
    EXPECT_GT(gateModel(gate, 0)->transform()->position().y, 2) << "the open gate is lifted";

    // With frames of 1/60 s this is 18 frames; a gate beside the open one must still have no size
    // then.
    h->step(int(0.3f / engine::Time::deltaTime()));
    EXPECT_EQ(gateModel(gate, 1)->transform()->localScale(), Vector3::zero()) << "the short delay";
    // each gate plays its own lane's opening
    EXPECT_TRUE(state(gate, "OpenLeft"));
    EXPECT_TRUE(state(right, "OpenRight"));
    EXPECT_TRUE(state(far, "Closed"));
    // The controller removing itself is the sign that the gate has finished. It is looked up anew
    // on each frame, since the `ctl` pointer from above no longer points to anything once that has
    // happened.
    ASSERT_TRUE(h->stepUntil([&] { return !gate->getComponent<OpenGateAnimatorController>(); }, 200));
    EXPECT_FALSE(mirrored->getComponent<OpenGateAnimatorController>());
    // The two closed gates need only be within about 0.1 of full size when the controller goes,
    // while the open one must have reached its flat shape almost exactly.
    for (int i = 1; i < 3; ++i)
        EXPECT_LT(Vector3::Distance(gateModel(gate, i)->transform()->localScale(), Vector3(1, 1, 1)), 0.1f + 1e-4f);
    engine::Transform* open = gateModel(gate, 0)->transform();
    EXPECT_LT(Vector3::Distance(open->localScale(), Vector3(1.2f, 0.25f, 0.6f)), 1e-3f) << "the open gate flattened";
    EXPECT_FLOAT_EQ(open->localPosition().y, 6.2f);
    EXPECT_TRUE(far->getComponent<OpenGateAnimatorController>());
    EXPECT_TRUE(state(gate, "Open"));
    EXPECT_TRUE(state(far, "Closed"));
}

// Builds a chunk by hand with a single slot per row and lets it place its blocker, then checks
// position, parent and values. No prefab chunk is involved.
TEST_F(BlockersTest, AChunkSlotHandsItsValuesToWhatItPlaces) {
    ready();
    ASSERT_FALSE(HasFatalFailure());
    struct Row {
        const char* what;
        Gval::BLOCKERTYPE kind;
        float mirror;
        Vector3 values;
        float speed, directionY;  // of a mover
        float x;                  // where it stands
    };
    // Every slot stands at local x -10, and mirroring by -1 turns that into 10. For a mover, z of
    // the values is the speed and y the height of its direction: {0, 1010, 3} gives speed 3 and
    // 1010. With all zeros the speed is 1.2.
    const Row rows[] = {
        {"small, mirrored", Gval::BLOCKERTYPE::Blocker_general_small, -1, {0, 0, 1}, 0, 0, 10},
        {"moving, the slot's speed and direction height", Gval::BLOCKERTYPE::Blocker_moving_object_01, 1, {0, 1010, 3}, 3, 1010, -10},
        {"moving, nothing in the slot", Gval::BLOCKERTYPE::Blocker_moving_object_01, 1, {0, 0, 0}, 1.2f, 0, -10},
        {"moving, mirrored", Gval::BLOCKERTYPE::Blocker_moving_object_01, -1, {0, 0, 2}, 2, 0, 10},
    };
    float z = vehicle->transform()->position().z + 100;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        engine::GameObject* chunkObject = engine::GameObject::create("chunk");
        chunkObject->transform()->setPosition(Vector3(0, 0, z += 10));
        engine::GameObject* holder = engine::GameObject::create("Blockers");
        holder->transform()->setParent(chunkObject->transform(), false);
        auto* chunk = chunkObject->addComponent<ChunkScript>();
        chunk->myTheme = Gval::THEME::WOODS;
        chunk->blocker_static_batch = holder;
        chunk->mirrorObjectsValue = r.mirror;
        ChunkScript::BlockersInfo slot;
        slot.generalBlockerType = r.kind;
        slot.localPosition = Vector3(-10, 0, 0);
        slot.extraValues = r.values;
        chunk->blockersInfoArray = {slot};
        chunk->InstantiateBlockers(nullptr);
        Blocker* placed = nullptr;
        // Inactive children are searched as well. The loop keeps the last blocker found, which is
        // enough with one slot in the chunk.
        for (auto* b : chunkObject->getComponentsInChildren<Blocker>(true)) placed = b;
        ASSERT_TRUE(placed);
        EXPECT_EQ(placed->mirroring, r.mirror);
        EXPECT_EQ(placed->extraValues, r.values);
        EXPECT_FLOAT_EQ(placed->transform()->position().x, r.x);
        if (auto* mover = placed->getComponent<MoveRigidBody>()) {
            EXPECT_FLOAT_EQ(mover->speed, r.speed);
            EXPECT_FLOAT_EQ(mover->direction.y, r.directionY);
            // A mover hangs directly under the chunk, while a blocker that stands still goes under
            // the holder given as blocker_static_batch.
            EXPECT_EQ(placed->transform()->parent(), chunkObject->transform());
        } else {
            // Catches a row that should have produced a mover but did not: its expected speed is
            // not 0.
            EXPECT_EQ(r.speed, 0);
            EXPECT_EQ(placed->transform()->parent(), holder->transform());
        }
        engine::destroy(chunkObject);
    }
}

// ---- headless runs ----

TEST_F(BlockersTest, TheVehicleSmashesAnObstacleInItsLane) {
    drive(Gval::THEME::WOODS, 12345, true);
    ASSERT_FALSE(HasFatalFailure());
    TaskHandler* tasks = TaskHandler::instance.get();
    // The same kind of mission as in ready(), set up here because this test starts with drive().
    // It is new, so its progress can be compared with 1 directly, without a starting value.
    smashTask = std::make_shared<TaskBase::Task>(Gval::TaskType::DESTROYOBJECTS, Gval::GLOBALTYPE::None, 1000, false, false);
    if (!tasks->ThemeBasedTasks) tasks->ThemeBasedTasks = std::make_shared<PlayerTasks>();
    tasks->ThemeBasedTasks->tasks = {smashTask};
    tasks->GamePlay_ThemeBasedTasksEnabled = true;
    vehicle->health = 3;
    auto t = ResLoad::loadPrefab("Objects/Object_Logs_FOREST");
    ASSERT_TRUE(t);
    // Placed at the vehicle's own x and 60 ahead, so the vehicle meets it without any steering.
    engine::GameObject* logs = engine::instantiate(t.get(), Vector3(x(), 0.5f, z() + 60), engine::Quaternion::identity());
    Blocker* b = logs->getComponent<Blocker>();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->explosionEffect, Effect::WoodBreakEffect);
    EXPECT_EQ(b->soundEffect, Clip::game_effect_wood_hit);
    EXPECT_EQ(b->generalBlockerType, Gval::BLOCKERTYPE::Blocker_general_jumpobstacle_small_01);
    const int counted = knockedOut();
    const int sounds = heard(Clip::game_effect_wood_hit, 1);
    // Stops on the very frame of the smash. The checks below follow without another step because a
    // smashed obstacle is removed a few frames later, and `b` and `logs` would go with it.
    ASSERT_TRUE(h->stepUntil([&] { return b->destroyed; }, 300));
    EXPECT_EQ(knockedOut(), counted + 1);
    EXPECT_EQ(smashTask->progress, 1);
    EXPECT_EQ(heard(Clip::game_effect_wood_hit, 1), sounds + 1);
    EXPECT_FALSE(logs->activeSelf());
    EXPECT_FALSE(dead());
}

// The gate stands across the middle of the road with its left lane open, and the vehicle must be
// in that lane when it arrives. Passing unhurt shows that the opening matches the lane the values
// name.
TEST_F(GateTest, TheVehicleDrivesThroughTheOpenGate) {
    drive(Gval::THEME::CITY, 12345, true);
    ASSERT_FALSE(HasFatalFailure());
    vehicle->health = 3;
    const float health = vehicle->health;
    const int counted = knockedOut();
    // the left lane open; the vehicle moves over to it
    engine::GameObject* gate = gateAt(Vector3(0, 0.5f, z() + 160), Vector3(0, 0, 1), 1);
    ASSERT_TRUE(gate);
    gesture(Gval::MovementMode::Left);
    // The left lane is at x -10. The vehicle must be within half a unit of it before the drive to
    // the gate goes on.
    ASSERT_TRUE(h->stepUntil([&] { return std::fabs(x() + 10) < 0.5f; }, 120));
    const float gateZ = gate->transform()->position().z;
    // Death ends the wait too, so a crash is reported by the next check and not as a wait that ran
    // out. Going 20 past the gate makes sure the vehicle is right through.
    ASSERT_TRUE(h->stepUntil([&] { return z() > gateZ + 20 || dead(); }, 600));
    EXPECT_FALSE(dead());
    EXPECT_FLOAT_EQ(vehicle->health, health) << "under the open gate, no hit";
    EXPECT_EQ(knockedOut(), counted) << "a gate is never a smash";
    EXPECT_FALSE(gate->getComponent<OpenGateAnimatorController>()) << "the gates stood before the vehicle came";
    EXPECT_FALSE(gate->getComponent<Blocker>()->destroyed);
}

}  // namespace
}  // namespace runtest
