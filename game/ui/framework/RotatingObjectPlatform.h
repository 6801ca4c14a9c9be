#pragma once
// The menu's 3D platform, on the menu's player camera; the home view shows the selected vehicle
// under Vehicle_Position_Home.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

class RotatingObjectPlatform : public engine::Behaviour {
public:
    static inline engine::Ref<RotatingObjectPlatform> instance;

    engine::Ref<engine::GameObject> Vehicle_Position_Home;

    void awake() override;
    void onDestroy() override;
};
