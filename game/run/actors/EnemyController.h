#pragma once
// A hunter of the run. For now it only takes hits: the first one knocks it out.

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/frame/Gval.h"

namespace engine {
class GameObject;
}

class EnemyController : public engine::Behaviour {
public:
    Gval::BLOCKERTYPE generalBlockerType = Gval::BLOCKERTYPE::None;
    // entry 0 is the hunter's target point, placed by the chunk that spawns it
    std::vector<engine::Ref<engine::GameObject>> extraTransforms;

    // Knocks the hunter out whatever the size of the change. False, doing nothing, when it is
    // already knocked out (or has no identity to mark).
    bool UpdateHealth(float Health_change, engine::GameObject* hittingObject, engine::Vector3 impactDirection,
                      float hitSpeed);
    // Marks the hunter knocked out.
    void killCharacter(engine::Vector3 collisionDirection, engine::GameObject* killer);
};
