/*
 * Replays queued events into the touch, button and key state that the rest of the frame reads.
 * onFrameStart first ages last frame's state, then offers each event to applyTouch or applyButton;
 * an event they refuse stays queued, in order, for the next frame. applyTouch also calls
 * simulateMouse, so a finger can change mouse button 0 within the same pass.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/loop/Time.h"

namespace engine {

namespace {
// A tap that begins this soon after the last one ended, and this close to it, counts on from it.
constexpr double kMultiTapSeconds = 0.5;
constexpr float kMultiTapPixels = 40.0f;
}  // namespace

InputSystem& InputSystem::get() { return Engine::instance().ensureSystem<InputSystem>(); }

// The down and up flags double as the mark of a change this frame. Press then release in one
// frame: the press sets down, the release is refused and waits. A repeated press of a held button
// is taken but raises no new flag.
bool InputSystem::applyButton(Button& b, bool down) {
    if (b.down || b.up) return false;  // this one already changed this frame
    if (down && !b.held) {
        b.held = true;
        b.down = true;
    } else if (!down && b.held) {
        b.held = false;
        b.up = true;
    }
    return true;
}

void InputSystem::simulateMouse(const Touch& t) {
    if (!simulateMouseWithTouches) return;
    // The first finger to begin claims the mouse until it lifts; fingers that begin meanwhile
    // leave the mouse alone.
    if (t.phase == TouchPhase::Began && mouseFinger_ < 0) {
        mouseFinger_ = t.fingerId;
        mousePosition = t.position;
        Button& b = mouse[0];
        // A real mouse event may already hold the button, and then no second down is raised.
        if (!b.held) {
            b.held = true;
            b.down = true;
        }
    } else if (t.fingerId == mouseFinger_) {
        mousePosition = t.position;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            mouseFinger_ = -1;
            Button& b = mouse[0];
            if (b.held) {
                b.held = false;
                b.up = true;
            }
        }
    }
}

bool InputSystem::applyTouch(const Event& e, std::set<int>& changed) {
    const double now = Time::realtimeSinceStartupAsDouble();
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == e.id; });
    const bool changedThisFrame = changed.count(e.id) != 0;

    if (e.phase == TouchPhase::Began) {
        if (changedThisFrame) return false;
        // Returning true discards the event instead of retrying it. The finger's later moves and
        // lift then find no touch and are discarded too.
        if (it == touches.end() && !multiTouchEnabled && !touches.empty()) return true;  // ignored
        Touch t;
        t.fingerId = e.id;
        t.phase = TouchPhase::Began;
        t.position = e.position;
        // A negative time means no tap has ended yet. After a first tap lifted at 10.0 s, a touch
        // beginning at 10.3 s and 20 pixels away gets count 2; one beginning at 10.6 s starts
        // again at 1.
        if (lastTap_.time >= 0 && now - lastTap_.time <= kMultiTapSeconds &&
            (e.position - lastTap_.position).magnitude() <= kMultiTapPixels)
            t.tapCount = lastTap_.count + 1;
        if (it != touches.end()) {
            *it = t;  // a finger that never lifted starts over
        } else {
            touches.push_back(t);
        }
        lastChange_[e.id] = now;
        changed.insert(e.id);
        simulateMouse(t);
        return true;
    }

    if (it == touches.end()) return true;  // no such finger down: nothing to move or lift
    Touch& t = *it;
    // Only a move after a move merges. Began, Moved and Ended pushed together therefore show up in
    // three successive frames.
    if (changedThisFrame && !(t.phase == TouchPhase::Moved && e.phase == TouchPhase::Moved)) return false;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) return false;

    if (!changedThisFrame) t.deltaPosition = Vector2::zero();
    // Must run before the position is overwritten. Merged moves add up: from x = 10 to 14 and then
    // 17 gives 4 + 3 = 7.
    t.deltaPosition += e.position - t.position;
    t.position = e.position;
    if (e.phase != TouchPhase::Stationary) t.phase = e.phase;
    auto last = lastChange_.find(e.id);
    // Taken at the frame's first change only, because the next line resets the reference time and
    // a merged move would measure almost nothing.
    if (!changedThisFrame) t.deltaTime = float(now - (last != lastChange_.end() ? last->second : now));
    lastChange_[e.id] = now;
    changed.insert(e.id);
    // A canceled touch leaves the previous tap record in place.
    if (e.phase == TouchPhase::Ended) lastTap_ = {now, t.position, t.tapCount};
    simulateMouse(t);
    return true;
}

void InputSystem::onFrameStart() {
    // Last frame's lifted fingers go; the rest hold still until an event says otherwise.
    std::erase_if(touches, [this](const Touch& t) {
        bool gone = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // Forgetting the time with the finger lets a reused id start fresh.
        if (gone) lastChange_.erase(t.fingerId);
        return gone;
    });
    const double now = Time::realtimeSinceStartupAsDouble();
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
        auto last = lastChange_.find(t.fingerId);
        t.deltaTime = float(now - (last != lastChange_.end() ? last->second : now));
    }
    // Must precede the replay, since applyButton refuses any button whose flags are still set.
    for (Button& b : mouse) b.down = b.up = false;
    for (auto& [code, b] : keys) b.down = b.up = false;

    if (queue_.empty()) return;  // nothing arrived: no bookkeeping (and no allocation) this frame
    std::set<int> changedFingers;
    std::set<int> waitingFingers, waitingButtons, waitingKeys;
    std::deque<Event> later;
    // Once one event of a finger, button or key waits, its later ones must wait too. With Moved,
    // Ended, Moved, the last move would otherwise merge ahead of the waiting lift.
    for (const Event& e : queue_) {
        bool taken = true;
        switch (e.kind) {
            case Event::Kind::Touch:
                taken = !waitingFingers.count(e.id) && applyTouch(e, changedFingers);
                if (!taken) waitingFingers.insert(e.id);
                break;
            case Event::Kind::MousePosition:
                // Positions are never held back, so the last one in the queue wins.
                mousePosition = e.position;
                break;
            case Event::Kind::MouseButton:
                // Leaves taken true, so an event for an unknown button is dropped.
                if (e.id < 0 || e.id >= kMouseButtons) break;
                taken = !waitingButtons.count(e.id) && applyButton(mouse[size_t(e.id)], e.down);
                if (!taken) waitingButtons.insert(e.id);
                break;
            case Event::Kind::Key:
                taken = !waitingKeys.count(e.id) && applyButton(keys[e.id], e.down);
                if (!taken) waitingKeys.insert(e.id);
                break;
        }
        if (!taken) later.push_back(e);
    }
    queue_ = std::move(later);
}

// Queues releases instead of editing the state, so the next frame reports them as Canceled and up.
// The queue is emptied first so that no older press survives.
void InputSystem::releaseAll() {
    queue_.clear();
    for (const Touch& t : touches) {
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            push({Event::Kind::Touch, t.fingerId, TouchPhase::Canceled, false, t.position});
    }
    for (int i = 0; i < kMouseButtons; ++i) {
        // Button 0 may be let go twice when a finger drives it: the canceled touch releases it,
        // this event waits one frame, then finds nothing held and has no effect.
        if (mouse[size_t(i)].held) push({Event::Kind::MouseButton, i, TouchPhase::Began, false, {}});
    }
    for (auto& [code, b] : keys) {
        if (b.held) push({Event::Kind::Key, code, TouchPhase::Began, false, {}});
    }
}

}  // namespace engine
