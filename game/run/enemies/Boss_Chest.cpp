/*
 * Eases the chest's scale from zero towards one and switches the glow on partway; opening only
 * enables the lid's spinner and does not wait for the growth.
 */
#include "game/run/enemies/Boss_Chest.h"

#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/world/props/RotateObject.h"

ENGINE_REGISTER(Boss_Chest) {
    t.base<engine::Behaviour>();
    t.field("RotateObjectScript", &Boss_Chest::RotateObjectScript);
    t.field("GlowObject", &Boss_Chest::GlowObject);
}

void Boss_Chest::awake() {
    MyTransform = transform();
    transform()->setLocalScale(engine::Vector3());
}

void Boss_Chest::update() {
    // Each step covers deltaTime * 2 of the remaining gap, 4 % at 0.02 s, so growth slows near
    // full size.
    const engine::Vector3 s = engine::Vector3::Lerp(transform()->localScale(), engine::Vector3(1, 1, 1),
                                                    engine::Time::deltaTime() * 2);
    transform()->setLocalScale(s);
    engine::GameObject* glow = GlowObject.get();
    // For a uniform scale k the squared length is 3 * k * k, so the glow comes on once k passes
    // about 0.53.
    if (glow && !glow->activeSelf() && s.sqrMagnitude() > 0.85f) glow->setActive(true);
}

void Boss_Chest::OpenChest() {
    if (RotateObject* lid = RotateObjectScript.get()) lid->setEnabled(true);
}
