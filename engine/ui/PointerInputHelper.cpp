/*
 * Drives one pointer record through press, move and release, sending UI events on the way. Each
 * step first refreshes the record with a ray cast, then updates the hovered chain, except that
 * release does so last. The press stores the pressed object, drag handler and press point that the
 * later steps rely on. Handlers can run arbitrary code, so objects needed afterwards are held in
 * Refs, and a step gives up with null once the event system is gone.
 */
#include "engine/ui/PointerInputHelper.h"

#include <algorithm>

#include "engine/loop/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

PointerInputHelper::PointerInputHelper(EventSystem* system) : fixed_(system), fixedRef_(system) {}

// The raw pointer only tells whether a system was given. When the given one is gone, the result is
// null and not the current system.
EventSystem* PointerInputHelper::system() const { return fixed_ ? fixedRef_.get() : EventSystem::current(); }

GameObject* PointerInputHelper::update(PointerEventData& data, Vector2 screenPoint) {
    data.reset();
    // The delta needs the old position, so it is taken before the position is overwritten.
    data.delta = screenPoint - data.position;
    data.position = screenPoint;
    std::vector<RaycastResult> hits;
    if (EventSystem* es = system()) es->raycastAll(data, hits);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult() : hits.front();
    return data.pointerCurrentRaycast.gameObject.get();
}

namespace {
// The nearest object, from a upwards, that b lies under; null when either is null or they share no
// ancestor.
GameObject* commonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t = a->transform(); t; t = t->parent())
        if (b->transform()->isChildOf(t)) return t->gameObject();
    return nullptr;
}
} // namespace

// Objects above both the old and the new target stay entered. Going from button A to button B in
// one panel sends exit to A and enter to B, and the panel hears nothing.
void PointerInputHelper::handlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    if (!newEnter || !data.pointerEnter) {
        // Loops over a copy, because a handler may change the record's list.
        auto hovered = data.hovered;
        for (auto& h : hovered) ExecuteEvents::execute(h.get(), data, ExecuteEvents::pointerExitHandler);
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.get() == newEnter) return;
    GameObject* root = commonRoot(data.pointerEnter.get(), newEnter);
    if (GameObject* old = data.pointerEnter.get()) {
        for (Transform* t = old->transform(); t; t = t->parent()) {
            if (root && root->transform() == t) break;
            GameObject* go = t->gameObject();
            ExecuteEvents::execute(go, data, ExecuteEvents::pointerExitHandler);
            // Also drops references that have become empty.
            data.hovered.erase(std::remove_if(data.hovered.begin(), data.hovered.end(),
                                              [go](const Ref<GameObject>& r) { return r.get() == go || !r; }),
                               data.hovered.end());
        }
    }
    data.pointerEnter = newEnter;
    // Enter goes from the new object upwards and stops below the common ancestor; without one it
    // reaches the top of the tree.
    for (Transform* t = newEnter->transform(); t && t->gameObject() != root; t = t->parent()) {
        ExecuteEvents::execute(t->gameObject(), data, ExecuteEvents::pointerEnterHandler);
        data.hovered.push_back(t->gameObject());
    }
}

PointerEventData* PointerInputHelper::press(int pointerId, Vector2 screenPoint) {
    EventSystem* es = system();
    if (!es) return nullptr;
    // Turns empty if a handler destroys the event system. The record comes from that system, so
    // keep is tested after dispatches before the record is used again.
    Ref<EventSystem> keep = es;
    PointerEventData* data = es->pointerData(pointerId, true);
    data->position = screenPoint;
    Ref<GameObject> overRef = update(*data, screenPoint);
    GameObject* over = overRef.get();
    data->eligibleForClick = true;
    data->delta = Vector2::zero();
    data->dragging = false;
    data->useDragThreshold = true;
    data->pressPosition = screenPoint;
    data->pointerPressRaycast = data->pointerCurrentRaycast;

    // A press elsewhere than the selection clears it.
    if (ExecuteEvents::getEventHandler<ISelectHandler>(over) != es->currentSelectedGameObject())
        es->setSelectedGameObject(nullptr, *data);
    if (!keep) return nullptr;

    // Read again from the Ref after each dispatch, as a handler may have destroyed the object.
    over = overRef.get();
    if (data->pointerEnter.get() != over) handlePointerExitAndEnter(*data, over);
    if (!keep) return nullptr;

    over = overRef.get();
    Ref<GameObject> pressedRef = ExecuteEvents::executeHierarchy(over, *data, ExecuteEvents::pointerDownHandler);
    if (!keep) return nullptr;
    over = overRef.get();
    if (!pressedRef) pressedRef = ExecuteEvents::getEventHandler<IPointerClickHandler>(over);
    GameObject* pressed = pressedRef.get();

    float now = Time::unscaledTime();
    // lastPress is set by release. Presses on one object at 1.0, 1.2 and 1.6 s count 1, 2 and 1,
    // since the last gap of 0.4 s is too long.
    if (pressed && pressed == data->lastPress.get()) {
        data->clickCount = now - data->clickTime < 0.3f ? data->clickCount + 1 : 1;
    } else {
        data->clickCount = 1;
    }
    data->clickTime = now;
    data->pointerPress = pressed;
    data->rawPointerPress = over;
    data->pointerDrag = ExecuteEvents::getEventHandler<IDragHandler>(over);
    if (GameObject* drag = data->pointerDrag.get())
        ExecuteEvents::execute(drag, *data, ExecuteEvents::initializePotentialDragHandler);
    return keep ? data : nullptr;
}

PointerEventData* PointerInputHelper::move(int pointerId, Vector2 screenPoint) {
    EventSystem* es = system();
    if (!es) return nullptr;
    Ref<EventSystem> keep = es;
    PointerEventData* data = es->pointerData(pointerId, false);
    // A pointer without a record yields null here, as it does in release.
    if (!data) return nullptr;
    GameObject* over = update(*data, screenPoint);
    handlePointerExitAndEnter(*data, over);
    if (!keep) return nullptr;

    GameObject* drag = data->pointerDrag.get();
    if (!drag) return data;
    if (!data->dragging) {
        float threshold = float(es->pixelDragThreshold());
        // Compares squares to avoid a root. With a threshold of 10, an offset of (6, 8) gives 100
        // and does not start a drag, while (6, 9) gives 117 and does.
        float moved = (data->pressPosition - data->position).sqrMagnitude();
        if (!data->useDragThreshold || moved > threshold * threshold) {
            ExecuteEvents::execute(drag, *data, ExecuteEvents::beginDragHandler);
            if (!keep) return nullptr;
            // Set after the handler, so begin-drag code still sees dragging as false.
            data->dragging = true;
        }
    }
    if (data->dragging) {
        // With a button inside a draggable list, the list takes over the pointer and the button
        // loses its click. When one object is both pressed and dragged, it stays eligible for a
        // click.
        if (data->pointerPress.get() != data->pointerDrag.get()) {
            ExecuteEvents::execute(data->pointerPress.get(), *data, ExecuteEvents::pointerUpHandler);
            if (!keep) return nullptr;
            data->eligibleForClick = false;
            data->pointerPress = nullptr;
            data->rawPointerPress = nullptr;
        }
        ExecuteEvents::execute(data->pointerDrag.get(), *data, ExecuteEvents::dragHandler);
    }
    return keep ? data : nullptr;
}

PointerEventData* PointerInputHelper::release(int pointerId, Vector2 screenPoint) {
    EventSystem* es = system();
    if (!es) return nullptr;
    Ref<EventSystem> keep = es;
    PointerEventData* data = es->pointerData(pointerId, false);
    if (!data) return nullptr;
    Ref<GameObject> overRef = update(*data, screenPoint);

    GameObject* pressed = data->pointerPress.get();
    ExecuteEvents::execute(pressed, *data, ExecuteEvents::pointerUpHandler);
    if (!keep) return nullptr;
    pressed = data->pointerPress.get();
    GameObject* over = overRef.get();
    GameObject* clickHandler = ExecuteEvents::getEventHandler<IPointerClickHandler>(over);
    // Kept for lastPress, because the click handler may destroy the object.
    Ref<GameObject> pressedRef = pressed;
    // Click and drop exclude each other: a dragged object released over itself while still
    // eligible gets the click and no drop.
    if (pressed && pressed == clickHandler && data->eligibleForClick) {
        ExecuteEvents::execute(pressed, *data, ExecuteEvents::pointerClickHandler);
    } else if (data->pointerDrag && data->dragging) {
        ExecuteEvents::executeHierarchy(over, *data, ExecuteEvents::dropHandler);
    }
    if (!keep) return nullptr;
    data->lastPress = pressedRef;
    data->eligibleForClick = false;
    data->pointerPress = nullptr;
    data->rawPointerPress = nullptr;
    // The press is already cleared when end drag is sent, but pointerDrag and dragging are reset
    // only afterwards, so the handler can still read them.
    if (data->pointerDrag && data->dragging)
        ExecuteEvents::execute(data->pointerDrag.get(), *data, ExecuteEvents::endDragHandler);
    if (!keep) return nullptr;
    data->dragging = false;
    data->pointerDrag = nullptr;
    // A lifted finger leaves everything it was over.
    handlePointerExitAndEnter(*data, nullptr);
    return keep ? data : nullptr;
}

void PointerInputHelper::tap(int pointerId, Vector2 screenPoint) {
    press(pointerId, screenPoint);
    // Finds the record by id again, so the result of press is not needed.
    release(pointerId, screenPoint);
}

} // namespace engine
