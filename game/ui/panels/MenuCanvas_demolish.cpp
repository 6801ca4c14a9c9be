/*
 * Fills one label of the dialog, the rarity name of the part that the selected vehicle gives, and
 * tells the other panels to refresh when the dialog goes. Both init and show fill it through
 * updateUI, which takes the vehicle from the RotatingObjectPlatform stage and answers only to
 * "com_upd_call".
 */
#include "game/ui/panels/MenuCanvas_demolish.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/progression/CharacterData.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/RotatingObjectPlatform.h"
#include "game/ui/framework/TutorialSettings.h"

void MenuCanvas_demolish::init() { updateUI("com_upd_call"); }

void MenuCanvas_demolish::show() {
    GUIPanelActions::openDialogOverMenu(panelType);
    updateUI("com_upd_call");
    TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_DestroyVehicle, true);
}

void MenuCanvas_demolish::updateUI(const std::string& arg) {
    if (arg != "com_upd_call" || !Text_partcategory) return;
    const RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    const auto vehicle = stage ? stage->selectedVehicle : nullptr;
    // With no stage, no selected vehicle or no info asset, the label keeps the text it already
    // has.
    if (!vehicle || !vehicle->characterInfoAsset) return;
    // the part is of the rarity above the vehicle's
    const auto next = Gval::MYSTERYBOXTYPES(int(vehicle->characterInfoAsset->category) + 1);
    // The name is that of the next category by number, so the order of MYSTERYBOXTYPES matters
    // here.
    Text_partcategory->setText(Loc::getRarityName(next) + "\nPART!");
}

void MenuCanvas_demolish::destroyed() { GUIPanels::updateAllPanelsData("com_upd_call"); }

ENGINE_REGISTER(MenuCanvas_demolish) {
    t.base<GUIPanelBase>();
    t.field("grid_selection", &MenuCanvas_demolish::grid_selection);
    t.field("Button_Demolish_ad", &MenuCanvas_demolish::Button_Demolish_ad);
    t.field("Image_receivedpart", &MenuCanvas_demolish::Image_receivedpart);
    t.field("Text_partcategory", &MenuCanvas_demolish::Text_partcategory);
}
