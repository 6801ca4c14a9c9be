/*
 * Records the local position in awake and writes it back in each fixedUpdate; the part still
 * travels with its parent.
 */
#include "game/run/world/props/LimitVelocity.h"

#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(LimitVelocity) { t.base<engine::Behaviour>(); }

void LimitVelocity::awake() { defaultPosition = transform()->localPosition(); }

void LimitVelocity::fixedUpdate() { transform()->setLocalPosition(defaultPosition); }
