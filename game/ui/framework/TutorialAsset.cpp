#include "game/ui/framework/TutorialAsset.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER_AS(TutorialAsset::TutorialEvent, "TutorialAsset::TutorialEvent") {
    t.field("tuto_id", &TutorialAsset::TutorialEvent::tuto_id);
    t.field("CompletedOnFirstPlay", &TutorialAsset::TutorialEvent::CompletedOnFirstPlay);
}

ENGINE_REGISTER(TutorialAsset) {
    t.base<engine::Asset>();
    t.field("tutorialType", &TutorialAsset::tutorialType);
    t.field("myTutorialEvents", &TutorialAsset::myTutorialEvents);
}
