#pragma once
// The touch table of the input handler: a fixed number of slots, made once and reused, each
// holding one finger from its press to its release.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/Touch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEventData.h"

class ObjectDragList {
public:
    static constexpr int badFingerId = -1;     // a free slot
    static constexpr int fingerIdMouse = -2;   // the mouse and synthetic taps

    class TouchInfo;
    // Receives every phase of the touch it is installed on.
    using DClickHandler = std::function<void(TouchInfo* touch, engine::TouchPhase phase)>;

    class TouchInfo {
    public:
        TouchInfo() = default;
        TouchInfo(engine::Transform* target, int touchId, float timeBegin, engine::Vector3 lastPos);

        engine::Ref<engine::Transform> target;    // hit when the touch began
        engine::Ref<engine::Transform> targetUp;  // hit when it ended
        int touchId = badFingerId;
        float timeBegan = 0, timeCurrent = 0, timeLast = 0;
        engine::Vector3 currentPos, lastPos, startPos;                 // screen pixels, z 0
        engine::Vector3 currentWorldPos, lastWorldPos, startWorldPos;  // the 3D ray's hit points
        bool pressingGraphicsComponentBegan = false;
        bool pressingGraphicsComponentEnd = false;
        bool usedOnGesture = false;
        engine::TouchPhase currentPhase = engine::TouchPhase::Began;
        int CustomFlags = 0;
        float TimeCooldown = 0;
        engine::Vector2 AccumulatedMovement;
        std::unique_ptr<engine::PointerEventData> pointerEventData;  // made on the touch's first UI check
        DClickHandler clickHandler;

        // Frees the slot (the table's count is left to the caller).
        void reset();
        float movedPixelsTotal() const;
        engine::Vector2 movedPixelsLast() const;
        // Hands the phase to the click handler; false when the touch has none.
        bool callClickHandler(engine::TouchPhase phase);
        float timeSinceBegan() const { return timeCurrent - timeBegan; }
        bool isFree() const { return touchId == badFingerId; }
    };

    explicit ObjectDragList(int maxTouchCount);

    int maxTouchCount = 0;
    int numTouches = 0;
    engine::Ref<engine::GameObject> LastSelectedGameObject;
    float TimeLastSelectGameObject = 0;
    int ClickCountLastSelectedGameObject = 0;
    std::vector<TouchInfo> dragList;

    // Takes the first free slot; null when the table is full.
    TouchInfo* setNewTouch(engine::Transform* target, int fingerId, engine::Vector3 startPos, engine::Vector3 worldPos,
                           float time);
    // Frees every slot of the finger; true when there was one.
    bool removeTouch(int fingerId);
    TouchInfo* findWithId(int fingerId);
    bool hasRoom() const { return numTouches < maxTouchCount; }
    int numTouchesTracked() const { return numTouches; }
    int numObjectsBeingDragged() const;
};
