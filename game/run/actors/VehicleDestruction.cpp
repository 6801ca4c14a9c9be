/*
 * Takes the vehicle's maximum health once at start and compares the current health with it every
 * frame to shake the model. Both the shake and the crash act on whatever model refers to at that
 * moment, so the model can be exchanged during the run. Without vehicle data the maximum stays at
 * its default.
 */
#include "game/run/actors/VehicleDestruction.h"

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/progression/CharacterData.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/LevelController.h"

ENGINE_REGISTER(VehicleDestruction) {
    t.base<engine::Behaviour>();
    t.field("model", &VehicleDestruction::model);
}

void VehicleDestruction::start() {
    MainCharacterController* v = Gval::mainCharacterController.get();
    if (v && v->myData) healthMaxValue = v->myData->getBaseStatFlatValue(Gval::STATTYPE::Health);
}

void VehicleDestruction::update() {
    MainCharacterController* v = Gval::mainCharacterController.get();
    engine::GameObject* m = model.get();
    if (!v || !m || !(v->health > 0 && v->health < healthMaxValue)) return;
    // the more damage, the harder the shake
    const float amount = engine::Mathf::Clamp(engine::Time::deltaTime() * (healthMaxValue - v->health) * 1.75f, 0.0f, 0.15f);
    // Sets the offset rather than adding to it, so the model never drifts away. In a frame of 1/60
    // s, 3 lost points allow up to 0.0875 units, and 6 would give 0.175 but are capped at 0.15.
    m->transform()->setLocalPosition(engine::Random::insideUnitSphere() * amount);
}

void VehicleDestruction::DestroyVehicle(engine::Vector3, int, engine::GameObject*) {
    MainCharacterController* v = Gval::mainCharacterController.get();
    LevelController* run = LevelController::instance.get();
    if (engine::GameObject* ragdoll = run ? run->PreloadedVehicleRagdoll.get() : nullptr; ragdoll && v) {
        engine::Transform* vt = v->transform();
        // Placed before it is activated, so it first appears where the vehicle is.
        ragdoll->transform()->setPositionAndRotation(vt->position(), vt->rotation());
        ragdoll->setActive(true);
        CharacterBase::GiveRagdoll_VehicleForce(ragdoll, v->myObjectGlobalInfo.get(), v->DeathByFalling);
    }
    if (engine::GameObject* m = model.get()) m->setActive(false);
}
