/*
 * Destroys the whole object, not just this component, from awake, before its start would run.
 */
#include "game/run/world/props/DestroyObjectOnAwake.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(DestroyObjectOnAwake) { t.base<engine::Behaviour>(); }

void DestroyObjectOnAwake::awake() { engine::destroy(gameObject()); }
