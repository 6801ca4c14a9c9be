/*
 * Converts a jump curve's markers into bare named nodes when the drawing pass finds the request
 * flag set. The curve object itself is changed, not a copy, so its markers lose their mesh and
 * collider for good.
 */
#include "game/run/world/pickups/CreateKoinStreakFromJumpCurve.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(CreateKoinStreakFromJumpCurve) {
    t.base<engine::Behaviour>();
    t.field("createKoinStreak", &CreateKoinStreakFromJumpCurve::createKoinStreak);
    t.field("JumpCurveObj", &CreateKoinStreakFromJumpCurve::JumpCurveObj);
}

void CreateKoinStreakFromJumpCurve::onDrawGizmos() {
    if (!createKoinStreak) return;
    // Cleared before the work, so later drawing passes do nothing until it is set again.
    createKoinStreak = false;
    if (engine::GameObject* curve = JumpCurveObj.get()) {
        curve->setName("Streak_Koins");
        // the curve's markers become bare nodes
        for (engine::Transform* child : curve->transform()->children()) {
            engine::GameObject* node = child->gameObject();
            node->setName("Koin_Node");
            // The node keeps its transform, so the positions that make up the polyline survive.
            engine::destroyImmediate(node->getComponent<engine::BoxCollider>());
            engine::destroyImmediate(node->getComponent<engine::MeshRenderer>());
            engine::destroyImmediate(node->getComponent<engine::MeshFilter>());
        }
    }
    engine::Log::debug("Cretead Koin streak! Remember to ADD me to ChunkScripts Koin streaks array!!!");
}
