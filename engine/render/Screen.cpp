/*
 * Holds the screen's settings in one process-wide state that the static accessors read and write.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

namespace {
struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 96.0f;
    bool fullScreen = false;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};
ScreenState& st() {
    static ScreenState s;
    return s;
}
} // namespace

int Screen::width() { return st().width; }
int Screen::height() { return st().height; }
float Screen::dpi() { return st().dpi; }
bool Screen::fullScreen() { return st().fullScreen; }
void Screen::setFullScreen(bool f) { st().fullScreen = f; }
ScreenOrientation Screen::orientation() { return st().orientation; }
void Screen::setOrientation(ScreenOrientation o) { st().orientation = o; }
void Screen::setResolution(int w, int h, bool f) {
    // Goes through setSize so that both paths share its lower limit.
    setSize(w, h);
    st().fullScreen = f;
}
void Screen::setSize(int w, int h) {
    // Keeps both sides at least 1, so dividing by width or height is never a division by zero; 0 x
    // -5 becomes 1 x 1.
    st().width = std::max(1, w);
    st().height = std::max(1, h);
}
void Screen::setDpi(float d) { st().dpi = d; }
void Screen::reset() { st() = ScreenState(); }

} // namespace engine
