/*
 * Registers the marker with its base type and no fields.
 */
#include "game/run/world/VehiclesDataTransformer.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(VehiclesDataTransformer) { t.base<engine::Behaviour>(); }
