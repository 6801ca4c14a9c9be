#pragma once
// Square grid cells as wide as the grid times the canvas scale factor, with the rows spaced by
// the scale factor, set when it starts.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Canvas;
}

class GridLayoutCellSizeScaler : public engine::Behaviour {
public:
    engine::Ref<engine::Canvas> canv;

    void start() override;
};
