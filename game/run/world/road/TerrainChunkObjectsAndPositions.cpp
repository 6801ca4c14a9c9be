/*
 * Registers the layout's templates and markers by name; it holds data only and places nothing
 * itself.
 */
#include "game/run/world/road/TerrainChunkObjectsAndPositions.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(TerrainChunkObjectsAndPositions) {
    t.base<engine::Behaviour>();
    t.field("Objects", &TerrainChunkObjectsAndPositions::Objects);
    t.field("Positions", &TerrainChunkObjectsAndPositions::Positions);
}
