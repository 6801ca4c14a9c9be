#include "game/progression/NotificationLog.h"

#include <algorithm>

#include "engine/core/Random.h"

NotificationLog::NotificationLog()
    : randomNames{"Mika", "Aino", "Otso", "Lumi", "Veikko", "Helmi", "Eero",
                  "Saga", "Toivo", "Iida", "Ukko", "Venla", "Kaapo"} {
    listNotifications.reserve(5);
}

void NotificationLog::removeNotificationFromList(const Notification& notification) {
    auto it = std::find_if(listNotifications.begin(), listNotifications.end(),
                           [&](const Notification& n) { return n.id == notification.id; });
    if (it != listNotifications.end()) listNotifications.erase(it);
    activeNotification.reset();
    // the hub's events list drops the notice's rows
    if (removeFromHubList) removeFromHubList(notification);
}

std::string NotificationLog::TEST_getRandomName() const {
    if (randomNames.empty()) return {};
    return randomNames[size_t(engine::Random::range(0, int(randomNames.size())))];
}

NotificationLog::Notification NotificationLog::TEST_addNotification_FriendRequest() const {
    Notification n;
    n.type = NotificationType::FriendRequest;
    n.title = "Friend invite";
    n.fullText = TEST_getRandomName() + " added you as a friend.";
    return n;
}

NotificationLog::Notification NotificationLog::TEST_addNotification_ServerNotification() const {
    Notification n;
    n.type = NotificationType::ServerNotification;
    n.title = "Notification";
    n.fullText = "Server room is running bit hot.";
    return n;
}
