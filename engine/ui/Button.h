#pragma once
// A pressable control: a click (released over the pressed button) or a submit runs onClick,
// when the button is active, enabled and interactable.

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UIEvent<>& onClick() { return onClick_; }

    void onPointerClick(PointerEventData& data) override;
    void onSubmit(BaseEventData& data) override;

private:
    friend struct ButtonFields;
    void press();
    UIEvent<> onClick_;
};

} // namespace engine
