#pragma once
// The theme missions chest (panel 12): the finished step's treasure on the menu stage with three lit
// dynamite sticks. Blowing it up (its button, once the short delay has run out) bursts the chest,
// adds a piece to the theme's power totem, opens the reward claim panel with it and moves the theme
// on to its next step, whose treasure opens at the next local midnight. The panel is the one place
// where a theme step is finished, and a chest is blown up once.

#include "engine/scene/Ref.h"
#include "game/progression/RewardsAsset.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}
class RotatingObjectPlatform;

class MenuCanvas_missions_completed : public GUIPanelBase {
public:
    // ---- authored ----
    engine::Ref<engine::Text> Text_vehiclename;
    engine::Ref<engine::RectTransform> Button_ClosePanel;
    std::shared_ptr<RewardsAsset::Reward> currentReward;
    engine::Ref<RotatingObjectPlatform> RotatingObjectPlatformScript;

    // ---- state ----
    engine::Ref<engine::Transform> rewardInstance;
    engine::Ref<engine::GameObject> dynamiteSizzlingSound;
    float ExplodeDelay = 0.25f;
    // set by the first blow-up: a press while the panel hides grants nothing more
    bool chestBlownUp = false;

    void init() override;
    void show() override;
    void update() override;

    void AnimationCcallToSetDynamites();
    void explodeBoxAndGiveReward();
    void AnimationFinished() {}
    void setUpYard() {}

protected:
    void closing() override;
};
