/*
 * Compares positions along z each frame until the player is near enough, then enables monoScript
 * and ends itself.
 */
#include "game/run/world/props/EnableScriptBasedOnPlayerDistance.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Gval.h"

ENGINE_REGISTER(EnableScriptBasedOnPlayerDistance) {
    t.base<engine::Behaviour>();
    t.field("monoScript", &EnableScriptBasedOnPlayerDistance::monoScript);
    t.field("distance", &EnableScriptBasedOnPlayerDistance::distance);
}

void EnableScriptBasedOnPlayerDistance::update() {
    engine::GameObject* player = Gval::transform_player.get();
    if (!player) return;
    const float d = transform()->position().z - player->transform()->position().z;
    // The limit itself is still too far: with distance 200 and this object at z 500, a player at
    // 300 waits and one at 301 triggers.
    if (std::fabs(d) >= distance) return;
    if (engine::Behaviour* target = monoScript.get()) target->setEnabled(true);
    // Only this component goes, not its object, and it goes even when monoScript is empty.
    engine::destroy(this);
}
