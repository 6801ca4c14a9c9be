// The buddy on a run: waiting on the road and boarding, the grab cooldown, the throw on its
// animation event with the lane-change pause, the curve throw's ragdoll, and the death ragdoll.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "game/frame/Main.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/TaskHandler.h"
#include "game/run/actors/EnemyController.h"
#include "game/run/actors/RagdollController.h"
#include "game/run/actors/SecondaryCharacterController.h"
#include "game/progression/SkillAsset.h"
#include "game/run/enemies/FlyingAnimationCurveRagdoll.h"
#include "game/run/enemies/FlyingRagdollChecker.h"
#include "game/ui/panels/GamePlayScalingIndication.h"
#include "game/ui/panels/MenuCanvas_game_characters.h"
#include "tests/game/run/actors/VehicleFixture.h"

using engine::GameObject;
using engine::Vector3;
using GT = Gval::GLOBALTYPE;
using M = Gval::MovementMode;

namespace {

class BuddyTest : public runtest::VehicleFixture {
protected:
    // The run scene with its buddy on the seat (the buddy starts where the vehicle stands).
    void loadAndBoard() {
        load(Gval::THEME::WOODS, 12345);
        if (HasFatalFailure()) return;
        emptyRoad();
        h->step(2);
        ASSERT_TRUE(buddy());
        ASSERT_TRUE(buddy()->objectAwake);
    }

    SecondaryCharacterController* buddy() const { return run->SecondaryCharacterConrollerScript.get(); }
    engine::Transform* hand() const { return buddy()->extraTransforms[2]->transform(); }
    engine::Transform* hold() const { return buddy()->extraTransforms[3]->transform(); }
    engine::Animator* animator() const { return buddy()->anim.get(); }

    // A theme mission counting thrown hunters; its progress is the number of throws.
    std::shared_ptr<TaskBase::Task> countThrows() {
        auto t = std::make_shared<TaskBase::Task>(Gval::TaskType::THROWHUNTERS, GT::None, 1000, false, false);
        TaskHandler& tasks = *TaskHandler::instance;
        if (!tasks.ThemeBasedTasks) tasks.ThemeBasedTasks = std::make_shared<PlayerTasks>();
        tasks.ThemeBasedTasks->tasks = {t};
        tasks.GamePlay_ThemeBasedTasksEnabled = true;
        run->AddProgressToThemeMissions = true;
        return t;
    }

    // A shipped hunter placed at a point of the road.
    GameObject* hunterAt(Vector3 at) {
        auto t = ResLoad::loadPrefab("Characters/Enemy_Hunter");
        EXPECT_TRUE(t);
        return t ? engine::instantiate(t, at, engine::Quaternion::identity()) : nullptr;
    }

    // A hunter held at a holding point: only its looks and its identity are left.
    GameObject* heldAt(engine::Transform* holder) {
        GameObject* hunter = hunterAt(holder->position());
        if (auto* e = hunter->getComponent<EnemyController>()) engine::destroyImmediate(e);
        while (auto* c = hunter->getComponent<engine::Collider>()) engine::destroyImmediate(c);
        hunter->transform()->setParent(holder, true);
        return hunter;
    }

    std::vector<FlyingAnimationCurveRagdoll*> flights() const {
        std::vector<FlyingAnimationCurveRagdoll*> out;
        for (auto* f : engine::findObjectsOfType<FlyingAnimationCurveRagdoll>())
            if (!f->gameObject()->destroyPending()) out.push_back(f);
        return out;
    }
};

// Waiting at 100 units the buddy stays on the road; at 99.9 it boards the seat, drops its body,
// counts as riding and from then on rides there. Its grab cooldown only runs once it rides.
TEST_F(BuddyTest, ItBoardsInsideAHundredUnitsAndStaysOnTheSeat) {
    load(Gval::THEME::WOODS, 12345);
    ASSERT_FALSE(HasFatalFailure());
    emptyRoad();
    auto t = ResLoad::loadPrefab("Characters/Character_Bear");
    ASSERT_TRUE(t);
    const float vz = z();
    GameObject* far = engine::instantiate(t, Vector3(-10, 2.5f, vz + 100), engine::Quaternion::identity());
    GameObject* near = engine::instantiate(t, Vector3(10, 2.5f, vz + 99.9f), engine::Quaternion::identity());
    near->addComponent<engine::Rigidbody>()->setUseGravity(false);
    auto* waiting = far->getComponent<SecondaryCharacterController>();
    auto* boarding = near->getComponent<SecondaryCharacterController>();
    const int riding = run->posseBudiesCount;
    h->step(3);
    ASSERT_EQ(z(), vz) << "the vehicle waits for the countdown";

    EXPECT_FALSE(waiting->objectAwake);
    EXPECT_EQ(waiting->DisabledRagdollThrowTime, 0) << "no grab before it rides";
    EXPECT_EQ(far->transform()->parent(), nullptr);

    ASSERT_TRUE(boarding->objectAwake);
    // the run's own buddy took the seat first: the newcomer rides on what sits there
    GameObject* seat = vehicle->extraTransforms[6].get();
    ASSERT_EQ(buddy()->targetObject.get(), seat);
    EXPECT_EQ(boarding->targetObject.get(), buddy()->gameObject());
    EXPECT_EQ(near->transform()->parent(), buddy()->transform());
    EXPECT_EQ(near->transform()->position(), buddy()->transform()->position());
    EXPECT_FALSE(near->getComponent<engine::Rigidbody>());
    EXPECT_LT(boarding->DisabledRagdollThrowTime, 0) << "the cooldown counts down while riding";
    EXPECT_GE(run->posseBudiesCount, riding + 1);
    EXPECT_EQ(boarding->objectHitValue, main->buddy_hit_count);
    EXPECT_EQ(boarding->anim->getLayerWeight(2), 0) << "no showroom pose in a run";

    startDriving();
    ASSERT_FALSE(HasFatalFailure());
    h->step(60);
    EXPECT_GT(z(), vz + 50);
    EXPECT_LT((buddy()->transform()->position() - seat->transform()->position()).magnitude(), 1e-3f);
    EXPECT_LT((near->transform()->position() - seat->transform()->position()).magnitude(), 1e-3f);
    EXPECT_TRUE(waiting->objectAwake) << "the vehicle came close";
}

// The curve throw starts at one of three heights on the road, the lowest in a boss run, and 5
// above the vehicle once it flies higher than 25.
TEST_F(BuddyTest, TheCurveThrowStartsAtTheHeightOfTheVehicleLevel) {
    loadAndBoard();
    ASSERT_FALSE(HasFatalFailure());
    struct Case { float y; bool boss; float start; };
    const Case cases[] = {
        {30, false, 35}, {30, true, 35}, {25.5f, true, 30.5f}, {25, false, 25}, {25, true, 5},
        {20, false, 25}, {15, false, 15}, {10, false, 15}, {10, true, 5},    {5.5f, false, 15},
        {5, false, 5},   {3, false, 5},   {3, true, 5},
    };
    auto& playType = main->PlayStateValuesInfo->GamePlayType;
    const Gval::GAMEPLAYTYPE before = playType;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "height " << c.y << (c.boss ? " in a boss run" : ""));
        playType = c.boss ? Gval::GAMEPLAYTYPE::BOSS : Gval::GAMEPLAYTYPE::NORMAL;
        const Vector3 p = vehicle->transform()->position();
        vehicle->transform()->setPosition(Vector3(p.x, c.y, p.z));
        EXPECT_FLOAT_EQ(buddy()->ReturnRagdollThrowStartYLevel(), c.start);
    }
    playType = before;
}

// Only event 2 throws, and only what is held: an empty hand throws nothing and counts nothing.
// Each hunter thrown counts once and becomes one flying ragdoll built for the curve flight.
TEST_F(BuddyTest, EventTwoThrowsEachHeldHunterOnceAsACurveFlight) {
    loadAndBoard();
    ASSERT_FALSE(HasFatalFailure());
    auto throws = countThrows();

    buddy()->AnimationEventCall(2);
    EXPECT_EQ(throws->progress, 0) << "an empty hand";
    EXPECT_TRUE(flights().empty());

    GameObject* hunter = heldAt(hand());
    buddy()->TriggerThrow(true);
    buddy()->AnimationEventCall(1);
    EXPECT_EQ(throws->progress, 0) << "event 1";
    EXPECT_EQ(hunter->transform()->parent(), hand());

    const Vector3 heldAt = hunter->transform()->position();
    const float start = buddy()->ReturnRagdollThrowStartYLevel();
    buddy()->AnimationEventCall(2);
    EXPECT_EQ(throws->progress, 1);
    EXPECT_TRUE(hunter->destroyPending());
    EXPECT_FALSE(buddy()->ThrowingEnemy);
    EXPECT_FLOAT_EQ(animator()->speed(), 1);
    const auto flying = flights();
    ASSERT_EQ(flying.size(), 1u);

    GameObject* ragdoll = flying[0]->gameObject();
    EXPECT_LT((ragdoll->transform()->position() - Vector3(x(), start, heldAt.z + 3)).magnitude(), 1e-4f);
    EXPECT_LT(engine::Quaternion::Angle(ragdoll->transform()->rotation(), engine::Quaternion::Euler(45, 0, 0)), 0.01f);
    EXPECT_EQ(ragdoll->getComponent<ObjectGlobalInfo>()->globalType, GT::None) << "never caught again";
    auto* body = ragdoll->getComponent<engine::Rigidbody>();
    ASSERT_TRUE(body);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FALSE(body->useGravity());
    EXPECT_EQ(body->collisionDetectionMode(), engine::CollisionDetectionMode::Continuous);
    auto* ball = ragdoll->getComponent<engine::SphereCollider>();
    ASSERT_TRUE(ball);
    EXPECT_FLOAT_EQ(ball->radius(), 2);
    EXPECT_EQ(ball->center(), Vector3(0, 2, 0));
    EXPECT_TRUE(engine::Physics::getIgnoreCollision(ball, vehicle->getComponent<engine::BoxCollider>()));
    for (const auto& bone : ragdoll->getComponent<RagdollController>()->rigidBodies) {
        ASSERT_TRUE(bone);
        EXPECT_TRUE(bone->isKinematic());
        EXPECT_FALSE(bone->useGravity());
    }
    EXPECT_FALSE(flying[0]->DestroyEverything);

    h->step(1);
    buddy()->AnimationEventCall(2);
    EXPECT_EQ(throws->progress, 1) << "a thrown hunter has left the hand";
}

// With two hunters in the hand and two objects at the second holding point, event 2 throws the
// hand's hunters and the first object held at the second point: three throws, each hunter once.
TEST_F(BuddyTest, EventTwoAlsoThrowsTheFirstObjectAtTheSecondHoldingPoint) {
    loadAndBoard();
    ASSERT_FALSE(HasFatalFailure());
    auto throws = countThrows();
    GameObject* first = heldAt(hand());
    GameObject* second = heldAt(hand());
    GameObject* held = heldAt(hold());
    GameObject* spare = heldAt(hold());

    buddy()->AnimationEventCall(2);
    EXPECT_EQ(throws->progress, 3);
    EXPECT_EQ(flights().size(), 3u);
    EXPECT_TRUE(first->destroyPending());
    EXPECT_TRUE(second->destroyPending());
    EXPECT_TRUE(held->destroyPending());
    EXPECT_FALSE(spare->destroyPending());
    EXPECT_EQ(spare->transform()->parent(), hold());
}

// The blow-up effect makes a big-bodied ragdoll with tiny limbs that smashes everything; the
// extra-score bonus adds to the knock-outs and bumps the HUD's score, which a plain throw leaves alone.
TEST_F(BuddyTest, BlownUpThrowsAndTheExtraScoreBonus) {
    loadAndBoard();
    ASSERT_FALSE(HasFatalFailure());
    Main::GamePlayData& record = *main->GamePlayValues;
    GamePlayScalingIndication* score = run->MenuCanvas_game_charactersScript->score_game_count.get();
    ASSERT_TRUE(score);

    const int knockouts = record.knockouts;
    score->bumpTarget = false;
    buddy()->AnimationEventCall(2);  // nothing held
    heldAt(hand());
    buddy()->AnimationEventCall(2);
    EXPECT_EQ(record.knockouts, knockouts);
    EXPECT_FALSE(score->bumpTarget) << "no bonus, no bump";
    h->step(1);

    record.BlowUpEnemies = true;
    record.ThrownEnemyGivesExtraScoreValue = 3;
    heldAt(hand());
    buddy()->AnimationEventCall(2);
    EXPECT_EQ(record.knockouts, knockouts + 3);
    EXPECT_TRUE(score->bumpTarget);
    EXPECT_EQ(score->colorBumpTargetColor, score->colorBumpValue) << "the first colour";

    FlyingAnimationCurveRagdoll* blown = nullptr;
    for (auto* f : flights())
        if (f->DestroyEverything) blown = f;
    ASSERT_TRUE(blown);
    EXPECT_TRUE(blown->BlownUpEnemy);
    GameObject* ragdoll = blown->gameObject();
    EXPECT_EQ(ragdoll->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_FLOAT_EQ(ragdoll->getComponent<engine::SphereCollider>()->center().y, 3);
    EXPECT_EQ(ragdoll->transform()->getChild(0)->localPosition(), Vector3(0, -1, 0));
    engine::Transform* spine = ragdoll->getComponent<ObjectGlobalInfo>()->spine->transform();
    EXPECT_EQ(spine->localScale(), Vector3(2, 2, 2));
    ASSERT_GT(spine->childCount(), 0);
    EXPECT_EQ(spine->getChild(0)->localScale(), Vector3(0.25f, 0.25f, 0.25f));
    record.BlowUpEnemies = false;
    record.ThrownEnemyGivesExtraScoreValue = 0;
}

// A lane change holds the throw animation still; it goes on when the vehicle runs straight again.
TEST_F(BuddyTest, ALaneChangePausesTheThrowUntilItEnds) {
    drive(Gval::THEME::WOODS, 12345, true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(buddy()->objectAwake);
    heldAt(hand());
    buddy()->TriggerThrow(true);
    gesture(M::Right);
    ASSERT_TRUE(h->stepUntil([&] { return vehicle->moveFlagCheck(M::Right); }, 30));
    h->step(1);
    EXPECT_FLOAT_EQ(animator()->speed(), 0) << "held during the lane change";
    EXPECT_TRUE(buddy()->ThrowingEnemy);
    ASSERT_TRUE(h->stepUntil([&] { return !vehicle->moveFlagCheck(M::Left | M::Right); }, 120));
    h->step(1);
    EXPECT_TRUE(!buddy()->ThrowingEnemy || animator()->speed() == 1) << "it goes on";
    ASSERT_TRUE(h->stepUntil([&] { return !buddy()->ThrowingEnemy; }, 120)) << "and the throw comes";
}

// The vehicle's crash turns the buddy into the run's preloaded rider ragdoll at its place, thrown
// forward; continuing the run brings the buddy back onto the seat.
TEST_F(BuddyTest, TheCrashMakesTheRiderRagdollAndAContinueBringsTheBuddyBack) {
    drive(Gval::THEME::WOODS, 12345, true);
    ASSERT_FALSE(HasFatalFailure());
    GameObject* ragdoll = run->PreloadedCharacterRagdoll.get();
    ASSERT_TRUE(ragdoll);
    ASSERT_FALSE(ragdoll->activeSelf());
    const Vector3 at = buddy()->transform()->position();

    buddy()->killCharacter(at, nullptr);
    EXPECT_TRUE(ragdoll->activeSelf());
    EXPECT_LT((ragdoll->transform()->position() - at).magnitude(), 1e-4f);
    EXPECT_FALSE(buddy()->gameObject()->activeSelf());
    h->step(2);
    auto* spine = ragdoll->getComponent<ObjectGlobalInfo>()->spine->getComponent<engine::Rigidbody>();
    ASSERT_TRUE(spine);
    EXPECT_GT(spine->velocity().z, 0) << "thrown ahead";

    run->ContinueRun();
    EXPECT_TRUE(buddy()->gameObject()->activeSelf());
    EXPECT_EQ(buddy()->transform()->parent(), vehicle->extraTransforms[6]->transform());
}

// The physics throw sends everything a holder holds forward and up, harder in a boss run, each
// counted once, with the flying-ragdoll contact rules on the spine and no sideways drift.
TEST_F(BuddyTest, ThePhysicsThrowSendsEachHeldObjectForwardWithoutDrift) {
    loadAndBoard();
    ASSERT_FALSE(HasFatalFailure());
    auto throws = countThrows();
    auto& playType = main->PlayStateValuesInfo->GamePlayType;
    const Gval::GAMEPLAYTYPE before = playType;
    float rise[2] = {0, 0};
    for (bool boss : {false, true}) {
        SCOPED_TRACE(boss ? "a boss run" : "a plain run");
        playType = boss ? Gval::GAMEPLAYTYPE::BOSS : Gval::GAMEPLAYTYPE::NORMAL;
        const int thrown = throws->progress;
        GameObject* a = heldAt(hand());
        GameObject* b = heldAt(hand());
        const Vector3 from = hand()->position();
        buddy()->ThrowRagdolls(hand()->gameObject());
        EXPECT_EQ(throws->progress, thrown + 2);
        EXPECT_TRUE(a->destroyPending() && b->destroyPending());
        std::vector<FlyingRagdollChecker*> checkers;
        for (auto* c : engine::findObjectsOfType<FlyingRagdollChecker>())
            if (!c->gameObject()->destroyPending()) checkers.push_back(c);
        ASSERT_EQ(checkers.size(), 2u);
        GameObject* ragdoll = checkers[0]->transform()->root()->gameObject();
        EXPECT_LT((ragdoll->transform()->position() - Vector3(x(), from.y + 3, from.z + 3)).magnitude(), 1e-4f);
        EXPECT_EQ(ragdoll->getComponent<ObjectGlobalInfo>()->globalType, GT::None);
        for (const auto& bone : ragdoll->getComponent<RagdollController>()->rigidBodies)
            EXPECT_TRUE((bone->constraints() & engine::RigidbodyConstraints::FreezePositionX) != engine::RigidbodyConstraints::None);
        auto* spine = checkers[0]->getComponent<engine::Rigidbody>();
        ASSERT_TRUE(spine);
        EXPECT_TRUE(spine->useGravity());
        h->step(1);
        EXPECT_GT(spine->velocity().z, 100) << "thrown hard ahead";
        rise[boss ? 1 : 0] = spine->velocity().y;
        for (auto* c : checkers) engine::destroyImmediate(c->transform()->root()->gameObject());
    }
    EXPECT_GT(rise[1], rise[0] + 10) << "a boss run throws high";
    playType = before;
}

// An ability runs the skill of the item's first stat on the buddy's own executer.
TEST_F(BuddyTest, AnAbilityRunsItsFirstStatsSkillOnTheBuddy) {
    loadAndBoard();
    ASSERT_FALSE(HasFatalFailure());
    auto item = std::make_shared<ItemAsset>();
    item->stats.resize(2);
    item->stats[0].skillAsset = std::make_shared<SkillAsset>(Gval::SKILLTYPE::ThrownEnemyGivesExtraScore, 0, 4.0f, 0, 0);
    item->stats[1].skillAsset = std::make_shared<SkillAsset>(Gval::SKILLTYPE::DestroyedObstacleGivesExtraScore, 0, 9.0f, 0, 0);
    main->GamePlayValues->ThrownEnemyGivesExtraScoreValue = 0;
    main->GamePlayValues->DestroyedObstacleGivesExtraScoreValue = 0;
    buddy()->activateAbility(item);
    EXPECT_EQ(main->GamePlayValues->ThrownEnemyGivesExtraScoreValue, 4);
    EXPECT_EQ(main->GamePlayValues->DestroyedObstacleGivesExtraScoreValue, 0) << "only the first stat";
    buddy()->activateAbility(std::make_shared<ItemAsset>());  // no stats: nothing to run
    main->GamePlayValues->ThrownEnemyGivesExtraScoreValue = 0;
}

// The hit counter takes every change truncated toward zero.
TEST_F(BuddyTest, HitsChangeTheHitCounterByWholeNumbers) {
    loadAndBoard();
    ASSERT_FALSE(HasFatalFailure());
    buddy()->objectHitValue = 2;
    EXPECT_TRUE(buddy()->UpdateHealth(-1.7f, nullptr, Vector3(), 0));
    EXPECT_EQ(buddy()->objectHitValue, 1);
    EXPECT_TRUE(buddy()->UpdateHealth(2.9f, nullptr, Vector3(), 0));
    EXPECT_EQ(buddy()->objectHitValue, 3);
}

// A whole run: the buddy boards, a hunter stands close ahead in the vehicle's lane and is handed
// to the buddy as the vehicle reaches it; the throw animation's own event sends it forward as a
// curve flight ahead of the vehicle, counted once.
TEST_F(BuddyTest, InARunTheBuddyThrowsAHunterForwardOnItsAnimationEvent) {
    drive(Gval::THEME::WOODS, 12345, true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(buddy()->objectAwake);
    ASSERT_LT(buddy()->DisabledRagdollThrowTime, 0);
    auto throws = countThrows();

    GameObject* hunter = hunterAt(Vector3(x(), 0, z() + 40));
    ASSERT_TRUE(hunter);
    engine::Ref<GameObject> hunterRef = hunter;
    // the vehicle knocks the hunter out and the knock-out hands it to the buddy
    ASSERT_TRUE(h->stepUntil([&] { return !hunterRef || hunterRef->transform()->parent() == hand(); }, 300));
    ASSERT_TRUE(hunterRef) << "knocked out and grabbed, not left as a ragdoll";
    EXPECT_FALSE(hunter->getComponent<EnemyController>()) << "held hunters keep only their looks";
    EXPECT_TRUE(buddy()->ThrowingEnemy);

    ASSERT_TRUE(h->stepUntil([&] { return !flights().empty(); }, 120)) << "the throw's event";
    EXPECT_EQ(throws->progress, 1);
    EXPECT_FALSE(buddy()->ThrowingEnemy);
    GameObject* flying = flights()[0]->gameObject();
    EXPECT_GT(flying->transform()->position().z, z()) << "ahead of the vehicle";
    h->step(1);
    EXPECT_FALSE(hunterRef) << "the hunter left the hand";
    EXPECT_EQ(hand()->childCount(), 0);
}

}  // namespace
