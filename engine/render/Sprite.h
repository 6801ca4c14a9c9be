#pragma once
// A rectangle of a texture drawn as a 2D picture. A .png resource loads as a Sprite covering the
// whole picture with its pivot in the centre. Its border (left, bottom, right, top, in pixels)
// marks the corners and edges that a sliced or tiled image keeps at their size; a picture's
// border is authored beside it, in "<name>.png.json" as {"border": [left, bottom, right, top]}.

#include <memory>

#include "engine/core/Bounds.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Sprite : public Asset {
public:
    // pivot is normalised (0..1 over the rectangle); pixelsPerUnit sets the world size.
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          const Vector2& pivot = Vector2(0.5f, 0.5f), float pixelsPerUnit = 100.0f);

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    Rect textureRect() const { return rect_; }
    // The pivot in pixels from the rectangle's bottom-left corner.
    Vector2 pivot() const { return Vector2(pivot_.x * rect_.width, pivot_.y * rect_.height); }
    Vector2 normalizedPivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Left, bottom, right, top in pixels; (0, 0, 0, 0) when the picture has none.
    const Vector4& border() const { return border_; }
    // Refused (logged, border unchanged) when negative or when the sides overlap.
    bool setBorder(const Vector4& border);
    // Local bounds in world units, around the pivot.
    Bounds bounds() const;

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_;
};

} // namespace engine
