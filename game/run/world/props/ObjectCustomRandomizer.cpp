/*
 * Draws one entry in start and takes only its world x, so the object shifts sideways and keeps its
 * own height, place along the road and rotation. An empty list or entry changes nothing.
 */
#include "game/run/world/props/ObjectCustomRandomizer.h"

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(ObjectCustomRandomizer) {
    t.base<engine::Behaviour>();
    t.field("randomSpawnPositions", &ObjectCustomRandomizer::randomSpawnPositions);
}

void ObjectCustomRandomizer::start() {
    if (randomSpawnPositions.empty()) return;
    const int i = engine::Random::range(0, int(randomSpawnPositions.size()));
    if (engine::Transform* spot = randomSpawnPositions[size_t(i)].get()) {
        engine::Vector3 p = transform()->position();
        p.x = spot->position().x;
        transform()->setPosition(p);
    }
}
