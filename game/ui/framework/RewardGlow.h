#pragma once
// The glow behind a reward being presented (a model on the showroom, a box, the items): asked for
// when the reward is shown and made on the tenth frame after, once the model has settled in place.
// The reward panels keep one each and step it once per frame.

#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"
#include "game/base/ResLoad.h"

namespace engine {
class GameObject;
class Transform;
}

class RewardGlow {
public:
    static constexpr int kFramesBeforeGlow = 10;

    Gval::MYSTERYBOXTYPES effectTypeGlow = Gval::MYSTERYBOXTYPES::NONE;  // NONE: no glow pending
    engine::Vector3 effectPositionGlow;
    engine::Ref<engine::Transform> effectParentGlow;
    bool keepWorldPosition = false;
    int showGlowAfterFrames = kFramesBeforeGlow;

    // Asks for a glow of that rarity at the position under the parent; NONE asks for nothing.
    void request(Gval::MYSTERYBOXTYPES rarity, engine::Vector3 position, engine::Transform* parent,
                 bool keepWorld);
    // Forgets a pending glow; the counter starts again.
    void cancel();
    bool pending() const { return effectTypeGlow != Gval::MYSTERYBOXTYPES::NONE; }
    // One frame: the glow made in this frame (its template placed, parented and returned), else null.
    engine::GameObject* step();

    // The glow template of a rarity; anything but RARE, EPIC and LEGENDARY glows as COMMON.
    static ResLoad::EffectPrefabs getGlowPrefab(Gval::MYSTERYBOXTYPES rarity);
};
