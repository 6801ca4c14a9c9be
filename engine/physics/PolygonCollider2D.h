#pragma once
// A flat polygon outline in an object's x-y plane, as authored on 2D level pieces. The physics
// world is three-dimensional, so this shape takes part in no contacts; code that traces the outline
// reads its points.

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class PolygonCollider2D : public Component {
public:
    std::vector<Vector2> points;
};

} // namespace engine
