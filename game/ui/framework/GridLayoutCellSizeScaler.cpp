/*
 * Sizes a grid's square cells once at start from its own width and the canvas scale; with no grid,
 * rect or canvas, nothing is changed.
 */
#include "game/ui/framework/GridLayoutCellSizeScaler.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

void GridLayoutCellSizeScaler::start() {
    auto* grid = gameObject()->getComponent<engine::GridLayoutGroup>();
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    engine::Canvas* canvas = canv.get();
    if (!grid || !rect || !canvas) return;
    const float scale = canvas->scaleFactor();
    const float side = rect->rect().width * scale;
    grid->setCellSize(engine::Vector2(side, side));
    // Column spacing is kept; row spacing shrinks as the scale grows: 28 at a scale of 1, 0 at
    // 1.28.
    grid->setSpacing(engine::Vector2(grid->spacing().x, (1.28f - scale) * 100));
}

ENGINE_REGISTER(GridLayoutCellSizeScaler) {
    t.base<engine::Behaviour>();
    t.field("canv", &GridLayoutCellSizeScaler::canv);
}
