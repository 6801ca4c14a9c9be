#pragma once
// Lays its children out in a grid of equal cells, filled row by row or column by column from a
// start corner; the column or row count is fixed or follows the width.

#include "engine/core/EnumNames.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    ENGINE_NESTED_ENUM(Corner, int, UpperLeft, UpperRight, LowerLeft, LowerRight);
    ENGINE_NESTED_ENUM(Axis, int, Horizontal, Vertical);
    ENGINE_NESTED_ENUM(Constraint, int, Flexible, FixedColumnCount, FixedRowCount);

    Vector2 cellSize() const { return cellSize_; }
    void setCellSize(Vector2 v) { setProperty(cellSize_, v); }
    Vector2 spacing() const { return spacing_; }
    void setSpacing(Vector2 v) { setProperty(spacing_, v); }
    Corner startCorner() const { return startCorner_; }
    void setStartCorner(Corner c) { setProperty(startCorner_, c); }
    Axis startAxis() const { return startAxis_; }
    void setStartAxis(Axis a) { setProperty(startAxis_, a); }
    Constraint constraint() const { return constraint_; }
    void setConstraint(Constraint c) { setProperty(constraint_, c); }
    int constraintCount() const { return constraintCount_; }
    // At least 1.
    void setConstraintCount(int n) { setProperty(constraintCount_, n < 1 ? 1 : n); }

    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    void setLayoutHorizontal() override;
    void setLayoutVertical() override;

private:
    friend struct GridLayoutGroupFields;
    void setCellsAlongAxis(int axis);
    int count() const { return constraintCount_ < 1 ? 1 : constraintCount_; }

    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

} // namespace engine
