/*
 * Closes the other dialogs when it shows, naming its own panel as the one to spare; without a
 * GUIPanels instance that step is skipped.
 */
#include "game/ui/panels/MenuCanvas_confirm_quit.h"

#include "engine/scene/TypeRegistry.h"
#include "game/ui/framework/GUIPanels.h"

void MenuCanvas_confirm_quit::init() { updateUI("com_upd_call"); }

void MenuCanvas_confirm_quit::show() {
    if (GUIPanels::instance) GUIPanels::closeAllDialogPanels(Gval::GUIPANEL::MenuCanvas_confirm_quit);
}

// its texts and buttons are authored: nothing to refresh
void MenuCanvas_confirm_quit::updateUI(const std::string&) {}

ENGINE_REGISTER(MenuCanvas_confirm_quit) {
    t.base<GUIPanelBase>();
}
