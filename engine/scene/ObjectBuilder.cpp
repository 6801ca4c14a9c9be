/*
 * Turns JSON into object trees for templates and scenes, and clones existing trees. Building takes
 * two passes: the first creates the objects and components and queues the JSON of each component,
 * the second reads the queued fields, when a reference can already find any object of the tree.
 * Cloning likewise mirrors the tree first and copies fields afterwards. Errors are counted in a
 * shared ReadContext, and the count decides whether the result is kept. The instantiate functions
 * clone, attach and pose the copy, and then hand it to ObjectLifecycle::finishBuild.
 */
#include "engine/scene/ObjectBuilder.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/ObjectLifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {

// A component whose fields wait for the second pass. The JSON is only pointed at, so the document
// must outlive readPending; the path is copied because the scopes that formed it are closed by
// then.
struct PendingFields {
    Component* component;
    const Json* json;
    std::vector<std::string> where;
};

// Templates being built, to catch a template that contains itself.
std::set<std::string>& templatesInProgress() {
    static std::set<std::string> s;
    return s;
}

} // namespace

// Nested in ObjectBuilder, as Build is, to reach the private members that GameObject opens to its
// friend.
struct ObjectBuilder::Impl {
    static void setBuilding(GameObject* go, bool dormant) {
        go->building_ = true;
        go->templateObject_ = dormant;
    }
    // Clears the whole tree but leaves templateObject_ alone, so a finished template stays
    // dormant.
    static void clearBuilding(GameObject* go) {
        go->building_ = false;
        for (Transform* t : go->transform()->children()) clearBuilding(t->gameObject());
    }
    static void cloneTree(const GameObject* src, GameObject* dst, std::unordered_map<const Object*, Object*>& map,
                          std::vector<std::pair<const Component*, Component*>>& pairs, bool dormant);
};

// The state of one build. node creates an object and calls fill, which calls node again for the
// children; readPending must wait until the outermost node has returned and ctx.resolveObject is
// set. Both users initialise the members by position, so their order matters.
struct ObjectBuilder::Build {
    ReadContext& ctx;
    bool dormant;
    std::vector<PendingFields> pending;

    // Returns null only when no object could be made. Errors inside an object still return it, so
    // callers must look at ctx.errors as well.
    GameObject* node(const Json& j, Transform* parent) {
        if (!j.is_object()) {
            ctx.error("expected an object");
            return nullptr;
        }
        GameObject* go = nullptr;
        if (j.contains("$template")) {
            const Json& p = j["$template"];
            if (!p.is_string()) {
                ctx.error("$template must be a resource path");
                return nullptr;
            }
            std::string path = p.get<std::string>();
            // buildTemplate keeps its path in this set while it works. If A contains B and B
            // contains A, the inner request for A is found here and the recursion ends.
            if (templatesInProgress().count(path)) {
                ctx.error("template " + path + " contains itself");
                return nullptr;
            }
            auto t = Resources::loadTemplate(path);
            if (!t) {
                ctx.error("no template at " + path);
                return nullptr;
            }
            // The clone brings its own members, components and children; fill then applies the
            // members written beside "$template" on top of them.
            go = ObjectBuilder::clone(t->root(), dormant);
        } else {
            // The constructor chooses the kind of transform, so the component list has to be
            // searched before the object exists.
            bool rect = false;
            if (j.contains("components") && j["components"].is_array())
                for (auto& c : j["components"])
                    if (c.is_object() && c.contains("$type") && c["$type"] == "RectTransform") rect = true;
            // a name that is not a text is reported when the members are read
            const bool named = j.contains("name") && j["name"].is_string();
            go = new GameObject(named ? j["name"].get<std::string>() : std::string("GameObject"), rect);
            Impl::setBuilding(go, dormant);
        }
        // Linked before fill runs, because fill recognises the root by its missing parent.
        if (parent) {
            go->transform()->parent_ = parent;
            parent->children_.push_back(go->transform());
        }
        if (!fill(go, j)) return go;
        return go;
    }

    // Reads the object's own members first, then components, then children, whatever their order
    // in the JSON. A member that is absent keeps its default or, on a template clone, the
    // template's value.
    bool fill(GameObject* go, const Json& j) {
        Transform* t = go->transform();
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            const Json& v = it.value();
            ReadContext::Scope scope(ctx, key);
            if (key == "$template" || key == "components" || key == "children" || (!key.empty() && key[0] == '#')) continue;
            if (key == "name") {
                if (v.is_string()) go->name_ = v.get<std::string>();
                else ctx.error("expected a text");
            } else if (key == "tag") {
                if (v.is_string()) go->tag_ = v.get<std::string>();
                else ctx.error("expected a text");
            } else if (key == "layer") {
                // Accepts a whole number from 0 to 31 or a known name: both 0 and "Default" can
                // select the first layer, while 32 is an error.
                if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() < 32) go->setLayer(v.get<int>());
                else if (v.is_string() && LayerMask::nameToLayer(v.get<std::string>()) >= 0)
                    go->setLayer(LayerMask::nameToLayer(v.get<std::string>()));
                else ctx.error("expected a layer number 0 to 31 or a layer name");
            } else if (key == "active") {
                FieldCodec<bool>::read(go->activeSelf_, v, ctx);
            } else if (key == "position") {
                FieldCodec<Vector3>::read(t->localPosition_, v, ctx);
            } else if (key == "rotation") {
                FieldCodec<Quaternion>::read(t->localRotation_, v, ctx);
            } else if (key == "scale") {
                FieldCodec<Vector3>::read(t->localScale_, v, ctx);
            } else {
                ctx.error("unknown member of an object");
            }
        }
        // The local pose was written straight into the fields, so the cached world pose has to be
        // marked stale by hand.
        t->worldDirty_ = true;
        if (j.contains("components")) {
            ReadContext::Scope scope(ctx, "components");
            const Json& comps = j["components"];
            if (!comps.is_array()) {
                ctx.error("expected an array");
            } else {
                for (size_t i = 0; i < comps.size(); ++i) {
                    ReadContext::Scope s(ctx, "[" + std::to_string(i) + "]");
                    component(go, comps[i]);
                }
            }
        }
        if (j.contains("children")) {
            ReadContext::Scope scope(ctx, "children");
            const Json& kids = j["children"];
            if (!kids.is_array()) {
                ctx.error("expected an array");
            } else {
                for (size_t i = 0; i < kids.size(); ++i) {
                    ReadContext::Scope s(ctx, "[" + std::to_string(i) + "]");
                    // True for direct children of a template's root. Deeper objects are not tested
                    // again, so their errors are charged once, to the root child above them.
                    const bool rootChild = containChildren && !t->parent();
                    const int before = ctx.errors;
                    GameObject* kid = node(kids[i], t);
                    // Whatever the count rose by while this child was built lies inside the child.
                    if (rootChild && ctx.errors != before) noteBroken(ctx.fieldPath, ctx.errors - before);
                    // a root child that could not be made at all holds its place until it is left out
                    if (!kid && rootChild) {
                        const Json& k = kids[i];
                        std::string name = "GameObject";
                        if (k.is_object() && k.contains("name") && k["name"].is_string()) name = k["name"].get<std::string>();
                        else if (k.is_object() && k.contains("$template") && k["$template"].is_string())
                            name = k["$template"].get<std::string>();
                        GameObject* gap = new GameObject(name, false);
                        Impl::setBuilding(gap, dormant);
                        gap->transform()->parent_ = t;
                        t->children_.push_back(gap->transform());
                    }
                }
            }
        }
        return true;
    }

    // Creates the component now and leaves its fields to readPending. An entry for the transform
    // adds nothing: its fields are queued for the Transform the object already has.
    void component(GameObject* go, const Json& c) {
        if (!c.is_object() || !c.contains("$type") || !c["$type"].is_string()) {
            ctx.error("a component needs a \"$type\"");
            return;
        }
        std::string type = c["$type"].get<std::string>();
        const TypeInfo* ti = TypeRegistry::instance().find(type);
        if (!ti || !ti->isComponent()) {
            // Lets transform entries through even when no such component type is registered.
            if (type == "Transform" || type == "RectTransform") {
                pending.push_back({go->transform(), &c, ctx.fieldPath});
                return;
            }
            ctx.error("'" + type + "' is not a component type");
            return;
        }
        // typeid on a reference gives the dynamic type, so a RectTransform is recognised behind
        // the Transform pointer.
        const Transform& transform = *go->transform();
        if (ti->type == std::type_index(typeid(transform)) || type == "Transform") {
            pending.push_back({go->transform(), &c, ctx.fieldPath});
            return;
        }
        Component* comp = ti->addComponent(*go);
        pending.push_back({comp, &c, ctx.fieldPath});
    }

    // Root children whose own content failed (their index), when the template contains them.
    bool containChildren = false;
    // A set, so a child that fails in both passes is left out once.
    std::set<size_t> brokenChildren;
    int childErrors = 0;  // the errors that lie inside those children

    // Each entry is read under the path it was queued with, so messages name the place in the
    // file; the current path is put back afterwards.
    void readPending() {
        for (auto& p : pending) {
            auto saved = ctx.fieldPath;
            ctx.fieldPath = p.where;
            const int before = ctx.errors;
            ObjectBuilder::readFields(p.component, *p.json, ctx);
            if (ctx.errors != before) noteBroken(p.where, ctx.errors - before);
            ctx.fieldPath = saved;
        }
    }

    // The root child a field path lies in ("children", "[i]", ...), if any.
    void noteBroken(const std::vector<std::string>& where, int errors) {
        // Does nothing in scene builds, where containChildren is false, or for errors outside the
        // root's children. The shortest valid index, such as "[0]", has three characters.
        if (!containChildren || where.size() < 2 || where[0] != "children" || where[1].size() < 3) return;
        // Strips the brackets: "[12]" has four characters, so two are taken from position 1,
        // giving 12.
        brokenChildren.insert(size_t(std::stoul(where[1].substr(1, where[1].size() - 2))));
        childErrors += errors;
    }
};

namespace {

// With several children of the same name the first one wins. Inactive children count too.
GameObject* childByName(Transform* t, std::string_view name) {
    for (Transform* c : t->children())
        if (c->gameObject()->name() == name) return c->gameObject();
    return nullptr;
}

// "Body/Wheel" from the root; "" or "." is the root itself. An array of child indices works too.
GameObject* resolvePath(GameObject* root, const Json& path, bool firstIsRoot, const std::vector<GameObject*>& roots) {
    // In a scene, [1, 0, 2] means the second root, its first child, and that child's third child.
    // In a template the same array starts with the root's second child. An index out of range
    // gives null.
    if (path.is_array()) {
        GameObject* at = root;
        size_t i = 0;
        if (firstIsRoot) {
            if (path.empty() || !path[0].is_number_integer()) return nullptr;
            int r = path[0].get<int>();
            if (r < 0 || r >= int(roots.size())) return nullptr;
            at = roots[size_t(r)];
            i = 1;
        }
        for (; i < path.size(); ++i) {
            if (!path[i].is_number_integer() || !at) return nullptr;
            int k = path[i].get<int>();
            if (k < 0 || k >= at->transform()->childCount()) return nullptr;
            at = at->transform()->children()[size_t(k)]->gameObject();
        }
        return at;
    }
    if (!path.is_string()) return nullptr;
    std::string p = path.get<std::string>();
    // A leading slash makes no difference here, since paths start at the top anyway.
    if (!p.empty() && p[0] == '/') p.erase(0, 1);
    GameObject* at = root;
    size_t pos = 0;
    bool first = true;
    // A scene has several roots, so an empty path names none of them.
    if (p.empty() || p == ".") return firstIsRoot ? nullptr : root;
    // "Body/Wheel" yields "Body" at position 0 and "Wheel" at position 5. "Body/" yields a last,
    // empty part, which matches only a child with an empty name. A "." part stays at the current
    // object.
    while (pos <= p.size()) {
        size_t slash = p.find('/', pos);
        std::string part = p.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        if (first && firstIsRoot) {
            at = nullptr;
            for (GameObject* r : roots)
                if (r->name() == part) {
                    at = r;
                    break;
                }
        } else if (part != ".") {
            at = at ? childByName(at->transform(), part) : nullptr;
        }
        first = false;
        if (!at) return nullptr;
        if (slash == std::string::npos) break;
        pos = slash + 1;
    }
    return at;
}

} // namespace

// Keys starting with '$' or '#' are passed over. One bad field is reported and the loop goes on,
// so a single run can report several errors.
void ObjectBuilder::readFields(Object* obj, const Json& j, ReadContext& ctx) {
    const TypeInfo* ti = TypeRegistry::instance().typeOf(*obj);
    if (!ti) {
        // An unregistered type is accepted as long as the JSON gives it no real fields; the first
        // such field is enough to report.
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!it.key().empty() && it.key()[0] != '$' && it.key()[0] != '#') {
                ctx.error("the type has no authored fields");
                return;
            }
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (!key.empty() && (key[0] == '$' || key[0] == '#')) continue;
        ReadContext::Scope scope(ctx, key);
        // The flag is a member of Component and is read before the registered fields. On an object
        // that is not a component, the key is looked up like any other field.
        if (key == "enabled") {
            if (auto* c = dynamic_cast<Component*>(obj)) {
                FieldCodec<bool>::read(c->enabled_, it.value(), ctx);
                continue;
            }
        }
        const FieldInfo* f = ti->findField(key);
        if (!f) {
            ctx.error("unknown field of " + ti->name);
            continue;
        }
        // A reader that asks the JSON for a value of another type is refused like any malformed field.
        try {
            f->read(obj, it.value(), ctx);
        } catch (const Json::exception& e) {
            ctx.error(e.what());
        }
    }
}

// Returns a dormant root, or null when the template is refused. The path stays in
// templatesInProgress through both passes, so that a nested use of the same path is noticed.
GameObject* ObjectBuilder::buildTemplate(const Json& j, const std::string& file, const std::string& resourcePath) {
    ReadContext ctx;
    ctx.file = file;
    Build b{ctx, true, {}, true, {}, 0};
    templatesInProgress().insert(resourcePath);
    GameObject* root = b.node(j, nullptr);
    if (root) {
        // Can be set only now, as references are resolved from the finished root.
        ctx.resolveObject = [root](const Json& path) { return resolvePath(root, path, false, {}); };
        b.readPending();
    }
    templatesInProgress().erase(resourcePath);
    // One broken child of the root costs that child: it is left out by name and the rest is kept.
    // Errors anywhere else (the root's own members and components) refuse the whole template.
    if (root && !b.brokenChildren.empty() && ctx.errors == b.childErrors) {
        // Reached when all errors lie inside root children: with 3 errors, 3 of them in children,
        // the template is kept, while a fourth in the root refuses it. Pointers are collected
        // because indices would shift with the first removal.
        std::vector<GameObject*> leftOut;
        const auto& kids = root->transform()->children();
        for (size_t i : b.brokenChildren)
            if (i < kids.size()) leftOut.push_back(kids[i]->gameObject());
        for (GameObject* kid : leftOut) {
            const auto index = std::find(kids.begin(), kids.end(), kid->transform()) - kids.begin();
            Log::error(file, ": field children[", index, "]: '", kid->name(), "' cannot be built and is left out");
        }
        // A loop of its own, so that the indices logged above come from the untouched list.
        for (GameObject* kid : leftOut) ObjectLifecycle::deleteSilently(kid);
        // The errors counted so far went away with the children left out.
        ctx.errors = 0;
    }
    if (ctx.errors) {
        // node reports an error wherever it returns null, so a missing root ends in this branch
        // too.
        if (root) ObjectLifecycle::deleteSilently(root);
        return nullptr;
    }
    Impl::clearBuilding(root);
    return root;
}

// All or nothing: a single error deletes every object built and leaves scene and roots as they
// were. Unlike buildTemplate, this method does not clear the building flags on success.
bool ObjectBuilder::buildScene(const Json& objects, const std::string& file, Scene* scene, std::vector<GameObject*>& roots) {
    ReadContext ctx;
    ctx.file = file;
    if (!objects.is_array()) {
        ctx.error("\"objects\" must be an array");
        return false;
    }
    Build b{ctx, false, {}, false, {}, 0};
    std::vector<GameObject*> built;
    for (size_t i = 0; i < objects.size(); ++i) {
        ReadContext::Scope s(ctx, "objects[" + std::to_string(i) + "]");
        // An object that could not be made is absent from built and shifts later root indices,
        // which does no harm because its error refuses the scene anyway.
        if (GameObject* go = b.node(objects[i], nullptr)) built.push_back(go);
    }
    ctx.resolveObject = [&built](const Json& path) { return resolvePath(nullptr, path, true, built); };
    b.readPending();
    if (ctx.errors) {
        for (GameObject* go : built) ObjectLifecycle::deleteSilently(go);
        return false;
    }
    // Roots join the scene only after both passes have succeeded, so a failed build leaves no
    // objects in it.
    for (GameObject* go : built) scene->addRoot(go);
    roots = built;
    return true;
}

// First pass of a clone: mirrors objects, components and children under dst, which the caller has
// created. map leads from each original to its copy, and pairs lists the components whose fields
// clone copies later.
void ObjectBuilder::Impl::cloneTree(const GameObject* src, GameObject* dst, std::unordered_map<const Object*, Object*>& map,
                                    std::vector<std::pair<const Component*, Component*>>& pairs, bool dormant) {
    map[src] = dst;
    dst->setTag(src->tag());
    dst->setLayer(src->layer());
    Transform* st = src->transform();
    Transform* dt = dst->transform();
    dt->setLocalPositionAndRotation(st->localPosition(), st->localRotation());
    dt->setLocalScale(st->localScale());
    map[st] = dt;
    pairs.emplace_back(st, dt);
    // Starts at 1 because slot 0 is the Transform, which the constructor of dst has already made.
    for (size_t i = 1; i < src->components().size(); ++i) {
        const Component* c = src->components()[i].get();
        const TypeInfo* ti = TypeRegistry::instance().typeOf(*c);
        if (!ti || !ti->isComponent()) {
            Log::error("cannot clone a component of '" + src->name() + "': its type is not registered");
            continue;
        }
        Component* copy = ti->addComponent(*dst);
        // Copied by hand, as readFields also treats this flag apart from the registered fields.
        copy->enabled_ = c->enabled_;
        map[c] = copy;
        pairs.emplace_back(c, copy);
    }
    for (Transform* child : st->children()) {
        const GameObject* sc = child->gameObject();
        auto* dc = new GameObject(sc->name(), child->isRectTransform());
        Impl::setBuilding(dc, dormant);
        // Written directly and not through setActive, so no activation is triggered in a
        // half-built tree.
        dc->activeSelf_ = sc->activeSelf();
        dc->transform()->parent_ = dt;
        dt->children_.push_back(dc->transform());
        cloneTree(sc, dc, map, pairs, dormant);
    }
}

// Returns a tree that has no parent or scene and whose building flags are still set; the caller
// attaches and finishes it. original must not be null, which the instantiate functions check
// first.
GameObject* ObjectBuilder::clone(const GameObject* original, bool dormant) {
    auto* root = new GameObject(original->name(), original->transform()->isRectTransform());
    Impl::setBuilding(root, dormant);
    root->activeSelf_ = original->activeSelf();
    std::unordered_map<const Object*, Object*> map;
    std::vector<std::pair<const Component*, Component*>> pairs;
    Impl::cloneTree(original, root, map, pairs, dormant);
    CloneContext ctx;
    // A reference to the original's own wheel becomes one to the copy's wheel. Anything outside
    // the cloned tree, such as a shared asset, is not in the map and stays the same object.
    ctx.remap = [&map](Object* o) -> Object* {
        auto it = map.find(o);
        return it == map.end() ? o : it->second;
    };
    // Runs once the whole tree exists, so a field may refer to an object that was cloned after its
    // owner.
    for (auto& [src, dst] : pairs) {
        const TypeInfo* ti = TypeRegistry::instance().typeOf(*src);
        if (!ti) continue;
        for (const FieldInfo* f : ti->allFields())
            f->copy(static_cast<Object*>(dst), static_cast<Object*>(const_cast<Component*>(src)), ctx);
    }
    return root;
}

// ---- instantiate ----

void ObjectBuilder::attach(GameObject* clone, Transform* parent) {
    // Links the clone by hand, then gives its whole tree the parent's scene and marks the world
    // pose stale. With neither a parent nor an active scene the clone stays unattached.
    if (parent) {
        clone->transform()->parent_ = parent;
        parent->children_.push_back(clone->transform());
        clone->setSceneRecursive(parent->gameObject()->scene());
        clone->transform()->markDirty();
        // a UI clone is laid out by its anchors in the parent's rectangle, as setParent does
        clone->transform()->onParentChanged();
    } else if (Scene* s = SceneManager::activeScene()) {
        s->addRoot(clone);
    }
}

GameObject* instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) {
        Log::error("instantiate: the object to clone is null");
        return nullptr;
    }
    GameObject* c = ObjectBuilder::clone(original, false);
    c->setName(original->name() + "(Clone)");
    Vector3 wp = original->transform()->position();
    Quaternion wr = original->transform()->rotation();
    ObjectBuilder::attach(c, parent);
    // Without this step the copied local pose counts: an original at (1, 0, 0) cloned under an
    // unrotated, unscaled parent at (5, 0, 0) ends up at (6, 0, 0). With it, the clone stays at
    // (1, 0, 0).
    if (parent && worldPositionStays) c->transform()->setPositionAndRotation(wp, wr);
    // A clone placed inside a template skips finishBuild, as template objects get no lifecycle
    // calls.
    if (parent && parent->gameObject()->isTemplateObject()) return c;
    ObjectLifecycle::finishBuild(c);
    return c;
}

GameObject* instantiate(const GameObject* original) {
    if (!original) {
        Log::error("instantiate: the object to clone is null");
        return nullptr;
    }
    GameObject* c = ObjectBuilder::clone(original, false);
    c->setName(original->name() + "(Clone)");
    // The original may sit under a parent, while the clone becomes a root. Its copied local pose
    // would then be wrong, so the world pose is set instead.
    c->transform()->setPositionAndRotation(original->transform()->position(), original->transform()->rotation());
    ObjectBuilder::attach(c, nullptr);
    ObjectLifecycle::finishBuild(c);
    return c;
}

GameObject* instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    if (!original) {
        Log::error("instantiate: the object to clone is null");
        return nullptr;
    }
    GameObject* c = ObjectBuilder::clone(original, false);
    c->setName(original->name() + "(Clone)");
    ObjectBuilder::attach(c, parent);
    // The pose is given in world space, so the parent must be attached first. finishBuild comes
    // last, so that Awake sees the final parent and pose.
    c->transform()->setPositionAndRotation(position, rotation);
    ObjectLifecycle::finishBuild(c);
    return c;
}

// Finds the position of c among its object's components and returns the first component of exactly
// the same type from that position on in cloneRoot. With two components of one type, the second
// thus maps to the second. The start is capped at the last component, and since the clone has at
// least its Transform, size() - 1 cannot wrap.
Component* detail::counterpart(const Component* c, GameObject* cloneRoot) {
    const GameObject* go = c->gameObject();
    auto& comps = go->components();
    for (size_t i = 0; i < comps.size(); ++i)
        if (comps[i].get() == c) {
            // skipped unregistered components shift indices; match by type from there
            for (size_t k = std::min(i, cloneRoot->components().size() - 1); k < cloneRoot->components().size(); ++k) {
                const Component& candidate = *cloneRoot->components()[k];
                if (typeid(candidate) == typeid(*c)) return cloneRoot->components()[k].get();
            }
        }
    return nullptr;
}

} // namespace engine
