/*
 * Keeps one shared list of raw Light pointers that enabling adds to and disabling removes from,
 * and registers the light's fields by name.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
std::vector<Light*>& lights() {
    static std::vector<Light*> list;
    return list;
}
} // namespace

const std::vector<Light*>& Light::all() { return lights(); }

void Light::onEnable() {
    auto& l = lights();
    // A second enable without a disable between must not list the light twice.
    if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

void Light::onDisable() {
    auto& l = lights();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

// The list does not own its lights, so a destroyed one must leave it; repeating the removal is
// harmless.
Light::~Light() { onDisable(); }

} // namespace engine

ENGINE_REGISTER_AS(engine::Light, "Light") {
    using engine::Light;
    t.base<engine::Component>();
    t.field("type", &Light::type);
    t.field("color", &Light::color);
    t.field("intensity", &Light::intensity);
    t.field("range", &Light::range);
    t.field("spotAngle", &Light::spotAngle);
    t.field("shadows", &Light::shadows);
    t.field("shadowStrength", &Light::shadowStrength);
    t.field("shadowCustomResolution", &Light::shadowCustomResolution);
    t.field("cullingMask", &Light::cullingMask);
}
