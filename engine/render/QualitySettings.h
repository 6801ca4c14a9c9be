#pragma once
// Quality switches the drawing backend reads: multisampling, vertical sync, the quality level and
// the shadow map resolution.

#include "engine/core/EnumNames.h"

namespace engine {

ENGINE_ENUM(ShadowResolution, int, Low = 0, Medium = 1, High = 2, VeryHigh = 3);

class QualitySettings {
public:
    // 0, 2, 4 or 8 samples; other values round down to one of them (above 8: 8).
    static int antiAliasing();
    static void setAntiAliasing(int samples);
    static int vSyncCount();
    static void setVSyncCount(int count);  // clamped to 0..4
    static int currentLevel();
    static void setCurrentLevel(int level);  // below 0: 0
    static ShadowResolution shadowResolution();
    static void setShadowResolution(ShadowResolution r);
    static void reset();
};

} // namespace engine
