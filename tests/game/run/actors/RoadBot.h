#pragma once
// A scripted driver on the shipped road: it reads the road ahead through the run world's own
// queries (the obstacles' colliders and components) and steers through one entry, steer(mode),
// as a player's gestures would.

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/run/world/obstacles/Blocker.h"
#include "game/run/world/obstacles/Blocker_Child.h"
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
};

}  // namespace runtest
