#pragma once
// Counts of what the loaded scenes hold, for leak checks: every game object and component, with what
// the asset caches hold left out (they fill the first time a template is used, which may be late).

#include <cstddef>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace testsupport {

// The objects of a hierarchy: each game object and its components.
inline size_t objectsUnder(const engine::Transform* t) {
    size_t n = 1 + t->gameObject()->components().size();
    for (const engine::Transform* c : t->children()) n += objectsUnder(c);
    return n;
}

// The objects of every loaded scene, the kept objects included.
inline size_t sceneObjects() {
    size_t n = 0;
    for (const engine::Scene* scene : engine::SceneManager::allScenes())
        for (engine::GameObject* root : scene->rootObjects()) n += objectsUnder(root->transform());
    return n;
}

}  // namespace testsupport
