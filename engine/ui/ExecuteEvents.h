#pragma once
// Delivering an event to the handlers of an object:
//
//   ExecuteEvents::execute(go, data, ExecuteEvents::pointerClickHandler);
//   GameObject* took = ExecuteEvents::executeHierarchy(go, data, ExecuteEvents::pointerDownHandler);
//   GameObject* h = ExecuteEvents::getEventHandler<IDragHandler>(go);
//
// Only enabled components of active objects take events.

#include <type_traits>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class ExecuteEvents {
public:
    static constexpr auto pointerDownHandler = &IPointerDownHandler::onPointerDown;
    static constexpr auto pointerUpHandler = &IPointerUpHandler::onPointerUp;
    static constexpr auto pointerClickHandler = &IPointerClickHandler::onPointerClick;
    static constexpr auto pointerEnterHandler = &IPointerEnterHandler::onPointerEnter;
    static constexpr auto pointerExitHandler = &IPointerExitHandler::onPointerExit;
    static constexpr auto initializePotentialDragHandler = &IInitializePotentialDragHandler::onInitializePotentialDrag;
    static constexpr auto beginDragHandler = &IBeginDragHandler::onBeginDrag;
    static constexpr auto dragHandler = &IDragHandler::onDrag;
    static constexpr auto endDragHandler = &IEndDragHandler::onEndDrag;
    static constexpr auto dropHandler = &IDropHandler::onDrop;
    static constexpr auto scrollHandler = &IScrollHandler::onScroll;
    static constexpr auto selectHandler = &ISelectHandler::onSelect;
    static constexpr auto deselectHandler = &IDeselectHandler::onDeselect;
    static constexpr auto submitHandler = &ISubmitHandler::onSubmit;

    // Calls the handler on every enabled component of the object that has it; true when one did.
    template <class H, class D, class A>
        requires std::is_base_of_v<A, D>
    static bool execute(GameObject* target, D& data, void (H::*fn)(A&)) {
        if (!target) return false;
        std::vector<Ref<Component>> found;
        for (auto& c : target->components())
            if (dynamic_cast<H*>(c.get()) && handles(c.get())) found.push_back(c.get());
        for (auto& r : found)
            if (Component* c = r.get(); c && handles(c)) (dynamic_cast<H*>(c)->*fn)(data);
        return !found.empty();
    }

    // Delivers the event to the first object, from the target up, that handles it; returns it.
    template <class H, class D, class A>
        requires std::is_base_of_v<A, D>
    static GameObject* executeHierarchy(GameObject* root, D& data, void (H::*fn)(A&)) {
        for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent())
            if (execute(t->gameObject(), data, fn)) return t->gameObject();
        return nullptr;
    }

    template <class H>
    static bool canHandleEvent(const GameObject* go) {
        if (!go) return false;
        for (auto& c : go->components())
            if (dynamic_cast<H*>(c.get()) && handles(c.get())) return true;
        return false;
    }

    // The first object, from go up, that handles events of kind H.
    template <class H>
    static GameObject* getEventHandler(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
            if (canHandleEvent<H>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

private:
    static bool handles(const Component* c) { return c->isActiveAndEnabled(); }
};

} // namespace engine
