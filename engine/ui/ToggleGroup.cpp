/*
 * Tracks the registered toggles and switches the others off when one turns on. It works together
 * with Toggle::set, which calls back into notifyToggleOn and anyTogglesOn while the group itself
 * is calling the toggles.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Toggle.h"

namespace engine {

struct ToggleGroupFields {
    static void reg(TypeBuilder<ToggleGroup>& t) {
        t.base<Behaviour>();
        t.field("allowSwitchOff", &ToggleGroup::allowSwitchOff_);
    }
};
ENGINE_REGISTER(ToggleGroup) { ToggleGroupFields::reg(t); }

void ToggleGroup::registerToggle(Toggle* t) {
    // Registering twice is harmless, as both setGroup and onEnable may do it.
    for (auto& r : toggles_)
        if (r.get() == t) return;
    toggles_.push_back(t);
}

void ToggleGroup::unregisterToggle(Toggle* t) {
    // Also drops references whose toggle no longer exists.
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.get()) out.push_back(t);
    return out;
}

void ToggleGroup::notifyToggleOn(Toggle* on, bool sendCallback) {
    // toggles() returns a copy, so callbacks may register or unregister without disturbing this
    // loop.
    for (Toggle* t : toggles()) {
        if (t == on) continue;
        if (sendCallback) t->setIsOn(false);
        else t->setIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::anyTogglesOn() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::setAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff_;
    // Raised for the duration of the loop; otherwise the last toggle would turn itself back on in
    // Toggle::set.
    allowSwitchOff_ = true;
    for (Toggle* t : toggles()) {
        if (sendCallback) t->setIsOn(false);
        else t->setIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = old;
}

void ToggleGroup::ensureValidState() {
    auto all = toggles();
    if (!allowSwitchOff_ && !anyTogglesOn() && !all.empty()) {
        all.front()->setIsOn(true);
        notifyToggleOn(all.front());
    }
    // Registration order decides which one stays on; the extras go off without callbacks.
    auto on = activeToggles();
    if (on.size() > 1) {
        Toggle* first = on.front();
        for (Toggle* t : on)
            if (t != first) t->setIsOnWithoutNotify(false);
    }
}

} // namespace engine
