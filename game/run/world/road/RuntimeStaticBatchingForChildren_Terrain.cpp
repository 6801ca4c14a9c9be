/*
 * Batches every direct child as it is, without looking below it for a member, and runs when called
 * rather than on waking.
 */
#include "game/run/world/road/RuntimeStaticBatchingForChildren_Terrain.h"

#include "engine/render/StaticBatch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(RuntimeStaticBatchingForChildren_Terrain) { t.base<engine::Behaviour>(); }

void RuntimeStaticBatchingForChildren_Terrain::awake() { MyTransform = transform(); }

void RuntimeStaticBatchingForChildren_Terrain::StaticBatchObjects() {
    batchedObjects.clear();
    std::vector<engine::GameObject*> members;
    for (engine::Transform* c : transform()->children()) {
        batchedObjects.push_back(c->gameObject());
        members.push_back(c->gameObject());
    }
    // The member list is complete before combining, and the batch is held by this component, which
    // stays in place when disabled.
    batch = engine::StaticBatch::combine(members, gameObject());
    // the batch is built: the component itself goes off, never the ground it sits on
    setEnabled(false);
}
