#pragma once
// A scripted driver on the shipped road: it reads the road ahead through the run world's own
// queries (the obstacles' colliders and components) and steers through one entry, steer(mode),
// as a player's gestures would: decide() on the open road, decideInFight() while a boss fights.

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "game/run/actors/RagdollController.h"
#include "game/run/world/obstacles/Blocker.h"
#include "game/run/world/obstacles/Blocker_Child.h"
#include "game/run/world/obstacles/EntireLaneBlocker.h"
#include "game/run/world/road/Ramp.h"
#include "tests/game/run/actors/VehicleFixture.h"

namespace runtest {

class RoadBot : public VehicleFixture {
protected:
    using Mode = Gval::MovementMode;
    static constexpr float kLanes[3] = {-10, 0, 10};

    struct Obstacle {
        float front;   // z of its near face
        float back;    // z of its far face
        float top;     // height of its top
    };

    // The one way the driver acts: a finger's swipe on the screen.
    void steer(Mode mode) {
        gesture(mode);
    }

    // The obstacles whose colliders lie in the strip of x around lane from z0 to z1: anything with
    // a Blocker (directly or through a part), a raised block unless it is driven onto from its
    // ramp in this lane, and terrain walls.
    std::optional<Obstacle> firstObstacle(float laneX, float z0, float z1, float halfWidth, bool ownLane) const {
        const engine::Vector3 centre(laneX, 2.5f, (z0 + z1) / 2);
        const engine::Vector3 half(halfWidth, 2.4f, (z1 - z0) / 2);
        std::optional<Obstacle> best;
        for (engine::Collider* c : engine::Physics::overlapBox(centre, half, engine::Quaternion::identity(), Gval::layer_Blocker,
                                                               engine::QueryTriggerInteraction::Ignore)) {
            engine::GameObject* go = c->gameObject();
            Blocker* b = go->getComponent<Blocker>();
            if (!b)
                if (auto* part = go->getComponent<Blocker_Child>()) b = part->parentBlockerScript.get();
            const bool raised = go->compareTag("terb");
            if (!b && !raised && !go->compareTag("ter")) continue;  // a take-off ramp: driven up
            if (b && b->destroyed) continue;
            const engine::Bounds box = c->bounds();
            if (raised && ownLane && (y() >= box.max().y - 0.3f || rampLeadsOnto(go))) continue;
            Obstacle o{box.min().z, box.max().z, box.max().y};
            if (!best || o.front < best->front) best = o;
        }
        return best;
    }

    static bool rampLeadsOnto(engine::GameObject* block) {
        engine::Transform* parent = block->transform()->parent();
        return parent && parent->childCount() >= 2 && parent->getChild(1)->gameObject()->getComponent<Ramp>();
    }

    static int nearestLane(float x) {
        int best = 0;
        for (int i = 1; i < 3; ++i)
            if (std::fabs(kLanes[i] - x) < std::fabs(kLanes[best] - x)) best = i;
        return best;
    }

    // One look at the road and at most one command.
    void decide() {
        if (vehicle->moveFlagCheck(Mode::Left | Mode::Right)) return;  // a change is under way
        const float speed = std::max(vehicle->currentCameraSpeed, 20.0f);
        const float look = speed * 0.55f + 12;
        const float here = z();
        const int lane = nearestLane(vehicle->targetOffset.x);
        auto ahead = firstObstacle(kLanes[lane], here - 2, here + look, 2.2f, true);
        if (!ahead) return;
        // dodge into a lane that is clear beside the vehicle and ahead, the near ones first
        for (int step : {-1, 1, -2, 2}) {
            const int to = lane + step;
            if (to < 0 || to > 2) continue;
            bool clear = true;
            for (int l = std::min(lane, to); l <= std::max(lane, to) && clear; ++l) {
                if (l == lane) continue;
                clear = !firstObstacle(kLanes[l], here - 6, here + look + 10, 4.2f, false);
            }
            // nothing between the lanes either (the dividers)
            if (clear) clear = !firstObstacle((kLanes[lane] + kLanes[to]) / 2, here - 6, here + 18, 3.0f, false);
            if (!clear) continue;
            steer(to < lane ? Mode::Left : Mode::Right);
            return;
        }
        // no way round: over it
        const float gap = ahead->front - here;
        if (!vehicle->moveFlagCheck(Mode::Jump) && gap < 11 && gap > 3 && ahead->top < 4.5f) steer(Mode::Jump);
    }

    // The hanging hunter nearest ahead, if any: a ragdoll whose spine hangs kinematic in the air,
    // or, for the park's boss, a hunter under a balloon where the lent jetpack flies.
    std::optional<engine::Vector3> hangingHunterAhead() const {
        std::optional<engine::Vector3> best;
        auto consider = [&](engine::Vector3 at) {
            if (at.z > z() + 8 && at.z < z() + 160 && (!best || at.z < best->z)) best = at;
        };
        for (RagdollController* r : engine::findObjectsOfType<RagdollController>())
            if (!r->rigidBodies.empty() && r->rigidBodies[0] && r->rigidBodies[0]->isKinematic())
                consider(r->transform()->position());
        for (const auto& balloon : run->ActiveBalloonObjects)
            if (balloon) consider(balloon->transform()->position());
        return best;
    }

    // How far a lane is clear ahead of the vehicle (range when it all is); with walls, a lane
    // wall counts too, and one the vehicle is in stands right before it.
    float clearAhead(int lane, float range, bool walls) const {
        auto o = firstObstacle(kLanes[lane], z() - 2, z() + range, 2.2f, false);
        float d = o ? o->front - z() : range;
        if (!walls) return d;
        const engine::Vector3 centre(kLanes[lane], 2.5f, z() + range / 2), half(2.2f, 2.4f, range / 2 + 2);
        for (engine::Collider* c : engine::Physics::overlapBox(centre, half, engine::Quaternion::identity(), ~0,
                                                               engine::QueryTriggerInteraction::Collide))
            if (c->gameObject()->getComponent<EntireLaneBlocker>())
                d = std::min(d, std::max(0.0f, c->bounds().min().z - z()));
        return d;
    }

    // The fight's driver looks far ahead, as the shots come in sets across the lanes. It heads
    // for the lane that stays clear the longest, or for a hanging hunter's lane when that is clear
    // up to it; a hunter in a lane wall it enters only at the last moment, from the lane beside,
    // so as to be out of the fire before it burns. One lane at a time; it jumps only low things.
    void decideInFight() {
        if (vehicle->moveFlagCheck(Mode::Left | Mode::Right)) return;
        constexpr float range = 130;
        const int lane = nearestLane(vehicle->targetOffset.x);
        float clear[3];
        for (int l = 0; l < 3; ++l) clear[l] = clearAhead(l, range, true);
        int target = lane;
        for (int l = 0; l < 3; ++l)
            if (clear[l] > clear[target] + 1) target = l;
        if (auto hunter = hangingHunterAhead()) {
            const int to = nearestLane(hunter->x);
            const float dz = hunter->z - z();
            if (clearAhead(to, range, false) > dz + 3) {
                if (clear[to] > dz + 3 || dz < 12) {
                    target = to;
                } else {
                    int beside = -1;
                    for (int side : {to - 1, to + 1})
                        if (side >= 0 && side < 3 && clear[side] > dz + 3 &&
                            (beside < 0 || std::abs(side - lane) < std::abs(beside - lane)))
                            beside = side;
                    if (beside >= 0) target = beside;
                }
            }
        }
        if (target != lane) {
            const int next = lane + (target > lane ? 1 : -1);
            if (!firstObstacle(kLanes[next], z() - 6, z() + 18, 4.2f, false)) {
                steer(next < lane ? Mode::Left : Mode::Right);
                return;
            }
        }
        if (auto ahead = firstObstacle(kLanes[lane], z() - 2, z() + 12, 2.2f, true))
            if (!vehicle->moveFlagCheck(Mode::Jump) && ahead->front - z() > 3 && ahead->top < 4.5f) steer(Mode::Jump);
    }
};

}  // namespace runtest
