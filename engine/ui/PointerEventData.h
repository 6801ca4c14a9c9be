#pragma once
// The records events carry: the base record (event system, used flag) and the pointer record
// of one finger or mouse button, which the input module keeps from press to release.

#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;
class EventSystem;

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr);
    virtual ~BaseEventData() = default;

    Ref<EventSystem> eventSystem;
    bool used() const { return used_; }
    void use() { used_ = true; }
    void reset() { used_ = false; }
    GameObject* selectedObject() const;

private:
    bool used_ = false;
};

ENGINE_ENUM(PointerButton, int, Left, Right, Middle);

class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    int clickCount = 0;
    float clickTime = 0;  // unscaled time of the latest press
    PointerButton button = PointerButton::Left;
    bool eligibleForClick = false;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;   // the object that took the press (down or click handler)
    Ref<GameObject> lastPress;      // the pressed object of the previous press
    Ref<GameObject> rawPointerPress;  // the object under the press
    Ref<GameObject> pointerDrag;
    bool dragging = false;
    bool useDragThreshold = true;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // Objects the pointer is inside, from the entered object up.
    std::vector<Ref<GameObject>> hovered;

    // The cameras of the canvases hit now and at the press (null for overlays).
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;
    bool isPointerMoving() const { return delta.sqrMagnitude() > 0; }
};

} // namespace engine
