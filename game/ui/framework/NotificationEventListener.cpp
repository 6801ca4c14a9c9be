/*
 * Ties the badge of one UI element to the shared list of pending events. Enabling it subscribes to
 * the dispatcher's broadcast and then looks at the list once. Each refresh either takes the
 * listened events out or shows the first type's newest one, depending on the trigger button and
 * the automatic removal flag. Whatever becomes visible goes through the NotificationIndicator on
 * the same game object.
 */
#include "game/ui/framework/NotificationEventListener.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/NotificationEventDispatcher.h"
#include "game/ui/framework/NotificationIndicator.h"

using Dispatcher = NotificationEventDispatcher;

void NotificationEventListener::awake() {
    if (MouseDownMethodCall* button = mouseDownMethodCallTrigger.get()) button->registerNotificationEventListener(this);
}

void NotificationEventListener::onEnable() {
    // Without a dispatcher there is no subscription and no first look at the list until the next
    // enable.
    if (!Dispatcher::instance) return;
    // Tokens start at 1, so 0 means not subscribed; the check keeps a listener from joining twice.
    if (subscription_ == 0)
        subscription_ = Dispatcher::NewNotificationEvent.subscribe(
            [self = engine::Ref<NotificationEventListener>(this)](const Dispatcher::Notification_Event& e) {
                // The Ref is looked up at each call, so a listener that is gone is skipped. An
                // event of any type leads here; refresh itself asks the list about the types it
                // serves.
                if (NotificationEventListener* l = self.get()) l->refresh(e.arg);
            });
    // The broadcast only tells of new events, so those added while the element was disabled are
    // picked up here.
    refresh("");
}

void NotificationEventListener::onDisable() {
    if (subscription_ != 0) Dispatcher::NewNotificationEvent.unsubscribe(subscription_);
    subscription_ = 0;
}

void NotificationEventListener::refresh(const std::string& text2) {
    // This comes before the display branch: with a trigger button set, events stay on the list
    // until the press.
    if (!mouseDownMethodCallTrigger && RemoveEventAutomatically) {
        removeEvent();
        return;
    }
    if (NotificationEvents.empty()) return;
    // Only the first type is asked for, hence the check for an empty list above. The call also
    // records this transform as the one showing the event.
    if (Dispatcher::CheckEventIsActive(NotificationEvents.front(), transform())) TriggerEventEffect("1", text2);
}

// Each event runs the indicator again, which stops the routines of the run before. For an effect
// that takes several frames only the last event's run plays to its end.
void NotificationEventListener::removeEvent() {
    for (Loc::ID type : NotificationEvents)
        for (const auto& e : Dispatcher::CheckAndRemoveNotificationEventFromNotificationEventList(type, arg_custom))
            TriggerEventEffect(e->arg, e->arg2);
}

void NotificationEventListener::removeEvent_byButtonPress() {
    ++removedByPress;
    // the events go first: each runs the indicator with its own texts, so the "0" that hides the
    // badge must come last
    removeEvent();
    TriggerEventEffect("0");
}

// The meaning of the texts depends on the indicator's own kind; an element without an indicator
// shows nothing.
void NotificationEventListener::TriggerEventEffect(const std::string& text, const std::string& text2) {
    if (auto* indicator = gameObject()->getComponent<NotificationIndicator>())
        indicator->TriggerIndicationEffect(text, text2, indicator->myNotificationType);
}

ENGINE_REGISTER(NotificationEventListener) {
    t.base<engine::Behaviour>();
    t.field("NotificationEvents", &NotificationEventListener::NotificationEvents);
    t.field("arg_custom", &NotificationEventListener::arg_custom);
    t.field("mouseDownMethodCallTrigger", &NotificationEventListener::mouseDownMethodCallTrigger);
    t.field("RemoveEventAutomatically", &NotificationEventListener::RemoveEventAutomatically);
    t.method("removeEvent_byButtonPress", &NotificationEventListener::removeEvent_byButtonPress);
    t.method("CallCloseToUIElement", &NotificationEventListener::CallCloseToUIElement);
}
