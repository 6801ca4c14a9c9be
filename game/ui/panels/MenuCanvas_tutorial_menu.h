#pragma once
// The menu tutorial panel (panel 38): one explanation element per menu tutorial, shown over the
// menu. A tutorial that darkens the screen opens a see-through hole over the button to press; a
// player who keeps pressing beside a forced button has it pressed for them. When the panel goes,
// the tutorial it showed leads to the next one (or clears the flags its step names).

#include "engine/core/Vector3.h"
#include "engine/loop/Routine.h"
#include "engine/scene/Ref.h"
#include "game/base/Loc.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}

class MenuCanvas_tutorial_menu : public GUIPanelBase {
public:
    // ---- authored ----
    // child N is the explanation of the menu tutorial at position N of the menu list
    engine::Ref<engine::RectTransform> TutorialUIElements_KEEPORDER;
    engine::Ref<engine::Image> BackGroundTutorial;  // carries an ImageColorLerp
    engine::Ref<engine::GameObject> Image_Seethrough;
    engine::Ref<engine::GameObject> grid_selection;

    // ---- run-time ----
    Loc::ID TutorialID = Loc::ID::loc_none;
    float BlockEventTime = 0;        // background presses are ignored while above 0 (unscaled)
    float ShowSeeThroughTime = -1;   // above 0: the hole opens when it runs out (scaled)
    engine::Ref<engine::RectTransform> ButtonToPress;
    bool forceButtonPress = false;
    int missClicksCount = 0;
    bool missClickHandled = false;

    void ShowMenuTutorial(Loc::ID tutorialId, Loc::ID forceDifferentExplanation = Loc::ID::loc_none);
    // Marks the button to press and moves the hole onto it; nothing without a button.
    void TutorialPressHere(engine::RectTransform* button, bool force);
    // A press on the background: ignored during the block; closes the panel unless a forced button
    // waits, whose miss-presses bump it and, at the configured count, press it for the player.
    void BackGroundCallToClosePanel();
    // Bumps the element (grows to 1.5 and back at 6 a second, unscaled).
    void ShowCorrectPressLocationIndication(engine::RectTransform* element);
    void ClosePanel();

    void update() override;
    void onApplicationQuit() override { quitting_ = true; }

protected:
    void destroyed() override;

private:
    engine::Routine fingerBump(engine::Ref<engine::RectTransform> element, engine::Vector3 original);
    // the running bump: its element and the scale it gives back (a new bump on the same element
    // keeps it, and the panel gives it back when it goes mid-bump)
    engine::RoutineHandle bump_;
    engine::Ref<engine::RectTransform> bumped_;
    engine::Vector3 bumpedScale_;
    bool bumping_ = false;
    bool quitting_ = false;  // the application is quitting: nothing chains
};
