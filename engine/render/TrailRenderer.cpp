#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
std::vector<TrailRenderer*>& trails() {
    static std::vector<TrailRenderer*> list;
    return list;
}
} // namespace

TrailRenderer::~TrailRenderer() {
    auto& l = trails();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

void TrailRenderer::onEnable() {
    Renderer::onEnable();
    auto& l = trails();
    if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

void TrailRenderer::onDisable() {
    Renderer::onDisable();
    auto& l = trails();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

const std::vector<TrailRenderer*>& TrailRenderer::all() { return trails(); }

Vector3 TrailRenderer::getPosition(int index) const {
    return index >= 0 && index < positionCount() ? points_[size_t(index)].position : Vector3::zero();
}

void TrailRenderer::step(float dt) {
    for (auto& p : points_) p.age += dt;
    points_.erase(std::remove_if(points_.begin(), points_.end(), [this](const Point& p) { return p.age >= time; }),
                  points_.end());
    if (emitting && time > 0.0f) {
        Vector3 here = transform()->position();
        if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)
            points_.push_back({here, 0.0f});
    }
}

} // namespace engine

ENGINE_REGISTER_AS(engine::TrailRenderer, "TrailRenderer") {
    using engine::TrailRenderer;
    t.base<engine::Renderer>();
    t.field("time", &TrailRenderer::time);
    t.field("startWidth", &TrailRenderer::startWidth);
    t.field("endWidth", &TrailRenderer::endWidth);
    t.field("startColor", &TrailRenderer::startColor);
    t.field("endColor", &TrailRenderer::endColor);
    t.field("minVertexDistance", &TrailRenderer::minVertexDistance);
    t.field("emitting", &TrailRenderer::emitting);
}
