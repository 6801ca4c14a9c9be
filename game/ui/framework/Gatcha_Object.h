#pragma once
// The claw machine over the gacha yard (on the stage's Gatcha_Positions): a draw picks a box, fixes
// its content at once and takes it out of the saved yard; the claw then descends onto it, grabs it
// while its neighbours are pushed away, rises, and the box flies to the screen anchor to be tapped
// open.

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}
class MysteryBox;
class MenuCanvas_gatcha;
class RigidbodyPositionSaver;

class Gatcha_Object : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Raccoon_Claw, Pos_mysterybox;
    engine::Ref<RigidbodyPositionSaver> Spawn_positions;
    float StartMovingDelay = 0.5f;
    bool movingDown = false, movingUp = false;
    engine::Ref<engine::GameObject> target;
    engine::Vector3 Raccoon_Claw_startPosition, Raccoon_Claw_originalPosition;
    bool boxesExploded = false, flyGatchaBoxToScreen = false, racoonPickingUpBox = false;

    static constexpr float descendRate = 6, riseRate = 8, flightSpeed = 60, closeEnough = 0.1f, grabRange = 2;

    // The claw machine of the menu stage, or none.
    static Gatcha_Object* onStage();

    void onEnable() override;
    void update() override;

    // Starts a draw; false (and nothing paid for is touched) while a draw is under way or a drawn box
    // waits to be opened, or when the yard has no box even after laying it out again.
    bool PickUpGatchaBox();
    bool PickUpGatchaBox(bool adWatched);
    // True from a draw's start until its box is opened.
    bool drawUnderway() const;
    void saveGatchaReward(MysteryBox* box);
    void resetRacoon();
    void resetGatchaObjects();

    // The box a draw takes among the yard's boxes (in child order), or -1 for none: a forced first
    // draw takes the vehicle box of COMMON rarity, else the first COMMON box, else the first box; an
    // ad draw walks on from the random box to the first that is not COMMON.
    static int chooseTarget(const std::vector<MysteryBox*>& boxes, bool forceFirstDraw, bool adWatched, int randomStart);

private:
    bool originalStored_ = false;
    bool armed_ = false;  // a draw's box has been chosen and is not opened yet
};
