#pragma once
// The garage (panel 8): the vehicle carousel on the menu stage and the vehicle's information area,
// which the menu toolbox fills. So far it holds the fields the toolbox addresses and switches the
// stage to the carousel while it is open; its slots and its upgrade confirmation come with the
// garage.

#include <vector>

#include "engine/scene/Ref.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}
class CharacterData;

class MenuCanvas_vehicles : public GUIPanelBase {
public:
    engine::Ref<engine::Text> Text_name, Text_category, Text_Size, Text_vehiclecount, Text_level, Text_levelprogress,
        Text_try_your_luck, Text_bonusruninfo;
    engine::Ref<engine::RectTransform> Stat_Bar_Panel_health, Stat_Bar_Panel_speed, Stat_Bar_LevelProgress;
    engine::Ref<engine::GameObject> Stat_Bar_Prefab, Image_level_next, Image_shine_maxlevel, Button_Upgrade,
        Buttons_ConfirmUpgrade, grid_selection_items;
    std::vector<engine::Ref<engine::GameObject>> hidableObjects;

    // The stage shows the carousel around its selected vehicle, tinted by its rarity.
    void show() override;
    // The stage goes back to the home view.
    void closing() override;
    // Sets every hideable object active or not.
    void hideOrShowObjects(bool enable);
    // The vehicle's ability slots; they come with the garage. Counts the calls meanwhile, with the
    // last count of new slots, so that what asks for them can be seen.
    void FillItemsAndSlotsForVehicle(engine::GameObject* vehicleInstance, const std::shared_ptr<CharacterData>& vehicle,
                                     int upgradeSlots = 0);
    int slotFills = 0;
    int lastUpgradeSlots = 0;
};
