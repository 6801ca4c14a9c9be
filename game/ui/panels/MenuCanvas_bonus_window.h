#pragma once
// The daily login bonus (panel 34): the item of the day, the base bonus, a bonus per opened theme,
// the bonus of the player's league and of the next one, the total and its double. The parts pop
// in one after the other and the double button then pulses. The claim and the doubling ad are
// commands; the amounts they stand for are kept here as data.

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/base/Gval.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}
class ScaleObject;

class MenuCanvas_bonus_window : public GUIPanelBase {
public:
    // ---- authored ----
    engine::Ref<engine::Transform> KoinHolder;
    engine::Ref<engine::Text> Text_welcome;
    engine::Ref<engine::GameObject> Button_claim_reward;
    engine::Ref<engine::Text> Text_bonusvalue;
    engine::Ref<engine::GameObject> Image_mapiconbonusPrefab;
    engine::Ref<engine::Transform> Gridlayout_ThemeOpened;
    engine::Ref<engine::Text> Text_themebonus;
    engine::Ref<engine::Transform> CurrentLeague;
    engine::Ref<engine::Transform> NextLeague;
    engine::Ref<engine::Text> Text_totalbonus;
    engine::Ref<engine::Text> Text_totalbonus_doubled;
    engine::Ref<engine::Image> Image_reward_item;
    engine::Ref<engine::Text> Text_itemcount;
    std::vector<engine::Ref<ScaleObject>> ScriptsEnabledInSequence;

    // ---- state ----
    int ScriptsEnabledIndex = 0;
    float ScriptEnableInterval = 0.05f;
    float BumpUpDoubleButtonTime = 0;
    // What the claim ("bonus_dailyloginbonus") and the doubling ad ("doubleloginbonus") stand for.
    int claimAmount = 0;
    int doubledClaimAmount = 0;

    // The pause before the entry after `index` (the index already advanced) pops in.
    static float revealIntervalAfter(int index);
    // The themes a login bonus counts, in their order on the window.
    static const std::vector<Gval::THEME>& bonusThemes();

    void init() override;
    void updateUI(const std::string& arg) override;
    void update() override;

    void SetLeagueBonus(engine::Transform* league, int index);

protected:
    void destroyed() override;

private:
    // themes this window has already put on the koin-burst list
    std::vector<Gval::THEME> burstThemesAdded_;
};
