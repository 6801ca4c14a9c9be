#pragma once
// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool v) { allowSwitchOff_ = v; }

    void registerToggle(Toggle* t);
    void unregisterToggle(Toggle* t);
    // Turns every other toggle off.
    void notifyToggleOn(Toggle* t, bool sendCallback = true);
    bool anyTogglesOn() const;
    std::vector<Toggle*> activeToggles() const;
    std::vector<Toggle*> toggles() const;
    void setAllTogglesOff(bool sendCallback = true);
    // Without allowSwitchOff: turns the first toggle on when none is, and keeps only the first
    // of several that are on.
    void ensureValidState();

    void start() override { ensureValidState(); }
    void onEnable() override { ensureValidState(); }

private:
    friend struct ToggleGroupFields;
    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

} // namespace engine
