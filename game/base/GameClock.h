#pragma once
// The game's clock: the time scale and the slow motion that eases it down for a while and back to
// normal. Anything may ask for slow motion (a crash, a boss); the frame controller steps it once a
// frame. Main thread only.

namespace engine {
class Component;
}

struct GameClock {
    // The slow motion in progress: the time scale it eases to, how long it holds (real seconds),
    // the physics step it eases to and how fast it eases.
    static inline bool slowTime = false;
    static inline float slowTimeValue = 1;
    static inline float slowTimeDuration = 0;
    static inline float fixedTimeValue = 0.02f;
    static inline float slowDownSpeed = 50;

    // The time scale at once; the caller is who asks (not used).
    static void setTimeScale(engine::Component* caller, float value);
    // Eases the time scale to value at speed, held for duration real seconds, then back to 1.
    static void slowDownTime(float value, float speed, float duration);
    // One frame of the slow motion: the scale and the physics step ease towards their targets, and
    // both go back to normal once the scale is near its target and the duration has run out.
    static void step();
    // No slow motion: the state a new frame controller starts from.
    static void reset();
};
