/*
 * Pointer and selection events set three flags, and the visual state is worked out from them on
 * each request, so it cannot go stale. Selecting goes through the event system; hasSelection_
 * changes when onSelect or onDeselect arrives.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

struct SelectableFields {
    static void reg(TypeBuilder<Selectable>& t) {
        t.base<Behaviour>();
        t.field("interactable", &Selectable::interactable_);
        t.field("transition", &Selectable::transition_);
        t.field("targetGraphic", &Selectable::targetGraphic_);
    }
};
ENGINE_REGISTER(Selectable) { SelectableFields::reg(t); }

Graphic* Selectable::targetGraphic() const { return targetGraphic_.get(); }
void Selectable::setTargetGraphic(Graphic* g) { targetGraphic_ = g; }

bool Selectable::isInteractable() const { return interactable_ && CanvasGroup::groupsAllowInteraction(transform()); }

// The order of the tests is the priority: a pressed control reports Pressed even when selected,
// and a selected one hides the hover state.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!isInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::select() {
    EventSystem* es = EventSystem::current();
    // Does nothing while a selection change is under way, so a handler of that change cannot start
    // a nested one.
    if (!es || es->alreadySelecting()) return;
    es->setSelectedGameObject(gameObject());
}

void Selectable::onPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    if (isInteractable()) {
        if (EventSystem* es = data.eventSystem.get(); es && !es->alreadySelecting()) es->setSelectedGameObject(gameObject(), data);
    }
    // Set even when input is not allowed; currentSelectionState hides it behind Disabled until the
    // control becomes interactable.
    pointerDown_ = true;
}
void Selectable::onPointerUp(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    pointerDown_ = false;
}
void Selectable::onPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::onPointerExit(PointerEventData&) { pointerInside_ = false; }
void Selectable::onSelect(BaseEventData&) { hasSelection_ = true; }
void Selectable::onDeselect(BaseEventData&) { hasSelection_ = false; }
void Selectable::onDisable() {
    // Clears flags whose matching exit, release or deselect event may not arrive while disabled.
    pointerInside_ = pointerDown_ = hasSelection_ = false;
}

} // namespace engine
