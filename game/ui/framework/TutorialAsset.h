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
        bool CompletedOnFirstPlay = false;
    };

    Gval::TUTORIALTYPE tutorialType = Gval::TUTORIALTYPE::NONE;
    std::vector<TutorialEvent> myTutorialEvents;
};
