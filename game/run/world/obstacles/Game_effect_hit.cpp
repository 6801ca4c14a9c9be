/*
 * Records its place and books its own removal on waking, then turns back toward that point
 * whenever it has moved away from it.
 */
#include "game/run/world/obstacles/Game_effect_hit.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(Game_effect_hit) { t.base<engine::Behaviour>(); }

void Game_effect_hit::awake() {
    myTransform = transform();
    // Taken once, so the point stays behind when the effect is carried along.
    targetPosition = transform()->position();
    engine::destroy(gameObject(), LifeTime);
}

void Game_effect_hit::update() {
    // standing on the point itself there is no direction to face
    if ((targetPosition - transform()->position()).sqrMagnitude() > 1e-10f) transform()->lookAt(targetPosition);
}
