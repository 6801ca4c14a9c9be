/*
 * Sets the badge from the weekly task set each time the object is enabled; a task claimed while it
 * stays enabled changes the badge only at the next enable.
 */
#include "game/ui/framework/WeeklyMissionsNotification.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/TaskHandler.h"

void WeeklyMissionsNotification::onEnable() {
    TaskHandler* handler = TaskHandler::instance.get();
    if (!handler || !handler->weeklyPlayerEventTasks) return;
    const auto& tasks = handler->weeklyPlayerEventTasks->tasks;
    // Progress -1 is the state that counts here; null entries are passed over, and an empty set
    // switches the badge off.
    const bool unclaimed = std::any_of(tasks.begin(), tasks.end(), [](const auto& t) { return t && t->progress == -1; });
    if (engine::GameObject* badge = Image_notification.get()) badge->setActive(unclaimed);
}

ENGINE_REGISTER(WeeklyMissionsNotification) {
    t.base<engine::Behaviour>();
    t.field("Image_notification", &WeeklyMissionsNotification::Image_notification);
}
