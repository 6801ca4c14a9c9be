#pragma once
// The continue offer after a crash: continue the run, take a crash picture, or wait for the end.
// It plays the crash (or record) feedback, adds the run's fear to the theme and uploads a new
// record once the player is logged in.

#include "engine/scene/Ref.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class Text;
}
class MouseDownMethodCall;

class MenuCanvas_continue : public GUIPanelBase {
public:
    engine::Ref<engine::GameObject> Button_Take_Picture;  // hidden while and after a picture is taken
    engine::Ref<engine::GameObject> NewHighscore;
    engine::Ref<MouseDownMethodCall> background_skip;     // the skip area, switched on with the hint
    engine::Ref<engine::Text> Text_SkipCameraView;        // the "skip the crash view" hint
    float ShowSkipViewTextAfterTime = 1;                  // real seconds before the skip area comes

    void init() override;
    void update() override;
    // A crash picture is being taken: the open offer hides its picture button and its skip hint.
    static void pictureStarts();

protected:
    // A continued run shows the health it got back at once.
    void closing() override;
};
