#pragma once
// One tutorial: its kind and the list of its steps.

#include <vector>

#include "engine/content/Asset.h"
#include "game/frame/Gval.h"
#include "game/frame/Loc.h"

class TutorialAsset : public engine::Asset {
public:
    struct TutorialEvent {
        Loc::ID tuto_id = Loc::ID::loc_none;
        std::vector<Loc::ID> desc_ids;                             // the first one is shown
        Loc::ID triggerEventOnDone = Loc::ID::loc_none;            // the step that follows
        Loc::ID trigger_plain_event_OnDone = Loc::ID::loc_none;    // a command sent when done
        Loc::ID blockingEventId = Loc::ID::loc_none;               // the command it waits for; none: any
        bool completeOnDone = false;                               // cannot start again once done
        float block_event_time = 0;                                // commands dropped at its start; 0: the configured time
        bool CompletedOnFirstPlay = false;
        int tutorial_personal_id = 0;                              // serial number of its last start
        bool completed = false;
    };

    Gval::TUTORIALTYPE tutorialType = Gval::TUTORIALTYPE::NONE;
    std::vector<TutorialEvent> myTutorialEvents;
};
