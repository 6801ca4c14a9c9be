/*
 * Runs the chest's frame as a fixed sequence: lifetime, left behind, homing, taking, and last the
 * step that follows its support. The two endings both destroy the object, so update() returns
 * right after either. The support search in start() and the step in update() are handed the same
 * four fields.
 */
#include "game/run/world/pickups/Boost_Chest.h"

#include <cmath>

#include "engine/core/Vector3.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/progression/TaskHandler.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/props/SupportFollowing.h"

ENGINE_REGISTER(Boost_Chest) {
    t.base<engine::Behaviour>();
    t.field("myBoostGlobalType", &Boost_Chest::myBoostGlobalType);
    t.field("CheckObjectUnder", &Boost_Chest::CheckObjectUnder);
    t.field("CheckUnderObjectDestroyedInterval", &Boost_Chest::CheckUnderObjectDestroyedInterval);
    t.field("NewTerrainLevel", &Boost_Chest::NewTerrainLevel);
}

namespace {
constexpr float lostBehind = -25;   // this far behind the vehicle the chest is lost
constexpr float homingAhead = 3;    // it homes in from this close ahead, in the vehicle's lane
constexpr float takenAhead = 1;
constexpr float laneReach = 1;
constexpr float homingSpeed = 1.45f;  // times the run speed
constexpr float homingTurn = 50;      // degrees per frame
constexpr int supportRecheckInterval = 20;
}  // namespace

void Boost_Chest::awake() { myTransform = transform(); }

void Boost_Chest::start() { CheckIsObjectOnTopOfAnotherObject(); }

void Boost_Chest::CheckIsObjectOnTopOfAnotherObject() {
    supportfollowing::findSupport(transform(), {CheckObjectUnder, ObjectUnderMe, CheckUnderObjectDestroyedInterval,
                                                NewTerrainLevel});
}

void Boost_Chest::SkillCallBackDel(engine::GameObject*) { engine::destroy(gameObject()); }

void Boost_Chest::update() {
    // Destruction is deferred, so a chest already marked could otherwise be lost or taken a second
    // time.
    if (gameObject()->destroyPending()) return;
    const float dt = engine::Time::deltaTime();
    // The default of -1 skips the countdown. With 0.01 s left and a frame of 0.016 s the time
    // falls to -0.006 and the chest is lost in that same frame.
    if (LifeTimeLeft >= 0) {
        LifeTimeLeft -= dt;
        // a chest that waited out its time is lost like one left behind
        if (LifeTimeLeft <= 0) {
            lost();
            return;
        }
    }
    engine::GameObject* player = Gval::transform_player.get();
    if (!player) return;
    engine::Transform* self = transform();
    const engine::Vector3 playerPos = player->transform()->position();
    const engine::Vector3 pos = self->position();
    // Signed along the road: 2 means the chest is 2 ahead of the vehicle, -2 that it is 2 behind.
    const float d = pos.z - playerPos.z;
    const float e = std::fabs(pos.x - playerPos.x);

    if (d < lostBehind) {
        lost();
        return;
    }
    MainCharacterController* vehicle = Gval::mainCharacterController.get();
    // There is no lower bound on d here, so a chest in the lane that is behind, but not yet lost,
    // passes too.
    if (d < homingAhead && e < laneReach && myBoostGlobalType != Gval::GLOBALTYPE::Boost_Underground) {
        const float speed = vehicle ? vehicle->currentCameraSpeed : 0;
        // At run speed 20 and a 0.02 s frame the step is 0.02 * 20 * 1.45 = 0.58 units. Without a
        // vehicle the speed is 0 and the chest only turns.
        self->setPosition(engine::Vector3::MoveTowards(pos, playerPos, dt * speed * homingSpeed));
        self->rotate(engine::Vector3(0, homingTurn * (playerPos.x < 0 ? -1.0f : 1.0f), 0));
    }
    // d and e were measured before the homing move, so a chest that this move brings within reach
    // is taken on the next frame.
    if (d < takenAhead && e < laneReach) {
        taken();
        return;
    }
    supportfollowing::step(self, {CheckObjectUnder, ObjectUnderMe, CheckUnderObjectDestroyedInterval, NewTerrainLevel},
                           dt, supportRecheckInterval);
}

void Boost_Chest::lost() {
    if (LevelController* run = LevelController::instance.get()) {
        run->UpdateBoostValue(0, true);
        if (run->BalloonFlyEnemies) run->EndBalloonFlyEnemies();
        // Only a GAP request is lifted; another requested chunk type stays as it is.
        if (run->BlockChunkTypeSpawn == Gval::CHUNKTYPE::GAP) run->BlockChunkTypeSpawn = Gval::CHUNKTYPE::NONE;
    }
    engine::destroy(gameObject());
}

void Boost_Chest::taken() {
    // Each receiver is checked on its own: without a task handler the boost still starts, and
    // without a vehicle the chest is still removed.
    if (TaskHandler* tasks = TaskHandler::instance.get()) {
        tasks->tryUpdateTaskProgress(Gval::TaskType::COLLECTPOWERUPS, Gval::GLOBALTYPE::None, 1);
        tasks->tryUpdateEventProgress(Gval::TaskType::COLLECTBOOSTTYPES, myBoostGlobalType, 1, -1);
    }
    if (MainCharacterController* vehicle = Gval::mainCharacterController.get()) vehicle->activateBoost(myBoostGlobalType);
    engine::destroy(gameObject());
}
