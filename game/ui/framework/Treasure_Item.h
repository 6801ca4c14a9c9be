#pragma once
// The treasure of the reward panels with its dynamites: up to three, one on each position child.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}

class Treasure_Item : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> dynamitePositionHolder;  // three position children
    int addNumberOfDynamitePositions = 0;
    bool setDynamitePositions = false;
    bool dynamitesSet = false;

    // Places min(count, 3) dynamites on the treasure's position children 2, 1 and 0; lit ones
    // burn their fuse. Returns how many it placed.
    static int setDynamites(engine::GameObject* treasure, int count, bool lightUp);
    // Blows the treasure apart: its last three children (the lid, the lock and the dynamite) go,
    // every other child with a body falls free and is pushed out by outward, up by up, with a spin.
    static void burstApart(engine::Transform* treasure, float outward, float up);
};
