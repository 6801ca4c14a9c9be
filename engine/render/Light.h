#pragma once
// A light: directional, point or spot, with colour, intensity, range and shadows.

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Component.h"

namespace engine {

ENGINE_ENUM(LightType, int, Spot = 0, Directional = 1, Point = 2);
ENGINE_ENUM(LightShadows, int, None = 0, Hard = 1, Soft = 2);

class Light : public Component {
public:
    bool enabled() const { return enabledFlag(); }
    void setEnabled(bool e) { setEnabledFlag(e); }

    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    int shadowCustomResolution = 0;  // 0: the quality setting's resolution
    int cullingMask = -1;

    // Every enabled light on an active object, in the order they were enabled.
    static const std::vector<Light*>& all();

    void onEnable() override;
    void onDisable() override;
    ~Light() override;
};

} // namespace engine
