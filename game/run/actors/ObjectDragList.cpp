/*
 * Tracks fingers in a fixed table: setNewTouch fills the first free slot, findWithId finds it
 * again and removeTouch empties it. A slot is free exactly when its touchId is badFingerId, and
 * numTouches has to change with it, so a tracked touch should leave through removeTouch and not
 * through a bare reset. The table is sized once in the constructor, so a returned pointer stays
 * usable, but its slot may later hold another finger.
 */
#include "game/run/actors/ObjectDragList.h"

using TouchInfo = ObjectDragList::TouchInfo;

TouchInfo::TouchInfo(engine::Transform* t, int id, float timeBegin, engine::Vector3 pos)
    : target(t), touchId(id), timeBegan(timeBegin), timeCurrent(timeBegin), timeLast(timeBegin), currentPos(pos),
      lastPos(pos), startPos(pos) {}

// Times, positions and CustomFlags keep their old values here, as setNewTouch overwrites them. The
// handler, the pointer data and the press flags must be cleared here, because setNewTouch does not
// touch them.
void TouchInfo::reset() {
    target.reset();
    targetUp.reset();
    pressingGraphicsComponentBegan = false;
    pressingGraphicsComponentEnd = false;
    pointerEventData.reset();
    clickHandler = nullptr;
    usedOnGesture = false;
    currentPhase = engine::TouchPhase::Canceled;
    touchId = ObjectDragList::badFingerId;
}

// Straight distance from the start, not the length of the path: a finger that returns to where it
// began gives 0.
float TouchInfo::movedPixelsTotal() const {
    return engine::Vector2::Distance(engine::Vector2(startPos.x, startPos.y), engine::Vector2(currentPos.x, currentPos.y));
}

engine::Vector2 TouchInfo::movedPixelsLast() const {
    // Last minus current, so a move from x 100 to 110 gives -10.
    return engine::Vector2(lastPos.x - currentPos.x, lastPos.y - currentPos.y);
}

bool TouchInfo::callClickHandler(engine::TouchPhase phase) {
    if (!clickHandler) return false;
    // The handler may replace itself; call a copy.
    DClickHandler handler = clickHandler;
    handler(this, phase);
    return true;
}

ObjectDragList::ObjectDragList(int maxTouches) : maxTouchCount(maxTouches < 0 ? 0 : maxTouches) {
    dragList.resize(size_t(maxTouchCount));
}

TouchInfo* ObjectDragList::setNewTouch(engine::Transform* target, int fingerId, engine::Vector3 startPos,
                                       engine::Vector3 worldPos, float time) {
    // fingerId must not be badFingerId, or the slot would still look free while numTouches went
    // up.
    for (TouchInfo& t : dragList) {
        if (!t.isFree()) continue;
        t.target = target;
        t.targetUp.reset();
        t.touchId = fingerId;
        t.timeBegan = t.timeCurrent = t.timeLast = time;
        t.currentPos = t.lastPos = t.startPos = startPos;
        t.currentWorldPos = t.lastWorldPos = t.startWorldPos = worldPos;
        t.CustomFlags = 0;
        t.TimeCooldown = 0;
        t.AccumulatedMovement = engine::Vector2();
        ++numTouches;
        return &t;
    }
    return nullptr;
}

bool ObjectDragList::removeTouch(int fingerId) {
    bool removed = false;
    for (TouchInfo& t : dragList) {
        if (t.isFree() || t.touchId != fingerId) continue;
        t.reset();
        --numTouches;
        removed = true;
    }
    return removed;
}

TouchInfo* ObjectDragList::findWithId(int fingerId) {
    for (TouchInfo& t : dragList)
        if (!t.isFree() && t.touchId == fingerId) return &t;
    return nullptr;
}

int ObjectDragList::numObjectsBeingDragged() const {
    int n = 0;
    for (const TouchInfo& t : dragList)
        if (!t.isFree() && t.target) ++n;
    return n;
}
