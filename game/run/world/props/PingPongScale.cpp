/*
 * Computes the scale from game time alone, so all instances breathe in step and the scale set on
 * the object beforehand is overwritten.
 */
#include "game/run/world/props/PingPongScale.h"

#include "engine/core/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(PingPongScale) { t.base<engine::Behaviour>(); }

void PingPongScale::update() {
    pingPongValue = 3.75f + engine::Mathf::PingPong(engine::Time::time() * 0.25f, 0.5f);
    transform()->setLocalScale(engine::Vector3(pingPongValue, pingPongValue, pingPongValue));
}
