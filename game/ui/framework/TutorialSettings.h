#pragma once
// The tutorials and which of their steps the player has completed (bits of the int slot
// TutorialGeneralFlags: bit i is step i of the menu tutorial's list).

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/frame/Gval.h"
#include "game/frame/Loc.h"

class CharacterData;
class TutorialAsset;

class TutorialSettings : public engine::Behaviour {
public:
    // The pace of the game while a tutorial step runs: the time scale and the fixed physics step.
    enum class TimeScaleSlowDown {
        NORMAL = 0,          // 1, 0.02 s
        SLOWEDDOWN = 1,      // 0.4, 0.008 s
        PAUSED = 2,          // 0, 0.001 s
        SLOWEDDOWNMORE = 3,  // 0.1, 0.002 s
    };

    static inline engine::Ref<TutorialSettings> instance;

    // element 0: the menu tutorial; element 1: the first-run tutorial
    std::vector<std::shared_ptr<TutorialAsset>> tutorialAssets;
    // every tutorial counts as completed
    bool AllMenututorialsCompleted = false;

    void awake() override;
    void onDestroy() override;

    // True when every menu tutorial counts as completed or the step's bit is set. With showIfNot
    // an uncompleted tutorial would be shown at once; the menu tutorials come with the menu.
    static bool IsTutorialCompleted(Loc::ID id, bool showIfNot = false);
    // Sets the bit of the first step of the menu tutorial with that id (an unknown id sets no bit
    // but the slot is still written).
    static void SetTutorialCompleted(Loc::ID id);
    // The bit of a step, or 0 when the menu tutorial has no such step.
    static int tutorialBit(Loc::ID id);
    // The run's settings for the first gameplay tutorial: its own level in the default theme, laid in
    // authored order, the fists as the first boost, limited steering, the fan box as the vehicle
    // (the player's choice is kept in vehicleBeforeTutorial), no speed-up and no death.
    static void tutorialInitialSettings(Gval::TUTORIALTYPE type);
    std::shared_ptr<CharacterData> vehicleBeforeTutorial;

    // The end of the first gameplay tutorial run: the tutorial analytics reach stage 5, jumps and
    // steering are free again, the player's own vehicle comes back, the run counts, anti-aliasing
    // is chosen (forced on when the tutorial was skipped), and the run's koins are paid out here, so
    // no end-score panel follows. Every type clears the current tutorial.
    static void tutorialEndSettings(Gval::TUTORIALTYPE type, bool forceAntialising);
    // Sets the time scale and the fixed step of the pace; a value outside the table is NORMAL.
    static void applyTimeScale(TimeScaleSlowDown pace);
};
