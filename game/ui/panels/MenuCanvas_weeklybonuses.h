#pragma once
// The weekly totem bonuses (panel 44): each waiting bonus in turn, its model and its explanation.
// Each claim goes through the claim command, which calls BonusClaimed; after the last one the
// panel closes, and a koin bonus among them flies koins to the counter as it closes.

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "game/base/Gval.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}
class ItemAsset;

class MenuCanvas_weeklybonuses : public GUIPanelBase {
public:
    // ---- authored ----
    engine::Ref<engine::GameObject> background_darkening;
    engine::Ref<engine::GameObject> ShineSprite;
    engine::Ref<engine::Transform> TotemHolder;
    engine::Ref<engine::Text> Text_BonusExplained;
    engine::Ref<engine::Image> Image_close;
    engine::Ref<engine::Image> Image_Bear;
    engine::Ref<engine::Text> Text_Bear;
    engine::Ref<engine::RectTransform> Button_claim_reward;
    Gval::GLOBALTYPE GlobalTypeRewardClaim = Gval::GLOBALTYPE::None;
    int GainAmountRewardClaim = 0;
    engine::Ref<engine::Transform> ObjectToScale;

    // ---- state ----
    std::shared_ptr<ItemAsset> BonusCurrentlyBeingClaimed;

    void init() override { updateUI("weeklybonuses_upd_call"); }
    // Opened with no bonus waiting: nothing to show, so the panel goes at once.
    void show() override;
    void updateUI(const std::string& arg) override;

    // Takes its own share of the item: the item may be the waiting list's entry it removes.
    void ShowBonus(std::shared_ptr<ItemAsset> item);
    void BonusClaimed();
    void ShowBonusReceivedEffect(const std::shared_ptr<ItemAsset>& item);

protected:
    void closing() override;
    void destroyed() override;
};
