/*
 * Shows one tutorial step at a time: a call for a new step first drops the previous pointer, then
 * sets the guide, the pointer and the background's press handling from the step's text id. The
 * frame update counts down the close delay and places the pointer again, so a moving target is
 * followed. Pointer and target are both needed; with either missing nothing is moved.
 */
#include "game/ui/framework/MenuCanvas_tutorial.h"

#include "engine/anim/Animator.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/run/actors/InputHandler.h"
#include "game/ui/framework/TutorialSettings.h"
#include "game/ui/framework/MouseDownMethodCall.h"

namespace {

engine::RectTransform* rectOf(engine::GameObject* go) {
    return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}

}  // namespace

void MenuCanvas_tutorial::update() {
    // the delay runs on unscaled time: a tutorial step may have paused the run
    canCloseTutorialTime -= engine::Time::unscaledDeltaTime();
    placePointer();
}

// Goes from the target's world point to a screen point, shifts it, and projects it back onto this
// panel's canvas plane; if a step has nothing to work on, the pointer stays where it was.
void MenuCanvas_tutorial::placePointer() {
    engine::Transform* target = fingerFollowTarget.get();
    engine::RectTransform* pointer = fingerIndicator.get();
    if (!target || !pointer) return;
    const engine::Camera* cam = InputHandler::activeCameraComponent();
    if (!cam) return;
    engine::Vector2 screen = engine::RectTransformUtility::worldToScreenPoint(cam, target->position());
    // beside the target, clear of the vehicle itself
    screen.x += 0.08f * float(engine::Screen::width());
    // Both shifts are shares of the screen, so the gap looks alike at different resolutions: on
    // 1000 by 2000 pixels they are 80 and 100.
    screen.y += 0.05f * float(engine::Screen::height());
    auto* canvas = dynamic_cast<engine::RectTransform*>(transform());
    engine::Vector3 world;
    if (canvas && engine::RectTransformUtility::screenPointToWorldPointInRectangle(canvas, screen, nullptr, world))
        pointer->setPosition(world);
}

void MenuCanvas_tutorial::showTutorial(Loc::ID desc, bool /*darkening*/, engine::Transform* target,
                                       bool noGraphicsRayCast, bool ShowTutorialCharacter) {
    // The old step's pointer is dropped first: a step without a target, or one that names no
    // pointer, must not leave the last one following.
    fingerFollowTarget.reset();
    fingerIndicator.reset();
    if (engine::GameObject* marker = Image_presshere.get()) marker->setActive(false);
    if (engine::GameObject* finger = Image_finger_Indicator.get()) finger->setActive(false);

    if (ShowTutorialCharacter) {
        engine::Animator* guide = racoonAnimator.get();
        if (desc != Loc::ID::loc_none) {
            if (engine::Text* text = Text_desc.get()) text->setText(Loc::getString(desc));
            // The trigger goes out just when the guide is not up yet, so a run of steps with text
            // does not replay the entrance.
            if (!racoonIsShown && guide) guide->setTrigger("show");
            racoonIsShown = true;
        } else {
            if (racoonIsShown && guide) guide->setTrigger("hide");
            racoonIsShown = false;
            if (engine::Text* text = Text_desc.get()) text->setText("");
        }
    }
    MouseDownMethodCall* press = background.get();
    if (target) {
        fingerFollowTarget = target;
        engine::GameObject* finger = Image_finger_Indicator.get();
        switch (desc) {
        case Loc::ID::tuto_txt_welcome:
            fingerIndicator = rectOf(Image_presshere.get());
            break;
        case Loc::ID::Tuto_ExplainJetPack:
        case Loc::ID::Tuto_ExplainBoss_Throw_Enemies:
            // an explanation over its target is closed by a tap, once the player has had a moment to read
            if (press) press->arg2 = Loc::ID::Tuto_CloseDuringRealGameplay;
            canCloseTutorialTime = 1;
            fingerIndicator = rectOf(finger);
            break;
        case Loc::ID::tuto_finger_up:
        case Loc::ID::tuto_finger_down:
        case Loc::ID::tuto_finger_left:
        case Loc::ID::tuto_finger_right: {
            // Indexed by the id's distance from tuto_finger_up, so the four ids must stay
            // consecutive in the order up, down, left, right; "left" needs a distance of 2.
            static const char* const directions[] = {"up", "down", "left", "right"};
            if (finger) {
                finger->setActive(true);
                if (auto* anim = finger->getComponent<engine::Animator>())
                    anim->setTrigger(directions[int(desc) - int(Loc::ID::tuto_finger_up)]);
            }
            fingerIndicator = rectOf(finger);
            break;
        }
        case Loc::ID::tuto_doing_great:
            TutorialSettings::allowAllMovementInputs();
            break;
        default:
            break;
        }
        // Placed at once, so the pointer does not wait at its old place for the next update().
        placePointer();
    }
    // Set with or without a target, so each step decides anew whether the background takes
    // presses.
    if (press)
        if (auto* image = press->gameObject()->getComponent<engine::Image>()) image->setRaycastTarget(!noGraphicsRayCast);
}

void MenuCanvas_tutorial::closing() {
    if (racoonIsShown)
        if (engine::Animator* guide = racoonAnimator.get()) guide->setTrigger("hide");
}

ENGINE_REGISTER(MenuCanvas_tutorial) {
    t.base<GUIPanelBase>();
    t.field("Text_desc", &MenuCanvas_tutorial::Text_desc);
    t.field("racoonAnimator", &MenuCanvas_tutorial::racoonAnimator);
    t.field("Image_finger_Indicator", &MenuCanvas_tutorial::Image_finger_Indicator);
    t.field("Image_presshere", &MenuCanvas_tutorial::Image_presshere);
    t.field("background", &MenuCanvas_tutorial::background);
    t.field("canCloseTutorialTime", &MenuCanvas_tutorial::canCloseTutorialTime);
}
