/*
 * Offers the lighting and fog values as static accessors, so callers need no instance and share
 * the same settings. Colours and numbers come back by value: to change one, pass a new value to
 * its setter. Nothing here notifies a reader of a change, so it has to ask again.
 */
#pragma once
// Scene-wide lighting and fog: ambient light, fog and the skybox material.

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"

namespace engine {

// A declaration is enough here because the header only passes shared pointers to it.
class Material;

// The numbers are explicit and skip 2, so code must not count through the modes as a continuous
// range.
ENGINE_ENUM(AmbientMode, int, Skybox = 0, Trilight = 1, Flat = 3, Custom = 4);
ENGINE_ENUM(FogMode, int, Linear = 1, Exponential = 2, ExponentialSquared = 3);

class RenderSettings {
public:
    static Color ambientLight();  // the sky colour in flat mode
    static void setAmbientLight(const Color& c);
    static Color ambientGroundColor();
    static void setAmbientGroundColor(const Color& c);
    static Color ambientEquatorColor();
    static void setAmbientEquatorColor(const Color& c);
    static float ambientIntensity();
    static void setAmbientIntensity(float i);
    static AmbientMode ambientMode();
    static void setAmbientMode(AmbientMode m);

    static bool fog();
    static void setFog(bool on);
    static Color fogColor();
    static void setFogColor(const Color& c);
    static FogMode fogMode();
    static void setFogMode(FogMode m);
    static float fogDensity();
    static void setFogDensity(float d);
    static float fogStartDistance();
    static void setFogStartDistance(float d);
    static float fogEndDistance();
    static void setFogEndDistance(float d);

    static std::shared_ptr<Material> skybox();
    static void setSkybox(std::shared_ptr<Material> m);

    // Puts all of these back to their defaults, including an empty skybox.
    static void reset();
};

} // namespace engine
