#pragma once
// Listens for one badge event on a button: the button registers it and, on every press, removes
// the event the badge stands for. This least form keeps the press side; the badge itself is drawn
// by the notification widgets.

#include "engine/scene/Behaviour.h"

class NotificationEventListener : public engine::Behaviour {
public:
    // How often a press removed the badge event.
    int removedByPress = 0;

    // A press of the button this listener belongs to: the badge event is handled.
    virtual void removeEvent_byButtonPress();
};
