#pragma once
// What the run tells its heads-up display. The run's objects post a notice here and the display
// takes it at once, in the frame it is posted; the run never calls the display's panel itself.
// Nothing happens while no display listens (a headless run, a test without the panel).

#include <string>

namespace engine {
class GameObject;
}

enum class HudNotice {
    StartBonuses,       // the run's start bonuses are shown
    FlashBrightness,    // the screen flashes (a boost's blast)
    RunBegins,          // the run controller is set up: the display makes itself known to it
    BossBubble,         // the boss speaks (text)
    DailyBonusesFound,  // the day's active events are found: their start bonuses apply to the record
    StartCountdown,     // the start countdown went on (the run's startDelay); at its end the run starts
    DistanceTravelled,  // the run's distance is set for this frame: the score follows
    NewRecord,          // the run's score passed the record
    CrashPicture,       // a crash picture is being taken
    BossTreasure,       // the defeated boss's treasure is collected
    DiamondTaken,       // a diamond was taken (source: the diamond), it flies to the koin counter
    ThemeOpened,        // a boss's defeat opened the theme named text (its map is shown)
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
