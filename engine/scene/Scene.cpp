/*
 * Keeps a scene's ordered root list: adding a root moves its whole subtree to the scene, and a
 * negative or too large index appends. Removing an absent root does nothing.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

void Scene::addRoot(GameObject* go, int index) {
    go->setSceneRecursive(this);
    if (index < 0 || index >= int(roots_.size())) roots_.push_back(go);
    else roots_.insert(roots_.begin() + index, go);
}

void Scene::removeRoot(GameObject* go) {
    auto it = std::find(roots_.begin(), roots_.end(), go);
    if (it != roots_.end()) roots_.erase(it);
}

int Scene::rootIndex(const GameObject* go) const {
    auto it = std::find(roots_.begin(), roots_.end(), go);
    return it == roots_.end() ? -1 : int(it - roots_.begin());
}

} // namespace engine
