#pragma once
// The garage (panel 8): the vehicle carousel on the menu stage, the vehicle's information area
// (filled by the menu toolbox), its ability slots with the equipped abilities and their stock, the
// level badge and the upgrade confirmation.

#include <memory>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/scene/Ref.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class RectTransform;
class Sprite;
class Text;
}
class CharacterData;

class MenuCanvas_vehicles : public GUIPanelBase {
public:
    // the empty-slot tint of a slot the next level adds
    static constexpr float kPreviewTint[4] = {0.61f, 1, 0.455f, 1};

    engine::Ref<engine::Text> Text_name, Text_category, Text_Size, Text_vehiclecount, Text_level, Text_levelprogress,
        Text_try_your_luck, Text_bonusruninfo;
    engine::Ref<engine::RectTransform> Stat_Bar_Panel_health, Stat_Bar_Panel_speed, Stat_Bar_LevelProgress;
    engine::Ref<engine::GameObject> grid_selection, swipearea, Stat_Bar_Prefab, Image_level_next, Image_shine_maxlevel,
        Button_Upgrade, Buttons_ConfirmUpgrade, grid_selection_items;
    std::vector<engine::Ref<engine::GameObject>> hidableObjects;
    std::shared_ptr<engine::Sprite> UI_Ability_Slot;
    engine::Vector2 lastDragPosition;

    void init() override;
    // The stage shows the carousel around its selected vehicle.
    void show() override;
    // "upgraded_vehicle" fills the information area again; "com_upd_call" brings the garage's
    // buttons back while the garage is the top-most panel.
    void updateUI(const std::string& arg) override;
    // Sets every hideable object active or not.
    void hideOrShowObjects(bool enable);
    // The ability slots and the abilities on the stage model; upgradeSlots slots beyond the
    // current ones show green, as what the next level adds.
    void FillItemsAndSlotsForVehicle(engine::GameObject* vehicleInstance, const std::shared_ptr<CharacterData>& vehicle,
                                     int upgradeSlots = 0);
    // The level badge turns once round; its texts are written anew when it stands edge-on.
    void RotateLevelIndicator();
    // true: asks to confirm the upgrade with its price, or bumps the koin display when the koins
    // fall short; false: back to the upgrade button.
    void EnabledConfirmUpgradeButtons(bool enabled);
    // The badge is edge-on: every panel refreshes for the upgraded vehicle.
    void HandleSendAngleEventOnAngle();
    // Square cells of the slot grid for that many slots.
    void SetGrigLayoutSize(int slots);

    // The overlay canvas over both carousels, seen by the player camera.
    static void showCameraOverlay();
    // Both carousels' backdrop behind the stage: the hub's darkened background (tinted in the
    // selection's rarity colour by the stage) under the selected theme's split view in its colour.
    static void showThemeBackdrop();
    // The backdrop goes as a carousel closes, white again.
    static void putThemeBackdropAway();
    // The vehicle's ability slot count (before any preview).
    static int abilitySlotCount(const CharacterData& vehicle);
    // The side of a slot cell for that many slots.
    static float slotCellSize(int slots);

protected:
    // The stage goes back to the home view.
    void closing() override;
};
