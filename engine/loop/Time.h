#pragma once
// The frame clocks. Headless runs and tests advance the clock by a fixed frame time.

#include <cstdint>
#include <functional>

namespace engine {

struct TimeState {
    double time = 0, unscaledTime = 0, fixedTime = 0, realtime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    int frameCount = 0;
    bool inFixedStep = false;
    int targetFrameRate = -1;
    uint64_t fixedStepCount = 0;
    // Fixed steps one frame runs at most (a physics setting, see Physics::maxFixedStepsPerFrame).
    int maxFixedStepsPerFrame = 40;
};

class Time {
public:
    // Scaled frame time (the fixed step inside fixedUpdate), capped before scaling.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);
    static float fixedUnscaledDeltaTime();
    static float timeScale();
    static void setTimeScale(float scale);
    static float maximumDeltaTime();
    static void setMaximumDeltaTime(float seconds);
    // Scaled time since start (the fixed time inside fixedUpdate).
    static float time();
    static double timeAsDouble();
    static float fixedTime();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static int frameCount();
    static bool inFixedTimeStep();
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);

    using State = TimeState;
    static State& state() { return state_; }

private:
    static inline State state_{};
};

} // namespace engine
