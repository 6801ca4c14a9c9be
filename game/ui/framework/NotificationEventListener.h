#pragma once
// Shows the badge events of its types on a UI element: while one is pending the element's
// indicator runs with "1"; its trigger button's press runs it with "0" and takes the events out.
// A listener without a trigger button that removes automatically consumes its events as soon as
// it hears of them, running its indicator once per event with the event's texts.

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Loc.h"

class MouseDownMethodCall;

class NotificationEventListener : public engine::Behaviour {
public:
    std::vector<Loc::ID> NotificationEvents;  // the types it serves; the first is the one it shows
    std::string arg_custom = "none";          // "none": any argument, else only events with this arg
    engine::Ref<MouseDownMethodCall> mouseDownMethodCallTrigger;  // whose press clears the events
    bool RemoveEventAutomatically = true;
    // How often a press removed the badge event.
    int removedByPress = 0;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // A press of the trigger button: the badge goes and the events are taken out.
    virtual void removeEvent_byButtonPress();
    void UpdateNotificationCustomArgument(const std::string& arg) { arg_custom = arg; }
    // Runs the element's indicator with its default kind.
    void TriggerEventEffect(const std::string& text, const std::string& text2 = "");
    void CallCloseToUIElement() { TriggerEventEffect("0"); }
    // Takes out the listened events and runs the indicator once per event.
    void removeEvent();

private:
    void refresh(const std::string& text2);
    int subscription_ = 0;
};
