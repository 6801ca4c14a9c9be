/*
 * Makes a ragdoll take over from an actor: the actor's bone pose is copied first, then the spine's
 * body is kicked with a force and a torque. Bones, spine and mass come from the ObjectGlobalInfo
 * on the same object, reached through info(). Apart from that, a countdown in update can destroy
 * the object.
 */
#include "game/run/actors/RagdollController.h"

#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Gval.h"
#include "game/base/ProjectTools.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/world/LevelController.h"

ENGINE_REGISTER(RagdollController) {
    t.base<engine::Behaviour>();
    t.field("GiveBouncingForceWhenForceLow", &RagdollController::GiveBouncingForceWhenForceLow);
    t.field("draggingUndergroundEnabledTime", &RagdollController::draggingUndergroundEnabledTime);
    t.field("rigidBodies", &RagdollController::rigidBodies);
}

void RagdollController::awake() { myObjectGlobalInfo = getComponent<ObjectGlobalInfo>(); }

// Looks the component up again when the stored reference is empty, so it does not depend on awake
// having run.
ObjectGlobalInfo* RagdollController::info() {
    if (!myObjectGlobalInfo) myObjectGlobalInfo = getComponent<ObjectGlobalInfo>();
    return myObjectGlobalInfo.get();
}

void RagdollController::update() {
    // Zero or less means no countdown is running. A value of 0.05 with frames of 0.02 goes to
    // 0.03, 0.01 and -0.01, and the object is destroyed on the third update.
    if (draggingUndergroundEnabledTime <= 0) return;
    draggingUndergroundEnabledTime -= engine::Time::deltaTime();
    if (draggingUndergroundEnabledTime <= 0) engine::destroy(gameObject());
}

void RagdollController::disableColliders() {
    ObjectGlobalInfo* own = info();
    if (!own) return;
    for (const auto& bone : own->generalObjects)
        if (engine::GameObject* b = bone.get())
            if (auto* c = b->getComponent<engine::Collider>()) c->setEnabled(false);
}

void RagdollController::setRagdollBones(ObjectGlobalInfo* caller) {
    ObjectGlobalInfo* own = info();
    // Lists of different length cannot be paired by index, so the ragdoll keeps its own pose; the
    // callers still kick it.
    if (!own || !caller || own->generalObjects.size() != caller->generalObjects.size()) return;
    // World poses are written in list order. fillBones puts parents before children, so a child is
    // set after its parent has moved and is not dragged away again.
    for (size_t i = 0; i < own->generalObjects.size(); ++i) {
        engine::GameObject* to = own->generalObjects[i].get();
        engine::GameObject* from = caller->generalObjects[i].get();
        if (to && from) to->transform()->setPositionAndRotation(from->transform()->position(), from->transform()->rotation());
    }
}

void RagdollController::KickRagdoll(engine::Vector3 force, float torque) {
    ObjectGlobalInfo* own = info();
    engine::GameObject* spine = own ? own->spine.get() : nullptr;
    engine::Rigidbody* body = spine ? spine->getComponent<engine::Rigidbody>() : nullptr;
    if (!body) return;
    // The spine's old velocity is dropped in every case; a torque of 0 or less then ends the kick
    // with no force applied.
    body->setVelocity(engine::Vector3::zero());
    if (torque <= 0) return;
    body->addForce(force * 6.5f);
    MainCharacterController* v = Gval::mainCharacterController.get();
    // A death by falling always spins about the forward axis, other kicks about a random one.
    const engine::Vector3 axis = v && v->DeathByFalling ? engine::Vector3::forward() : ProjectTools::returnRandomDir();
    body->addTorque(axis * torque);
}

void RagdollController::CreateAndConfigureRagdoll(engine::Vector3 impactDirection, float extraImpactForce,
                                                  ObjectGlobalInfo* caller, bool, float extraUpForce) {
    setRagdollBones(caller);
    ObjectGlobalInfo* own = info();
    const float mass = own ? own->ragdollMass : 100;
    // With a direction of length 1, mass 100 and extraImpactForce 2, f is 400 long: the kick is
    // 600 plus the upward part, which KickRagdoll multiplies by 6.5, and the torque is 800. A zero
    // f means zero torque, and then extraUpForce is not applied either.
    const engine::Vector3 f = impactDirection * mass * extraImpactForce * 2;
    KickRagdoll(f * 1.5f + engine::Vector3::up() * extraUpForce, 2 * f.magnitude());
}

void RagdollController::CreateAndConfigureRagdoll_PlayerRagdoll(engine::Vector3 d, float s, ObjectGlobalInfo* caller,
                                                                bool falling) {
    setRagdollBones(caller);
    ObjectGlobalInfo* own = info();
    const float mass = own ? own->ragdollMass : 100;
    if (falling) {
        // The mass plays no part here: with d of length 1 and s of 1 this is 1800 along d and 360
        // down.
        KickRagdoll((d * s * 100 + engine::Vector3::down() * 20) * 18, 50);
    } else {
        // The lift grows with the mass while the forward push is fixed; at mass 100 both are
        // 10000, beside 93.75 along d for an s of 1.
        KickRagdoll(d * mass * s * 0.75f * 1.25f + engine::Vector3::up() * (mass * 100) + engine::Vector3::forward() * 10000,
                    400);
    }
    if (LevelController* run = LevelController::instance.get(); run && own && own->spine)
        run->endCameraFocusObjects.push_back(own->spine);
}
