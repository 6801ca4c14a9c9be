/*
 * Gathers one object per direct child and combines them into a batch, on request rather than on
 * waking.
 */
#include "game/run/world/road/RuntimeStaticBatchingForChildren.h"

#include "engine/render/StaticBatch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(RuntimeStaticBatchingForChildren) { t.base<engine::Behaviour>(); }

void RuntimeStaticBatchingForChildren::awake() { MyTransform = transform(); }

void RuntimeStaticBatchingForChildren::StaticBatchObjects() {
    // Each call starts a new list and replaces the batch pointer, so both describe the latest call
    // only.
    batchedObjects.clear();
    for (engine::Transform* c : transform()->children())
        batchedObjects.push_back(c->childCount() > 0 ? c->getChild(0)->gameObject() : c->gameObject());
    std::vector<engine::GameObject*> members;
    for (const auto& m : batchedObjects) members.push_back(m.get());
    batch = engine::StaticBatch::combine(members, gameObject());
}
