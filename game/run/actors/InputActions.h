#pragma once
// The player's touch input during runs and in the menu: in a run each touch gives at most one
// steering gesture (up: jump, down: duck, left and right: lane change) and answers the tutorial's
// "press anywhere" and "swipe this way" steps; in the main menu a press reaches the 3D scene.

#include <functional>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/input/Touch.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"
#include "game/run/actors/ObjectDragList.h"

class InputActions : public engine::Behaviour {
public:
    using TouchInfo = ObjectDragList::TouchInfo;

    // TouchInfo::CustomFlags
    static constexpr int FlagFirstSwipeCheckDone = 2;
    static constexpr int FlagInputHolding = 4;
    static constexpr int FlagHandledThisFrame = 8;  // the platform reported the touch this frame

    // The swipe thresholds scale with the jump sensitivity; at the slider's end the sensitivity
    // would be 0 and every threshold with it, so it is held at this much.
    static constexpr float MinJumpSensitivity = 0.1f;
    // Screen-height divisors of the thresholds: a swipe of H x s / divisor pixels fires.
    static constexpr float JumpDivisor = 580, SideDivisor = 460, DuckDivisor = 520;
    static constexpr float TerrainRayLength = 200;
    static constexpr float MenuRayLength = 100;

    static inline engine::Ref<InputActions> instance;
    // A subscription point for listeners of one bool; the game raises nothing on it.
    static inline std::function<void(bool)> HandleInputActionsDelegate;

    engine::Quaternion pointerTargetRotation = engine::Quaternion::identity();
    bool mTurning = false;
    bool mFingerMoved = false;
    // The latest gesture sent to the vehicle and how many have been sent.
    Gval::MovementMode lastGesture = Gval::MovementMode::Nothing;
    int gesturesSent = 0;

    void awake() override;
    void onDestroy() override;
    // Told after every game-state change; it keeps nothing.
    void gameStateChanged() {}

    void determineInGameAction(TouchInfo* touch, engine::TouchPhase phase);
    void determineInMenuAction(TouchInfo* touch, engine::TouchPhase phase);
    void handleClick_MainMenu(TouchInfo* touch, engine::TouchPhase phase);
    void handleClick_MainMenu() {}
    void handleClick_construction(TouchInfo* touch, engine::TouchPhase phase);
    void handleMouseScroll(float) {}

    // Adds the report's movement to the input handler's swipe totals.
    void IncreaseSwipeThresholds(TouchInfo* touch);
    // Fires the gesture the totals have reached, if any.
    void DetermineSwipeInputResult(TouchInfo* touch, engine::TouchPhase phase);
    // The touch's point on the input layer, flattened to the ground; zero when nothing is hit.
    engine::Vector3 getInputWorldPosition_perspective(TouchInfo* touch);

    // The gesture of the ratios (each a total over its threshold), or Nothing.
    static Gval::MovementMode decideGesture(float rUp, float rLeft, float rRight, float rDown);
};
