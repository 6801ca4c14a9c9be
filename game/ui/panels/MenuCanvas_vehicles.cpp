#include "game/ui/panels/MenuCanvas_vehicles.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/PlayerProgress.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "engine/ui/Image.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/RotatingObjectPlatform.h"

void MenuCanvas_vehicles::show() {
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    if (!stage) return;
    stage->instantiateModels(stage->selectedVehicle, true, panelType);
    if (const PlayerProgress::Roster* vehicles = PlayerProgress::vehicles(); vehicles && Text_vehiclecount)
        Text_vehiclecount->setText(std::to_string(GUIPanelActions::getUnlockedCharacterDataObjectCount(*vehicles)) + " / " +
                                   std::to_string(vehicles->size()));
    stage->ChangeModelsInMenu(panelType);
    stage->setLightingColor();
}

void MenuCanvas_vehicles::closing() {
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    if (!stage) return;
    stage->itemRecentlyAdded = Gval::GLOBALTYPE::None;
    // the background is white again, and so is the tint's target
    if (MenuController* hub = MenuController::instance.get(); hub && hub->Image_background)
        hub->Image_background->setColor(engine::Color::white());
    stage->targetLightColor = engine::Color::white();
    if (stage->Vehicle_Positions) stage->Vehicle_Positions->setActive(false);
    if (stage->Vehicle_Position_Home) stage->Vehicle_Position_Home->setActive(true);
}

void MenuCanvas_vehicles::hideOrShowObjects(bool enable) {
    for (const auto& o : hidableObjects)
        if (o) o->setActive(enable);
}

void MenuCanvas_vehicles::FillItemsAndSlotsForVehicle(engine::GameObject*, const std::shared_ptr<CharacterData>&,
                                                      int upgradeSlots) {
    ++slotFills;
    lastUpgradeSlots = upgradeSlots;
}

ENGINE_REGISTER(MenuCanvas_vehicles) {
    t.base<GUIPanelBase>();
    t.field("Text_name", &MenuCanvas_vehicles::Text_name);
    t.field("Text_category", &MenuCanvas_vehicles::Text_category);
    t.field("Text_Size", &MenuCanvas_vehicles::Text_Size);
    t.field("Text_vehiclecount", &MenuCanvas_vehicles::Text_vehiclecount);
    t.field("Text_level", &MenuCanvas_vehicles::Text_level);
    t.field("Text_levelprogress", &MenuCanvas_vehicles::Text_levelprogress);
    t.field("Text_try_your_luck", &MenuCanvas_vehicles::Text_try_your_luck);
    t.field("Text_bonusruninfo", &MenuCanvas_vehicles::Text_bonusruninfo);
    t.field("Stat_Bar_Panel_health", &MenuCanvas_vehicles::Stat_Bar_Panel_health);
    t.field("Stat_Bar_Panel_speed", &MenuCanvas_vehicles::Stat_Bar_Panel_speed);
    t.field("Stat_Bar_LevelProgress", &MenuCanvas_vehicles::Stat_Bar_LevelProgress);
    t.field("Stat_Bar_Prefab", &MenuCanvas_vehicles::Stat_Bar_Prefab);
    t.field("Image_level_next", &MenuCanvas_vehicles::Image_level_next);
    t.field("Image_shine_maxlevel", &MenuCanvas_vehicles::Image_shine_maxlevel);
    t.field("Button_Upgrade", &MenuCanvas_vehicles::Button_Upgrade);
    t.field("Buttons_ConfirmUpgrade", &MenuCanvas_vehicles::Buttons_ConfirmUpgrade);
    t.field("grid_selection_items", &MenuCanvas_vehicles::grid_selection_items);
    t.field("hidableObjects", &MenuCanvas_vehicles::hidableObjects);
}
