/*
 * Hides the menu's resource and main buttons through the MenuController hub when the panel shows,
 * and restores the main button layout when it closes.
 */
#include "game/ui/panels/MenuCanvas_ability_roll.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"

void MenuCanvas_ability_roll::show() {
    GUIPanels::closeAllDialogPanels(panelType);
    // The other dialogs are already closed at this point, so a missing hub skips only the button
    // changes.
    MenuController* hub = MenuController::instance.get();
    if (!hub) return;
    hub->ChangeButtonLayoutPressButtons(Gval::GUIPANEL::MenuCanvas_game_targets, false);
    hub->ChangeButtonLayoutPressButtons(Gval::GUIPANEL::MenuCanvas_characters, false);
    hub->showOrHideButton(hub->MenuCanvas_resources_nodestroy.get(), Loc::ID::resource_buttons, false, 0);
    hub->showOrHideButton(Loc::ID::menu_buttons, false, 0);
}

void MenuCanvas_ability_roll::closing() {
    MenuController* hub = MenuController::instance.get();
    if (!hub) return;
    // The layout is switched before the main buttons are reset, and both are skipped when the hub
    // is already gone.
    hub->ChangeButtonLayout(Gval::GUIPANEL::MenuCanvas_nodestroy);
    hub->resetActiveMainButtons(true);
}

void MenuCanvas_ability_roll::destroyed() { GUIPanels::updateAllPanelsData("com_upd_call"); }

ENGINE_REGISTER(MenuCanvas_ability_roll) {
    t.base<GUIPanelBase>();
    t.field("grid_selection", &MenuCanvas_ability_roll::grid_selection);
}
