/*
 * Looks up the parent and its BossController at each contact and calls the handler directly; only
 * the immediate parent is tried, and without a boss there the contact is dropped.
 */
#include "game/run/world/props/SentOnTriggerEnterToParent.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/enemies/BossController.h"

ENGINE_REGISTER(SentOnTriggerEnterToParent) { t.base<engine::Behaviour>(); }

void SentOnTriggerEnterToParent::onTriggerEnter(engine::Collider* other) {
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    if (BossController* boss = parent->gameObject()->getComponent<BossController>()) boss->onTriggerEnter(other);
}
