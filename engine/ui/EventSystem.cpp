/*
 * Holds the current selection and one record per pointer id, and merges the hits of the raycasters
 * into a single front-to-back list. Enabling adds the event system to the UISystem's list, whose
 * first entry is the current one, and disabling removes it. Selection changes go through one
 * guarded method that notifies the old object and then the new.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UISystem.h"

namespace engine {

struct EventSystemFields {
    static void reg(TypeBuilder<EventSystem>& t) {
        t.base<Behaviour>();
        t.field("pixelDragThreshold", &EventSystem::pixelDragThreshold_);
        t.field("firstSelected", &EventSystem::firstSelected_);
    }
};
ENGINE_REGISTER(EventSystem) { EventSystemFields::reg(t); }

EventSystem::EventSystem() = default;
EventSystem::~EventSystem() = default;

EventSystem* EventSystem::current() {
    UISystem* ui = UISystem::get();
    if (!ui || ui->eventSystems().empty()) return nullptr;
    return ui->eventSystems().front();
}

void EventSystem::onEnable() {
    if (UISystem* ui = UISystem::get()) ui->add(this);
}
void EventSystem::onDisable() {
    if (UISystem* ui = UISystem::get()) ui->remove(this);
}
void EventSystem::start() {
    // A selection made before start is kept.
    if (firstSelected_ && !selected_) setSelectedGameObject(firstSelected_.get());
}

void EventSystem::setSelectedGameObject(GameObject* go) {
    BaseEventData data(this);
    setSelectedGameObject(go, data);
}

void EventSystem::setSelectedGameObject(GameObject* go, BaseEventData& data) {
    // Stops handlers from nesting selection changes, which would leave the outer call to overwrite
    // the inner one's result.
    if (selecting_) {
        Log::error("the UI selection changed from inside a select or deselect handler; ignored");
        return;
    }
    if (selected_.get() == go) return;
    selecting_ = true;
    GameObject* old = selected_.get();
    // Execute ignores a null target, so selecting from nothing or clearing with null needs no
    // special case.
    ExecuteEvents::execute(old, data, ExecuteEvents::deselectHandler);
    selected_ = go;
    ExecuteEvents::execute(go, data, ExecuteEvents::selectHandler);
    selecting_ = false;
}

void EventSystem::raycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    results.clear();
    UISystem* ui = UISystem::get();
    if (!ui) return;
    auto raycasters = ui->raycasters();
    for (GraphicRaycaster* r : raycasters)
        if (r->isActiveAndEnabled()) r->raycast(data, results);
    // Each test decides only when the ones before it tie: a hit with sorting order 5 and depth 1
    // comes before one with order 0 and depth 9. The overlay test applies only between two
    // different raycasters that both still exist.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        GraphicRaycaster* ma = a.module.get();
        GraphicRaycaster* mb = b.module.get();
        if (ma != mb && ma && mb) {
            bool oa = ma->eventCamera() == nullptr, ob = mb->eventCamera() == nullptr;
            if (oa != ob) return oa;
        }
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.index < b.index;
    });
}

bool EventSystem::isPointerOverGameObject() const {
    for (auto& [id, p] : pointers_)
        if (p->pointerEnter) return true;
    return false;
}

bool EventSystem::isPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second->pointerEnter;
}

PointerEventData* EventSystem::pointerData(int pointerId, bool create) {
    auto it = pointers_.find(pointerId);
    if (it != pointers_.end()) return it->second.get();
    if (!create) return nullptr;
    // The map owns each record on the heap, so the returned pointer stays valid while other
    // pointers come and go.
    auto p = std::make_unique<PointerEventData>(this);
    p->pointerId = pointerId;
    PointerEventData* raw = p.get();
    pointers_[pointerId] = std::move(p);
    return raw;
}

// Destroys the record, so a pointer obtained earlier for this id must not be used afterwards. An
// unknown id does nothing.
void EventSystem::removePointerData(int pointerId) { pointers_.erase(pointerId); }

} // namespace engine
