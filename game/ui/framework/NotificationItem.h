#pragma once
// A small icon that flies across the menu canvas to a counter or button and acts when it gets
// there. A moving item shrinks on its way; arriving during a run refreshes the HUD's koins. Its
// arrival action (myNotificationWhenDestroy) bumps or refreshes what it flew to; an item whose
// target is gone arrives at once, where it is.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/progression/NotificationLog.h"

namespace engine {
class RectTransform;
class Transform;
}

class NotificationItem : public engine::Behaviour {
public:
    enum class NOTIFICATIONITEMSHOWTYPE {
        NONE = 0,
        MOVEITEM = 1,
        ENLARGEMOVEITEM = 2,
        TRIGGERREWARDCHESTONGAMEPLAY = 3,
        SHOWREWARD = 4,
        RESOURCEINCREASE_KOINS = 5,
        RESOURCEINCREASE_PLAYERLEVEL = 6,
        UPDATEABILITYICON = 7,
        ITEMRECEIVED = 8,
        MYSTERYBOXRECEIVED = 9,
        BUMPTARGETICON = 10,
    };

    NotificationLog::Notification myNotification;
    engine::Ref<engine::RectTransform> myRectTransform;
    engine::Ref<engine::Transform> myTarget;
    float dist = 10;   // after show: the speed multiplier times the starting distance
    float speed = 0;
    engine::Vector3 targetScale{1, 1, 1};
    NOTIFICATIONITEMSHOWTYPE myNotificationShowType = NOTIFICATIONITEMSHOWTYPE::NONE;
    NOTIFICATIONITEMSHOWTYPE myNotificationWhenDestroy = NOTIFICATIONITEMSHOWTYPE::NONE;

    void awake() override;
    void update() override;
    // Starts the flight toward target; speedMultiplier scales how fast it closes in.
    void show(NOTIFICATIONITEMSHOWTYPE kind, engine::Transform* target, float speedMultiplier);

private:
    void move(float dt);
    void arrive();
};
