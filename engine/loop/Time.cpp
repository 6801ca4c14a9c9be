/*
 * Answers clock queries from one shared TimeState, which state() hands out by reference. Nothing
 * here advances a clock; the setters change settings only. While inFixedStep is set, the delta and
 * time getters switch to the fixed clock, so the same call can answer differently inside and
 * outside a fixed step.
 */
#include "engine/loop/Time.h"

namespace engine {

float Time::deltaTime() {
    auto& s = state();
    return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() {
    auto& s = state();
    // Takes the scale back out: a step of 0.02 at timeScale 2 gives 0.01. At scale 0 the step
    // comes back undivided.
    return s.inFixedStep ? (s.timeScale > 0 ? s.fixedDeltaTime / s.timeScale : s.fixedDeltaTime) : s.unscaledDeltaTime;
}
float Time::fixedDeltaTime() { return state().fixedDeltaTime; }
void Time::setFixedDeltaTime(float seconds) {
    // Shorter steps, zero and negatives are ignored and the old step stays.
    if (seconds >= 0.0001f) state().fixedDeltaTime = seconds;
}
float Time::fixedUnscaledDeltaTime() {
    auto& s = state();
    return s.timeScale > 0 ? s.fixedDeltaTime / s.timeScale : s.fixedDeltaTime;
}
float Time::timeScale() { return state().timeScale; }
// A negative scale is stored as 0, which pauses scaled time.
void Time::setTimeScale(float scale) { state().timeScale = scale < 0 ? 0 : scale; }
float Time::maximumDeltaTime() { return state().maximumDeltaTime; }
void Time::setMaximumDeltaTime(float seconds) {
    if (seconds > 0) state().maximumDeltaTime = seconds;
}
float Time::time() { return float(timeAsDouble()); }
double Time::timeAsDouble() {
    auto& s = state();
    return s.inFixedStep ? s.fixedTime : s.time;
}
float Time::fixedTime() { return float(state().fixedTime); }
float Time::unscaledTime() { return float(state().unscaledTime); }
float Time::realtimeSinceStartup() { return float(state().realtime); }
double Time::realtimeSinceStartupAsDouble() { return state().realtime; }
int Time::frameCount() { return state().frameCount; }
bool Time::inFixedTimeStep() { return state().inFixedStep; }
int Time::targetFrameRate() { return state().targetFrameRate; }
void Time::setTargetFrameRate(int fps) { state().targetFrameRate = fps; }

} // namespace engine
