#pragma once
// The badge events: pending notices (new missions, a claimable reward) that listeners on UI
// elements show as badges until they are cleared.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/frame/Loc.h"

namespace engine {
class Transform;
}

class NotificationEventDispatcher {
public:
    struct Notification_Event {
        int notificationEventId = 0;
        Loc::ID Notification_Event_Type = Loc::ID::loc_none;
        engine::Ref<engine::Transform> TransformComponent;  // the listener that shows it, or none
        std::string arg, arg2;
    };

    // The pending events, in order of addition.
    static inline std::vector<std::shared_ptr<Notification_Event>> NotificationEventsList;

    static void AddEventToNotificationEventList(Loc::ID type, engine::Transform* caller, const std::string& arg,
                                                const std::string& arg2 = "", bool sendEventChangeInfo = false);
    static void RemoveNotificationEventFromList(Loc::ID type);
    static bool isEventAlreadyOnList(Loc::ID type);
};
