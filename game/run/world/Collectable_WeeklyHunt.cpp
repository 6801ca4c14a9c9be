/*
 * Sorts each trigger contact by the layer of the other object. A contact on the player or ragdoll
 * layer counts one map piece for the tasks and kills the carrier, which awake looked up among the
 * parents. A contact on a blocker layer smashes the obstacle, reached directly or through its
 * Blocker_Child.
 */
#include "game/run/world/Collectable_WeeklyHunt.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/frame/Gval.h"
#include "game/progression/TaskHandler.h"
#include "game/run/actors/EnemyController.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/world/Blocker.h"
#include "game/run/world/Blocker_Child.h"

ENGINE_REGISTER(Collectable_WeeklyHunt) {
    t.base<engine::Behaviour>();
}

void Collectable_WeeklyHunt::awake() {
    MyTransform = transform();
    objectGlobInfo = getComponentInParent<ObjectGlobalInfo>();
}

void Collectable_WeeklyHunt::onTriggerEnter(engine::Collider* other) {
    if (!other) return;
    engine::GameObject* go = other->gameObject();
    const int layer = go->layer();
    if (layer == Gval::layer_Player || layer == Gval::layer_Ragdoll) {
        if (TaskHandler* tasks = TaskHandler::instance.get())
            tasks->tryUpdateEventProgress(Gval::TaskType::COLLECTMAPPEACES, Gval::GLOBALTYPE::None, 1, -1);
        if (ObjectGlobalInfo* carrier = objectGlobInfo.get())
            if (auto* enemy = carrier->getComponent<EnemyController>())
                enemy->killCharacter(engine::Vector3(0, 0, 1), Gval::transform_player.get());
        return;
    }
    // layer_Blocker is tested as a bit mask, while the two layers above are compared as plain
    // numbers. Layer 3 gives bit 8; a layer outside 0 to 31 gives 0 and matches nothing.
    const int bit = layer >= 0 && layer < 32 ? int(1u << layer) : 0;
    if (Gval::layer_Blocker & bit) {
        Blocker* blocker = go->getComponent<Blocker>();
        if (!blocker)
            if (auto* part = go->getComponent<Blocker_Child>()) blocker = part->parentBlockerScript.get();
        if (blocker) blocker->DestroyBlocker();
    }
}
