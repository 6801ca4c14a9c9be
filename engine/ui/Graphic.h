#pragma once
// Base of everything a canvas draws: a colour, a material, whether it takes presses, and the
// raycast test against masks and canvas groups above it. Graphics draw in hierarchy order
// within their canvas: a later one is on top (its depth is higher).

#include <memory>

#include "engine/render/Material.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    static constexpr uint16_t kKindTag = 1;  // Component::hasKindTag
    Graphic();
    ~Graphic() override;

    Color color() const { return color_; }
    virtual void setColor(const Color& c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool v) { raycastTarget_ = v; }
    const std::shared_ptr<Material>& material() const { return material_; }
    void setMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }

    RectTransform* rectTransform() const;
    // The nearest enabled canvas at or above the graphic.
    Canvas* canvas() const;
    // Draw order within the root canvas (0 first); -1 when the graphic is not drawn (inactive,
    // disabled or outside any canvas).
    int depth() const;

    // False when a mask or a canvas group above the graphic keeps the point from hitting it.
    virtual bool raycast(Vector2 screenPoint, const Camera* eventCamera) const;

    // Tells the layout above that this graphic's layout sizes changed.
    void setLayoutDirty();

    void onEnable() override;
    void onDisable() override;

protected:
    friend struct GraphicFields;
    Color color_ = Color(1, 1, 1, 1);
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
};

} // namespace engine
