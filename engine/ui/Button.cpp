/*
 * Left clicks and submits both end in one private press, which invokes onClick_ only while the
 * button is active, enabled and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

struct ButtonFields {
    static void reg(TypeBuilder<Button>& t) {
        t.base<Selectable>();
        t.field("onClick", &Button::onClick_);
    }
};
ENGINE_REGISTER(Button) { ButtonFields::reg(t); }

void Button::press() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    onClick_.invoke();
}

void Button::onPointerClick(PointerEventData& data) {
    // Clicks made with another button are ignored.
    if (data.button != PointerButton::Left) return;
    press();
}

void Button::onSubmit(BaseEventData&) { press(); }

} // namespace engine
