#pragma once
// Builds object hierarchies from their JSON form and clones live ones.
//
// An object: {"name", "tag", "layer", "active", "position", "rotation" (Euler degrees),
// "scale", "components": [{"$type": ..., fields...}], "children": [...]}. A child may be an
// instance of another template: {"$template": "Prefabs/...", overrides...}. Inside the file,
// {"$ref": "Body/Wheel", "component": "Rigidbody"} names an object or component by path from
// the template root (in a scene, from a root object: "Main Camera/Rig").

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

class ObjectBuilder {
public:
    // A dormant template hierarchy, or null when the content is malformed (errors logged).
    static GameObject* buildTemplate(const Json& j, const std::string& file, const std::string& resourcePath);
    // The root objects of a scene file's "objects", attached to the scene but not yet in the
    // lifecycle (call ObjectLifecycle::finishBuild on each). False when malformed; nothing
    // is left behind then.
    static bool buildScene(const Json& objects, const std::string& file, Scene* scene, std::vector<GameObject*>& roots);
    // A copy of a hierarchy; not yet in the lifecycle, at no scene.
    static GameObject* clone(const GameObject* original, bool dormant);

    // Reads a component's or asset's authored fields (keys starting with '$' or '#' are skipped).
    static void readFields(Object* obj, const Json& j, ReadContext& ctx);
    // Puts a clone under a parent or at the root of the active scene.
    static void attach(GameObject* clone, Transform* parent);

private:
    struct Build;
    struct Impl;
};

} // namespace engine
