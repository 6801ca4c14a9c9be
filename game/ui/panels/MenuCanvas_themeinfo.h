#pragma once
// The theme page of the menu: the selected theme's name and colours, its fear meter with the
// treasure steps it counts, the theme's boss on the stage with its speech bubble, the current
// treasure with its three missions or the time it waits for, the power totem and, once the three
// missions are done, the button that opens the treasure. It rebuilds from the player's data on
// every "com_upd_call", and by itself when the treasure's waiting time passes.

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "game/base/Gval.h"
#include "game/base/Loc.h"
#include "game/playerdata/UserData.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}
class CharacterInfoAsset;

class MenuCanvas_themeinfo : public GUIPanelBase {
public:
    engine::Ref<engine::Transform> grid_selection;       // the mission list
    engine::Ref<engine::Text> Text_theme_name;
    engine::Ref<engine::GameObject> Holder_treasure;     // entry template: child 0 image, 1 and 2 texts
    engine::Ref<engine::Transform> gridlayout_Treasures;  // the treasure entries
    engine::Ref<engine::GameObject> Text_No_Treasures;
    engine::Ref<engine::GameObject> Description;         // child 0 a text
    engine::Ref<engine::GameObject> Button_ExplodeForReward;
    engine::Ref<engine::GameObject> Image_FearMeter;     // carries a FearMeter
    engine::Ref<engine::Text> Text_fearvalue;
    engine::Ref<engine::GameObject> Boss_Bubble;         // child 0's child 0: the localised text
    engine::Ref<engine::GameObject> TotemHolder;         // carries a NotificationIndicator
    engine::Ref<engine::GameObject> Text_header_powertotem;
    Gval::GLOBALTYPE TotemType = Gval::GLOBALTYPE::None;
    float ShowBossBubbleTime = -1;
    // the slot whose time the page waits for; None when nothing is pending
    UserData::IntValues TreasureNotAvailableUserDataType = UserData::IntValues::None;

    void init() override;
    void show() override;
    // "com_upd_call" rebuilds the page; other words are ignored.
    void updateUI(const std::string& arg) override;
    void update() override;
    // The back key goes back to the home view, as the menu's home button does.
    bool backKeyPressed() override;

    // Two entries for a boss: the theme its defeat opens, and the koins it gives; the description
    // shows text.
    void FillBossData(const std::shared_ptr<CharacterInfoAsset>& boss, const std::string& text);

    // The meter's share of fear and the count under it ("steps done / steps"); an empty meter and
    // no count for a maximum of 0 or less, no count once the meter is full.
    struct FearView {
        float fill = 0;
        bool showCount = false;
        std::string count;
    };
    static FearView fearView(float fear, int maximum);

    // The seconds the bubble shows after the boss model appears, and for how long.
    static constexpr float BubbleTime = 6;
    static constexpr float BubbleShownFrom = 4;

protected:
    void closing() override;
    void destroyed() override;

private:
    void fillFearMeter(Gval::THEME theme);
    void fillBoss(Gval::THEME theme);
    void makeBossModel(Gval::THEME theme, const CharacterInfoAsset& boss, Gval::GLOBALTYPE kind);
    void fillTreasure(Gval::THEME theme);
    void showTreasureModel(Gval::Treasure_Types treasure);
    void clearTreasureModel();
    void listMissions(Gval::THEME theme, int stepIndex);
    void fillTotem(Gval::THEME theme);
    void setBubbleText(Loc::ID id);
    void setDescription(Loc::ID id);
    void tickBubble(float dt);

    engine::Ref<engine::GameObject> treasureModel_;
};
