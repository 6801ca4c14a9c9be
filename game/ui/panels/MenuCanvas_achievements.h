#pragma once
// The achievements screen: every achievement is a power totem, counted in the pieces the player
// found. The rows list each one's progress, name and effect; on the stage each totem stands on a
// platform of its own with the pieces found shown. Opened from the theme page, the list centres
// on that theme's totem a few frames after it is built.

#include <memory>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/loop/Routine.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}

class MenuCanvas_achievements : public GUIPanelBase {
public:
    engine::Ref<engine::Transform> grid_selection;  // the rows, inside a scroll view
    engine::Ref<engine::GameObject> Text_TapToContinue;
    std::shared_ptr<engine::GameObject> Totem_Positions_Achievement;  // template: one child per totem position
    std::shared_ptr<engine::GameObject> Totem_Platform;               // template of one platform
    engine::Ref<engine::GameObject> CenterScrollRectToThisObject;
    engine::Vector3 TotemPieceEffectPosition;
    int SetLayoutToTotemAfterFrames = -1;  // -1: no centring asked
    int TotemIndex = 0;
    float MyVerticalNormalizedPosition = 0;

    void init() override;
    void show() override;
    // Any word rebuilds the rows.
    void updateUI(const std::string& arg) override;
    void update() override;
    // The back key goes back to the home view, as the menu's home button does.
    bool backKeyPressed() override;

    void InstantiateModels();
    void FillAchievementDatas();
    // Asks for the list to scroll to the row of that totem, three frames from now.
    void CenterLayoutToTotem(Gval::GLOBALTYPE totemType);
    // Animation event: the totem's landing effect.
    void AnimatorTriggerTotemEffect();
    // Waits, fires the trigger, then keeps the model's skinned meshes animating off screen.
    engine::Routine TriggerTotemAnimation(engine::Ref<engine::GameObject> model, engine::Ref<engine::Animator> animator,
                                          std::string trigger);
    void AnimationFinished() {}
    void onValueDoneDelegateReceived() {}

    // The scroll position of a row: 1 at the top, by the share of the stage's positions before
    // it; the top when the stage has no positions.
    static float centringPosition(int totemIndex, int positions);

    // How far a platform is lifted over its position, and its scale.
    static constexpr float PlatformLift = 11.35f;
    static constexpr float PlatformScale = 1.25f;
    static constexpr int CentreAfterFrames = 3;

protected:
    void closing() override;
    void destroyed() override;

private:
    void centreNow();
    int positionCount() const;

    engine::Ref<engine::GameObject> positions_;  // the position set built on the stage
};
