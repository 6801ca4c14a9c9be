#pragma once
// What the run tells its heads-up display. The run's objects post a notice here and the display
// takes it at once, in the frame it is posted; the run never calls the display's panel itself.
// Nothing happens while no display listens (a headless run, a test without the panel).

#include <string>

namespace engine {
class GameObject;
}

enum class HudNotice {
    StartBonuses,     // the run's start bonuses are shown
    FlashBrightness,  // the screen flashes (a boost's blast)
    BossLine,         // a boss says text in its bubble
    ThemeOpened,      // a boss's defeat opened the theme named text (its map is shown)
};

// What a notice carries, where it needs more than its kind.
struct HudNoticeArgs {
    int value = 0;
    std::string text;
    engine::GameObject* source = nullptr;
};

struct HudNotices {
    // Set by the display's side of the game.
    static inline void (*listener)(HudNotice notice, const HudNoticeArgs& args) = nullptr;

    static void post(HudNotice notice, const HudNoticeArgs& args = {}) {
        if (listener) listener(notice, args);
    }
};
