#pragma once
// Static batching: the meshes of placed scenery combined into one mesh per material, held in the
// space of a batch root, so a whole chunk of rocks or a ground with its decorations is drawn in
// a few calls. The members keep their renderers; a backend draws a batch's combined mesh in
// place of its members while every member of that material is shown as it was combined (same
// material, same place relative to the root). Otherwise the members still shown are drawn one
// by one, so a member hidden, recoloured or knocked away after batching looks right.

#include <memory>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;
class Renderer;
class Transform;

class StaticBatch {
public:
    struct Member {
        Ref<Renderer> renderer;
        Matrix4x4 toRoot;  // the member's place in the root's space when it was combined
    };
    // The combined mesh of one material, in the root's space.
    struct Part {
        std::shared_ptr<Material> material;  // null: the members had none
        std::shared_ptr<Mesh> mesh;
        std::vector<Member> members;
    };

    Ref<Transform> root;
    std::vector<Part> parts;

    // Combines the mesh renderers of the objects and of everything below them (each renderer
    // once, whether shown or not; skinned meshes stay out) into one batch rooted at root, and
    // marks each renderer as a member. Renderers of an earlier batch move to this one. Returns
    // null when none of them has a mesh.
    static std::shared_ptr<StaticBatch> combine(const std::vector<GameObject*>& objects, GameObject* root);

    // True while the member is drawn through the part: alive, in this batch, with the part's
    // material, and where it was relative to the root (rootInverse: the root's world-to-local).
    bool holds(const Part& part, const Member& m, const Matrix4x4& rootInverse) const;
};

} // namespace engine
