/*
 * Connects the tutorial level's trigger zones to the tutorial system. Each zone first checks that
 * the player's vehicle entered, then starts a step through EventHandler, reports a stage to the
 * analytics or allows jumping through TutorialSettings. SetTutorialAsset makes its tutorial the
 * current one when the level object awakes.
 */
#include "game/ui/framework/TutorialLevelBehaviours.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/props/EnableIndicationArrowObject.h"
#include "game/base/Gval.h"
#include "game/services/Analytics.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/TutorialAsset.h"
#include "game/ui/framework/TutorialSettings.h"

bool isPlayerVehicle(const engine::Collider* other) {
    const MainCharacterController* vehicle = Gval::mainCharacterController.get();
    if (!other || !vehicle) return false;
    // The collider may sit on a child of the vehicle, so its parents are searched up to the root.
    for (const engine::Transform* t = other->transform(); t; t = t->parent())
        if (t == vehicle->transform()) return true;
    return false;
}

void SendTutorialEvent_Gameplay::onTriggerEnter(engine::Collider* other) {
    // A jump zone destroys itself below; until that takes effect, another collider of the vehicle
    // must not start the step again.
    if (!isPlayerVehicle(other) || gameObject()->destroyPending()) return;
    if (EnableIndicationArrowObject* arrow = EnableIndicationArrowObjectScript.get()) arrow->EnableIndication();
    // Jump zones are used up once their step has been started, while other zones stay and react to
    // every entry.
    const bool jumpZone = tutorialEvent == Loc::ID::tuto_your_turn_to_jump || tutorialEvent == Loc::ID::tuto_show_jump;
    // the player's own jump is asked for on the ground; the zone waits for a later entry
    if (tutorialEvent == Loc::ID::tuto_your_turn_to_jump)
        if (const MainCharacterController* vehicle = Gval::mainCharacterController.get();
            vehicle && (vehicle->moveMode & Gval::MovementMode::Jump) != Gval::MovementMode::Nothing)
            return;
    EventHandler::SetNewTutorialEvent(tutorialEvent, false);
    // Read after the new step was requested, so the list is matched against the step that is
    // current now. On a match it is replaced by a blank one with id loc_none.
    const Loc::ID current = EventHandler::currentTutorialEvent.tuto_id;
    if (std::find(endTutorialEvents.begin(), endTutorialEvents.end(), current) != endTutorialEvents.end())
        EventHandler::currentTutorialEvent = TutorialAsset::TutorialEvent();  // its text stays, it holds nothing
    if (EventHandler* dispatcher = EventHandler::instance.get()) dispatcher->clearTutorialIndicators(clearIndicators);
    if (tutorialEvent == Loc::ID::tuto_gameplay_end) TutorialSettings::turnTutorialRunIntoNormalRun();
    if (jumpZone) {
        // The arrow's object is destroyed separately, as it need not be a child of the zone.
        if (EnableIndicationArrowObject* arrow = EnableIndicationArrowObjectScript.get()) engine::destroy(arrow->gameObject());
        engine::destroy(gameObject());
    }
}

void SendTutorialAnalytics::onTriggerEnter(engine::Collider* other) {
    if (!isPlayerVehicle(other)) return;
    // Without a statistics record there is nothing to count or send.
    if (auto& stats = Analytics::Analytics_TutorialRunStatistics) {
        stats->stage_count += 1;
        stats->skippedTutorial = 0;
        Analytics::sendTutorialRunStatistics(*stats);
    }
}

void TutorialEnableJumpByInput::onTriggerEnter(engine::Collider* other) {
    if (!isPlayerVehicle(other)) return;
    TutorialSettings::allowJumps();
}

void SetTutorialAsset::awake() {
    // A level object without an asset leaves the current tutorial as it is.
    if (tutorialAsset) EventHandler::currentTutorialAsset = tutorialAsset;
}

ENGINE_REGISTER(SendTutorialEvent_Gameplay) {
    using S = SendTutorialEvent_Gameplay;
    t.base<engine::Behaviour>();
    t.field("tutorialEvent", &S::tutorialEvent);
    t.field("endTutorialEvents", &S::endTutorialEvents);
    t.field("clearIndicators", &S::clearIndicators);
    t.field("EnableIndicationArrowObjectScript", &S::EnableIndicationArrowObjectScript);
}

ENGINE_REGISTER(SendTutorialAnalytics) { t.base<engine::Behaviour>(); }

ENGINE_REGISTER(TutorialEnableJumpByInput) { t.base<engine::Behaviour>(); }

ENGINE_REGISTER(SetTutorialAsset) {
    t.base<engine::Behaviour>();
    t.field("tutorialAsset", &SetTutorialAsset::tutorialAsset);
}
