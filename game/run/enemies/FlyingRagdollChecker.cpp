/*
 * Turns the collisions of a physics-driven ragdoll into game effects. At start the body gets a
 * trail effect and stops colliding with its own bones; from then on all the work happens per
 * contact. With DestroyEverything set, a contact relaunches the body whatever its impact speed,
 * and hitSomething plays no part. Otherwise the first hard enough contact with terrain, another
 * ragdoll or an obstacle sets hitSomething, which nothing here clears, so that one contact decides
 * how the flight ends. The static helpers keep no state of their own.
 */
#include "game/run/enemies/FlyingRagdollChecker.h"

#include <algorithm>

#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Gval.h"
#include "game/base/ResLoad.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterData.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/obstacles/Blocker.h"
#include "game/run/world/obstacles/Blocker_Child.h"

using engine::GameObject;
using engine::Vector3;

ENGINE_REGISTER(FlyingRagdollChecker) {
    t.base<engine::Behaviour>();
    t.field("DestroyEverything", &FlyingRagdollChecker::DestroyEverything);
}

namespace {

// layer_Blocker is a bit mask, while layer_Ragdoll is compared as a plain layer index. Layer 9,
// for example, is tested against bit 512. The range check must come first, because shifting by a
// negative count or by 32 and more is undefined.
bool onBlockerLayer(int layer) { return layer >= 0 && layer < 32 && (Gval::layer_Blocker & int(1u << layer)) != 0; }

// Any missing link on the way to the inventory counts as not carrying the item.
bool vehicleCarries(Gval::GLOBALTYPE item) {
    const MainCharacterController* vehicle = Gval::mainCharacterController.get();
    return vehicle && vehicle->myData && vehicle->myData->inventory && vehicle->myData->inventory->HasItem(item);
}

}  // namespace

// Pairs each collider on the flyer with each one elsewhere under the root, so 2 on the flyer and
// 11 on the bones make 22 ignored pairs. The search starts at the root because bones need not be
// children of the flyer. Contacts between two bones stay as they were.
void FlyingRagdollChecker::ignoreOwnColliders(GameObject* flyer) {
    if (!flyer) return;
    GameObject* root = flyer->transform()->root()->gameObject();
    const auto own = flyer->getComponents<engine::Collider>();
    for (engine::Collider* bone : root->getComponentsInChildren<engine::Collider>(true)) {
        if (bone->gameObject() == flyer) continue;
        for (engine::Collider* c : own) engine::Physics::ignoreCollision(c, bone);
    }
}

void FlyingRagdollChecker::smashTouchedBlocker(GameObject* touched, bool partsNeedTag) {
    if (!touched || !onBlockerLayer(touched->layer())) return;
    Blocker* blocker = nullptr;
    auto* part = touched->getComponent<Blocker_Child>();
    // A part that qualifies speaks for its parent alone: if that reference is empty nothing is
    // smashed, and a Blocker on the part itself is not tried. A part lacking a required tag does
    // fall through to its own Blocker.
    if (part && (!partsNeedTag || touched->compareTag("bc"))) blocker = part->parentBlockerScript.get();
    else blocker = touched->getComponent<Blocker>();
    if (blocker) blocker->DestroyBlocker();
}

void FlyingRagdollChecker::awake() {
    myTransform = transform();
    if (auto trail = ResLoad::loadEffectPrefab(ResLoad::EffectPrefabs::Thrown_Ragdoll_Trail)) {
        GameObject* fx = engine::instantiate(trail, myTransform->position(), engine::Quaternion::identity());
        fx->transform()->setParent(myTransform, true);
    }
    myRigidbody = getComponent<engine::Rigidbody>();
    ignoreOwnColliders(gameObject());
}

void FlyingRagdollChecker::onCollisionEnter(const engine::Collision& collision) {
    GameObject* other = collision.gameObject.get();
    // A destroyed object can still receive contacts until its removal. Both levels are checked
    // because the code below destroys either this object alone or the whole ragdoll from its root.
    if (!other || gameObject()->destroyPending() || transform()->root()->gameObject()->destroyPending()) return;
    engine::Rigidbody* body = myRigidbody.get();
    const int layer = other->layer();

    if (DestroyEverything) {
        if (layer == Gval::layer_Ragdoll) engine::destroy(gameObject());
        else smashTouchedBlocker(other, false);
        // whatever it touched, it leaps on along the road
        if (body) {
            // Clearing the velocity first makes each leap start alike, however fast the body came
            // in. The push is 20 times stronger forward than up.
            body->setVelocity(Vector3());
            body->addForce(Vector3::up() * 1500 + Vector3::forward() * 30000);
        }
        return;
    }

    // Squared speeds spare a square root; the limit lies near 7.07. A contact at speed 7 gives 49
    // and is ignored, one at 7.1 gives 50.41 and counts.
    if (hitSomething || collision.relativeVelocity.sqrMagnitude() <= HitSpeedSqrThreshold) return;
    // The terrain tag is tested before the layers, so it wins over them. A contact matching no
    // branch leaves hitSomething false, and a later one can still count.
    if (other->compareTag("ter")) {
        // it drops and stays where it landed
        hitSomething = true;
        if (body) body->setUseGravity(true);
    } else if (layer == Gval::layer_Ragdoll) {
        hitSomething = true;
        engine::destroy(transform()->root()->gameObject());
    } else if (onBlockerLayer(layer)) {
        smashTouchedBlocker(other, true);
        // The roll is made only when the vehicle carries the item.
        if (vehicleCarries(Gval::GLOBALTYPE::Item_Throw_Hunters_Spawn_Extra_HP) &&
            engine::Random::range(0, ExtraHpChestChance) == 1)
            dropExtraHpChest(body ? body->position() : transform()->position());
        if (TaskHandler* tasks = TaskHandler::instance.get())
            tasks->tryUpdateTaskProgress(Gval::TaskType::DESTROYOBJECTWITHTHROWNHUNTER, Gval::GLOBALTYPE::None, 1);
        if (body) {
            body->setVelocity(body->velocity() * 0.15f);
            body->setUseGravity(true);
        }
        hitSomething = true;
        engine::destroy(transform()->root()->gameObject());
    }
}

void FlyingRagdollChecker::dropExtraHpChest(Vector3 at) {
    auto chest = ResLoad::loadPrefab("General/Chest_Item_Throw_Hunters_Spawn_Extra_HP");
    if (!chest) return;
    // Only the height is raised: a hit at height 0.5 drops the chest at 2, one at 5 leaves it at
    // 5. The timed destroy is set right at creation, so a chest nobody takes removes itself.
    at.y = std::max(at.y, ExtraHpChestMinHeight);
    engine::destroy(engine::instantiate(chest, at, engine::Quaternion::identity()), ExtraHpChestLifetime);
}
