#pragma once
// Base of everything drawn in the world: its materials, bounds, sorting and shadow flags.
// sharedMaterial is the material asset as authored and shared with other renderers; material()
// gives this renderer its own copy on first access and from then on draws with it.

#include <memory>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

ENGINE_ENUM(ShadowCastingMode, int, Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3);

class StaticBatch;

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    bool enabled() const { return enabledFlag(); }
    void setEnabled(bool e) { setEnabledFlag(e); }

    // The first material (null when there is none).
    std::shared_ptr<Material> sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> m);

    // This renderer's own copy of the first material, made on first access (null when there is
    // no material). Setting it makes the given material this renderer's own.
    std::shared_ptr<Material> material();
    void setMaterial(std::shared_ptr<Material> m);
    // Own copies of every material.
    const std::vector<std::shared_ptr<Material>>& materials();

    // World-space bounds (a point at the object's position when there is nothing to measure).
    virtual Bounds bounds() const;

    int sortingOrder = 0;
    int sortingLayerID = 0;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;

    // The null backend culls nothing: visible while enabled on an active object.
    bool isVisible() const { return isActiveAndEnabled(); }

    // The static batch this renderer was last combined into (null when none); see StaticBatch.
    const std::shared_ptr<StaticBatch>& staticBatch() const { return staticBatch_; }
    bool isPartOfStaticBatch() const { return staticBatch_ != nullptr; }
    void setStaticBatch(std::shared_ptr<StaticBatch> b) { staticBatch_ = std::move(b); }

    // Every enabled renderer on an active object, in the order they were enabled.
    static const std::vector<Renderer*>& all();

    void onEnable() override;
    void onDisable() override;

protected:
    friend struct RendererFields;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;  // per slot: the material is this renderer's own copy
    std::shared_ptr<StaticBatch> staticBatch_;
};

} // namespace engine
