/*
 * Sets up the shared menu stage for the riders and gives it back afterwards. init switches the
 * stage's models and brings up the backdrop, show fills the count and builds the carousel around
 * the selected rider, and closing undoes the stage, light and button changes. The selection itself
 * lives on RotatingObjectPlatform, not in this panel.
 */
#include "game/ui/panels/MenuCanvas_characters.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/Main.h"
#include "game/base/Tools.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/CharacterData.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/RotatingObjectPlatform.h"
#include "game/ui/framework/TutorialSettings.h"
#include "game/ui/panels/MenuCanvas_vehicles.h"

void MenuCanvas_characters::init() {
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    if (stage) stage->ChangeModelsInMenu(panelType);
    MenuCanvas_vehicles::showThemeBackdrop();
    MenuCanvas_vehicles::showCameraOverlay();
    // Clears whatever model still stands at the gatcha position, so that it does not share the
    // stage with the riders.
    if (stage && stage->Vehicle_Position_Gatcha) Tools::destroyChildren(stage->Vehicle_Position_Gatcha->transform());
    updateUI("com_upd_call");
}

void MenuCanvas_characters::show() {
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    Main* main = Main::instance.get();
    // Without a stage there is no carousel, and the count is not written either.
    if (!stage) return;
    if (stage->Vehicle_Positions) stage->Vehicle_Positions->setActive(true);
    if (main && Text_charactercount)
        Text_charactercount->setText(std::to_string(GUIPanelActions::getUnlockedCharacterDataObjectCount(main->currentCharacters)) +
                                     " / " + std::to_string(main->currentCharacters.size()));
    // a rider just unlocked becomes the carousel's selection
    if (main && main->characterJustUnlocked) {
        stage->selectedCharacter = main->characterJustUnlocked;
        // Cleared once used, otherwise each later opening would jump back to this rider. The
        // selection has to be settled before instantiateModels, which builds around it.
        main->characterJustUnlocked.reset();
    }
    stage->instantiateModels(stage->selectedCharacter, true, panelType);
    stage->setLightingColor();
    TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_ExplainCharacter, true);
}

void MenuCanvas_characters::updateUI(const std::string& arg) {
    if (arg != "com_upd_call") return;
    // A refresh reaches the panel also while another one lies on top; the buttons then stay as
    // that panel needs them.
    if (GUIPanels::getLastPanel() == transform())
        if (MenuController* hub = MenuController::instance.get())
            hub->ChangeButtonLayoutPressButtons(Gval::GUIPANEL::MenuCanvas_characters, true);
}

void MenuCanvas_characters::closing() {
    // The buttons and the backdrop come before the stage check, so they are put away even when
    // there is no stage.
    if (MenuController* hub = MenuController::instance.get())
        hub->ChangeButtonLayoutPressButtons(Gval::GUIPANEL::MenuCanvas_characters, false);
    MenuCanvas_vehicles::putThemeBackdropAway();
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    if (!stage) return;
    // White takes back the light that show set for the riders. The positions are switched the same
    // way: the carousel off, the home view on.
    stage->targetLightColor = engine::Color::white();
    if (stage->Vehicle_Positions) stage->Vehicle_Positions->setActive(false);
    if (stage->Vehicle_Position_Home) stage->Vehicle_Position_Home->setActive(true);
}

ENGINE_REGISTER(MenuCanvas_characters) {
    t.base<GUIPanelBase>();
    t.field("Text_name", &MenuCanvas_characters::Text_name);
    t.field("Text_try_your_luck", &MenuCanvas_characters::Text_try_your_luck);
    t.field("Text_lore", &MenuCanvas_characters::Text_lore);
    t.field("Text_category", &MenuCanvas_characters::Text_category);
    t.field("Text_charactercount", &MenuCanvas_characters::Text_charactercount);
    t.field("swipeArea", &MenuCanvas_characters::swipeArea);
    t.field("rollTime", &MenuCanvas_characters::rollTime);
}
