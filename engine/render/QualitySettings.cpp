/*
 * Keeps the quality switches in one process-wide state, created with its defaults on first use.
 * Setters bring numbers into range before storing them, so getters return the stored value as it
 * is.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

namespace engine {

namespace {
struct QualityState {
    int antiAliasing = 0;
    int vSync = 1;
    int level = 0;
    ShadowResolution shadows = ShadowResolution::Medium;
};
QualityState& st() {
    static QualityState s;
    return s;
}
} // namespace

int QualitySettings::antiAliasing() { return st().antiAliasing; }
// Tests from the highest down, so 6 gives 4, while 1 and negative values give 0.
void QualitySettings::setAntiAliasing(int s) { st().antiAliasing = s >= 8 ? 8 : s >= 4 ? 4 : s >= 2 ? 2 : 0; }
int QualitySettings::vSyncCount() { return st().vSync; }
void QualitySettings::setVSyncCount(int c) { st().vSync = std::clamp(c, 0, 4); }
int QualitySettings::currentLevel() { return st().level; }
// Has no upper limit, so a reader must cope with a level higher than it knows.
void QualitySettings::setCurrentLevel(int l) { st().level = std::max(0, l); }
ShadowResolution QualitySettings::shadowResolution() { return st().shadows; }
void QualitySettings::setShadowResolution(ShadowResolution r) { st().shadows = r; }
void QualitySettings::reset() { st() = QualityState(); }

} // namespace engine
