#include "engine/render/StaticBatch.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// A member counts as unmoved while its place in the root's space stays within this of where it
// was combined (the matrices are recomputed each frame, so exact equality is too strict).
constexpr float kPlaceTolerance = 1e-4f;

bool samePlace(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i)
        if (std::fabs(a[i] - b[i]) > kPlaceTolerance * std::max(1.0f, std::fabs(b[i]))) return false;
    return true;
}

} // namespace

std::shared_ptr<StaticBatch> StaticBatch::combine(const std::vector<GameObject*>& objects, GameObject* root) {
    if (!root) return nullptr;
    auto batch = std::make_shared<StaticBatch>();
    batch->root = root->transform();
    Matrix4x4 rootInverse = root->transform()->worldToLocalMatrix();
    // The geometry of each part, gathered before it goes into the part's mesh.
    struct Geometry {
        std::vector<Vector3> vertices, normals;
        std::vector<Vector2> uv;
        std::vector<int> triangles;
    };
    std::vector<Geometry> geometry;
    std::unordered_set<const Renderer*> seen;
    for (GameObject* o : objects) {
        if (!o || o->destroyPending()) continue;
        for (MeshRenderer* r : o->getComponentsInChildren<MeshRenderer>(true)) {
            if (!seen.insert(r).second || r->gameObject()->destroyPending()) continue;
            auto* filter = r->gameObject()->getComponent<MeshFilter>();
            const std::shared_ptr<Mesh> mesh = filter ? filter->sharedMesh() : nullptr;
            if (!mesh || mesh->vertices().empty() || mesh->triangles().empty()) continue;
            std::shared_ptr<Material> material = r->sharedMaterial();
            size_t k = 0;
            while (k < batch->parts.size() && batch->parts[k].material != material) ++k;
            if (k == batch->parts.size()) {
                batch->parts.push_back({material, std::make_shared<Mesh>(), {}});
                geometry.emplace_back();
            }
            Matrix4x4 toRoot = rootInverse * r->transform()->localToWorldMatrix();
            batch->parts[k].members.push_back({r, toRoot});

            // The member's triangles, moved into the root's space. Normals go through the same
            // matrix unnormalised, as a single draw's would; the shader normalises them.
            Geometry& g = geometry[k];
            int base = int(g.vertices.size());
            const auto& mv = mesh->vertices();
            const auto& mn = mesh->normals();
            const auto& mu = mesh->uv();
            for (size_t i = 0; i < mv.size(); ++i) {
                g.vertices.push_back(toRoot.MultiplyPoint3x4(mv[i]));
                g.normals.push_back(i < mn.size() ? toRoot.MultiplyVector(mn[i]) : Vector3::zero());
                g.uv.push_back(i < mu.size() ? mu[i] : Vector2::zero());
            }
            for (int t : mesh->triangles()) g.triangles.push_back(base + t);
        }
    }
    if (batch->parts.empty()) return nullptr;
    for (size_t k = 0; k < batch->parts.size(); ++k) {
        Part& p = batch->parts[k];
        Geometry& g = geometry[k];
        p.mesh->setVertices(std::move(g.vertices));
        p.mesh->setNormals(std::move(g.normals));
        p.mesh->setUv(std::move(g.uv));
        p.mesh->setTriangles(std::move(g.triangles));
        for (Member& m : p.members) m.renderer->setStaticBatch(batch);
    }
    return batch;
}

bool StaticBatch::holds(const Part& part, const Member& m, const Matrix4x4& rootInverse) const {
    Renderer* r = m.renderer.get();
    if (!r || r->staticBatch().get() != this || r->sharedMaterial() != part.material) return false;
    return samePlace(rootInverse * r->transform()->localToWorldMatrix(), m.toRoot);
}

} // namespace engine
