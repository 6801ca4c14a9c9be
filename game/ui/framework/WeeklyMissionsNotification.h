#pragma once
// The badge of the weekly event tasks: shown while one of them is completed and not claimed.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

class WeeklyMissionsNotification : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Image_notification;

    // Without the day's task set the badge stays as it is.
    void onEnable() override;
};
