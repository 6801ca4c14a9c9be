/*
 * Turns its object toward the camera holder each frame, keeping the last rotation when there is no
 * run or holder.
 */
#include "game/run/world/props/LookAtCamera.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/world/LevelController.h"

ENGINE_REGISTER(LookAtCamera) { t.base<engine::Behaviour>(); }

void LookAtCamera::update() {
    LevelController* run = LevelController::instance.get();
    engine::GameObject* holder = run ? run->Main_Camera_Holder.get() : nullptr;
    if (!holder) return;
    const engine::Vector3 to = holder->transform()->position() - transform()->position();
    // At the holder's own position there is no direction to face. The limit is on the squared
    // length, so it means a distance of 0.00001.
    if (to.sqrMagnitude() > 1e-10f) transform()->lookAt(holder->transform()->position());
}
