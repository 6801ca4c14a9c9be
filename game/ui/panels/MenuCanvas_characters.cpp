#include "game/ui/panels/MenuCanvas_characters.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/RotatingObjectPlatform.h"

void MenuCanvas_characters::show() {
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    if (!stage) return;
    stage->ChangeModelsInMenu(panelType);
    if (stage->Vehicle_Positions) stage->Vehicle_Positions->setActive(true);
    stage->instantiateModels(stage->selectedCharacter, true, panelType);
    stage->setLightingColor();
}

void MenuCanvas_characters::closing() {
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    if (!stage) return;
    // the background is white again, and so is the tint's target
    if (MenuController* hub = MenuController::instance.get(); hub && hub->Image_background)
        hub->Image_background->setColor(engine::Color::white());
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
    t.field("rollTime", &MenuCanvas_characters::rollTime);
}
