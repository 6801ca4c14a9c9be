/*
 * Builds scene objects, tears them down, tracks whether they are active and searches the loaded
 * scenes for them. An object owns its components through components_, whose first entry is the
 * Transform that transform_ points at. Child objects are reached through the Transform's child
 * list and are deleted by their parent's destructor. Added components and changes of the active
 * state are passed to ObjectLifecycle once the object's own fields are up to date. The searches
 * start at the roots of SceneManager::allScenes() and go depth first, a parent before its
 * children.
 */
#include "engine/scene/GameObject.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ObjectLifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

// The Transform goes in before anything else can be added, which gives it slot 0 of components_.
// The object joins no scene here; create and createWithRectTransform see to that.
GameObject::GameObject(std::string name, bool rect) {
    name_ = std::move(name);
    std::unique_ptr<Transform> t = rect && Transform::rectFactory() ? Transform::rectFactory()() : std::make_unique<Transform>();
    // Covers a rect factory that returns null, so that transform_ is set in any case.
    if (!t) t = std::make_unique<Transform>();
    transform_ = t.get();
    t->gameObject_ = this;
    components_.push_back(std::move(t));
}

GameObject* GameObject::create(std::string name) {
    auto* go = new GameObject(std::move(name), false);
    if (Scene* s = SceneManager::activeScene()) s->addRoot(go);
    return go;
}

GameObject* GameObject::createWithRectTransform(std::string name) {
    auto* go = new GameObject(std::move(name), true);
    if (Scene* s = SceneManager::activeScene()) s->addRoot(go);
    return go;
}

GameObject::~GameObject() {
    // children first, then the components in reverse order of addition (the Transform last)
    auto kids = transform_->children_;
    // The loop runs over the copy, and a child being deleted finds neither a parent nor an entry
    // in this list.
    transform_->children_.clear();
    for (Transform* k : kids) {
        k->parent_ = nullptr;
        delete k->gameObject();
    }
    while (!components_.empty()) components_.pop_back();
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent_)
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

// Compares the state in the hierarchy before and after the write. Switching an object on under an
// inactive parent gives was = false and now = false: the flag changes, but no lifecycle call is
// made.
void GameObject::setActive(bool active) {
    assert(Engine::onMainThread() && "scene objects belong to the main thread");
    if (activeSelf_ == active) return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    bool now = activeInHierarchy();
    if (!was && now) ObjectLifecycle::activate(this);
    else if (was && !now) ObjectLifecycle::deactivate(this);
}

void GameObject::attach(Component* c) { c->gameObject_ = this; }

Component* GameObject::addComponent(std::unique_ptr<Component> c) {
    assert(Engine::onMainThread() && "scene objects belong to the main thread");
    if (!c) return nullptr;
    if (auto* t = dynamic_cast<Transform*>(c.get())) {
        // A second transform replaces the first (an object gains a RectTransform).
        Transform* old = transform_;
        t->gameObject_ = this;
        t->parent_ = old->parent_;
        t->children_ = std::move(old->children_);
        old->children_.clear();
        // The children must point at the new transform before the old one is freed below.
        for (Transform* k : t->children_) k->parent_ = t;
        if (t->parent_) {
            // Overwriting the entry in place keeps the object's position among its siblings.
            auto& sib = t->parent_->children_;
            for (auto& s : sib)
                if (s == old) s = t;
        }
        t->localPosition_ = old->localPosition_;
        t->localRotation_ = old->localRotation_;
        t->localScale_ = old->localScale_;
        t->markDirty();
        transform_ = t;
        // Frees the old transform, so its parent, children and pose must have been taken over by
        // now. This branch returns without calling componentAdded.
        components_[0] = std::move(c);
        return transform_;
    }
    Component* p = c.get();
    p->gameObject_ = this;
    if (auto* b = dynamic_cast<Behaviour*>(p)) {
        // The order is set before componentAdded hears of the component; an unregistered type gets
        // 0.
        const TypeInfo* ti = TypeRegistry::instance().typeOf(*b);
        b->order_ = ti ? ti->order() : 0;
    }
    components_.push_back(std::move(c));
    ObjectLifecycle::componentAdded(p);
    return p;
}

void GameObject::removeComponent(Component* c) {
    for (auto it = components_.begin(); it != components_.end(); ++it)
        if (it->get() == c) {
            // Erasing the entry destroys the component and invalidates the iterator, hence the
            // immediate return.
            components_.erase(it);
            return;
        }
}

void GameObject::setSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (Transform* t : transform_->children_) t->gameObject()->setSceneRecursive(scene);
}

Component* GameObject::getComponentByTypeName(std::string_view typeName) const {
    const TypeInfo* wanted = TypeRegistry::instance().find(typeName);
    if (!wanted) return nullptr;
    for (auto& c : components_) {
        const TypeInfo* ti = TypeRegistry::instance().typeOf(*c);
        if (ti && ti->isA(wanted)) return c.get();
    }
    return nullptr;
}

namespace {
GameObject* findPath(Transform* from, std::string_view path) {
    return from->find(path) ? from->find(path)->gameObject() : nullptr;
}
} // namespace

// For "/Canvas/Panel/Button" the slash is dropped, first is "Canvas" and rest is "Panel/Button".
// If an object has the right name but the rest leads nowhere, the search goes on with other
// objects.
GameObject* GameObject::find(std::string_view nameOrPath) {
    bool anchored = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (anchored) nameOrPath.remove_prefix(1);
    size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1);
    GameObject* found = nullptr;
    // a path names its first element anywhere (or at a root when anchored), then children
    std::function<bool(GameObject*)> visit = [&](GameObject* go) {
        // No object below an inactive one can be active in the hierarchy, so the whole branch is
        // skipped.
        if (!go->activeSelf_) return false;
        if (go->name() == first) {
            GameObject* target = rest.empty() ? go : findPath(go->transform(), rest);
            // The path may have passed through inactive objects, which visit has not checked.
            if (target && target->activeInHierarchy()) {
                found = target;
                return true;
            }
        }
        if (anchored) return false;
        for (Transform* t : go->transform()->children())
            if (visit(t->gameObject())) return true;
        return false;
    };
    for (Scene* s : SceneManager::allScenes())
        for (GameObject* root : s->rootObjects())
            if (visit(root)) return found;
    return nullptr;
}

// Calls fn for each object active in the hierarchy until fn returns true, which ends the walk
// through all scenes.
static void forEachActiveObject(const std::function<bool(GameObject*)>& fn) {
    std::function<bool(GameObject*)> visit = [&](GameObject* go) {
        if (!go->activeSelf()) return false;
        if (fn(go)) return true;
        for (Transform* t : go->transform()->children())
            if (visit(t->gameObject())) return true;
        return false;
    };
    for (Scene* s : SceneManager::allScenes())
        for (GameObject* root : s->rootObjects())
            if (visit(root)) return;
}

GameObject* GameObject::findWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    forEachActiveObject([&](GameObject* go) {
        if (go->tag_ == tag) found = go;
        return found != nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    forEachActiveObject([&](GameObject* go) {
        if (go->tag_ == tag) out.push_back(go);
        return false;
    });
    return out;
}

void dontDestroyOnLoad(Object* obj) {
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    if (!go || go->isTemplateObject()) return;
    // Scenes list root objects, so a child takes its whole tree along.
    go = go->transform()->root()->gameObject();
    Scene* kept = SceneManager::keptScene();
    if (go->scene() == kept) return;
    if (go->scene()) go->scene()->removeRoot(go);
    kept->addRoot(go);
}

namespace detail {
// Disabled components are passed on too; fn has to test for that. It must not add or remove
// components on the object being visited, because the loop runs over the live list.
void forEachSceneComponent(bool includeInactive, const std::function<bool(Component*)>& fn) {
    std::function<bool(GameObject*)> visit = [&](GameObject* go) {
        if (!includeInactive && !go->activeSelf()) return false;
        for (auto& c : go->components())
            if (fn(c.get())) return true;
        for (Transform* t : go->transform()->children())
            if (visit(t->gameObject())) return true;
        return false;
    };
    for (Scene* s : SceneManager::allScenes()) {
        // A copy, so the loop survives a change to the scene's list of roots.
        auto roots = s->rootObjects();
        for (GameObject* root : roots)
            if (visit(root)) return;
    }
}
} // namespace detail

} // namespace engine
