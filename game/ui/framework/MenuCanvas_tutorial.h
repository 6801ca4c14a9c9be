#pragma once
// The in-run tutorial panel (panel 18): the guide character and the step's text over the run, with
// a finger or press-here pointer that follows the scene object the step points at. A step that
// explains something may let the player close the panel with a tap on its background, but only
// once its close delay is over.

#include "engine/scene/Ref.h"
#include "game/base/Loc.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class Animator;
class GameObject;
class RectTransform;
class Text;
class Transform;
}
class MouseDownMethodCall;

class MenuCanvas_tutorial : public GUIPanelBase {
public:
    // ---- authored ----
    engine::Ref<engine::Text> Text_desc;
    engine::Ref<engine::Animator> racoonAnimator;     // the guide character; none: no guide is drawn
    engine::Ref<engine::GameObject> Image_finger_Indicator;  // the finger, with its "up"/"down"/"left"/"right" animator
    engine::Ref<engine::GameObject> Image_presshere;  // the press-here marker
    engine::Ref<MouseDownMethodCall> background;      // the full-panel press area

    // ---- run-time ----
    bool racoonIsShown = false;
    engine::Ref<engine::Transform> fingerFollowTarget;  // the scene object pointed at
    engine::Ref<engine::RectTransform> fingerIndicator; // the pointer that follows it
    // Seconds (unscaled) before the close command may close the panel; 0 or less: it may.
    float canCloseTutorialTime = 0;

    // Shows a step: with the guide, desc's translation in Text_desc (loc_none hides the guide and
    // empties the text). With a target the pointer by the text: the press-here marker for the
    // welcome, the finger (switched on, playing its direction) for the four swipe steps, the finger
    // (not switched on) for the two explanations a tap closes after 1 s. The background takes
    // presses unless noGraphicsRayCast is set. This panel draws no darkening.
    void showTutorial(Loc::ID desc, bool darkening, engine::Transform* target, bool noGraphicsRayCast,
                      bool ShowTutorialCharacter);

    void update() override;

protected:
    void closing() override;

private:
    void placePointer();
};
