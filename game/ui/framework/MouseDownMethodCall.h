#pragma once
// A button behaviour: a click on its UI element sends its command (arg2) with its text argument
// (arg1) through the command table, with the element (or replaceTarget) as sender. The arguments
// are set by the code that shows the button.

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "game/frame/Loc.h"

class MouseDownMethodCall : public engine::Behaviour,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IPointerClickHandler {
public:
    engine::Ref<engine::GameObject> target;  // whose component is called; empty: the main object
    std::string componentName;               // type name of the component to call
    std::string methodName;                  // public method to call
    std::string arg1;                  // text argument of the called method
    Loc::ID arg2 = Loc::ID::loc_none;  // id argument of the called method
    engine::Ref<engine::GameObject> replaceTarget;  // the sender in place of the element
    bool buttonIsPressed = false;      // the finger is down on it

    void onPointerDown(engine::PointerEventData& data) override;
    void onPointerUp(engine::PointerEventData& data) override;
    // Sends the command unless a command already ran in this frame.
    void onPointerClick(engine::PointerEventData& data) override;
};
