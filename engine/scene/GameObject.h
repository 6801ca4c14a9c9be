#pragma once
// A scene object: a name, tag, layer, active flag, its Transform and its components (in the
// order they were added).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class Scene;
class Transform;

class GameObject final : public Object {
public:
    // A new, active, empty object (with a Transform) at the root of the active scene.
    static GameObject* create(std::string name = "GameObject");
    // The same, with a RectTransform in place of the Transform (canvas UI objects).
    static GameObject* createWithRectTransform(std::string name = "GameObject");

    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) {
        if (layer_ == layer) return;
        layer_ = layer;
        ++layerChanges_;
    }
    // Counts layer changes of any object, so that a watcher can tell that none happened.
    static uint64_t layerChanges() { return layerChanges_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // True for the dormant objects of a loaded template: they get no lifecycle calls and are
    // found by no scene query.
    bool isTemplateObject() const { return templateObject_; }

    template <class T>
    T* addComponent();
    // Adds a component created elsewhere (the content loader); takes ownership.
    Component* addComponent(std::unique_ptr<Component> c);

    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The first component whose registered type is named typeName (or derives from it).
    Component* getComponentByTypeName(std::string_view typeName) const;

    // Scene queries over active objects of every loaded scene and the kept objects.
    // find accepts a path ("Canvas/Panel/Button"); a leading '/' anchors it at a root.
    static GameObject* find(std::string_view nameOrPath);
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);

private:
    friend class ObjectLifecycle;
    friend class Transform;
    friend class Scene;
    friend class ObjectBuilder;
    friend class Template;
    GameObject(std::string name, bool rect);
    void attach(Component* c);
    void removeComponent(Component* c);
    void setSceneRecursive(Scene* scene);

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    static inline uint64_t layerChanges_ = 0;
    bool activeSelf_ = true;
    bool templateObject_ = false;
    bool building_ = false;  // inside the content loader: lifecycle calls wait until it is done
    bool dying_ = false;
};

// Keeps a root object (or the root of the given object) across scene loads.
void dontDestroyOnLoad(Object* obj);

// ---- all objects of a type ----
// Every enabled component of type T on an active object, in scene order.
template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive = false);
template <class T>
T* findObjectOfType(bool includeInactive = false);

namespace detail {
void forEachSceneComponent(bool includeInactive, const std::function<bool(Component*)>& fn);
}

} // namespace engine

#include "engine/scene/GameObject.inl"
