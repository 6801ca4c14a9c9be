/*
 * Turns touches into vehicle moves during a run and into box openings in the main menu, and tells
 * drags and two-finger gestures apart in construction. A touch gets its handler when it begins,
 * and the handler leads back here through a reference. Swipe distances add up in totals kept by
 * InputHandler; each report compares them with lengths scaled to the screen height. Once a total
 * is long enough one move goes to the vehicle and the totals are reset, so the next move needs a
 * full swipe again.
 */
#include "game/run/actors/InputActions.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/AppState.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"
#include "game/progression/PlayStateValues.h"
#include "game/run/actors/InputHandler.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/MysteryBox.h"

using engine::TouchPhase;
using engine::Vector3;
using MM = Gval::MovementMode;

void InputActions::awake() { instance = this; }

void InputActions::onDestroy() {
    // Clears the pointer only if it is still this object, so a newer instance that has taken over
    // stays registered.
    if (instance.get() == this) instance.reset();
}

// ---- in a run ----

void InputActions::determineInGameAction(TouchInfo* touch, TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began: {
        // The handler holds a reference and tests it on use, so a touch that outlives this object
        // does nothing instead of calling into it.
        engine::Ref<InputActions> self = this;
        touch->clickHandler = [self](TouchInfo* t, TouchPhase p) {
            if (InputActions* a = self.get()) a->determineInGameAction(t, p);
        };
        if (EventHandler::currentTutorialEvent.tuto_id != Loc::ID::loc_none)
            EventHandler::eventReceived(Loc::ID::tuto_complete_any_press, "");
        break;
    }
    case TouchPhase::Moved:
        DetermineSwipeInputResult(touch, phase);
        break;
    case TouchPhase::Ended:
        // Judged once more before the reset, so a swipe that gets long enough only in its last
        // report still counts.
        DetermineSwipeInputResult(touch, phase);
        if (InputHandler* h = InputHandler::instance.get()) h->ResetSwipeThresholdValues(touch);
        break;
    case TouchPhase::Stationary:
    case TouchPhase::Canceled:
        break;
    }
}

void InputActions::IncreaseSwipeThresholds(TouchInfo* touch) {
    InputHandler* h = InputHandler::instance.get();
    if (!h || !touch) return;
    const float dx = touch->currentPos.x - touch->lastPos.x;
    const float dy = touch->currentPos.y - touch->lastPos.y;
    // Each total grows only while the finger keeps moving its way; any other report restarts it.
    h->ThreshHoldPullUpFingerToJumpValue = dy > 0 ? h->ThreshHoldPullUpFingerToJumpValue + dy : 0;
    h->ThreshHoldSwipeRightValue = dx > 0 ? h->ThreshHoldSwipeRightValue + dx : 0;
    // Left and down totals are zero or negative, which is why they are negated when the ratios are
    // formed. For example, steps of -5 and -7 give -12, and a step of 0 then sets the total back
    // to 0.
    h->ThreshHoldSwipeLeftValue = dx < 0 ? h->ThreshHoldSwipeLeftValue + dx : 0;
    h->ThreshHoldSwipeDownValue = dy < 0 ? h->ThreshHoldSwipeDownValue + dy : 0;
}

// Each ratio is the swiped distance over the needed one, so 1 means long enough. Up 1.5 with right
// 1.1 gives Jump; up 1.2 with right 1.2 is a tie and gives Right.
MM InputActions::decideGesture(float rUp, float rLeft, float rRight, float rDown) {
    // Vertical must be strictly larger than both sides; on a tie the side gesture decides.
    const bool vertical = (rUp > rLeft && rUp > rRight) || (rDown > rLeft && rDown > rRight);
    // If the vertical ratio leads but is below 1, both sides are smaller still, so the tests
    // further down end in Nothing.
    if (vertical) {
        if (rUp >= 1) return MM::Jump;
        if (rDown >= 1) return MM::HeadDown;
    }
    if (rLeft >= 1) return MM::Left;
    if (rRight >= 1) return MM::Right;
    return MM::Nothing;
}

void InputActions::DetermineSwipeInputResult(TouchInfo* touch, TouchPhase) {
    InputHandler* h = InputHandler::instance.get();
    if (!h || !h->SwipeMoveOngoing || !touch) return;

    // The move point of side and duck gestures: the terrain under the finger.
    Vector3 movePoint;
    // Without a camera or a terrain hit the point keeps its default value, and the gesture is
    // still sent.
    if (engine::Camera* cam = InputHandler::activeCameraComponent()) {
        engine::RaycastHit hit;
        if (engine::Physics::raycast(cam->screenPointToRay(touch->currentPos), hit, TerrainRayLength, Gval::layer_Terrain))
            movePoint = hit.point;
    }

    const PlayStateValues* state = AppState::playState();
    const float height = float(engine::Screen::height());
    // One sensitivity scales all four directions, and a larger value asks for a longer swipe. The
    // lower bound keeps a tiny or zero setting from shrinking the needed distance to nothing.
    const float s = std::max(state ? state->ToucheSensitivityToJump : 4.0f, MinJumpSensitivity);
    // On a screen 2000 high with a sensitivity of 4, a jump needs 8000 / JumpDivisor pixels.
    // Scaling by height keeps the swipe the same share of the screen on every device.
    const float rUp = h->ThreshHoldPullUpFingerToJumpValue / (height * s / JumpDivisor);
    const float rLeft = -h->ThreshHoldSwipeLeftValue / (height * s / SideDivisor);
    const float rRight = h->ThreshHoldSwipeRightValue / (height * s / SideDivisor);
    const float rDown = -h->ThreshHoldSwipeDownValue / (height * s / DuckDivisor);
    const MM gesture = decideGesture(rUp, rLeft, rRight, rDown);
    // The totals are left as they are, so a slow swipe can build up over several reports.
    if (gesture == MM::Nothing) return;

    // While the first-run tutorial locks the movements only the swipe its step asks for counts;
    // any other leaves the totals for the next report.
    if (const bool* allowAll = AppState::allowAllMovementInputs(); allowAll && !*allowAll) {
        Loc::ID wanted = Loc::ID::tuto_finger_up;
        if (gesture == MM::HeadDown) wanted = Loc::ID::tuto_finger_down;
        if (gesture == MM::Left) wanted = Loc::ID::tuto_finger_left;
        if (gesture == MM::Right) wanted = Loc::ID::tuto_finger_right;
        if (EventHandler::currentTutorialEvent.tuto_id != wanted) return;
        EventHandler::eventReceived(wanted, "");
    }

    if (MainCharacterController* vehicle = Gval::mainCharacterController.get()) {
        if (gesture == MM::Jump) {
            const GeneralConfigsAsset* g = ResLoad::instance ? ResLoad::instance->generalConfigsAsset.get() : nullptr;
            // A jump keeps the vehicle's current targetOffset instead of the point under the
            // finger. Without the configs its distance and height are both 0.
            vehicle->controlCharacter(MM::Jump, vehicle->targetOffset, g ? g->GeneralJumpDistance : 0,
                                      g ? g->NormalJumpHeight : 0);
        } else {
            vehicle->controlCharacter(gesture, movePoint, 0, 0);
        }
    }
    // Recorded even when there was no vehicle to receive the gesture.
    lastGesture = gesture;
    ++gesturesSent;
    // The handler is looked up again because the calls above run other code, and it may be gone by
    // now.
    if (InputHandler* after = InputHandler::instance.get()) after->ResetSwipeThresholdValues(touch);
}

// ---- in the menu ----

void InputActions::determineInMenuAction(TouchInfo* touch, TouchPhase phase) {
    if (AppState::gameState != Gval::GAMESTATE::MainMenu) return;
    if (phase == TouchPhase::Began) {
        engine::Ref<InputActions> self = this;
        touch->clickHandler = [self](TouchInfo* t, TouchPhase p) {
            if (InputActions* a = self.get()) a->handleClick_MainMenu(t, p);
        };
    }
    // Runs the handler in this same call, so the press that has just installed it is also the one
    // it acts on.
    touch->callClickHandler(phase);
}

void InputActions::handleClick_MainMenu(TouchInfo* touch, TouchPhase phase) {
    // The menu's 3D scene takes the press itself, not the release.
    if (phase != TouchPhase::Began) return;
    engine::GameObject* camObject = AppState::darkenedCamera.get();
    engine::Camera* cam = camObject ? camObject->getComponent<engine::Camera>() : nullptr;
    if (!cam) return;
    engine::RaycastHit hit;
    // The layer number is shifted into a mask, so the ray meets nothing but objects on the UI
    // layer.
    if (!engine::Physics::raycast(cam->screenPointToRay(touch->currentPos), hit, MenuRayLength, 1 << Gval::layer_UI))
        return;
    // Stored for any object hit, whether or not it is a box.
    touch->target = hit.transform;
    if (MysteryBox* box = hit.transform ? hit.transform->gameObject()->getComponent<MysteryBox>() : nullptr)
        box->ExplodeBoxAndGiveReward();
}

void InputActions::handleClick_construction(TouchInfo* touch, TouchPhase phase) {
    InputHandler* h = InputHandler::instance.get();
    if (!h || !touch) return;
    if (phase == TouchPhase::Began && h->dragList.numTouchesTracked() > 1) {
        for (TouchInfo& other : h->dragList.dragList) {
            if (&other == touch || other.isFree()) continue;
            // Both fingers are marked and lose their targets, so neither press goes on as a
            // single-finger action. The loop stops at the first other finger in use, which limits
            // a gesture to a pair.
            touch->usedOnGesture = other.usedOnGesture = true;
            touch->target.reset();
            other.target.reset();
            break;
        }
    }
    if (touch->usedOnGesture) {
        // Either finger of the pair ends the gesture for both when it lifts.
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) h->clearGesture();
        return;
    }
    // Tells a drag from a tap: on a screen 1000 wide the finger must travel more than 50 pixels in
    // total, and exactly 50 is still a tap.
    mFingerMoved = touch->movedPixelsTotal() > float(engine::Screen::width()) / 20.0f;
}

// Without a camera, a touch or a hit it returns a default vector, which a caller cannot tell from
// a real hit at that spot.
Vector3 InputActions::getInputWorldPosition_perspective(TouchInfo* touch) {
    engine::Camera* cam = InputHandler::activeCameraComponent();
    if (!cam || !touch) return Vector3();
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(cam->screenPointToRay(touch->currentPos), hit, InputHandler::rayDist,
                                  1 << Gval::layer_InputLayer))
        return Vector3();
    // The height of the hit is dropped, so the result lies on the plane y = 0.
    return Vector3(hit.point.x, 0, hit.point.z);
}

ENGINE_REGISTER(InputActions) {
    t.base<engine::Behaviour>();
}
