/*
 * Places the dialog at linkedItem, the control that opened it, and gives the selection back to
 * that control's button at the end.
 */
#include "game/ui/panels/MenuCanvas_character_upgrade.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/GUIPanelActions.h"

void MenuCanvas_character_upgrade::show() {
    // The cast gives null if the dialog's transform is not a RectTransform.
    GUIPanelActions::effect_ChangePivotPointToCaller(linkedItem.get(), dynamic_cast<engine::RectTransform*>(transform()));
    updateUI("com_upd_call");
}

void MenuCanvas_character_upgrade::destroyed() {
    // The caller may be gone by now or carry no Button; then the selection is left alone.
    if (engine::Transform* caller = linkedItem.get())
        if (auto* button = caller->gameObject()->getComponent<engine::Button>()) button->select();
}

ENGINE_REGISTER(MenuCanvas_character_upgrade) {
    t.base<GUIPanelBase>();
    t.field("Slider_level_progress", &MenuCanvas_character_upgrade::Slider_level_progress);
    t.field("button_upgrade", &MenuCanvas_character_upgrade::button_upgrade);
    t.field("text_price", &MenuCanvas_character_upgrade::text_price);
}
