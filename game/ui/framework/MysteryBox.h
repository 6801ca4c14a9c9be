#pragma once
// One box of the gacha yard: its rarity, the yard slot record it stands for (shared with
// Main's mysteryBoxSlots) and its flat shadow, kept under it on the yard floor.

#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"
#include "game/progression/PlayStateValues.h"

namespace engine {
class GameObject;
class Transform;
}

class MysteryBox : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> shadow;
    float shadowHeight = -19.2f;  // the world height of the yard's floor, where the shadow lies
    Gval::MYSTERYBOXTYPES mysteryBoxType = Gval::MYSTERYBOXTYPES::NONE;
    std::shared_ptr<PlayStateValues::MysteryBoxGatchaSlots> mysteryBoxGatchaSlotInfo;
    engine::Ref<engine::Transform> myTransform;

    static constexpr float piecesPush = 250, piecesLift = 200, piecesSpin = 500;

    void awake() override;
    void lateUpdate() override;
    // The tap on a drawn box: it bursts into pieces and the open gacha panel reveals its content.
    void ExplodeBoxAndGiveReward();
};
