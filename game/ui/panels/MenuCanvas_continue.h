#pragma once
// The continue offer after a crash: continue the run, take a crash picture, or wait for the end.

#include "engine/scene/Ref.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class Text;
}

class MenuCanvas_continue : public GUIPanelBase {
public:
    engine::Ref<engine::GameObject> Button_Take_Picture;  // hidden while and after a picture is taken
    engine::Ref<engine::Text> Text_SkipCameraView;        // the "skip the crash view" hint
};
