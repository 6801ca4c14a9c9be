#pragma once
// The one touch input component of a scene. Once per frame it reads the platform's touches into a
// table of two slots, drives the UI's pointer events for them itself (the game's event system
// reads no pointers) and hands every touch that does not start on a UI element to InputActions,
// which turns it into a steering gesture in a run or a press on the menu's 3D scene.

#include <string>

#include "engine/core/Vector3.h"
#include "engine/input/Touch.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Loc.h"
#include "game/run/actors/ObjectDragList.h"

namespace engine {
class Camera;
class PointerEventData;
}

class InputHandler : public engine::Behaviour {
public:
    using TouchInfo = ObjectDragList::TouchInfo;

    static inline engine::Ref<InputHandler> instance;
    static constexpr float rayDist = 150;  // length of the 3D touch ray

    // authored
    int layerMask = 0;  // layers the 3D touch ray hits
    int targetingReflectionMask = 0, targetingReflectionMask_spherecastall = 0, terrainLayerMask = 0;
    float mousePinchSensitivity = 150;
    float flickTresholdScreenVel = 0.33333f;
    bool Enable_Debugging = false;
    float mouseClickMaxTime = 1;

    bool inputUsedForFrame = false;  // a command ran this frame; set by the command table
    int touchCount = 0;              // touches reported this frame
    float timeLastInput = 0;
    bool IsPressingScreen = false;
    bool SwipeMoveOngoing = true;    // a swipe may still fire
    // The swipe totals in pixels, shared by all touches: up U >= 0, left L <= 0, right R >= 0,
    // down D <= 0. Each counts only uninterrupted movement its way.
    float ThreshHoldPullUpFingerToJumpValue = 0;
    float ThreshHoldSwipeLeftValue = 0;
    float ThreshHoldSwipeRightValue = 0;
    float ThreshHoldSwipeDownValue = 0;
    ObjectDragList dragList{2};
    int enemyLayer = 0;
    engine::Vector3 currentClickPosWorld;  // the latest 3D ray hit; NaN when it hit nothing

    void awake() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;

    void checkInput_touch();
    // A mouse poll for the desktop with the same effects as a finger ("Fire1" is finger -2).
    void checkInput_editor();

    void HandleTouch(engine::TouchPhase phase, engine::Vector3 position, int fingerId, float time);
    void HandleBegan(TouchInfo* touch);
    void HandleMoved(TouchInfo* touch);
    void HandleRelease(TouchInfo* touch);
    // The UI pointer step of a touch; true when a UI element is under it.
    bool CheckForGraphicsClick(engine::Camera* cam, TouchInfo* touch);
    // Stops the swipe in progress: no gesture fires until a touch begins again.
    void ResetSwipeThresholdValues(TouchInfo* touch);
    // Ends every two-finger pairing.
    void clearGesture();

    engine::Transform* fireRay(engine::Vector3 screenPos, float distance, int mask);
    engine::Transform* fireRay(TouchInfo* touch);

    // A tap at a screen point without a finger: 0 done, 2 when the table is full.
    int TryClickScreenPosition(engine::Vector3 screenPos);
    // A tap on the button under the point that sends this command; see TapResult.
    int TryClickInputListener(engine::Vector3 screenPos, Loc::ID commandId, const std::string& arg);

    enum TapResult : int {
        TapClicked = 0,
        TapNoElement = 1,
        TapNoSlot = 2,
        TapOtherButtonAtRelease = 3,
        TapNothingTookPress = 4,
        TapNotThatButton = 5,
        TapNoElementAtRelease = 6,
        TapReleasedElsewhere = 7,
    };

    static float GetTime();
    // The point as a fraction of the screen from its middle, each axis within -0.5..0.5.
    static engine::Vector3 getCanvasPosition(engine::Vector3 pressedPos);
    bool inputPositionInsideDebugWindow() const { return false; }
    void setInputHandlerEffectsComponent() {}

    // The camera of AppState::activeCamera, or null.
    static engine::Camera* activeCameraComponent();

private:
    // Ends a touch's UI press as cancelled: pointer up, no click, end of drag, exit.
    void cancelPointer(TouchInfo& touch);
    // The end of every press: no click any more, the drag ended, the element left, the record reset.
    static void endPointerRecord(engine::PointerEventData& rec);
    void sendToInterpreter(TouchInfo* touch, engine::TouchPhase phase);
    engine::Ref<engine::GameObject> lastGraphicsElement_;  // the element under the latest UI check
    bool editorMouseDown_ = false;
};
