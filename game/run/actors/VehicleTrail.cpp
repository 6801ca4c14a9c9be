/*
 * Replaces a placeholder object with a new instance of its effect at the same pose and parent, and
 * repoints the vehicle's list entries before the placeholder is destroyed, so the list is not left
 * with a dead entry.
 */
#include "game/run/actors/VehicleTrail.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Gval.h"
#include "game/run/actors/MainCharacterController.h"

ENGINE_REGISTER(VehicleTrail) {
    t.base<engine::Behaviour>();
    t.field("trailEffect", &VehicleTrail::trailEffect);
}

void VehicleTrail::start() {
    auto t = ResLoad::loadEffectPrefab(trailEffect);
    if (!t) return;  // no effect: the marker stays as it is
    engine::GameObject* effect = engine::instantiate(t, transform()->position(), transform()->rotation(), transform()->parent());
    if (MainCharacterController* v = Gval::mainCharacterController.get())
        for (auto& entry : v->trailParticleSystems)
            if (entry.get() == gameObject()) entry = effect;
    // Stopped straight away, so that creating the effect does not start the trail by itself.
    if (auto* ps = effect->getComponent<engine::ParticleSystem>()) ps->stop();
    engine::destroy(gameObject());
}
