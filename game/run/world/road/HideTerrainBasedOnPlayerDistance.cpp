/*
 * Compares z positions every frame and switches its own object off when it has fallen too far
 * behind.
 */
#include "game/run/world/road/HideTerrainBasedOnPlayerDistance.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Gval.h"
#include "game/run/actors/MainCharacterController.h"

ENGINE_REGISTER(HideTerrainBasedOnPlayerDistance) { t.base<engine::Behaviour>(); }

void HideTerrainBasedOnPlayerDistance::update() {
    MainCharacterController* vehicle = Gval::mainCharacterController.get();
    engine::GameObject* player = Gval::transform_player.get();
    if (!vehicle || !player || vehicle->health <= 0) return;
    // With the player at 1200, a piece at 690 goes off, while one at exactly 700 stays.
    if (transform()->position().z - player->transform()->position().z < -HideBehind) gameObject()->setActive(false);
}
