/*
 * Logs the owner's name from the destroy callback, followed by a fixed "(Transform)" suffix.
 */
#include "game/run/world/debug/OnDestroyTest.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(OnDestroyTest) { t.base<engine::Behaviour>(); }

void OnDestroyTest::onDestroy() { engine::Log::debug("destroyed: ", gameObject()->name(), " (Transform)"); }
