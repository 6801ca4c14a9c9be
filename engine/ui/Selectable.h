#pragma once
// Base of the controls: whether it takes input (its own flag and the canvas groups above) and
// its visual state from hover, press and selection. There is no keyboard or pad navigation.

#include "engine/core/EnumNames.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    ENGINE_NESTED_ENUM(Transition, int, None, ColorTint, SpriteSwap, Animation);
    ENGINE_NESTED_ENUM(SelectionState, int, Normal, Highlighted, Pressed, Selected, Disabled);

    bool interactable() const { return interactable_; }
    void setInteractable(bool v) { interactable_ = v; }
    // Its own flag and every canvas group above allow input.
    bool isInteractable() const;
    Transition transition() const { return transition_; }
    void setTransition(Transition t) { transition_ = t; }
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* g);

    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    void onPointerDown(PointerEventData& data) override;
    void onPointerUp(PointerEventData& data) override;
    void onPointerEnter(PointerEventData& data) override;
    void onPointerExit(PointerEventData& data) override;
    void onSelect(BaseEventData& data) override;
    void onDeselect(BaseEventData& data) override;
    void onDisable() override;

    // Makes this the event system's selection.
    void select();

protected:
    friend struct SelectableFields;
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    Ref<Graphic> targetGraphic_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
};

} // namespace engine
