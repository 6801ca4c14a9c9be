#pragma once
// The reward claim panel (panel 14): presents and grants one reward on the menu stage, handed over
// by a RewardClaimData carrier. A rider or vehicle is unlocked (an owned vehicle gets an upgrade
// part, with the extra-part ad on offer), items go to the stock, boxes and koins are credited, a
// power-totem piece (counted already by the chest) lands on its totem. Closing flies the koins,
// boxes or items to their menu buttons and hands over to the weekly bonuses.

#include <memory>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/loop/Routine.h"
#include "engine/scene/Ref.h"
#include "game/base/AudioResLoad.h"
#include "game/base/Gval.h"
#include "game/progression/RewardsAsset.h"
#include "game/ui/framework/ExtraPartOffer.h"
#include "game/ui/framework/GUIPanelBase.h"
#include "game/ui/framework/RewardGlow.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class RectTransform;
class Sprite;
class Transform;
}
class CharacterData;
class LocalizationUIElement;

class MenuCanvas_reward_claim : public GUIPanelBase {
public:
    // ---- authored ----
    engine::Ref<engine::RectTransform> grid_selection, Image_chest, reward_holder, VehiclePartsHolder;
    engine::Ref<LocalizationUIElement> Text_rewardname, Text_Info;
    engine::Ref<engine::GameObject> Text_unlockedlocked;

    // ---- state ----
    std::shared_ptr<RewardsAsset::Reward> sequenceReward;
    engine::Ref<engine::Transform> sequenceRewardInstance;
    std::shared_ptr<RewardsAsset::Reward> currentReward;
    engine::Ref<engine::Transform> instanceGlow;
    RewardGlow glow;  // the pending glow: effectTypeGlow, its place and showGlowAfterFrames
    engine::Ref<engine::Transform> effectInstanceGlow;
    engine::Ref<engine::GameObject> KoinsInstanceObject, ItemInstanceObject, MysteryBoxInstanceObject;
    bool vehicleWasUnlocked = false;
    engine::Vector3 TotemPieceEffectPosition;
    bool DontShowKoinStreakOnUI = false;
    ExtraPartOffer extraPart;  // shown for an owned vehicle whose level-up is not yet in reach

    void init() override;
    void show() override;
    void update() override;

    void showRewards(Gval::MYSTERYBOXTYPES mysteryBoxType, std::shared_ptr<RewardsAsset::Reward> reward);
    void ShowVehicleUpgradeProgressAndAdForExtraPart(const std::shared_ptr<CharacterData>& vehicleData, bool canUpgrade,
                                                     const std::shared_ptr<engine::Sprite>& sprite);
    // The rewarded ad for the extra part paid out: one more part, once, while the offer is shown.
    void AdWatchedForExtraPart();
    engine::Routine TriggerTotemAnimation(engine::Ref<engine::Transform> instance, engine::Ref<engine::Animator> anim,
                                          std::string arg);
    // The landed piece's sound and effect.
    void AnimatorTriggerTotemEffect();
    void setGlowEffect(bool enable);
    void MenuCanvasRewardsClaimed();
    void AnimationFinished() {}
    void onValueDoneDelegateReceived() {}

    // Plays a sound effect on the menu's effects source: from the scene's library, else loaded from
    // its file (the fuse, the blow-up and the landing are not in the menu's library). Null when none.
    static engine::AudioSource* playMenuSound(const engine::Vector3& position, AudioResLoad::SOUNDEFFCLIPS clip,
                                              float volume, bool loop);
    // Where item i of a reward stands, from the previous item's place.
    static engine::Vector3 itemOffset(int itemIndex);
    // The anchor the landing piece takes for a piece count: the count (0 counts as 1) kept within
    // the anchors the totem has; -1 without anchors.
    static int totemAnchorIndex(int itemCount, int anchorCount);

protected:
    void closing() override;

private:
    void presentCharacter(const std::shared_ptr<CharacterData>& character);
    void presentVehicle(Gval::MYSTERYBOXTYPES mysteryBoxType, const std::shared_ptr<CharacterData>& vehicle);
    void presentItems(Gval::MYSTERYBOXTYPES mysteryBoxType, const RewardsAsset::Reward& reward);
    void presentTotem(const RewardsAsset::Reward& reward);
    void presentMysteryBox(Gval::MYSTERYBOXTYPES box);
    void presentMysteryBoxCount(int count);
    void presentKoins(int koinValue);
    // A koin or box display under the panel's child 0, a tenth of the screen lower, counting to value.
    engine::GameObject* countingDisplay(ResLoad::EffectPrefabs display, int value);
    engine::GameObject* itemDisplay();
    void refillPartBar();
    void sound(AudioResLoad::SOUNDEFFCLIPS clip, float volume);
    void headline(const char* textId);
};
