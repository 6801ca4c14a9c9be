#pragma once
// Template members of GameObject and Component.

#include "engine/scene/Transform.h"

namespace engine {

template <class T>
T* GameObject::addComponent() {
    static_assert(std::is_base_of_v<Component, T>, "addComponent takes component types");
    auto c = std::make_unique<T>();
    T* p = c.get();
    addComponent(std::move(c));
    if constexpr (std::is_base_of_v<Transform, T>) return static_cast<T*>(transform_);
    return p;
}

template <class T>
T* GameObject::getComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

namespace detail {
template <class T, class Fn>
bool visitInChildren(const GameObject* go, bool includeInactive, Fn&& fn) {
    if (!includeInactive && !go->activeInHierarchy()) return false;
    for (auto& c : go->components())
        if (auto* t = dynamic_cast<T*>(c.get()))
            if (fn(t)) return true;
    for (Transform* child : go->transform()->children())
        if (visitInChildren<T>(child->gameObject(), includeInactive, fn)) return true;
    return false;
}
} // namespace detail

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    detail::visitInChildren<T>(this, includeInactive || templateObject_, [&](T* t) {
        found = t;
        return true;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    detail::visitInChildren<T>(this, includeInactive || templateObject_, [&](T* t) {
        out.push_back(t);
        return false;
    });
    return out;
}

template <class T>
T* GameObject::getComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (!includeInactive && !templateObject_ && !go->activeInHierarchy()) continue;
        if (T* c = go->getComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* Component::getComponent() const { return gameObject_->getComponent<T>(); }
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const { return gameObject_->getComponentInChildren<T>(includeInactive); }
template <class T>
T* Component::getComponentInParent(bool includeInactive) const { return gameObject_->getComponentInParent<T>(includeInactive); }
template <class T>
std::vector<T*> Component::getComponents() const { return gameObject_->getComponents<T>(); }
template <class T>
std::vector<T*> Component::getComponentsInChildren(bool includeInactive) const {
    return gameObject_->getComponentsInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    detail::forEachSceneComponent(includeInactive, [&](Component* c) {
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return false;
    });
    return out;
}

template <class T>
T* findObjectOfType(bool includeInactive) {
    T* found = nullptr;
    detail::forEachSceneComponent(includeInactive, [&](Component* c) {
        found = dynamic_cast<T*>(c);
        return found != nullptr;
    });
    return found;
}

} // namespace engine
