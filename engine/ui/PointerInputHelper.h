#pragma once
// Turns a pointer's press, moves and release at screen points into the standard UI event
// sequence, through an event system's ray cast and pointer records:
// - press: exit/enter, pointer down up the hierarchy (the object that takes it, else the
//   click handler, is the pressed object), initialise-potential-drag on the drag handler;
// - move: exit/enter; once the pointer is more than the drag threshold away from its press,
//   begin drag (the pressed object, when it is not the drag handler, gets pointer up and can
//   no longer be clicked), then drag on every move;
// - release: pointer up on the pressed object, click when the click handler under the release
//   is the pressed object, otherwise a drop up the hierarchy while dragging; end drag; exit.
// Click counts grow for repeated presses on one object within 0.3 s.

#include "engine/core/Vector2.h"
#include "engine/scene/Ref.h"

namespace engine {

class EventSystem;
class GameObject;
class PointerEventData;

class PointerInputHelper {
public:
    // Without an event system, uses the current one at each call.
    explicit PointerInputHelper(EventSystem* system = nullptr);

    // Each returns the pointer's record, or null when there is no event system.
    PointerEventData* press(int pointerId, Vector2 screenPoint);
    PointerEventData* move(int pointerId, Vector2 screenPoint);
    PointerEventData* release(int pointerId, Vector2 screenPoint);

    // A press and release at one point.
    void tap(int pointerId, Vector2 screenPoint);

    // Pointer exit and enter from the record's entered object to newEnter.
    static void handlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);

private:
    EventSystem* system() const;
    // Updates position, delta and the current ray cast; returns the object under the point.
    GameObject* update(PointerEventData& data, Vector2 screenPoint);
    EventSystem* fixed_ = nullptr;
    Ref<EventSystem> fixedRef_;
};

} // namespace engine
