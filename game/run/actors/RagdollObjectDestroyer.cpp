/*
 * Turns a hit by a ragdoll part into the end of the obstacle it ran into: the collision handler
 * hands the other object to a static filter, which tests pending destruction, layer, tag and
 * obstacle component in that order and destroys the obstacle that is left.
 */
#include "game/run/actors/RagdollObjectDestroyer.h"

#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Gval.h"
#include "game/run/world/obstacles/Blocker.h"
#include "game/run/world/obstacles/Blocker_Child.h"

ENGINE_REGISTER(RagdollObjectDestroyer) { t.base<engine::Behaviour>(); }

bool RagdollObjectDestroyer::smashIfObstacle(engine::GameObject* other) {
    if (!other || other->destroyPending()) return false;
    const int layer = other->layer();
    // The range is tested first because a shift by a negative count or by 32 and more is undefined
    // in C++; layer 9, for example, tests the mask's bit 512.
    if (layer < 0 || layer >= 32 || (Gval::layer_Blocker & int(1u << layer)) == 0) return false;
    if (other->compareTag("bc") || other->compareTag("ter")) return false;
    Blocker* blocker = other->getComponent<Blocker>();
    if (!blocker)
        if (auto* part = other->getComponent<Blocker_Child>()) blocker = part->parentBlockerScript.get();
    if (!blocker) return false;
    blocker->DestroyBlocker();
    return true;
}

void RagdollObjectDestroyer::onCollisionEnter(const engine::Collision& collision) {
    smashIfObstacle(collision.gameObject.get());
}
