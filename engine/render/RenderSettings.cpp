/*
 * Holds the scene-wide ambient, fog and skybox values in one process-wide state, which is created
 * with its defaults on first use. The static accessors read and write that state directly. Setters
 * store what they are given without clamping or checking, so the code that reads the values must
 * handle odd ones, such as a fog end before its start.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Material.h"

namespace engine {

namespace {
struct RenderState {
    Color sky{0.212f, 0.227f, 0.259f, 1.0f};
    Color equator{0.114f, 0.125f, 0.133f, 1.0f};
    Color ground{0.047f, 0.043f, 0.035f, 1.0f};
    float intensity = 1.0f;
    AmbientMode mode = AmbientMode::Skybox;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    std::shared_ptr<Material> skybox;
};
RenderState& st() {
    // Being allocated and not deleted, the state skips static destruction at exit, so it does not
    // release the skybox material then and late callers can still read it.
    static RenderState& s = *new RenderState();  // lives as long as the process
    return s;
}
} // namespace

// The ambient light and the sky colour of the three-colour gradient are one value, so setting it
// changes both.
Color RenderSettings::ambientLight() { return st().sky; }
void RenderSettings::setAmbientLight(const Color& c) { st().sky = c; }
Color RenderSettings::ambientGroundColor() { return st().ground; }
void RenderSettings::setAmbientGroundColor(const Color& c) { st().ground = c; }
Color RenderSettings::ambientEquatorColor() { return st().equator; }
void RenderSettings::setAmbientEquatorColor(const Color& c) { st().equator = c; }
float RenderSettings::ambientIntensity() { return st().intensity; }
void RenderSettings::setAmbientIntensity(float i) { st().intensity = i; }
AmbientMode RenderSettings::ambientMode() { return st().mode; }
void RenderSettings::setAmbientMode(AmbientMode m) { st().mode = m; }
bool RenderSettings::fog() { return st().fog; }
void RenderSettings::setFog(bool on) { st().fog = on; }
Color RenderSettings::fogColor() { return st().fogColor; }
void RenderSettings::setFogColor(const Color& c) { st().fogColor = c; }
FogMode RenderSettings::fogMode() { return st().fogMode; }
void RenderSettings::setFogMode(FogMode m) { st().fogMode = m; }
float RenderSettings::fogDensity() { return st().fogDensity; }
void RenderSettings::setFogDensity(float d) { st().fogDensity = d; }
float RenderSettings::fogStartDistance() { return st().fogStart; }
void RenderSettings::setFogStartDistance(float d) { st().fogStart = d; }
float RenderSettings::fogEndDistance() { return st().fogEnd; }
void RenderSettings::setFogEndDistance(float d) { st().fogEnd = d; }
std::shared_ptr<Material> RenderSettings::skybox() { return st().skybox; }
// Shares ownership, so the material stays alive until another one, null or reset() replaces it.
void RenderSettings::setSkybox(std::shared_ptr<Material> m) { st().skybox = std::move(m); }
// Assigning a fresh state restores every default and lets go of the skybox.
void RenderSettings::reset() { st() = RenderState(); }

} // namespace engine
