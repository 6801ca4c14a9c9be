/*
 * Passes commands through two gates, the timed block and the tutorial step, before they reach the
 * slot table. The block, the tutorial and its step are static and outlive a single dispatcher,
 * while the table, the routines and the indicators belong to the instance. A command that finishes
 * a step can start the next step or send another command, so dispatch can be re-entered before the
 * first command's own handler has run. The current step is a copy of an entry in the tutorial
 * asset, tied to it by a serial number.
 */
#include "game/ui/framework/EventHandler.h"

#include <algorithm>
#include <charconv>

#include "engine/loop/Time.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/actors/InputHandler.h"
#include "game/services/Analytics.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/TutorialAsset.h"
#include "game/ui/framework/MenuCanvas_tutorial.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/ObjectGlobalInfo.h"


void EventHandler::awake() {
    currentTutorialEvent = TutorialAsset::TutorialEvent();
    instance = this;
}

// Until this has run the table is empty, and eventReceivedTarget returns without calling a
// handler.
void EventHandler::start() {
    if (!handlers.empty()) return;  // filled once
    handlers.assign(size_t(kSlotCount), DBehaviour());
    setHandlers();
}

// Unscaled, so a tutorial slow-down does not stretch the block. The value keeps falling below 0,
// which is harmless because only values above 0 block.
void EventHandler::update() { eventsBlockedTime -= engine::Time::unscaledDeltaTime(); }

void EventHandler::onDestroy() {
    // The indicators are only forgotten here, not destroyed.
    clearTutorialIndicators(false);
    if (instance.get() == this) instance.reset();
}

bool EventHandler::firstRunTutorialActive() {
    return currentTutorialAsset && currentTutorialAsset->tutorialType == Gval::TUTORIALTYPE::TUTORIAL_FIRST_GAMEPLAY;
}

void EventHandler::resetStaticState() {
    currentTutorialAsset.reset();
    currentTutorialEvent = TutorialAsset::TutorialEvent();
    eventsBlockedTime = 0;
    tutorial_personal_id = 0;
}

void EventHandler::eventReceived(Loc::ID id, const std::string& arg) { eventReceivedTarget(id, arg, nullptr); }

void EventHandler::eventReceivedTarget(Loc::ID id, const std::string& arg, engine::Transform* target) {
    // Tested before the tutorial step, so a command sent during the block cannot finish the step
    // either.
    if (eventsBlockedTime > 0) return;
    // This test also changes state: it can finish the step and start the next, so it must run just
    // once for a command.
    if (currentTutorialAsset && CheckTutorialEvent(id)) return;
    EventHandler* self = instance.get();
    if (!self || self->handlers.empty() || int(id) < 0 || int(id) >= kSlotCount) return;
    DBehaviour handler = self->handlers[size_t(id)];  // a handler may send further commands
    if (handler) handler(id, arg, target);
    // Set even when the slot is empty, so a command that passed both gates counts as used input.
    if (InputHandler* input = InputHandler::instance.get()) input->inputUsedForFrame = true;
}

bool EventHandler::haveHandler(Loc::ID id) {
    const EventHandler* self = instance.get();
    return self && int(id) >= 0 && size_t(id) < self->handlers.size() && bool(self->handlers[size_t(id)]);
}

// The whole text must be a number: "12" gives 12, while "12a", "+5", an empty text and a value too
// large for int all give -1. A real "-1" looks the same as a failure.
int EventHandler::parseArgToInt(const std::string& arg) {
    int value = 0;
    const char* end = arg.data() + arg.size();
    auto [ptr, ec] = std::from_chars(arg.data(), end, value);
    if (arg.empty() || ec != std::errc() || ptr != end) return -1;
    return value;
}

void EventHandler::SetAnalyticsButtonPress(Loc::ID id) {
    if (!Analytics::Analytics_Session) return;
    if (id == Loc::ID::button_fb_share_image) ++Analytics::Analytics_Session->button_fb_share_image_pressed;
    else if (id == Loc::ID::button_share_image_native) ++Analytics::Analytics_Session->button_share_image_native_pressed;
}

void EventHandler::TutorialTimeScaleChange(TutorialSettings::TimeScaleSlowDown pace) { TutorialSettings::applyTimeScale(pace); }

bool EventHandler::CheckTutorialEvent(Loc::ID id) {
    if (currentTutorialEvent.tuto_id == Loc::ID::loc_none) return false;
    // A step with a blocking id waits for exactly that command; with loc_none, the first command
    // to get here finishes it.
    if (currentTutorialEvent.blockingEventId != Loc::ID::loc_none && id != currentTutorialEvent.blockingEventId) return true;
    // the step is done
    const TutorialAsset::TutorialEvent done = currentTutorialEvent;
    if (currentTutorialAsset && done.completeOnDone) {
        const int at = getTutorialIndexOnAssetArray(done.tutorial_personal_id);
        if (at >= 0) currentTutorialAsset->myTutorialEvents[size_t(at)].completed = true;
    }
    // Normal pace comes back before the next step starts, so a slow-down set by that step is not
    // overwritten.
    TutorialTimeScaleChange(TutorialSettings::TimeScaleSlowDown::NORMAL);
    currentTutorialEvent = TutorialAsset::TutorialEvent();
    if (done.triggerEventOnDone != Loc::ID::loc_none) SetNewTutorialEvent(done.triggerEventOnDone, true);
    else GUIPanels::closePanel(Gval::GUIPANEL::MenuCanvas_tutorial);
    // the follow-up command runs before the command that finished the step; a block set by the
    // chained step drops it
    if (done.trigger_plain_event_OnDone != Loc::ID::loc_none)
        eventReceived(done.trigger_plain_event_OnDone, done.trigger_plain_event_OnDone == Loc::ID::button_menu ? "skip_end" : "");
    // The finishing command still goes on to its own handler. It has already passed the block
    // test, so a block set by the chained step does not stop it.
    return false;
}

int EventHandler::getTutorialIndexOnAssetArray(int personalId) {
    if (!currentTutorialAsset) return -1;
    const auto& steps = currentTutorialAsset->myTutorialEvents;
    for (size_t i = 0; i < steps.size(); ++i)
        if (steps[i].tutorial_personal_id == personalId) return int(i);
    return -1;
}

namespace {

engine::Transform* firstObjectOfKind(Gval::GLOBALTYPE kind) {
    if (kind == Gval::GLOBALTYPE::None) return nullptr;
    for (ObjectGlobalInfo* info : engine::findObjectsOfType<ObjectGlobalInfo>())
        if (info->globalType == kind) return info->transform();
    return nullptr;
}

// Without a loaded config, the default built into GeneralConfigsAsset is used.
float configuredBlockTime() {
    const ResLoad* res = ResLoad::instance.get();
    return res && res->generalConfigsAsset ? res->generalConfigsAsset->event_block_time : GeneralConfigsAsset().event_block_time;
}

}  // namespace

void EventHandler::SetNewTutorialEvent(Loc::ID tutorialId, bool updatePreviousTutorialPanel) {
    EventHandler* self = instance.get();
    if (self) self->stopAllRoutines();  // a running countdown belongs to the step before
    if (!currentTutorialAsset) return;
    for (auto& e : currentTutorialAsset->myTutorialEvents) {
        if (e.tuto_id != tutorialId || e.completed) continue;
        engine::Transform* target = firstObjectOfKind(e.gloTyp_highlight);
        if (!updatePreviousTutorialPanel) GUIPanels::showGUIPanel(Gval::GUIPANEL::MenuCanvas_tutorial);
        const Loc::ID text = e.desc_ids.empty() ? Loc::ID::loc_none : e.desc_ids[0];
        // all commands wait a moment, so a press meant for the last step does not end this one
        eventsBlockedTime = e.block_event_time == 0 ? configuredBlockTime() : e.block_event_time;
        // The countdown's command meets the same gates: with a 2 s block and a 1 s countdown it
        // would be dropped, so endAutomaticallyTime has to outlast the block. It is also dropped
        // when the step waits for a different id.
        if (e.endAutomaticallyTime > 0 && self) self->startRoutine(self->endTutorialEventAutomatically(e.endAutomaticallyTime));
        if (auto* panel = dynamic_cast<MenuCanvas_tutorial*>(GUIPanels::getInstance(Gval::GUIPANEL::MenuCanvas_tutorial)))
            panel->showTutorial(text, e.darken_screen, target, e.noGraphicsRaycast, e.ShowTutorialCharacter);
        // Written to the asset's entry before the copy below is taken, so both carry the same
        // number and CheckTutorialEvent can find the entry to mark as completed.
        e.tutorial_personal_id = tutorial_personal_id++;
        if (e.timeScaleSetting != TutorialSettings::TimeScaleSlowDown::NORMAL) TutorialTimeScaleChange(e.timeScaleSetting);
        if (!e.tutorial_indicator.empty() && self) self->SetTutorialIndicator(e.tutorial_indicator);
        currentTutorialEvent = e;
    }
}

void EventHandler::SetTutorialIndicator(const std::string& name) {
    auto tmpl = ResLoad::loadPrefab("General/Tutorial/" + name);
    if (!tmpl) return;
    tutorialIndicators.push_back(engine::instantiate(tmpl.get()));
}

void EventHandler::clearTutorialIndicators(bool destroy) {
    if (destroy)
        for (auto& indicator : tutorialIndicators)
            if (engine::GameObject* go = indicator.get()) engine::destroy(go);
    tutorialIndicators.clear();
}

engine::Routine EventHandler::endTutorialEventAutomatically(float seconds) {
    // Waits a frame before each subtraction, so the frame in which the step started is not
    // counted.
    while (seconds > 0) {
        co_await engine::nextFrame();
        seconds -= engine::Time::unscaledDeltaTime();
    }
    eventReceived(Loc::ID::tuto_complete_any_press, "");
}

engine::Routine EventHandler::TutorialMoveTargetObjectSideBySide(engine::Ref<engine::Transform> target) {
    float left = 7;
    float x = 0;
    float side = -7.5f;
    while (left > 0) {
        co_await engine::nextFrame();
        const float dt = engine::Time::unscaledDeltaTime();
        left -= dt;
        // Both objects are looked up again after each wait, since either may have gone. Time still
        // runs down without them, so the routine ends and sends its command.
        engine::Transform* t = target.get();
        MainCharacterController* vehicle = Gval::mainCharacterController.get();
        if (!t || !vehicle) continue;
        // Closes part of the gap to the chosen side: from 0 towards -7.5 with a 0.02 s frame, x
        // becomes -0.15. The cap at 1 keeps a long frame from overshooting.
        x += (side - x) * std::min(dt, 1.0f);
        // turn once the target has passed nine tenths of the way to this side
        const float tx = t->position().x;
        // With side at -7.5 the turn comes once the target's x is below -6.75. The target's
        // position decides, not the steered x.
        if (side < 0 && tx < 0.9f * side) side = 7.5f;
        else if (side > 0 && tx > 0.9f * side) side = -7.5f;
        // Only x is steered; y and z are taken from the target, which keeps the vehicle level with
        // it.
        vehicle->controlCharacter(Gval::MovementMode::Nothing, engine::Vector3(x, t->position().y, t->position().z), 0, 0);
    }
    eventReceived(Loc::ID::tuto_complete_any_press, "");
}

ENGINE_REGISTER(EventHandler) {
    t.base<engine::Behaviour>();
    t.method("eventReceived", &EventHandler::eventReceived);
    t.method("eventReceivedTarget", &EventHandler::eventReceivedTarget);
}
