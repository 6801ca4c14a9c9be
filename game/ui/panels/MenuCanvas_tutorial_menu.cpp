/*
 * Shows one menu tutorial step, holds presses back for the step's block time and works out what
 * follows when the panel goes. ShowMenuTutorial stores the step's id and sets the timers that
 * update counts down, while TutorialPressHere names the button that background presses are judged
 * against. Such a press closes the panel, bumps the button or presses it. The stored id is looked
 * up again in destroyed, and the bump keeps its element and rest scale in fields so that the scale
 * can be given back at any point.
 */
#include "game/ui/panels/MenuCanvas_tutorial_menu.h"

#include <cmath>

#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/ImageColorLerp.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/TutorialAsset.h"
#include "game/ui/framework/TutorialSettings.h"
#include "game/ui/panels/TutorialBaseClass.h"

namespace {

// A default-constructed config supplies the count while ResLoad or its asset is not there.
int missClicksToForce() {
    const ResLoad* res = ResLoad::instance.get();
    return res && res->generalConfigsAsset ? res->generalConfigsAsset->MissClicksCountsToForceTutorial
                                           : GeneralConfigsAsset().MissClicksCountsToForceTutorial;
}

void setActive(engine::GameObject* go, bool on) {
    if (go) go->setActive(on);
}

}  // namespace

void MenuCanvas_tutorial_menu::ShowMenuTutorial(Loc::ID tutorialId, Loc::ID forceDifferentExplanation) {
    TutorialID = tutorialId;
    const int at = TutorialSettings::ReturnTutorialAssetArrayIndex(tutorialId);
    if (engine::RectTransform* list = TutorialUIElements_KEEPORDER.get(); list && at < list->childCount()) {
        engine::GameObject* element = list->getChild(at)->gameObject();
        element->setActive(true);
        if (auto* explain = element->getComponent<Tuto_Explain>())
            explain->SetExplanationString(forceDifferentExplanation != Loc::ID::loc_none ? forceDifferentExplanation : tutorialId);
    }
    const TutorialAsset::TutorialEvent step = TutorialSettings::ReturnTutorialAsset(tutorialId);
    setActive(Image_Seethrough.get(), false);
    if (step.darken_screen) {
        // With a block time of 2 the hole opens after 1.7 scaled seconds, so at normal time scale
        // it is visible before the first press counts.
        ShowSeeThroughTime = 0.85f * step.block_event_time;
    } else if (engine::Image* bg = BackGroundTutorial.get()) {
        // The lerp is switched off along with the colour, since a fade still running could tint
        // the cleared background again.
        bg->setColor(engine::Color(0, 0, 0, 0));
        if (auto* fade = bg->gameObject()->getComponent<ImageColorLerp>()) fade->lerpColor = false;
    }
    BlockEventTime = step.block_event_time;
}

void MenuCanvas_tutorial_menu::update() {
    // Unscaled, so the block also runs out while game time stands still; the hole's timer below
    // does not advance then.
    BlockEventTime -= engine::Time::unscaledDeltaTime();
    if (ShowSeeThroughTime > 0) {
        ShowSeeThroughTime -= engine::Time::deltaTime();
        if (ShowSeeThroughTime <= 0) {
            ShowSeeThroughTime = 0;
            setActive(Image_Seethrough.get(), true);
        }
    }
}

void MenuCanvas_tutorial_menu::TutorialPressHere(engine::RectTransform* button, bool force) {
    if (!button) return;
    ButtonToPress = button;
    forceButtonPress = force;
    // The hole is moved even while it is hidden, so it is already in place when update opens it.
    if (engine::GameObject* hole = Image_Seethrough.get()) hole->transform()->setPosition(button->position());
}

void MenuCanvas_tutorial_menu::BackGroundCallToClosePanel() {
    // Presses during the block are not counted as misses either.
    if (BlockEventTime > 0) return;
    engine::RectTransform* button = ButtonToPress.get();
    // A forced button that no longer exists must not hold the player here, so an empty reference
    // closes the panel too.
    if (!forceButtonPress || missClickHandled || !button) {
        ClosePanel();
        return;
    }
    ++missClicksCount;
    // With a configured count of 3, the first two presses bump the button and the third presses
    // it.
    if (missClicksCount < missClicksToForce()) {
        ShowCorrectPressLocationIndication(button);
        return;
    }
    // the player keeps missing: the button is pressed for them
    if (auto* standard = button->gameObject()->getComponent<engine::Button>()) standard->onClick().invoke();
    // Either component may carry the button's action; one that has both gets both calls. After
    // that the next background press closes the panel.
    if (auto* bound = button->gameObject()->getComponent<MouseDownMethodCall>()) bound->onPointerClick();
    missClickHandled = true;
}

void MenuCanvas_tutorial_menu::ShowCorrectPressLocationIndication(engine::RectTransform* element) {
    if (!element) return;
    const bool again = bumping_ && bumped_.get() == element;
    if (bumping_) {
        // Stopping the routine leaves the element at whatever size it had reached, so a different
        // element is put back to its own scale here.
        stopRoutine(bump_);
        if (!again)
            if (engine::RectTransform* other = bumped_.get()) other->setLocalScale(bumpedScale_);
    }
    // Mid-bump the current scale is not the rest scale: reading it again at 1.3 would make 1.3 the
    // size the element returns to.
    if (!again) bumpedScale_ = element->localScale();
    bumped_ = element;
    bumping_ = true;
    bump_ = startRoutine(fingerBump(element, bumpedScale_));
}

engine::Routine MenuCanvas_tutorial_menu::fingerBump(engine::Ref<engine::RectTransform> element, engine::Vector3 original) {
    engine::RectTransform* e = element.get();
    if (!e) {
        bumping_ = false;
        co_return;
    }
    const engine::Vector3 big(1.5f, 1.5f, 1.5f);
    for (engine::Vector3 goal : {big, original}) {
        while (true) {
            // The element can be destroyed while the routine waits for a frame, so it is fetched
            // again on each pass.
            e = element.get();
            if (!e) {
        bumping_ = false;
        co_return;
    }
            if ((e->localScale() - goal).magnitude() <= 0.01f) break;
            const engine::Vector3 now = e->localScale();
            const engine::Vector3 gap = goal - now;
            const float step = 6 * engine::Time::unscaledDeltaTime();
            // At 60 frames a second a step is 0.1; from scale 1 to 1.5 the gap is about 0.87 long,
            // which takes nine steps. The last one lands on the goal exactly instead of
            // overshooting.
            e->setLocalScale(gap.magnitude() <= step ? goal : now + gap * (step / gap.magnitude()));
            co_await engine::nextFrame();
        }
    }
    bumping_ = false;
}

void MenuCanvas_tutorial_menu::ClosePanel() { GUIPanels::closePanel(Gval::GUIPANEL::MenuCanvas_tutorial_menu); }

void MenuCanvas_tutorial_menu::destroyed() {
    if (bumping_)
        if (engine::RectTransform* e = bumped_.get()) e->setLocalScale(bumpedScale_);
    if (quitting_) return;
    const TutorialAsset::TutorialEvent step = TutorialSettings::ReturnTutorialAsset(TutorialID);
    // A step that resets only clears completion flags and opens nothing; otherwise its
    // triggerEventOnDone is shown next.
    if (step.TriggersResetData) {
        if (step.triggerEventOnDone != Loc::ID::loc_none) TutorialSettings::SetTutorialToNotCompleted(step.triggerEventOnDone);
        if (step.trigger_plain_event_OnDone != Loc::ID::loc_none)
            TutorialSettings::SetTutorialToNotCompleted(step.trigger_plain_event_OnDone);
    } else if (step.triggerEventOnDone != Loc::ID::loc_none) {
        TutorialSettings::ShowMenuTutorial(step.triggerEventOnDone);
    }
}

ENGINE_REGISTER(MenuCanvas_tutorial_menu) {
    using M = MenuCanvas_tutorial_menu;
    t.base<GUIPanelBase>();
    t.field("TutorialUIElements_KEEPORDER", &M::TutorialUIElements_KEEPORDER);
    t.field("BackGroundTutorial", &M::BackGroundTutorial);
    t.field("Image_Seethrough", &M::Image_Seethrough);
    t.field("grid_selection", &M::grid_selection);
    t.method("BackGroundCallToClosePanel", &M::BackGroundCallToClosePanel);
    t.method("ClosePanel", &M::ClosePanel);
}
