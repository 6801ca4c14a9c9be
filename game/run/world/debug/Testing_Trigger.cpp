/*
 * Logs the other party of each trigger or collision entry and changes nothing in the scene.
 */
#include "game/run/world/debug/Testing_Trigger.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(Testing_Trigger) { t.base<engine::Behaviour>(); }

void Testing_Trigger::onTriggerEnter(engine::Collider* other) {
    // A null collider is logged as "(none)" instead of being dereferenced.
    engine::Log::debug("blocker trigger contact: ", other ? other->gameObject()->name() : std::string("(none)"),
                       " (Transform)");
}

void Testing_Trigger::onCollisionEnter(const engine::Collision& collision) {
    // The reference may be empty, so it is read once and tested before the name is used.
    engine::GameObject* o = collision.gameObject.get();
    engine::Log::debug("collision: ", o ? o->name() : std::string("(gone)"), " (Transform)");
}
