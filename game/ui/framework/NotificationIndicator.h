#pragma once
// Draws attention to a UI element: a bump of its objects, a badge image, a new-info arrow, a
// highlight circle or a koin slider fill, by kind.

#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/loop/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/progression/NotificationLog.h"

namespace engine {
class GameObject;
class Transform;
}

class MenuController;

class NotificationIndicator : public engine::Behaviour {
public:
    enum class NOTIFICATION_INDICATION_TYPE {
        None = 0,
        UI_BUMP_UP_DOWN_SCALE_CODE = 1,
        UI_BUMP_UP_DOWN_SCALE_ANIMATION = 2,
        UNLOCK_BUFF = 3,
        UI_GENERAL_NOTIFICATION_IMAGE = 4,
        UI_FLOATINGTEXT = 5,
        UI_CLIENTSIDE_EVENT = 6,
        UI_NEWINFO_INDICATION = 7,
        UI_NOTIFICATION_RESOURCE_CLAIM = 8,
        UI_BUMP_UP_DOWN_SCALE_CODE_SHOW_HIGHLIGHT_CIRCLE = 9,
        UI_FILLSLIDERKOINS = 10,
        UI_BUMP_UP_DOWN_SCALE_CODE_SLOW = 11,
    };

    std::vector<engine::Ref<engine::Transform>> objects;  // what the effect acts on
    NOTIFICATION_INDICATION_TYPE myNotificationType = NOTIFICATION_INDICATION_TYPE::UI_BUMP_UP_DOWN_SCALE_CODE;
    engine::Vector3 effectVectorValue{1.2f, 1.2f, 1.2f};  // the scale a bump grows to
    float waitingDelay = 0;                                // seconds before a bump starts
    std::vector<engine::Vector3> originalLocalScales;
    std::string sendIndicationCustomMessage = "none";
    NotificationLog::Notification myNotification;
    engine::Ref<engine::GameObject> indicatorItem;  // the new-info arrow while shown
    bool ValueUpdated = false;                       // set by a counter's done callback

    void awake() override;
    // Stops the effects and puts every object back to its rest scale.
    void onDisable() override;

    // The effect of the default kind, or of the given kind, with or without a notification; each
    // call first stops the effects that run.
    void TriggerIndicationEffect(const std::string& text, const std::string& text2);
    void TriggerIndicationEffect(const std::string& text, const std::string& text2, NOTIFICATION_INDICATION_TYPE kind);
    void TriggerIndicationEffect(const std::string& text, const std::string& text2,
                                 const NotificationLog::Notification& notification);
    void TriggerIndicationEffect(const std::string& text, const std::string& text2,
                                 const NotificationLog::Notification& notification, NOTIFICATION_INDICATION_TYPE kind);
    void SaveOriginalLocalScales();
    // The resource-claim flight: the koin icon flies from origin to the hub's koin counter.
    void createNotificationItems(engine::Vector3 origin, engine::GameObject* originObject, engine::Transform* layout,
                                 const NotificationLog::Notification& notification);
    // The koin slider fill's count speed for that many boxes (koins a second).
    static float fillCountSpeed(int boxes);

private:
    // One object grows to effectVectorValue and shrinks back to its rest scale.
    engine::Routine bumpObject(int index, float speed, NOTIFICATION_INDICATION_TYPE kind);
    // The koin slider counts the koins down by one gacha price per box and sends a box flying
    // to the gacha button for each.
    engine::Routine fillSliderKoins(int boxes);
    void showNewInfo(bool show);
    void sendBoxFlying(MenuController* hub);
};
