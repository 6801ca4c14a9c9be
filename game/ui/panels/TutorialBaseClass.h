#pragma once
// The explanation elements of the menu tutorial panel, one per menu tutorial. An element with a
// button to press marks it on the open panel when it starts; Tuto_Explain also sets its text and
// shows its finger animation after a moment. The Call... methods, bound to the elements' controls
// and animations, select a main menu button.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Loc.h"

namespace engine {
class Animator;
class RectTransform;
class Text;
}

class TutorialBaseClass : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> ButtonToPress;
    void start() override;
};

class Tuto_Explain : public TutorialBaseClass {
public:
    engine::Ref<engine::Text> TextExplain;
    engine::Ref<engine::Animator> FingerAnimator;
    float ShowFingerAnimationTime = 1;  // scaled seconds

    void awake() override;
    void update() override;
    void SetExplanationString(Loc::ID id);
    void CallToUpdateGachaButton();
    void CallToUpdateVehicleButton();
    void CallToUpdateCharacterButton();
};

class Tuto_GoToCharacters : public TutorialBaseClass {
public:
    void CallToUpdateCharacterButton();
};

class Tuto_GoToVehicles : public TutorialBaseClass {
public:
    void CallToUpdateVehicleButton();
};

class Tuto_NewMysteryBox : public TutorialBaseClass {
public:
    void CallToUpdateGachaButton();
};

class Tuto_NewItem : public engine::Behaviour {
public:
    void CallToUpdateVehicleButton();
};

class Tuto_NewPart : public engine::Behaviour {
public:
    void CallToUpdateVehicleButton();
};
