#pragma once
// The frame sampler on the rendering camera. After a start delay of game time it keeps one
// frame-rate value per second of unscaled time and one mean render time per 60 drawn frames, up
// to snapshotsToCapture of each; the end of a run reads their averages.
//
// Render time is the real time from just before the camera culls to just after it has drawn. The
// engine has no per-camera cull and draw callbacks: onPreCull runs from lateUpdate (the last step
// before the render phase) and onPostRender from a routine at the end of the frame (right after
// it). Both are public so a camera hook can call them directly.

#include <cstdint>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class RenderTimeCollector : public engine::Behaviour {
public:
    static constexpr int kListRoom = 60;
    static constexpr int kRenderFramesPerWindow = 60;
    static constexpr float kRenderTimeLowestStart = 20.0f;

    // The collector in use; null when none has started (or it was destroyed).
    static inline engine::Ref<RenderTimeCollector> instance;

    float timeStartFrame = 0;     // real time (s) when the camera began culling this frame
    float framesRenderTime = 0;   // frames in the current render-time window
    float totalRenderTime = 0;    // sum of render times (ms) in the window
    std::int32_t framesFPS = 0;   // frames in the current frame-rate window
    float secondsFPS = 0;         // unscaled seconds in the frame-rate window
    float avgRenderTime = 0;      // mean render time (ms) of the current window
    float renderTimeLowest = kRenderTimeLowestStart;
    float fps = 0;                // frame rate of the last closed window
    bool autoReset = true;        // close windows and take snapshots
    bool tryFilterBadResults = true;  // ignore render times below 1 ms
    std::int32_t snapshotsToCapture = kListRoom;
    std::vector<float> listFps;
    std::vector<float> listRenderTime;
    float startDelay = 3;         // seconds of game time before measuring
    float postRender = 0;         // not used

    RenderTimeCollector();

    void start() override;
    void update() override;
    void lateUpdate() override;
    void onEnable() override;
    void onDisable() override;

    void onPreCull();
    void onPostRender();

    // The mean of the values, or -1 for none.
    static float calculateAvg(const std::vector<float>& values);
    float getAvgFps() const;
    float getAvgRenderTime() const;

    // fps := framesFPS / secondsFPS.
    void forceFPSCalc();
    // The frame-rate window back to 0.
    void resetFPS();
    // The render-time window back to 0; with minTimeToo also the lowest render time.
    void reset(bool minTimeToo);

private:
    engine::Routine afterRender();
};
