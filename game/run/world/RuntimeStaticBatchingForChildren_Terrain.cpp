#include "game/run/world/RuntimeStaticBatchingForChildren_Terrain.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(RuntimeStaticBatchingForChildren_Terrain) { t.base<engine::Behaviour>(); }

void RuntimeStaticBatchingForChildren_Terrain::awake() { MyTransform = transform(); }

void RuntimeStaticBatchingForChildren_Terrain::StaticBatchObjects() {
    batchedObjects.clear();
    for (engine::Transform* c : transform()->children()) batchedObjects.push_back(c->gameObject());
    // the batch is built: the component itself goes off, never the ground it sits on
    setEnabled(false);
}
