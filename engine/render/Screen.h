#pragma once
// The screen the game draws to: its size in pixels, density, full-screen flag and orientation.
// The window (or the test harness) sets the size; headless runs default to 1280 × 720.

#include "engine/core/EnumNames.h"

namespace engine {

ENGINE_ENUM(ScreenOrientation, int, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4,
            AutoRotation = 5);

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static bool fullScreen();
    static void setFullScreen(bool fullScreen);
    static ScreenOrientation orientation();
    static void setOrientation(ScreenOrientation orientation);
    // Sizes below 1 become 1.
    static void setResolution(int width, int height, bool fullScreen);
    // For the window and the harness: the size the platform reports.
    static void setSize(int width, int height);
    static void setDpi(float dpi);
    // Back to the headless defaults.
    static void reset();
};

} // namespace engine
