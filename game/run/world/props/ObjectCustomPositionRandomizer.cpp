/*
 * Draws one entry in awake and copies its world pose. An empty list, or a drawn entry with no
 * transform, leaves the object where it was; a spot listed twice is twice as likely.
 */
#include "game/run/world/props/ObjectCustomPositionRandomizer.h"

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(ObjectCustomPositionRandomizer) {
    t.base<engine::Behaviour>();
    t.field("randomSpawnPositions", &ObjectCustomPositionRandomizer::randomSpawnPositions);
}

void ObjectCustomPositionRandomizer::awake() {
    if (randomSpawnPositions.empty()) return;
    const int i = engine::Random::range(0, int(randomSpawnPositions.size()));
    if (engine::Transform* spot = randomSpawnPositions[size_t(i)].get())
        transform()->setPositionAndRotation(spot->position(), spot->rotation());
}
