/*
 * Sets the world rotation in lateUpdate to look along negative z, so a turning parent does not
 * turn it.
 */
#include "game/run/world/props/KeepOrientation.h"

#include "engine/core/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(KeepOrientation) { t.base<engine::Behaviour>(); }

void KeepOrientation::lateUpdate() { transform()->setRotation(engine::Quaternion::LookRotation(-engine::Vector3::forward())); }
