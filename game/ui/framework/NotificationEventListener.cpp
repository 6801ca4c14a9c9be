#include "game/ui/framework/NotificationEventListener.h"

#include "engine/scene/TypeRegistry.h"

void NotificationEventListener::removeEvent_byButtonPress() { ++removedByPress; }

ENGINE_REGISTER(NotificationEventListener) {
    t.base<engine::Behaviour>();
    t.method("removeEvent_byButtonPress", &NotificationEventListener::removeEvent_byButtonPress);
}
