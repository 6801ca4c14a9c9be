/*
 * Keeps a list of pending notification events, at most one per type when added through here, and
 * tells subscribers about new or changed ones. Adding an event stores it first and then raises it
 * to the handlers. An event leaves the list in one of two ways: removal by type also closes the
 * listener on its element, while taking it hands the records to the caller and closes nothing.
 * Subscriptions sit in a static object and are not dropped when the dispatcher is destroyed.
 */
#include "game/ui/framework/NotificationEventDispatcher.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/ui/framework/NotificationEventListener.h"
#include "game/ui/framework/NotificationIndicator.h"

// The returned token is the only key for unsubscribing, so the subscriber must keep it. Tokens
// count up and are not reused after a removal.
int NotificationEventDispatcher::Multicast::subscribe(HandleNotificationEvent handler) {
    handlers_.emplace_back(nextToken_, std::move(handler));
    return nextToken_++;
}

void NotificationEventDispatcher::Multicast::unsubscribe(int token) {
    std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
}

void NotificationEventDispatcher::Multicast::raise(const Notification_Event& e) const {
    // a handler may subscribe or unsubscribe while it runs: call a copy
    const auto handlers = handlers_;
    // Because of the copy, a handler removed during this loop is still called in this round, and
    // one added is first called by the next raise.
    for (const auto& h : handlers)
        if (h.second) h.second(e);
}

NotificationEventDispatcher::Multicast NotificationEventDispatcher::NewNotificationEvent;

void NotificationEventDispatcher::awake() { instance = this; }

void NotificationEventDispatcher::onDestroy() {
    // A dispatcher that has been replaced as the instance must not clear its successor's
    // registration.
    if (instance.get() != this) return;
    instance.reset();
    NotificationEventsList.clear();
}

void NotificationEventDispatcher::AddEventToNotificationEventList(Loc::ID type, engine::Transform* caller,
                                                                  const std::string& arg, const std::string& arg2,
                                                                  bool sendEventChangeInfo) {
    // one pending event per type; without change information a type already waiting is not
    // raised again, with it the listeners hear of the change while the list keeps one entry
    const bool pending = isEventAlreadyOnList(type);
    if (pending && !sendEventChangeInfo) return;
    // For a type already waiting, this record goes to the handlers only. If "1" is pending and "2"
    // is added with change information, they see "2" while the list keeps "1" and its old caller.
    auto e = std::make_shared<Notification_Event>();
    e->Notification_Event_Type = type;
    e->TransformComponent = caller;
    e->arg = arg;
    e->arg2 = arg2;
    if (!pending) NotificationEventsList.push_back(e);
    if (!NewNotificationEvent.empty()) NewNotificationEvent.raise(*e);
}

void NotificationEventDispatcher::RemoveNotificationEventFromList(Loc::ID type) {
    // Walking backwards keeps the indices still to come valid after an erase; the test before the
    // decrement lets the unsigned index stop after 0.
    for (size_t i = NotificationEventsList.size(); i-- > 0;) {
        if (i >= NotificationEventsList.size()) continue;  // a closing listener may shorten the list
        // The shared pointer is copied, since the erase below would otherwise leave the record
        // dangling. Erasing before the close means that a listener looking at the list no longer
        // finds the event.
        const auto e = NotificationEventsList[i];
        if (!e || e->Notification_Event_Type != type) continue;
        NotificationEventsList.erase(NotificationEventsList.begin() + std::ptrdiff_t(i));
        if (engine::Transform* shown = e->TransformComponent.get())
            if (auto* listener = shown->gameObject()->getComponent<NotificationEventListener>())
                listener->CallCloseToUIElement();
    }
}

// More than a query: a match also gets the new caller, which is the element a later removal by
// type will close.
bool NotificationEventDispatcher::CheckEventIsActive(Loc::ID type, engine::Transform* caller) {
    for (size_t i = NotificationEventsList.size(); i-- > 0;) {
        const auto& e = NotificationEventsList[i];
        if (!e || e->Notification_Event_Type != type) continue;
        e->TransformComponent = caller;
        return true;
    }
    return false;
}

std::vector<std::shared_ptr<NotificationEventDispatcher::Notification_Event>>
NotificationEventDispatcher::CheckAndRemoveNotificationEventFromNotificationEventList(Loc::ID type,
                                                                                      const std::string& arg_custom) {
    std::vector<std::shared_ptr<Notification_Event>> taken;
    for (size_t i = NotificationEventsList.size(); i-- > 0;) {
        const auto e = NotificationEventsList[i];
        if (!e || e->Notification_Event_Type != type) continue;
        // The text "none" acts as a wildcard and takes the type's events whatever their arg.
        if (arg_custom != "none" && e->arg != arg_custom) continue;
        NotificationEventsList.erase(NotificationEventsList.begin() + std::ptrdiff_t(i));
        // The result runs from the newest entry to the oldest.
        taken.push_back(e);
    }
    return taken;
}

bool NotificationEventDispatcher::isEventAlreadyOnList(Loc::ID type) {
    return std::any_of(NotificationEventsList.begin(), NotificationEventsList.end(),
                       [type](const auto& e) { return e && e->Notification_Event_Type == type; });
}

// Borrows an indicator component for a single effect: its objects are set before the scales are
// saved and the effect is triggered, then it is destroyed. The cast of kind is unchecked, so
// callers must pass a valid enumerator value.
void NotificationEventDispatcher::TriggerInstantIndictionEffect(engine::Transform* element, int kind) {
    if (!element) return;
    auto* indicator = element->gameObject()->addComponent<NotificationIndicator>();
    indicator->objects = {engine::Ref<engine::Transform>(element)};
    indicator->SaveOriginalLocalScales();
    indicator->TriggerIndicationEffect("", "", NotificationIndicator::NOTIFICATION_INDICATION_TYPE(kind));
    engine::destroy(indicator);
}

ENGINE_REGISTER(NotificationEventDispatcher) {
    t.base<engine::Behaviour>();
}
