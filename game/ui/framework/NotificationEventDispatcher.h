#pragma once
// The badge events: pending notices (new missions, a claimable reward) that listeners on UI
// elements show as badges until they are cleared. The dispatcher is a scene component; the list
// and the broadcast are shared, and the list ends with the dispatcher.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Loc.h"

namespace engine {
class Transform;
}

class NotificationEventDispatcher : public engine::Behaviour {
public:
    struct Notification_Event {
        int notificationEventId = 0;
        Loc::ID Notification_Event_Type = Loc::ID::loc_none;
        engine::Ref<engine::Transform> TransformComponent;  // the listener that shows it, or none
        std::string arg, arg2;
    };
    using HandleNotificationEvent = std::function<void(const Notification_Event&)>;

    // A multicast of HandleNotificationEvent: subscribers are called in the order they joined.
    class Multicast {
    public:
        int subscribe(HandleNotificationEvent handler);
        void unsubscribe(int token);
        bool empty() const { return handlers_.empty(); }
        void raise(const Notification_Event& e) const;
        void clear() { handlers_.clear(); }

    private:
        std::vector<std::pair<int, HandleNotificationEvent>> handlers_;
        int nextToken_ = 1;
    };

    static inline engine::Ref<NotificationEventDispatcher> instance;  // the newest one
    // The pending events, in order of addition.
    static inline std::vector<std::shared_ptr<Notification_Event>> NotificationEventsList;
    static Multicast NewNotificationEvent;

    void awake() override;
    void onDestroy() override;

    static void AddEventToNotificationEventList(Loc::ID type, engine::Transform* caller, const std::string& arg,
                                                const std::string& arg2 = "", bool sendEventChangeInfo = false);
    // Removes every event of the type; a listener showing one is told to close its badge.
    static void RemoveNotificationEventFromList(Loc::ID type);
    // The newest event of the type, now shown by caller: true when there is one.
    static bool CheckEventIsActive(Loc::ID type, engine::Transform* caller);
    // Takes out the events of the type whose arg is arg_custom ("none": all of them), newest first.
    static std::vector<std::shared_ptr<Notification_Event>> CheckAndRemoveNotificationEventFromNotificationEventList(
        Loc::ID type, const std::string& arg_custom);
    static bool isEventAlreadyOnList(Loc::ID type);
    static bool checkIfNotificationEventOnList(Loc::ID type) { return isEventAlreadyOnList(type); }
    // Runs one effect of the kind on the element once, through an indicator added for the call.
    static void TriggerInstantIndictionEffect(engine::Transform* element, int kind);
};
