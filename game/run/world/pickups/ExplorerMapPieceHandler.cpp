/*
 * Registers the type and its map piece field with the type registry.
 */
#include "game/run/world/pickups/ExplorerMapPieceHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(ExplorerMapPieceHandler) {
    t.base<engine::Behaviour>();
    t.field("MapPiece", &ExplorerMapPieceHandler::MapPiece);
}
