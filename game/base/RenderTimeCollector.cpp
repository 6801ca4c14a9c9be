/*
 * Samples frame rate and render time in two separate windows and keeps the result of each closed
 * window for averaging. Each frame, update counts the frame and its unscaled time, lateUpdate
 * stamps the start of rendering, and the end-of-frame routine measures the time since that stamp.
 * Both windows wait for startDelay, which update alone counts down.
 */
#include "game/base/RenderTimeCollector.h"

#include "engine/loop/Time.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(RenderTimeCollector) {
    t.base<engine::Behaviour>();
    t.field("autoReset", &RenderTimeCollector::autoReset);
    t.field("startDelay", &RenderTimeCollector::startDelay);
    t.field("postRender", &RenderTimeCollector::postRender);
    t.method("forceFPSCalc", &RenderTimeCollector::forceFPSCalc);
    t.method("resetFPS", &RenderTimeCollector::resetFPS);
}

RenderTimeCollector::RenderTimeCollector() {
    listFps.reserve(kListRoom);
    listRenderTime.reserve(kListRoom);
}

void RenderTimeCollector::start() {
    // This and the filter flag are set here, so values assigned before start are lost; change them
    // afterwards.
    snapshotsToCapture = kListRoom;
    timeStartFrame = engine::Time::realtimeSinceStartup();
    tryFilterBadResults = true;
    listFps.clear();
    listFps.reserve(kListRoom);
    listRenderTime.clear();
    listRenderTime.reserve(kListRoom);
    instance = this;
}

void RenderTimeCollector::onEnable() { startRoutine(afterRender()); }

// Ends the endless afterRender loop, so enabling again starts one loop and doesn't add a second
// that would sample each frame twice.
void RenderTimeCollector::onDisable() { stopAllRoutines(); }

engine::Routine RenderTimeCollector::afterRender() {
    for (;;) {
        co_await engine::waitForEndOfFrame();
        onPostRender();
    }
}

void RenderTimeCollector::update() {
    // Scaled time: while the game is paused at time scale 0, the delay doesn't run down.
    startDelay -= engine::Time::deltaTime();
    if (startDelay > 0) return;
    framesFPS += 1;
    secondsFPS += engine::Time::unscaledDeltaTime();
    // A window closes on the first frame that reaches a second, so it usually runs slightly over,
    // and the rate divides by the real length. At 0.033 s a frame, 30 frames make 0.99 s; the 31st
    // makes 1.023 s, giving about 30.3.
    if (secondsFPS >= 1.0f && autoReset) {
        fps = float(framesFPS) / secondsFPS;
        // A full list keeps its first snapshots, while fps goes on changing with each window.
        if (int(listFps.size()) < snapshotsToCapture) listFps.push_back(fps);
        resetFPS();
    }
}

void RenderTimeCollector::lateUpdate() { onPreCull(); }

void RenderTimeCollector::onPreCull() { timeStartFrame = engine::Time::realtimeSinceStartup(); }

void RenderTimeCollector::onPostRender() {
    if (startDelay > 0) return;
    float renderTime = (engine::Time::realtimeSinceStartup() - timeStartFrame) * 1000.0f;
    // A dropped sample isn't counted, so a window can span more than 60 drawn frames.
    if (tryFilterBadResults && renderTime < 1.0f) return;
    // The lowest value starts at 20 ms, so it stays 20 when every frame in the window is slower.
    if (renderTime < renderTimeLowest) renderTimeLowest = renderTime;
    framesRenderTime += 1;
    totalRenderTime += renderTime;
    avgRenderTime = totalRenderTime / framesRenderTime;
    if (framesRenderTime >= float(kRenderFramesPerWindow) && autoReset) {
        if (int(listRenderTime.size()) < snapshotsToCapture) listRenderTime.push_back(avgRenderTime);
        // avgRenderTime isn't cleared and shows the closed window's mean until the next sample.
        reset(true);
    }
}

float RenderTimeCollector::calculateAvg(const std::vector<float>& values) {
    // -1 can't be mistaken for a measured average and avoids dividing by zero.
    if (values.empty()) return -1.0f;
    float sum = 0;
    for (float v : values) sum += v;
    return sum / float(values.size());
}

float RenderTimeCollector::getAvgFps() const { return calculateAvg(listFps); }

float RenderTimeCollector::getAvgRenderTime() const { return calculateAvg(listRenderTime); }

void RenderTimeCollector::forceFPSCalc() { fps = float(framesFPS) / secondsFPS; }

void RenderTimeCollector::resetFPS() {
    framesFPS = 0;
    secondsFPS = 0;
}

void RenderTimeCollector::reset(bool minTimeToo) {
    framesRenderTime = 0;
    totalRenderTime = 0;
    if (minTimeToo) renderTimeLowest = kRenderTimeLowestStart;
}
