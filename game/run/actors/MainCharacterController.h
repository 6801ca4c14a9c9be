#pragma once
// The player vehicle. For now it rides the run camera's follow object down the road: it keeps the
// follow object's z and stays in its lane; the follow body gives it the run's speed. Steering, jumps, hits and
// crashes come with the vehicle's own code.

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "game/run/actors/CharacterBase.h"

class ObjectGlobalInfo;

class MainCharacterController : public CharacterBase {
public:
    float speed = 60;                 // forward speed in units per second
    float speedBuffReductionSpeed = 10;  // how fast the offset fades, in units per second per second
    engine::Vector3 targetOffset;     // the lane target; x is the lane
    float current_X_axel_position = 0;
    float currentCameraSpeed = 0;     // the run speed, written by the follow body
    engine::Ref<engine::GameObject> itemPositions;  // child 0 marks where collected items show
    bool DeathByFalling = false;
    bool trailOn = false;             // the trail is playing

    void awake() override;
    void update() override;
    void lateUpdate() override;

    // The vehicle's current forward speed: its speed with the fading offset.
    float currentSpeed() const { return speed + speedBuffValue; }
    void setSpeedBuffValue(float value, float reductionSpeed);
    void setTrail(bool on);
    // Starts a movement of that mode towards the target; for now only the lane target is kept.
    void controlCharacter(Gval::MovementMode mode, engine::Vector3 target, float distance, float jumpHeight);
    // True when one of the vehicle's active items has that skill type; no items are active yet.
    bool isItemActive(Gval::SKILLTYPE type);
    void ForceVehiclePositionToMiddleLane();
    // The jump is over: the vehicle is back on the ground.
    void finishJump();
    // Hits and the crash come with the vehicle's own handling; for now it takes none.
    bool UpdateHealth(float, engine::GameObject*, engine::Vector3, float) override { return false; }
    void killCharacter(engine::Vector3, engine::GameObject*) override {}
};
