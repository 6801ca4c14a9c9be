#include "engine/render/Light.h"

#include "engine/scene/TypeRegistry.h"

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
