/*
 * Holds an on/off state and keeps it in step with its group, its graphic and its listeners. Clicks
 * and submits reach set through internalToggle, and set lets the group settle the state before the
 * graphic and callback see it. Membership in the group follows the enabled state.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

struct ToggleFields {
    static void reg(TypeBuilder<Toggle>& t) {
        t.base<Selectable>();
        t.field("isOn", &Toggle::isOn_);
        t.field("group", &Toggle::group_);
        t.field("graphic", &Toggle::graphic_);
        t.field("onValueChanged", &Toggle::onValueChanged_);
    }
};
ENGINE_REGISTER(Toggle) { ToggleFields::reg(t); }

Graphic* Toggle::graphic() const { return graphic_.get(); }
ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::setGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->unregisterToggle(this);
    group_ = g;
    // A disabled toggle only remembers the group; onEnable registers it later.
    if (g && isActiveAndEnabled()) {
        g->registerToggle(this);
        if (isOn_) g->notifyToggleOn(this);
    }
}

void Toggle::onEnable() {
    if (ToggleGroup* g = group_.get()) {
        g->registerToggle(this);
        if (isOn_ && g->isActiveAndEnabled()) g->notifyToggleOn(this);
    }
    updateGraphic();
}

void Toggle::onDisable() {
    if (ToggleGroup* g = group_.get()) g->unregisterToggle(this);
    Selectable::onDisable();
}

void Toggle::set(bool on, bool sendCallback) {
    if (isOn_ == on) return;
    // Stored before the group is told: the others switch off through set and must find this one
    // on, or the last of them would turn itself back on.
    isOn_ = on;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // Switching off the last active toggle is undone unless the group allows it, so listeners
        // then receive true.
        if (isOn_ || (!g->anyTogglesOn() && !g->allowSwitchOff())) {
            isOn_ = true;
            g->notifyToggleOn(this, sendCallback);
        }
    }
    updateGraphic();
    if (sendCallback) onValueChanged_.invoke(isOn_);
}

void Toggle::updateGraphic() {
    // Switches the graphic's whole object, children included.
    if (Graphic* g = graphic_.get()) g->gameObject()->setActive(isOn_);
}

void Toggle::internalToggle() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    setIsOn(!isOn_);
}

void Toggle::onPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    internalToggle();
}

void Toggle::onSubmit(BaseEventData&) { internalToggle(); }

} // namespace engine
