#pragma once
// One tutorial: its kind and the list of its steps.

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "game/base/Gval.h"
#include "game/base/Loc.h"
#include "game/ui/framework/TutorialSettings.h"

// One step (TutorialAsset::TutorialEvent; named at namespace scope so the settings can return one).
struct TutorialAssetEvent {
    Loc::ID tuto_id = Loc::ID::loc_none;
    std::vector<Loc::ID> desc_ids;                             // the first one is shown
    // menu tutorials: closing the explanation clears the done flags of the two ids below
    // instead of chaining to the next one
    bool TriggersResetData = false;
    Loc::ID triggerEventOnDone = Loc::ID::loc_none;            // the step that follows
    Loc::ID trigger_plain_event_OnDone = Loc::ID::loc_none;    // a command sent when done
    Loc::ID blockingEventId = Loc::ID::loc_none;               // the command it waits for; none: any
    // the pace while it runs; NORMAL leaves the time scale alone
    TutorialSettings::TimeScaleSlowDown timeScaleSetting = TutorialSettings::TimeScaleSlowDown::NORMAL;
    float endAutomaticallyTime = 0;                            // above 0: ends itself after this much unscaled time
    bool ShowTutorialCharacter = false;                        // the guide shows the text
    bool darken_screen = false;                                // menu tutorials: darkness around a hole
    bool noGraphicsRaycast = false;                            // the panel's background lets presses through
    bool completeOnDone = false;                               // cannot start again once done
    Gval::GLOBALTYPE gloTyp_highlight = Gval::GLOBALTYPE::None;  // the kind of object pointed at
    std::string tutorial_indicator;                            // an indicator under Prefabs/General/Tutorial/
    float block_event_time = 0;                                // commands dropped at its start; 0: the configured time
    bool CompletedOnFirstPlay = false;
    int tutorial_personal_id = 0;                              // serial number of its last start
    bool completed = false;
};

class TutorialAsset : public engine::Asset {
public:
    using TutorialEvent = TutorialAssetEvent;

    Gval::TUTORIALTYPE tutorialType = Gval::TUTORIALTYPE::NONE;
    std::vector<TutorialEvent> myTutorialEvents;
};
