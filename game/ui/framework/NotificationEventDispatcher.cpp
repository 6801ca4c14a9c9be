#include "game/ui/framework/NotificationEventDispatcher.h"

#include <algorithm>

#include "engine/scene/Transform.h"

void NotificationEventDispatcher::AddEventToNotificationEventList(Loc::ID type, engine::Transform* caller, const std::string& arg,
                                                                  const std::string& arg2, bool) {
    // one pending event per type: a type already waiting is not added again (the change
    // information only decides whether listeners hear of it, once they exist)
    if (isEventAlreadyOnList(type)) return;
    auto e = std::make_shared<Notification_Event>();
    e->Notification_Event_Type = type;
    e->TransformComponent = caller;
    e->arg = arg;
    e->arg2 = arg2;
    NotificationEventsList.push_back(e);
}

void NotificationEventDispatcher::RemoveNotificationEventFromList(Loc::ID type) {
    std::erase_if(NotificationEventsList, [type](const auto& e) { return e && e->Notification_Event_Type == type; });
}

bool NotificationEventDispatcher::isEventAlreadyOnList(Loc::ID type) {
    return std::any_of(NotificationEventsList.begin(), NotificationEventsList.end(),
                       [type](const auto& e) { return e && e->Notification_Event_Type == type; });
}
