#pragma once
// A loaded scene: its name, build index and root objects.

#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    const std::vector<GameObject*>& rootObjects() const { return roots_; }
    int rootCount() const { return int(roots_.size()); }
    // The scene that holds objects kept across scene loads.
    bool isKeptScene() const { return kept_; }

    // ---- engine side: the scene graph keeps these in step ----
    void addRoot(GameObject* go, int index = -1);
    void removeRoot(GameObject* go);
    int rootIndex(const GameObject* go) const;
    void markUnloaded() { loaded_ = false; }

private:
    friend class SceneManager;

    std::string name_;
    int buildIndex_;
    bool loaded_ = true;
    bool kept_ = false;
    std::vector<GameObject*> roots_;
};

} // namespace engine
