#pragma once
// The results panel, opened by the menu hub after a run: it reports the run, credits the run's
// koins (boss loot included) to the player once, uploads a new record, shows the fear meter, the
// highscore list, the picture and the ad offer, and adds the lifetime statistics. Closing it
// starts a new, empty run record.

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "game/progression/GamePlayData.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class RawImage;
class ScrollRect;
class Text;
class Transform;
}
class FearMeter;
class LocalizationUIElement;
class Main;

class MenuCanvas_end_score : public GUIPanelBase {
public:
    engine::Ref<engine::Transform> grid_selection;
    engine::Ref<engine::ScrollRect> ScrollRect_records;
    engine::Ref<engine::GameObject> button_continue;      // hidden after a mine run
    engine::Ref<engine::Transform> Text_holder_koins;     // child 1 the doubled marker, child 3 the number
    engine::Ref<engine::Transform> Text_holder_points;    // child 2 the icon, child 3 the number
    engine::Ref<engine::GameObject> button_share, No_share;
    engine::Ref<engine::RawImage> SnapShot;
    engine::Ref<engine::GameObject> Button_Watch_Ad_holder;
    engine::Ref<engine::GameObject> ButtonFacebook, Image_Loading_Holder, Button_scores_friend, Button_score_global,
        Image_Medal;
    engine::Ref<engine::GameObject> Image_new_record;
    engine::Ref<LocalizationUIElement> Text_score_header;
    // child 1 the theme map, child 3 the fear text (with an indicator and a localised label)
    engine::Ref<FearMeter> Image_FearMeter_Empty;
    // child 1 carries an indicator; its child 0 holds the treasure number at its child 0
    engine::Ref<engine::Transform> Treasure_Holder;
    engine::Ref<engine::Transform> PictureTakenBonusHolder;  // child 1 its text
    float BossTreasureAnimationActivationTime = -1;           // seconds until the treasure shows
    float Totem_FILMSET_PictureTakenRewardActivationTime = -1; // seconds until the picture bonus shows
    engine::Ref<engine::GameObject> MINERunObjects;

    void init() override;
    void show() override;
    void updateUI(const std::string& arg) override;
    void start() override;
    void update() override;

    // The run's koins are credited a second time (a rewarded ad).
    void doubleKoins();
    // The mine run again (a rewarded ad): the run's koins are taken back first.
    void RetryLevel();
    void onValueDoneDelegateReceived();
    void onValueDoneDelegateReceivedBossReward();

protected:
    void closing() override;

private:
    engine::Text* koinNumber() const;
    void countKoins(float from, float to);
    void showFearMeter(Main& main, const GamePlayData& run, Gval::THEME theme);
};
