#pragma once
// A developer tool: a screenshot at a multiple of the screen resolution. init creates the render
// texture and runs the capture over the next frames with time stopped: quality raised, overlay
// canvases turned into world canvases seen by an extra camera on this object, every camera drawn
// into the texture, the picture read back and the scene set back. The picture is written as a PNG
// into the capture folder of the data folder, and the object destroys itself.

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Canvas;
}

class ScreenCapture : public engine::Behaviour {
public:
    static constexpr int kLightShadowResolution = 8192;
    static constexpr int kAntiAliasing = 8;

    std::shared_ptr<engine::RenderTexture> rt;  // the texture being filled

    // Starts a capture at multiplier times the screen size; an error line and nothing else when the
    // render texture cannot be created.
    void init(int multiplier);

    void onDestroy() override;

    // The folder the pictures go to: "ScreenCaptures" in the data folder.
    static std::string captureFolder();
    // "ScreenCapture_HHmmss_FFF.png" from a local time "HH:mm:ss.fff" (FFF: milliseconds without
    // trailing zeros, nothing for 0).
    static std::string fileNameFor(const std::string& localTime);

private:
    engine::Routine capture();

    std::vector<engine::Ref<engine::Canvas>> switchedCanvases_;
};
