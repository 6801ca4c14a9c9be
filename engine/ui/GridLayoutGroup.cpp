/*
 * Computes the grid's size wishes and places equal cells. The two calculate methods turn the child
 * count and the constraint into columns and rows and report the resulting sizes.
 * setCellsAlongAxis() then gives the children their size in the horizontal pass and both
 * coordinates in the vertical one. In flexible mode the row count comes from the current width, so
 * the width has to be settled before the vertical calculation runs.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <climits>
#include <cmath>

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

struct GridLayoutGroupFields {
    static void reg(TypeBuilder<GridLayoutGroup>& t) {
        using G = GridLayoutGroup;
        t.base<LayoutGroup>();
        t.field("cellSize", &G::cellSize_);
        t.field("spacing", &G::spacing_);
        t.field("startCorner", &G::startCorner_);
        t.field("startAxis", &G::startAxis_);
        t.field("constraint", &G::constraint_);
        t.field("constraintCount", &G::constraintCount_);
    }
};
ENGINE_REGISTER(GridLayoutGroup) { GridLayoutGroupFields::reg(t); }

void GridLayoutGroup::calculateLayoutInputHorizontal() {
    LayoutGroup::calculateLayoutInputHorizontal();
    const int n = int(rectChildren_.size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = count();
    } else if (constraint_ == Constraint::FixedRowCount) {
        // Rounds up to whole columns: 7 children in 3 rows need 3. The small subtraction keeps a
        // float error just above a whole number from adding a column.
        minColumns = preferredColumns = int(std::ceil(float(n) / float(count()) - 0.001f));
    } else {
        // One column is the least a flexible grid needs; a near-square shape is preferred, so 10
        // children ask for 4 columns.
        minColumns = 1;
        preferredColumns = int(std::ceil(std::sqrt(float(n))));
    }
    float pad = float(padding_.horizontal());
    // Each column brings one spacing, and the last one's is taken off again. Three columns of 100
    // with spacing 10 and padding 20 give 20 + 330 - 10 = 340.
    setLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * float(minColumns) - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * float(preferredColumns) - spacing_.x, -1, 0);
}

void GridLayoutGroup::calculateLayoutInputVertical() {
    const int n = int(rectChildren_.size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = int(std::ceil(float(n) / float(count()) - 0.001f));
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = count();
    } else {
        float width = rectTransform()->rect().width;
        // One spacing is added to the width because the last column has none after it. Width 340,
        // padding 20, cells of 100 and spacing 10 give 330 / 110 = 3 columns; at least one is used
        // however narrow the grid is.
        int cellCountX = std::max(1, int(std::floor((width - float(padding_.horizontal()) + spacing_.x + 0.001f) /
                                                    (cellSize_.x + spacing_.x))));
        minRows = int(std::ceil(float(n) / float(cellCountX)));
    }
    float minSpace = float(padding_.vertical()) + (cellSize_.y + spacing_.y) * float(minRows) - spacing_.y;
    setLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::setLayoutHorizontal() { setCellsAlongAxis(0); }
void GridLayoutGroup::setLayoutVertical() { setCellsAlongAxis(1); }

void GridLayoutGroup::setCellsAlongAxis(int axis) {
    const int n = int(rectChildren_.size());
    // The x positions can depend on the height, as when columns fill first and the height sets the
    // rows per column, so this pass stops after the sizes.
    if (axis == 0) {
        // Sizes first; positions come with the vertical pass.
        for (RectTransform* child : rectChildren_) {
            child->setAnchorMin(Vector2(0, 1));
            child->setAnchorMax(Vector2(0, 1));
            child->setSizeDelta(cellSize_);
        }
        return;
    }
    Rect r = rectTransform()->rect();
    float width = r.width, height = r.height;
    int cellCountX = 1, cellCountY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellCountX = count();
        // Integer division rounded up: 7 children in 3 columns make 3 rows.
        if (n > cellCountX) cellCountY = n / cellCountX + (n % cellCountX > 0 ? 1 : 0);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellCountY = count();
        if (n > cellCountY) cellCountX = n / cellCountY + (n % cellCountY > 0 ? 1 : 0);
    } else {
        // When a cell plus its spacing takes no room, any number fits, and the division below
        // would have no usable divisor.
        cellCountX = cellSize_.x + spacing_.x <= 0
                         ? INT_MAX
                         : std::max(1, int(std::floor((width - float(padding_.horizontal()) + spacing_.x + 0.001f) /
                                                      (cellSize_.x + spacing_.x))));
        cellCountY = cellSize_.y + spacing_.y <= 0
                         ? INT_MAX
                         : std::max(1, int(std::floor((height - float(padding_.vertical()) + spacing_.y + 0.001f) /
                                                      (cellSize_.y + spacing_.y))));
    }
    // Relies on the order of the Corner values: the remainder selects right and the quotient
    // selects lower, so LowerLeft, value 2, gives 0 and 1.
    int cornerX = int(startCorner_) % 2;
    int cornerY = int(startCorner_) / 2;
    int cellsPerMainAxis, actualX, actualY;
    // Must come before the clamps, since std::clamp needs an upper bound no smaller than the lower
    // one.
    if (n == 0) return;
    if (startAxis_ == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Limits the grid to the cells in use, so that alignment works on the real block. Two
        // children in 4 fixed columns give actualX 2 and actualY 1, while cellsPerMainAxis stays
        // 4.
        actualX = std::clamp(cellCountX, 1, n);
        actualY = std::clamp(cellCountY, 1, int(std::ceil(float(n) / float(cellsPerMainAxis))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, n);
        actualX = std::clamp(cellCountX, 1, int(std::ceil(float(n) / float(cellsPerMainAxis))));
    }
    Vector2 required(float(actualX) * cellSize_.x + float(actualX - 1) * spacing_.x,
                     float(actualY) * cellSize_.y + float(actualY - 1) * spacing_.y);
    Vector2 start(getStartOffset(0, required.x), getStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int posX, posY;
        if (startAxis_ == Axis::Horizontal) {
            // With 3 cells per row, child 4 lands in column 1 of row 1.
            posX = i % cellsPerMainAxis;
            posY = i / cellsPerMainAxis;
        } else {
            posX = i / cellsPerMainAxis;
            posY = i % cellsPerMainAxis;
        }
        // Mirrors the index within the used columns: with 3 of them, column 0 becomes 2. A partly
        // filled last line thus stays on the side of the start corner.
        if (cornerX == 1) posX = actualX - 1 - posX;
        if (cornerY == 1) posY = actualY - 1 - posY;
        setChildAlongAxis(rectChildren_[size_t(i)], 0, start.x + (cellSize_.x + spacing_.x) * float(posX), cellSize_.x);
        setChildAlongAxis(rectChildren_[size_t(i)], 1, start.y + (cellSize_.y + spacing_.y) * float(posY), cellSize_.y);
    }
}

} // namespace engine
