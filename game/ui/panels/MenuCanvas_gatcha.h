#pragma once
// The gacha panel (panel 9): the yard of mystery boxes on the menu stage, the hub's draw buttons,
// the countdown to the day's new yard, and the yard's set-up: the saved yard is spawned, or a new
// one laid out (after a new day, on demand, or when no box is left) and turned to a new yaw.

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"
#include "game/progression/RewardsAsset.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class Sprite;
class Text;
class Transform;
}
class CharacterData;
class RigidbodyPositionSaver;

class MenuCanvas_gatcha : public GUIPanelBase {
public:
    static constexpr int glowDelayFrames = 10;

    engine::Ref<engine::Text> Text_TapToContinue, Text_Gacha_Reset_Time, Text_vehiclename, Text_unlockedlocked;
    engine::Ref<engine::GameObject> Button_ClosePanel, Image_vehiclenameholder, UI_Item_Rewards_Holder,
        VehiclePartsHolder, PowerTotemBonusHolder;
    engine::Ref<engine::GameObject> KoinsInstanceObject, ItemInstanceObject, effectInstanceGlow;
    bool ForceFirstDrawVehicle = false;
    bool ForceFirstDrawItemsOrParts = false;

    // The drawn box's content, fixed when the draw starts; granted by the reveal.
    std::shared_ptr<RewardsAsset::Reward> currentReward;
    bool vehicleWasUnlocked = false;
    Gval::MYSTERYBOXTYPES effectTypeGlow = Gval::MYSTERYBOXTYPES::NONE;
    engine::Vector3 effectPositionGlow;
    engine::Ref<engine::Transform> effectParentGlow;
    bool keepWorldPosition = false;
    int showGlowAfterFrames = glowDelayFrames;

    void init() override;
    void show() override;
    void updateUI(const std::string& arg) override;
    void update() override;

    void SetUpYard();
    void RandomGatchaBoxes();
    void resetYard();
    void onValueDoneDelegateReceived() {}
    // Destroys the revealed model and whatever hangs under object.
    void clearPreviousGatcha(engine::GameObject* object);

    // The reveal of an opened box of the rarity: grants currentReward and shows it.
    void showRewards(Gval::MYSTERYBOXTYPES rarity);
    static std::shared_ptr<engine::GameObject> getGlowPrefab(Gval::MYSTERYBOXTYPES rarity);
    void CheckDailyVehicleEventCompleted();
    void ShowVehicleUpgradeProgressAndAdForExtraPart(const std::shared_ptr<CharacterData>& vehicle, bool canUpgrade,
                                                     const std::shared_ptr<engine::Sprite>& sprite);
    // The extra part paid by an ad; false (nothing granted) unless the offer is on show.
    bool AdWatchedForExtraPart();
    // The reveal shows the offer of an extra part for an ad, not yet taken.
    bool extraPartOffered() const { return extraPartOffered_; }

    // The countdown's colour with s seconds left in the day: white from an hour on, then fading
    // towards red.
    static engine::Color resetTimeColor(int secondsLeft);
    // The yaw kept in the save, in thousandths of a degree (1 for a yaw of 0; 0 means no yard).
    static int storedYaw(float yawDegrees);

protected:
    void closing() override;

private:
    void glowStep();
    void queueGlow(Gval::MYSTERYBOXTYPES rarity, engine::Vector3 position, engine::Transform* parent, bool keepWorld);
    void weeklyDrawStep();
    engine::GameObject* makeRewardsHolder();
    bool extraPartOffered_ = false;
};
