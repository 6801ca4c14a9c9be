/*
 * Keeps one process-wide list of enabled renderers and manages the material slots of each.
 * onEnable adds the renderer to the list, and onDisable and the destructor take it out. materials_
 * and owned_ run in parallel: the shared setters clear a slot's flag, while material() and
 * materials() swap in a copy and set it. Authored materials come in through the shared setters, so
 * they start out shared.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/loop/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
std::vector<Renderer*>& renderers() {
    static std::vector<Renderer*> list;
    return list;
}
// The copy gets a name that tells it from the asset: "Rock" becomes "Rock (Instance)". Null stays
// null.
std::shared_ptr<Material> ownCopy(const std::shared_ptr<Material>& m) {
    if (!m) return nullptr;
    auto copy = std::make_shared<Material>(*m);
    copy->setName(m->name() + " (Instance)");
    return copy;
}
} // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() {
    auto& l = renderers();
    // The list holds raw pointers, so none may outlive its renderer. This does nothing when
    // onDisable has already removed it.
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

void Renderer::onEnable() {
    auto& l = renderers();
    // Enabling twice must not list the renderer twice.
    if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
    if (Engine::exists()) Engine::instance().ensureSystem<RenderSystem>();
}

void Renderer::onDisable() {
    auto& l = renderers();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

// This is the live list, not a snapshot: enabling or disabling a renderer while walking it
// invalidates iterators.
const std::vector<Renderer*>& Renderer::all() { return renderers(); }

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) materials_.resize(1);
    // Brings the flags to the length of materials_, keeping those already set; new slots start as
    // shared.
    owned_.resize(materials_.size(), false);
    materials_[0] = std::move(m);
    owned_[0] = false;
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> m) {
    materials_ = std::move(m);
    owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty()) return nullptr;
    owned_.resize(materials_.size(), false);
    // Only the first access copies, so later calls return the same pointer. An empty slot stays
    // unowned and is copied once it holds a material.
    if (!owned_[0] && materials_[0]) {
        materials_[0] = ownCopy(materials_[0]);
        owned_[0] = true;
    }
    return materials_[0];
}

void Renderer::setMaterial(std::shared_ptr<Material> m) {
    setSharedMaterial(std::move(m));
    // Must follow setSharedMaterial, which makes sure slot 0 exists and clears its flag. The
    // material is adopted without a copy.
    owned_[0] = true;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    owned_.resize(materials_.size(), false);
    for (size_t i = 0; i < materials_.size(); ++i) {
        if (!owned_[i] && materials_[i]) {
            materials_[i] = ownCopy(materials_[i]);
            owned_[i] = true;
        }
    }
    return materials_;
}

Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3::zero()); }

// Authored materials: "materials" (a list) or "material" (the first one).
struct RendererFields {
    static void list(Renderer& r, const Json& j, ReadContext& ctx) {
        std::vector<std::shared_ptr<Material>> m;
        FieldCodec<std::vector<std::shared_ptr<Material>>>::read(m, j, ctx);
        r.setSharedMaterials(std::move(m));
    }
    static void single(Renderer& r, const Json& j, ReadContext& ctx) {
        std::shared_ptr<Material> m;
        FieldCodec<std::shared_ptr<Material>>::read(m, j, ctx);
        // Replaces slot 0 only; further slots read earlier from a list stay.
        r.setSharedMaterial(std::move(m));
    }
    // A clone shares the original's materials; an own copy stays the original's.
    static void copy(Renderer& d, const Renderer& s, CloneContext&) {
        d.materials_ = s.materials_;
        // With the flags cleared, the clone's first material() call copies again, even from a slot
        // the original owned.
        d.owned_.assign(d.materials_.size(), false);
    }
};

} // namespace engine

ENGINE_REGISTER_AS(engine::Renderer, "Renderer") {
    using engine::Renderer;
    using engine::RendererFields;
    t.base<engine::Component>();
    t.field("materials", &RendererFields::list, &RendererFields::copy);
    t.field("material", &RendererFields::single, &RendererFields::copy);
    t.field("sortingOrder", &Renderer::sortingOrder);
    t.field("sortingLayerID", &Renderer::sortingLayerID);
    t.field("shadowCastingMode", &Renderer::shadowCastingMode);
    t.field("receiveShadows", &Renderer::receiveShadows);
}
