#pragma once
// A polyline drawn through the given points (world space by default).

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    bool loop = false;

    int positionCount() const { return int(positions.size()); }
    // New points are at the origin; a negative count is 0.
    void setPositionCount(int n) { positions.resize(size_t(n < 0 ? 0 : n)); }
    Vector3 getPosition(int i) const { return i >= 0 && i < positionCount() ? positions[size_t(i)] : Vector3::zero(); }
    // An index outside the points does nothing.
    void setPosition(int i, const Vector3& p) {
        if (i >= 0 && i < positionCount()) positions[size_t(i)] = p;
    }
};

} // namespace engine
