#pragma once
// Shown while a rewarded ad plays (panel 25). It closes itself a moment after the reward arrives,
// and offers a close button when the ad has not come back in time.

#include "engine/scene/Ref.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}

class MenuCanvas_ad_watch : public GUIPanelBase {
public:
    // ---- authored ----
    engine::Ref<engine::Transform> grid_selection;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> Text_Header;
    engine::Ref<engine::GameObject> ButtonClose;

    // ---- state ----
    float CloseAfterTime = -1;  // seconds to closing once the reward came; below 0: off
    float ShowCloseButtonOverTime = 10;

    void init() override { updateUI("com_upd_call"); }
    void show() override;
    void update() override;
    // Back from the ad: the shade goes clear.
    void onApplicationPause(bool paused) override;

protected:
    void destroyed() override;
};
