/*
 * Holds at most one glow request and turns it into an object after a countdown of step calls.
 * request stores the details, step counts down and builds the glow, and cancel drops the request;
 * effectTypeGlow being NONE is what marks the holder as idle. A second request before the glow is
 * made replaces the details but does not restart the countdown.
 */
#include "game/ui/framework/RewardGlow.h"

#include "engine/core/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"

void RewardGlow::request(Gval::MYSTERYBOXTYPES rarity, engine::Vector3 position, engine::Transform* parent,
                         bool keepWorld) {
    effectTypeGlow = rarity;
    effectPositionGlow = position;
    effectParentGlow = parent;
    keepWorldPosition = keepWorld;
}

void RewardGlow::cancel() {
    effectTypeGlow = Gval::MYSTERYBOXTYPES::NONE;
    effectParentGlow.reset();
    showGlowAfterFrames = kFramesBeforeGlow;
}

engine::GameObject* RewardGlow::step() {
    if (!pending() || showGlowAfterFrames <= 0) return nullptr;
    // From 10, nine calls return null here and the tenth brings the counter to 0 and goes on.
    if (--showGlowAfterFrames > 0) return nullptr;
    const Gval::MYSTERYBOXTYPES rarity = effectTypeGlow;
    engine::Transform* parent = effectParentGlow.get();
    // The request is cleared and the counter restored before the load, so a template that is not
    // found is not tried again every frame.
    effectTypeGlow = Gval::MYSTERYBOXTYPES::NONE;
    showGlowAfterFrames = kFramesBeforeGlow;
    auto prefab = ResLoad::loadEffectPrefab(getGlowPrefab(rarity));
    if (!prefab) return nullptr;
    engine::GameObject* glow = engine::instantiate(prefab, effectPositionGlow, engine::Quaternion::identity());
    if (parent) {
        glow->transform()->setParent(parent, keepWorldPosition);
        // Without keepWorldPosition the stored position is meant relative to the parent, so it is
        // set again after parenting. With no parent it stays a world position.
        if (!keepWorldPosition) glow->transform()->setLocalPosition(effectPositionGlow);
    }
    return glow;
}

ResLoad::EffectPrefabs RewardGlow::getGlowPrefab(Gval::MYSTERYBOXTYPES rarity) {
    using E = ResLoad::EffectPrefabs;
    switch (rarity) {
        case Gval::MYSTERYBOXTYPES::Mystery_Box_EPIC: return E::Glow_Mystery_Box_Contents_EPIC;
        case Gval::MYSTERYBOXTYPES::Mystery_Box_RARE: return E::Glow_Mystery_Box_Contents_RARE;
        case Gval::MYSTERYBOXTYPES::Mystery_Box_LEGENDARY: return E::Glow_Mystery_Box_Contents_LEGENDARY;
        default: return E::Glow_Mystery_Box_Contents_COMMON;
    }
}
