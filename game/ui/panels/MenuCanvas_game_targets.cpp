#include "game/ui/panels/MenuCanvas_game_targets.h"

#include "engine/scene/TypeRegistry.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/RotatingObjectPlatform.h"

void MenuCanvas_game_targets::show() {
    // the stage shows the selected vehicle with its rider
    if (RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get()) stage->ChangeModelsInMenu(panelType);
}

void MenuCanvas_game_targets::updateUI(const std::string& arg) {
    if (arg == "com_upd_missions" || arg == "com_upd_call") openQueuedPanel();
}

void MenuCanvas_game_targets::openQueuedPanel() {
    MenuController* hub = MenuController::instance.get();
    if (!hub) return;
    const Gval::GUIPANEL next = hub->OpenThisGUIPanelIfHomeViewIsOpened;
    if (next == Gval::GUIPANEL::None) return;
    // the queue moves on first: the panel that opens may queue another one
    hub->ShowAndResetSavedViewOpening();
    GUIPanels::showGUIPanel(next);
}

ENGINE_REGISTER(MenuCanvas_game_targets) { t.base<GUIPanelBase>(); }
