#pragma once
// An on/off control; a click flips it. In a group, turning one on turns the others off.

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    bool isOn() const { return isOn_; }
    void setIsOn(bool on) { set(on, true); }
    void setIsOnWithoutNotify(bool on) { set(on, false); }
    ToggleGroup* group() const;
    void setGroup(ToggleGroup* g);
    Graphic* graphic() const;
    UIEvent<bool>& onValueChanged() { return onValueChanged_; }

    void onPointerClick(PointerEventData& data) override;
    void onSubmit(BaseEventData& data) override;
    void onEnable() override;
    void onDisable() override;

private:
    friend struct ToggleFields;
    friend class ToggleGroup;
    void set(bool on, bool sendCallback);
    void internalToggle();
    void updateGraphic();
    bool isOn_ = true;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;  // the check mark, shown while on
    UIEvent<bool> onValueChanged_;
};

} // namespace engine
