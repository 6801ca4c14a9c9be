#pragma once
// A trail behind a moving object: while emitting, it drops a point whenever the object has moved
// minVertexDistance from the last one; each point lives `time` seconds (scaled time).

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    float time = 5.0f;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    float minVertexDistance = 0.1f;
    bool emitting = true;

    void clear() { points_.clear(); }
    int positionCount() const { return int(points_.size()); }
    Vector3 getPosition(int index) const;

    // One frame of trail time; called by the render system for every enabled trail.
    void step(float deltaTime);
    static const std::vector<TrailRenderer*>& all();

    void onEnable() override;
    void onDisable() override;
    ~TrailRenderer() override;

private:
    struct Point {
        Vector3 position;
        float age;
    };
    std::vector<Point> points_;
};

} // namespace engine
