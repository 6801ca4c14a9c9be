/*
 * Registers the fields of a tutorial asset and its steps under their names. The step's
 * tutorial_personal_id and completed are left out, as they hold the state of a running tutorial
 * and not its content.
 */
#include "game/ui/framework/TutorialAsset.h"

#include "engine/scene/TypeRegistry.h"

// The struct lives at namespace scope as TutorialAssetEvent, but is registered under the nested
// alias name.
ENGINE_REGISTER_AS(TutorialAsset::TutorialEvent, "TutorialAsset::TutorialEvent") {
    t.field("tuto_id", &TutorialAsset::TutorialEvent::tuto_id);
    t.field("desc_ids", &TutorialAsset::TutorialEvent::desc_ids);
    t.field("TriggersResetData", &TutorialAsset::TutorialEvent::TriggersResetData);
    t.field("triggerEventOnDone", &TutorialAsset::TutorialEvent::triggerEventOnDone);
    t.field("trigger_plain_event_OnDone", &TutorialAsset::TutorialEvent::trigger_plain_event_OnDone);
    t.field("blockingEventId", &TutorialAsset::TutorialEvent::blockingEventId);
    t.field("timeScaleSetting", &TutorialAsset::TutorialEvent::timeScaleSetting);
    t.field("endAutomaticallyTime", &TutorialAsset::TutorialEvent::endAutomaticallyTime);
    t.field("ShowTutorialCharacter", &TutorialAsset::TutorialEvent::ShowTutorialCharacter);
    t.field("darken_screen", &TutorialAsset::TutorialEvent::darken_screen);
    t.field("noGraphicsRaycast", &TutorialAsset::TutorialEvent::noGraphicsRaycast);
    t.field("completeOnDone", &TutorialAsset::TutorialEvent::completeOnDone);
    t.field("gloTyp_highlight", &TutorialAsset::TutorialEvent::gloTyp_highlight);
    t.field("tutorial_indicator", &TutorialAsset::TutorialEvent::tutorial_indicator);
    t.field("block_event_time", &TutorialAsset::TutorialEvent::block_event_time);
    t.field("CompletedOnFirstPlay", &TutorialAsset::TutorialEvent::CompletedOnFirstPlay);
}

ENGINE_REGISTER(TutorialAsset) {
    t.base<engine::Asset>();
    t.field("tutorialType", &TutorialAsset::tutorialType);
    // For the menu tutorials a step's position in this list selects its bit in the player's saved
    // flags, so inserting or reordering steps changes which tutorials count as seen.
    t.field("myTutorialEvents", &TutorialAsset::myTutorialEvents);
}
