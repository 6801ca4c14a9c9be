/*
 * Fills a single text with a number from GeneralConfigsAsset when the component starts. The name
 * of the text's own object, not the field that refers to it, picks the number.
 */
#include "game/ui/framework/UpdateButtonsFromData.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"

void UpdateButtonsFromData::start() { UpdateValues(""); }

// The argument is ignored, so a caller may pass any string and gets the same result as start.
void UpdateButtonsFromData::UpdateValues(const std::string&) {
    engine::Text* text = Text_Cost_TryGatcha_Value.get();
    if (!text) return;
    // Without ResLoad or its configuration g stays null, both name tests fail and the text is
    // emptied instead of keeping its old content.
    const ResLoad* res = ResLoad::instance.get();
    const GeneralConfigsAsset* g = res ? res->generalConfigsAsset.get() : nullptr;
    const std::string& name = text->gameObject()->name();
    if (g && name == "Text_Cost_TryGatcha_Value") text->setText(std::to_string(g->Cost_TryGatcha_Value));
    else if (g && name == "Text_Scrapped_Get_Koins_Value") text->setText(std::to_string(g->Scrapped_Get_Koins_Value));
    else text->setText("");
}

ENGINE_REGISTER(UpdateButtonsFromData) {
    t.base<engine::Behaviour>();
    t.field("Text_Cost_TryGatcha_Value", &UpdateButtonsFromData::Text_Cost_TryGatcha_Value);
    t.field("Text_Scrapped_Get_Koins_Value", &UpdateButtonsFromData::Text_Scrapped_Get_Koins_Value);
    t.field("Text_Cost_Upgrade_Buddy", &UpdateButtonsFromData::Text_Cost_Upgrade_Buddy);
    t.method("UpdateValues", &UpdateButtonsFromData::UpdateValues);
}
