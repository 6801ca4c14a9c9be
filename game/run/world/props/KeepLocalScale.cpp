/*
 * Overwrites the local scale in each update; the scale of any parent still applies on top.
 */
#include "game/run/world/props/KeepLocalScale.h"

#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(KeepLocalScale) {
    t.base<engine::Behaviour>();
    t.field("ScaleToKeep", &KeepLocalScale::ScaleToKeep);
}

void KeepLocalScale::update() { transform()->setLocalScale(ScaleToKeep); }
