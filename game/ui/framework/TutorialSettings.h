#pragma once
// The tutorials and which of their steps the player has completed (bits of the int slot
// TutorialGeneralFlags: bit i is step i of the menu tutorial's list).

#include <memory>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"
#include "game/base/Loc.h"

namespace engine {
class Component;
}
class CharacterData;
class TutorialAsset;
struct TutorialAssetEvent;

class TutorialSettings : public engine::Behaviour {
public:
    // The pace of the game while a tutorial step runs: the time scale and the fixed physics step.
    // NORMAL 1 and 0.02 s, SLOWEDDOWN 0.4 and 0.008 s, PAUSED 0 and 0.001 s, SLOWEDDOWNMORE 0.1 and 0.002 s.
    ENGINE_NESTED_ENUM(TimeScaleSlowDown, int,
        NORMAL = 0,
        SLOWEDDOWN = 1,
        PAUSED = 2,
        SLOWEDDOWNMORE = 3);
    struct Pace {
        float timeScale;
        float fixedStep;
    };
    // The time scale and fixed step of a pace; a value outside the table is NORMAL's.
    static Pace paceOf(TimeScaleSlowDown pace);

    static inline engine::Ref<TutorialSettings> instance;

    // element 0: the menu tutorial; element 1: the first-run tutorial
    std::vector<std::shared_ptr<TutorialAsset>> tutorialAssets;
    // every tutorial counts as completed
    bool AllMenututorialsCompleted = false;

    void awake() override;
    void onDestroy() override;

    // True when every menu tutorial counts as completed, the id's bit is set, or the id is not in
    // the menu list (it has no bit, so it never shows). With showIfNot an id that is not done is
    // shown at once (ShowMenuTutorial) and the answer is false.
    static bool IsTutorialCompleted(Loc::ID id, bool showIfNot = false);
    // Sets or clears the bit of the id (an unknown id changes no bit but the slot is still written).
    static void SetTutorialCompleted(Loc::ID id);
    static void SetTutorialToNotCompleted(Loc::ID id);
    // The id's bit mask: its position in the menu list modulo 32 (position 31 is the sign bit of
    // the int slot); 0 when not in the list.
    static int ReturnTutorialEventSaveDataId(Loc::ID id);
    static int tutorialBit(Loc::ID id) { return ReturnTutorialEventSaveDataId(id); }
    // The id's position in the menu list, 0 when absent.
    static int ReturnTutorialAssetArrayIndex(Loc::ID id);
    // A copy of the id's step in the menu list (the list's first step when absent; an empty step
    // without a list).
    static TutorialAssetEvent ReturnTutorialAsset(Loc::ID id);
    // Opens a menu tutorial once and marks it done as it opens; nothing when every menu tutorial
    // counts as done, menu tutorials are switched off, the id is done or the panel is open.
    // forceDifferentExplanation: a text to show instead of the tutorial's own (loc_none: its own).
    static void ShowMenuTutorial(Loc::ID id, Loc::ID forceDifferentExplanation = Loc::ID::loc_none);
    // Makes the entry of that type the current tutorial and clears every step's completed mark;
    // nothing when there is no such entry.
    static void SetNewTutorial(Gval::TUTORIALTYPE type);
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

    // For the tutorial's panels and zones: the run's steering and its jumps let free, the tutorial
    // run turned into a normal run (its last zone), whether a run is being played, and a time scale
    // set for the caller.
    static void allowAllMovementInputs();
    static void allowJumps();
    static void turnTutorialRunIntoNormalRun();
    static bool inRun();
    static void setTimeScale(engine::Component* caller, float scale);
};
