#pragma once
// The underground boost's chest: it shows the selected theme's tunnel entrance where its
// EntranceObject stands.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

class Boost_Underground_Chest : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> EntranceObject;  // where the entrance model goes

    void awake() override;
    // Places the theme's entrance model under the chest, turned to face the road.
    void LoadCorretModel();
};
