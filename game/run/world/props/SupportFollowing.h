#pragma once
// Support following shared by letters and authored props: an object resting on an obstacle finds
// its support with a short downward ray, checks every few frames whether it is still there, and
// once it is gone glides to the surface below (or to height 2 over nothing).

#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}

namespace supportfollowing {

struct Fields {
    bool& CheckObjectUnder;
    engine::Ref<engine::GameObject>& ObjectUnderMe;
    int& CheckUnderObjectDestroyedInterval;
    float& NewTerrainLevel;
};

// The start ray: a hit is the support; a miss means the object never follows anything.
void findSupport(engine::Transform* self, Fields f);
// One frame: the glide toward the new level at 50 units a second, then the countdown to the next
// check of the support; after a check the countdown restarts at recheckInterval.
void step(engine::Transform* self, Fields f, float deltaTime, int recheckInterval = 22);

}  // namespace supportfollowing
