/*
 * Dresses a treasure with dynamites and later blows it apart. Both functions are static and work
 * on the treasure's child order, so the order of children in the prefabs is part of the contract.
 * setDynamites hangs the dynamites below the position children, while burstApart works on the
 * treasure's direct children.
 */
#include "game/ui/framework/Treasure_Item.h"

#include "engine/content/Resources.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/ProjectTools.h"
#include "game/base/ResLoad.h"

int Treasure_Item::setDynamites(engine::GameObject* treasure, int count, bool lightUp) {
    if (!treasure) return 0;
    const auto* holder = treasure->getComponent<Treasure_Item>();
    // Without a Treasure_Item or a holder, the treasure's own children serve as the positions.
    engine::Transform* positions = holder && holder->dynamitePositionHolder ? holder->dynamitePositionHolder.get()
                                                                            : treasure->transform();
    auto dynamite = engine::Resources::load<engine::GameObject>("Prefabs/General/Treasure_Dynamite");
    if (!dynamite || !positions) return 0;
    auto fuse = lightUp ? ResLoad::loadEffectPrefab(ResLoad::EffectPrefabs::Dynamite_Fuse_Burning) : nullptr;
    int placed = 0;
    // Filled from child 2 downwards: a count of 2 uses children 2 and 1. A missing position is
    // skipped without being counted, so a count of 3 with two children places and returns 2.
    for (int i = 2; i >= 0 && placed < count; --i) {
        if (i >= positions->childCount()) continue;
        engine::Transform* spot = positions->getChild(i);
        engine::GameObject* d = engine::instantiate(dynamite, spot->position(), spot->rotation(), spot);
        ++placed;
        // The fuse sits on the dynamite's second child; a dynamite without one is still placed and
        // counted, but does not burn.
        if (!fuse || d->transform()->childCount() < 2) continue;
        engine::Transform* tip = d->transform()->getChild(1);
        engine::GameObject* f = engine::instantiate(fuse, tip->position(), tip->rotation(), tip);
        // Replaces the rotation given at creation with a quarter turn relative to the tip.
        f->transform()->setLocalRotation(engine::Quaternion::Euler(-90, 0, 0));
    }
    return placed;
}

void Treasure_Item::burstApart(engine::Transform* treasure, float outward, float up) {
    if (!treasure) return;
    for (int i = 0; i < 3 && treasure->childCount() > 0; ++i) {
        engine::Transform* last = treasure->getChild(treasure->childCount() - 1);
        // Detaching lowers childCount at once, so the next pass finds the next child whenever the
        // destruction itself takes effect.
        last->setParent(nullptr, true);
        engine::destroy(last->gameObject());
    }
    const engine::Vector3 centre = treasure->position();
    for (int i = 0; i < treasure->childCount(); ++i) {
        engine::Transform* part = treasure->getChild(i);
        auto* body = part->gameObject()->getComponent<engine::Rigidbody>();
        if (!body) continue;
        body->setUseGravity(true);
        // A kinematic body ignores forces, so this has to come before the push.
        body->setIsKinematic(false);
        // The offset is not normalized, so distant parts fly harder: 2 units from the centre with
        // outward 100 gives a push of 200.
        const engine::Vector3 d = part->position() - centre;
        body->addForce(d * outward + engine::Vector3(0, 1, 0) * up);
        body->addTorque(ProjectTools::returnRandomDir() * 500 + d * 500);
    }
}

ENGINE_REGISTER(Treasure_Item) {
    t.base<engine::Behaviour>();
    t.field("dynamitePositionHolder", &Treasure_Item::dynamitePositionHolder);
    t.field("addNumberOfDynamitePositions", &Treasure_Item::addNumberOfDynamitePositions);
    t.field("setDynamitePositions", &Treasure_Item::setDynamitePositions);
}
