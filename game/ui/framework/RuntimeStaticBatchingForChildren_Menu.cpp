/*
 * Gathers the object's direct children during awake and hands them to the static batcher, keeping
 * the shared result on the component.
 */
#include "game/ui/framework/RuntimeStaticBatchingForChildren_Menu.h"

#include <vector>

#include "engine/render/StaticBatch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(RuntimeStaticBatchingForChildren_Menu) { t.base<engine::Behaviour>(); }

void RuntimeStaticBatchingForChildren_Menu::awake() { StaticBatchObjects(); }

void RuntimeStaticBatchingForChildren_Menu::StaticBatchObjects() {
    std::vector<engine::GameObject*> below;
    for (engine::Transform* c : transform()->children()) below.push_back(c->gameObject());
    // Reached even when the list is empty; a repeated call replaces batch, releasing this
    // component's reference to the previous one.
    batch = engine::StaticBatch::combine(below, gameObject());
}
