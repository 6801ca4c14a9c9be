/*
 * Runs the explanation elements of the menu tutorial. On start, an element derived from
 * TutorialBaseClass hands its button to the open tutorial panel, while Tuto_Explain also counts
 * down in update to reveal its finger. The parameterless CallToUpdate methods all end in
 * selectMainButton, which sets the active main button on the shared MenuController.
 */
#include "game/ui/panels/TutorialBaseClass.h"

#include "engine/anim/Animator.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/panels/MenuCanvas_tutorial_menu.h"

namespace {

enum class MainButton { Gacha, Vehicles, Character };

// Does nothing without a MenuController. Character is the fall-through case and maps to
// Button_Buddy, so a new MainButton value needs its own branch or it would select that button too.
void selectMainButton(MainButton which) {
    MenuController* hub = MenuController::instance.get();
    if (!hub) return;
    engine::RectTransform* button = which == MainButton::Gacha      ? hub->Button_Gatcha.get()
                                    : which == MainButton::Vehicles ? hub->Button_Vehicles.get()
                                                                    : hub->Button_Buddy.get();
    hub->setActiveMainButton(button);
}

}  // namespace

// Tuto_Explain and the other derived elements do not override this, so they mark their button the
// same way; one without a button leaves the panel alone.
void TutorialBaseClass::start() {
    engine::RectTransform* button = ButtonToPress.get();
    if (!button) return;
    // The cast gives null both when there is no panel instance and when it is of another class, so
    // one check covers both.
    auto* panel = dynamic_cast<MenuCanvas_tutorial_menu*>(GUIPanels::getInstance(Gval::GUIPANEL::MenuCanvas_tutorial_menu));
    if (!panel) return;
    // the button is forced only when it can take presses itself
    const engine::Image* image = button->gameObject()->getComponent<engine::Image>();
    // A missing image counts as not taking presses and passes false.
    panel->TutorialPressHere(button, image && image->raycastTarget());
}

void Tuto_Explain::awake() {
    if (engine::Animator* finger = FingerAnimator.get()) finger->gameObject()->setActive(false);
}

// The finger is activated once, in the frame where the time crosses 0; later frames return at the
// top, so hiding it afterwards is not undone. From 1 with frames of 0.25 seconds it appears in the
// fourth. A time authored as 0 or less returns at once and leaves the finger hidden.
void Tuto_Explain::update() {
    if (ShowFingerAnimationTime <= 0) return;
    ShowFingerAnimationTime -= engine::Time::deltaTime();
    if (ShowFingerAnimationTime <= 0)
        if (engine::Animator* finger = FingerAnimator.get()) finger->gameObject()->setActive(true);
}

void Tuto_Explain::SetExplanationString(Loc::ID id) {
    if (engine::Text* text = TextExplain.get()) text->setText(Loc::getString(id));
}

// Thin forwarders, since each class registers its own method by name and without arguments.
void Tuto_Explain::CallToUpdateGachaButton() { selectMainButton(MainButton::Gacha); }
void Tuto_Explain::CallToUpdateVehicleButton() { selectMainButton(MainButton::Vehicles); }
void Tuto_Explain::CallToUpdateCharacterButton() { selectMainButton(MainButton::Character); }
void Tuto_GoToCharacters::CallToUpdateCharacterButton() { selectMainButton(MainButton::Character); }
void Tuto_GoToVehicles::CallToUpdateVehicleButton() { selectMainButton(MainButton::Vehicles); }
void Tuto_NewMysteryBox::CallToUpdateGachaButton() { selectMainButton(MainButton::Gacha); }
void Tuto_NewItem::CallToUpdateVehicleButton() { selectMainButton(MainButton::Vehicles); }
void Tuto_NewPart::CallToUpdateVehicleButton() { selectMainButton(MainButton::Vehicles); }

ENGINE_REGISTER(TutorialBaseClass) {
    t.base<engine::Behaviour>();
    t.field("ButtonToPress", &TutorialBaseClass::ButtonToPress);
}

// ButtonToPress is registered on the base only and reached through it.
ENGINE_REGISTER(Tuto_Explain) {
    t.base<TutorialBaseClass>();
    t.field("TextExplain", &Tuto_Explain::TextExplain);
    t.field("FingerAnimator", &Tuto_Explain::FingerAnimator);
    t.field("ShowFingerAnimationTime", &Tuto_Explain::ShowFingerAnimationTime);
    t.method("CallToUpdateGachaButton", &Tuto_Explain::CallToUpdateGachaButton);
    t.method("CallToUpdateVehicleButton", &Tuto_Explain::CallToUpdateVehicleButton);
    t.method("CallToUpdateCharacterButton", &Tuto_Explain::CallToUpdateCharacterButton);
}

ENGINE_REGISTER(Tuto_GoToCharacters) {
    t.base<TutorialBaseClass>();
    t.method("CallToUpdateCharacterButton", &Tuto_GoToCharacters::CallToUpdateCharacterButton);
}

ENGINE_REGISTER(Tuto_GoToVehicles) {
    t.base<TutorialBaseClass>();
    t.method("CallToUpdateVehicleButton", &Tuto_GoToVehicles::CallToUpdateVehicleButton);
}

ENGINE_REGISTER(Tuto_NewMysteryBox) {
    t.base<TutorialBaseClass>();
    t.method("CallToUpdateGachaButton", &Tuto_NewMysteryBox::CallToUpdateGachaButton);
}

// Derives from Behaviour directly, as does Tuto_NewPart, so neither has a button to mark on start.
ENGINE_REGISTER(Tuto_NewItem) {
    t.base<engine::Behaviour>();
    t.method("CallToUpdateVehicleButton", &Tuto_NewItem::CallToUpdateVehicleButton);
}

ENGINE_REGISTER(Tuto_NewPart) {
    t.base<engine::Behaviour>();
    t.method("CallToUpdateVehicleButton", &Tuto_NewPart::CallToUpdateVehicleButton);
}
