#include "game/ui/framework/NotificationIndicator.h"

#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

void NotificationIndicator::awake() { SaveOriginalLocalScales(); }

void NotificationIndicator::TriggerIndicationEffect(const std::string& text, const std::string& text2) {
    TriggerIndicationEffect(text, text2, myNotificationType);
}

void NotificationIndicator::TriggerIndicationEffect(const std::string&, const std::string&, NOTIFICATION_INDICATION_TYPE) {}

void NotificationIndicator::SaveOriginalLocalScales() {
    originalLocalScales.clear();
    for (const auto& o : objects) originalLocalScales.push_back(o ? o->localScale() : engine::Vector3(1, 1, 1));
}

ENGINE_REGISTER(NotificationIndicator) {
    t.base<engine::Behaviour>();
    t.field("objects", &NotificationIndicator::objects);
    t.field("myNotificationType", &NotificationIndicator::myNotificationType);
    t.field("effectVectorValue", &NotificationIndicator::effectVectorValue);
    t.field("waitingDelay", &NotificationIndicator::waitingDelay);
}
