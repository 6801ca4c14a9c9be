/*
 * Runs a countdown while something on the player layer is inside the trigger, and takes health
 * when it runs out.
 */
#include "game/run/world/obstacles/EntireLaneBlocker.h"

#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Gval.h"
#include "game/run/actors/MainCharacterController.h"

ENGINE_REGISTER(EntireLaneBlocker) {
    t.base<engine::Behaviour>();
    t.field("CauseDamageTime", &EntireLaneBlocker::CauseDamageTime);
}

void EntireLaneBlocker::onTriggerStay(engine::Collider* other) {
    if (!other || other->gameObject()->layer() != Gval::layer_Player) return;
    CauseDamageTime -= engine::Time::fixedDeltaTime();
    if (CauseDamageTime > 0) return;
    // The field is both the authored first delay and the running timer: authored at 2, the first
    // loss comes after 2 s inside, later ones 0.5 s apart.
    CauseDamageTime = DamageInterval;
    if (MainCharacterController* vehicle = Gval::mainCharacterController.get())
        vehicle->UpdateHealth(-1, gameObject(), engine::Vector3(), 0);
}
