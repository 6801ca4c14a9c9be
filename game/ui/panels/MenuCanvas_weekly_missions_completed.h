#pragma once
// The weekly hunt's reward scene (panel 33): the hunt's reward model on the menu stage gets three
// lit dynamite sticks from the panel's animation and blows apart when the panel closes. The claim
// command has already granted the reward; the scene only shows it.

#include <memory>

#include "engine/scene/Ref.h"
#include "game/progression/RewardsAsset.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}
class RotatingObjectPlatform;

class MenuCanvas_weekly_missions_completed : public GUIPanelBase {
public:
    // ---- authored ----
    engine::Ref<engine::Transform> grid_selection;
    engine::Ref<engine::Button> Button_OpenGatchaBox;
    engine::Ref<engine::Text> Text_tapToContinue;
    engine::Ref<engine::Text> koin_count;
    engine::Ref<engine::Text> key_count;
    engine::Ref<engine::Text> Text_vehiclename;
    engine::Ref<engine::Text> Text_TapToContinue;
    engine::Ref<engine::RectTransform> Button_ClosePanel;
    engine::Ref<engine::Image> Image_Chest_Reward;
    std::shared_ptr<RewardsAsset::Reward> currentReward;
    engine::Ref<RotatingObjectPlatform> RotatingObjectPlatformScript;

    // ---- state ----
    engine::Ref<engine::Transform> rewardInstance;
    engine::Ref<engine::GameObject> dynamiteSizzlingSound;

    void init() override { updateUI("com_upd_call"); }
    void show() override;

    void AnimationCcallToSetDynamites();
    void explodeBoxAndGiveReward();
    void AnimationFinished() {}
    void setUpYard() {}

protected:
    void closing() override;
};
