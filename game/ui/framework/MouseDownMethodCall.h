#pragma once
// A button behaviour: a click on its UI element calls a method by name on a component of the
// target object, with arguments built from its own settings (nearly always the dispatcher's
// eventReceived or eventReceivedTarget, so a press becomes a command). With isButton set the
// element sinks while it is held.

#include <string>

#include "engine/core/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "game/base/Loc.h"

namespace engine {
class Animation;
}
class NotificationEventListener;

class MouseDownMethodCall : public engine::Behaviour,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IPointerClickHandler {
public:
    // ---- authored ----
    // Whose component is called; empty at start: the object holding ResLoad, else the object
    // tagged "Main".
    engine::Ref<engine::GameObject> target;
    std::string componentName = "EventHandler";     // type name of the component to call
    std::string methodName = "eventReceivedTarget";  // its method (not overloaded)
    std::string arg1;                  // text argument; also read as a number for number parameters
    Loc::ID arg2 = Loc::ID::loc_none;  // the command id, for Loc::ID parameters
    engine::Ref<engine::GameObject> replaceTarget;  // the sender in place of the element
    bool isButton = false;             // the element sinks while held

    // ---- run-time ----
    engine::Ref<NotificationEventListener> notificationEventListener;  // its badge goes on every press
    bool buttonPressed = false;    // the press motion runs
    bool buttonIsPressed = false;  // the finger is down on it
    engine::Vector2 defaultPosition;  // rest position (anchored)
    engine::Vector2 pressedPosition;  // held position: 1/15 of the element's height lower
    engine::Ref<engine::Animation> animationComp;

    void onEnable() override;
    void start() override;
    void update() override;

    void onPointerDown(engine::PointerEventData& data) override;
    void onPointerUp(engine::PointerEventData& data) override;
    // A press: calls the bound method unless the touch input is already used in this frame.
    void onPointerClick(engine::PointerEventData& data) override;
    // A press forced by code, with no pointer behind it: the same, without a pointer record.
    void onPointerClick();

    void registerNotificationEventListener(NotificationEventListener* listener);
    // Item cards: shows the info button's animation, or hides it unless the card behind
    // replaceTarget is selected; a locked character card does neither.
    void OnClickEventAnimationPlayCall(bool play);

private:
    void press(engine::PointerEventData* data);
    void resolveTarget();
};
