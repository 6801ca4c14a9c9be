#pragma once
// Base of every component: a piece of behaviour or data attached to one GameObject.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class Transform;
class TypeInfo;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& tag() const;
    bool compareTag(std::string_view tag) const;

    // Components share their object's name.
    const std::string& name() const;
    void setName(std::string name) override;

    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;

    // The registered type of this component, or null for unregistered types.
    const TypeInfo* typeInfo() const;

    // Whether the component takes part in the lifecycle: its object is active in the hierarchy
    // and, for components with an enabled flag, it is enabled.
    bool isActiveAndEnabled() const;

    // Lifecycle hooks. Behaviour exposes them to game code; engine components (colliders,
    // renderers, sources) use them to register with their facility.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Kind tags a facility puts on its own component types, so hot loops can tell them apart
    // without a dynamic_cast (e.g. the UI's graphics and canvases).
    bool hasKindTag(uint16_t tag) const { return (kindTags_ & tag) != 0; }

protected:
    void addKindTag(uint16_t tag) { kindTags_ = uint16_t(kindTags_ | tag); }

    // Components that can be switched off on their own (behaviours, colliders, renderers)
    // expose these publicly.
    bool enabledFlag() const { return enabled_; }
    void setEnabledFlag(bool enabled);

private:
    friend class GameObject;
    friend class ObjectLifecycle;
    friend class ObjectBuilder;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    uint16_t kindTags_ = 0;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // onEnable delivered and not yet matched by onDisable
};

} // namespace engine
