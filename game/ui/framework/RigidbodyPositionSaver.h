#pragma once
// The gacha yard's root (child 0 of the stage's Gatcha_Positions): the authored box poses, the
// layout of a yard's boxes onto them, spawning the boxes from the slot records and the push that
// sends the neighbours of a drawn box away from it.
//
// A slot's indexOnGatcha is its byte position in the saved yard (what a draw clears and what
// MysteryBoxVehicle_Index names); its poseOnGatcha is where its box stands. A fresh layout gives
// slot i byte position i; a reloaded yard gives each slot the byte's position and, as pose, the same
// number.

#include <memory>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"
#include "game/progression/PlayStateValues.h"

namespace engine {
class Transform;
}
class MysteryBox;
class UserData;

class RigidbodyPositionSaver : public engine::Behaviour {
public:
    using Slot = PlayStateValues::MysteryBoxGatchaSlots;
    using Slots = std::vector<std::shared_ptr<Slot>>;

    struct ObjectsInfo {
        engine::Vector3 localPos;
        engine::Quaternion localRot = engine::Quaternion::identity();
        Gval::MYSTERYBOXTYPES mysteryBoxType = Gval::MYSTERYBOXTYPES::Mystery_Box_COMMON;
    };

    static constexpr int placementBudget = 400;
    static constexpr float pushRadius = 5;
    static constexpr float pushStrength = 200;

    bool savePositions_Editing = false, RandomObjects_Editing = false, SpawnObjects_Editing = false;
    int32_t randomObjectsCount = 0;
    std::vector<ObjectsInfo> objectsInfos;
    engine::Ref<engine::Transform> myTransform;

    void awake() override;

    // The yard root of the menu stage (child 0 of its Gatcha_Positions), or none.
    static RigidbodyPositionSaver* onStage();

    // Expands layout groups (a rarity and a count each) into placed boxes over poseCount poses
    // within the budget; vehicleLocationIndex becomes the byte position of the last placed box of
    // the vehicle rarity, or -1. Pose 0 is never given and the taken-pose probe wraps at the box
    // count, as the yard has always been laid out.
    static Slots placeBoxes(const Slots& groups, int poseCount, Gval::MYSTERYBOXTYPES vehicleMysteryBoxLocation,
                            int32_t& vehicleLocationIndex);
    void setGatchaObjectPositions(Slots& slots, Gval::MYSTERYBOXTYPES vehicleMysteryBoxLocation,
                                  int32_t& vehicleLocationIndex) const;
    static bool slotIsAvailable(int index, const std::vector<int>& taken);
    // Saves the yard's slots by their byte positions; every byte no slot names is cleared.
    static void saveYard(UserData& ud, const Slots& slots);
    // Creates a box per filled slot of the yard; true when no slot holds a box.
    bool SpawnMysteryBoxes();
    void clearGatchaYard();
    // The yard's boxes other than target within the push radius get a push away from it; one at
    // (near) zero distance gets none.
    void giveForceToBoxesBasedOnDistance(MysteryBox* target);
    static Gval::MYSTERYBOXTYPES returnMysteryBoxType(int index, const std::vector<int>& list);
    void SetIsKinematicDisabled();
    // The authoring aids: capture, scatter and spawn at the saved poses (never during play).
    void runAuthoringAids();

    std::vector<MysteryBox*> boxes() const;
};
