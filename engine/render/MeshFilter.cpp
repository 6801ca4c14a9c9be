/*
 * Hands out a filter's private mesh copy on demand and turns an authored shape name into a shared
 * primitive mesh; ownMesh_ tells mesh() whether it still has to copy.
 */
#include "engine/render/MeshFilter.h"

#include "engine/scene/TypeRegistry.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!ownMesh_) {
        auto copy = std::make_shared<Mesh>();
        if (mesh_) {
            copy->setName(mesh_->name() + " Instance");
            // Vertices go in before triangles because setTriangles() checks each index against
            // them.
            copy->setVertices(mesh_->vertices());
            copy->setNormals(mesh_->normals());
            copy->setUv(mesh_->uv());
            copy->setTriangles(mesh_->triangles());
            for (int i = 0; i < mesh_->blendShapeCount(); ++i) copy->addBlendShape(mesh_->getBlendShapeName(i));
        }
        // The copy replaces the shared mesh, so sharedMesh() returns it from now on too.
        mesh_ = copy;
        ownMesh_ = true;
    }
    return mesh_;
}

struct MeshFilterFields {
    static void read(MeshFilter& f, const Json& j, ReadContext& ctx) {
        if (j.is_null()) {
            f.setSharedMesh(nullptr);
            return;
        }
        PrimitiveType type = PrimitiveType::Cube;
        // An unchanged error count after the read means the name was valid; a bad one leaves the
        // current mesh in place.
        int errors = ctx.errors;
        FieldCodec<PrimitiveType>::read(type, j, ctx);
        if (ctx.errors == errors) f.setSharedMesh(Mesh::primitive(type));
    }
    // The clone shares the mesh but does not own it, so its first mesh() call makes a copy.
    static void copy(MeshFilter& d, const MeshFilter& s, CloneContext&) { d.setSharedMesh(s.mesh_); }
};

} // namespace engine

ENGINE_REGISTER_AS(engine::MeshFilter, "MeshFilter") {
    t.base<engine::Component>();
    t.field("mesh", &engine::MeshFilterFields::read, &engine::MeshFilterFields::copy);
}
