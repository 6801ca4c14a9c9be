/*
 * Decides once, in start; an object at exactly x = 0 is left unturned.
 */
#include "game/run/world/props/XAxelSideRotator.h"

#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(XAxelSideRotator) { t.base<engine::Behaviour>(); }

void XAxelSideRotator::start() {
    if (transform()->position().x < 0) transform()->rotate(engine::Vector3(0, 180, 0));
}
