/*
 * Keeps a targeting ring in two halves: calls from outside store a target and radius and switch
 * the ring object on or off, and the per-frame update sizes and places it while the radius is
 * above 0.
 */
#include "game/run/actors/InputEffects.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/GeneralValues.h"

void InputEffects::updateRadiousEffect(engine::Vector3 target, float radius) {
    if (engine::GameObject* ring = InputEffectAreaRadiusComp.get()) ring->setActive(true);
    skillTargetingEffectAreaRadius = radius;
    targetPosition = target;
}

void InputEffects::resetValues() {
    targetPosition = GeneralValues::instance ? GeneralValues::instance->offCameraPoint : engine::Vector3(0, 300, 0);
    skillTargetingEffectAreaRadius = 0;
    if (engine::GameObject* ring = InputEffectAreaRadiusComp.get()) ring->setActive(false);
}

void InputEffects::update() {
    if (skillTargetingEffectAreaRadius <= 0) return;
    engine::GameObject* ring = InputEffectAreaRadiusComp.get();
    if (!ring) return;
    // The ring's particle effects are drawn at twice the radius: their size is a diameter.
    engine::Transform* first = ring->transform()->childCount() > 0 ? ring->transform()->getChild(0) : nullptr;
    // The effects sit on the ring's first child and on that child's own first child. Both get the
    // same size, so a radius of 3 gives a start size of 6, and a missing one is skipped.
    if (first) {
        if (auto* ps = first->gameObject()->getComponent<engine::ParticleSystem>())
            ps->main().startSize = skillTargetingEffectAreaRadius * 2;
        if (first->childCount() > 0)
            if (auto* ps = first->getChild(0)->gameObject()->getComponent<engine::ParticleSystem>())
                ps->main().startSize = skillTargetingEffectAreaRadius * 2;
    }
    // The target's height is dropped: (4, 7, 20) puts the ring at (4, 0.1, 20).
    ring->transform()->setPosition(engine::Vector3(targetPosition.x, 0.1f, targetPosition.z));
}

ENGINE_REGISTER(InputEffects) {
    t.base<engine::Behaviour>();
    t.field("InputEffectAreaRadiusComp", &InputEffects::InputEffectAreaRadiusComp);
}
