#pragma once
// A loaded object template: a dormant hierarchy (no lifecycle calls, found by no query) whose
// authored values can be read; instantiate() clones it into a scene.

#include "engine/content/Asset.h"

namespace engine {

class GameObject;

class Template : public Asset {
public:
    explicit Template(GameObject* root);
    ~Template() override;
    GameObject* root() const { return root_; }

private:
    GameObject* root_;
};

} // namespace engine
