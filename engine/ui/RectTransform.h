#pragma once
// The transform of a canvas UI object: a rectangle placed by anchors in its parent's rectangle.
//
// The rectangle's size is parent size x (anchorMax - anchorMin) + sizeDelta; its pivot sits at
// the anchor reference point (the anchors' rectangle at the pivot's fraction) plus
// anchoredPosition. The local position of a rect transform is that pivot point relative to the
// parent's pivot (z is kept), so the ordinary transform maths places the UI in the world. A
// parent that is not a rect transform counts as a rectangle of size zero.
//
// Content authors anchorMin, anchorMax, pivot, sizeDelta and anchoredPosition; an object's
// plain "position" only gives z (and x, y as the anchored position when none is authored).
// Re-parenting that keeps the local pose keeps the anchored layout; one that keeps the world
// position changes anchoredPosition to match.

#include "engine/core/EnumNames.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    ENGINE_NESTED_ENUM(Axis, int, Horizontal, Vertical);
    ENGINE_NESTED_ENUM(Edge, int, Left, Right, Top, Bottom);

    RectTransform();
    ~RectTransform() override;

    bool isRectTransform() const override { return true; }

    Vector2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    // Moves the rectangle around the pivot: anchoredPosition is kept.
    void setPivot(Vector2 v);
    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const;
    void setAnchoredPosition3D(Vector3 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vector2 v);
    // The lower left and upper right corners relative to the anchors.
    Vector2 offsetMin() const;
    void setOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void setOffsetMax(Vector2 v);

    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    // Sets sizeDelta so the rectangle gets that size along the axis.
    void setSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of the parent, inset from it, with the given size.
    void setInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in order bottom left, top left, top right, bottom right.
    void getLocalCorners(Vector3 corners[4]) const;
    void getWorldCorners(Vector3 corners[4]) const;

    // The parent's rectangle (zero for a root or a parent that is not a rect transform).
    Rect parentRect() const;

    void onEnable() override;
    void onDisable() override;

protected:
    void onParentChanged() override;

private:
    friend class Canvas;
    // Takes over a position written through the plain transform (setLocalPosition, content
    // "position"): the difference moves anchoredPosition.
    void adoptExternalPosition() const;
    // Writes the local position from the layout and repositions the children.
    void applyLayout();
    void rectChanged();
    Vector2 anchorReference(const Rect& parent) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_{0, 0};
    mutable Vector2 appliedLocal_{0, 0};  // the x, y last written into the local position
    Ref<Transform> lastParent_;            // whose layout loses this child when it moves
};

} // namespace engine
