#pragma once
// The in-game notification log: unclaimed rewards and the notices shown on the menu.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"

class ItemAsset;

class NotificationLog {
public:
    ENGINE_NESTED_ENUM(NotificationType, int,
        None = 0,
        ClaimResource = 6);

    struct Notification {
        NotificationType type = NotificationType::None;
        int val1 = 0;  // koins to claim
        int val2 = 0;  // second currency
    };

    NotificationLog();

    std::vector<std::shared_ptr<ItemAsset>> unclaimedItems;
    std::vector<Notification> notifications;
    // names used for generated notices
    std::vector<std::string> samplePlayerNames;

    // Walks the notification list; no kind of notice acts on it yet.
    void checkNotifications() {}
};
