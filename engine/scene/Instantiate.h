#pragma once
// Cloning objects: a template root (from Resources::load<GameObject>) or a live object. The
// clone copies every registered field; references inside the cloned hierarchy point at the
// clone's own objects. Awake and onEnable run inside instantiate for an active clone.

#include <memory>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Transform;

// At the original's pose, at the root of the active scene; named "<name>(Clone)".
GameObject* instantiate(const GameObject* original);
// Under a parent, keeping the original's local pose (or its world pose when worldPositionStays).
GameObject* instantiate(const GameObject* original, Transform* parent, bool worldPositionStays = false);
// At a world pose, at the root or under a parent.
GameObject* instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

inline GameObject* instantiate(const std::shared_ptr<GameObject>& original) { return instantiate(original.get()); }
inline GameObject* instantiate(const std::shared_ptr<GameObject>& original, Transform* parent, bool worldPositionStays = false) {
    return instantiate(original.get(), parent, worldPositionStays);
}
inline GameObject* instantiate(const std::shared_ptr<GameObject>& original, const Vector3& position,
                               const Quaternion& rotation, Transform* parent = nullptr) {
    return instantiate(original.get(), position, rotation, parent);
}

namespace detail {
// The component of the clone that stands where c stands on the original.
Component* counterpart(const Component* c, GameObject* cloneRoot);
} // namespace detail

template <class T, class... Args>
    requires std::is_base_of_v<Component, T>
T* instantiate(const T* original, Args&&... args) {
    if (!original) return nullptr;
    GameObject* clone = instantiate(original->gameObject(), std::forward<Args>(args)...);
    return clone ? static_cast<T*>(detail::counterpart(original, clone)) : nullptr;
}
template <class T, class... Args>
    requires std::is_base_of_v<Component, T>
T* instantiate(const std::shared_ptr<T>& original, Args&&... args) {
    return instantiate(original.get(), std::forward<Args>(args)...);
}

} // namespace engine
