#pragma once
// The menu's notification log: notices the menu hub lists, one log per application, owned by Main.
// Nothing in the game adds entries yet, so the list stays empty and the hub shows no notices.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/base/Gval.h"

class ItemAsset;

class NotificationLog {
public:
    ENGINE_NESTED_ENUM(NotificationType, int,
        None = 0,
        Unused_1 = 1,
        ServerNotification = 2,
        DailyEvent = 3,
        FriendRequest = 4,
        ClanRequest = 5,
        ClaimResource = 6,
        ClaimUpgrade = 7);

    struct Notification {
        NotificationType type = NotificationType::None;
        std::string title;
        std::string fullText;
        bool readed = false;
        std::string arg1;
        float val1 = 0;  // the menu hub shows a negative value in red, any other in green
        float val2 = 0;
        int id = 0;
        engine::Ref<engine::Transform> instance;
        engine::Vector3 pos;
        Gval::GLOBALTYPE globalType = Gval::GLOBALTYPE::None;
        Gval::GLOBALTYPE productType = Gval::GLOBALTYPE::None;
    };

    NotificationLog();

    std::vector<Notification> listNotifications;
    std::optional<Notification> activeNotification;  // the notice being shown
    std::vector<std::shared_ptr<ItemAsset>> unClaimedItems;
    int notificationRunningId = 0;
    std::vector<std::string> randomNames;  // sample nicknames for the test notices

    // No kind of notice is added or sorted yet: both leave the log as it is.
    void addNotificationToList(const Notification&) {}
    void determineNotification(const Notification&) {}
    // Walks the list when the menu shows; no kind of notice acts on it yet.
    void checkNotifications() {}
    // Removes the first entry with the notification's id, forgets the notice being shown and
    // drops its rows from the hub's events list.
    void removeNotificationFromList(const Notification& notification);
    // The menu hub drops the notice's rows from its events list; installed by the hub's side
    // (nothing is dropped while none is installed).
    static inline void (*removeFromHubList)(const Notification& notification) = nullptr;

    // ---- test notices: built, never added ----
    std::string TEST_getRandomName() const;
    Notification TEST_addNotification_FriendRequest() const;
    Notification TEST_addNotification_ServerNotification() const;
};
