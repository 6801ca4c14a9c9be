/*
 * Opens, closes and refreshes menu panels by id, keeping the root of each open one in a slot table
 * on the single manager instance. Opening loads the template, lets closeAllPanels apply the dialog
 * rule, builds the panel under the manager's own transform and fills the slot before show() runs.
 * Closing goes through the panel's own close(), then empties the slot and hands input to the panel
 * that is now the holder's last child. Lookups through getInstance treat a closing panel as
 * absent.
 */
#include "game/ui/framework/GUIPanels.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/GUIPanelBase.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/ProtoDev_Info.h"

namespace {

const std::string kPanelFolder = "Prefabs/Menu/Menu_Panels/";

// Usable ids run from 1 to COUNT - 1. Ids can arrive as plain ints through closePanel(int), and
// COUNT itself would already index one past the end of the slot table.
bool validId(Gval::GUIPANEL panel) { return int(panel) > 0 && int(panel) < int(Gval::GUIPANEL::COUNT); }

// Content faults are logged once per id and manager, so a button pressed again and again does not
// flood the log.
void warnOnce(Gval::GUIPANEL panel, const std::string& text) {
    // Without a manager there is no set to remember faults in, so the text is logged each time.
    // The set holds ids alone: after one message about a panel, a different one about it stays
    // silent too.
    GUIPanels* manager = GUIPanels::instance.get();
    if (!manager || manager->loggedFaults.insert(int(panel)).second)
        engine::Log::warning("GUIPanels: panel ", int(panel), ": ", text);
}
void failedOpen(Gval::GUIPANEL panel, const std::string& why) { warnOnce(panel, "cannot open: " + why); }

std::shared_ptr<engine::GameObject> loadTemplate(Gval::GUIPANEL panel) {
    return engine::Resources::load<engine::GameObject>(kPanelFolder + engine::enumName(panel));
}

// The bottom bar marks the view shown: its own button for the five main views; other views leave
// the mark where it is.
void markMainButtonOfView(Gval::GUIPANEL panel) {
    MenuController* hub = MenuController::instance.get();
    if (!hub) return;
    using P = Gval::GUIPANEL;
    const engine::Ref<engine::RectTransform>* button = panel == P::MenuCanvas_game_targets ? &hub->Button_Home
                                                       : panel == P::MenuCanvas_vehicles   ? &hub->Button_Vehicles
                                                       : panel == P::MenuCanvas_gatcha     ? &hub->Button_Gatcha
                                                       : panel == P::MenuCanvas_characters ? &hub->Button_Buddy
                                                       : panel == P::MenuCanvas_shop       ? &hub->Button_Chest
                                                                                           : nullptr;
    if (button && *button) hub->setActiveMainButton(button->get());
}

GUIPanelBase* panelOf(engine::Transform* root) { return root ? root->gameObject()->getComponent<GUIPanelBase>() : nullptr; }

// A transparent full-screen press area right behind the panel: a press outside the panel closes it.
void addPanelCloser(GUIPanelBase* panel) {
    engine::Transform* holder = panel->transform()->parent();
    engine::GameObject* closer = engine::GameObject::createWithRectTransform(engine::enumName(panel->panelType) + "Destroyer");
    closer->transform()->setParent(holder, false);
    // Taking the panel's own index pushes the panel one place up: a panel at 2 leaves the closer
    // at 2 and moves to 3. The panel must stay the last child, because setGraphicsRaycaster
    // recognises the top-most panel by that.
    closer->transform()->setSiblingIndex(panel->transform()->getSiblingIndex());
    closer->transform()->setLocalPosition(engine::Vector3(0, 0, 0));
    closer->transform()->setLocalScale(engine::Vector3(100, 100, 1));
    auto* image = closer->addComponent<engine::Image>();
    image->setColor(engine::Color(0, 0, 0, 0));
    auto* button = closer->addComponent<MouseDownMethodCall>();
    button->componentName = "EventHandler";
    button->methodName = "eventReceivedTarget";
    button->arg2 = Loc::ID::button_close_panel_and_sender;
    button->arg1 = std::to_string(int(panel->panelType));
    panel->panelCloser = closer;
}

}  // namespace

// The first manager to wake stays the instance. A second one neither replaces it here nor clears
// it in onDestroy.
void GUIPanels::awake() {
    if (!instance) instance = this;
}

void GUIPanels::onDestroy() {
    if (instance.get() == this) instance.reset();
}

void GUIPanels::onApplicationQuit() { ApplicationQuitting = true; }

GUIPanelBase* GUIPanels::getInstance(Gval::GUIPANEL panel) {
    if (!instance || !validId(panel)) return nullptr;
    engine::Transform* root = instance->panels[size_t(panel)].get();
    GUIPanelBase* p = panelOf(root);
    // close() calls the panel's closing() hook while the slot is still filled, since closePanel
    // empties it afterwards. The isClosing test makes the panel count as closed for code that runs
    // from that hook.
    if (!p || p->isClosing || p->destroyPending()) return nullptr;
    return p;
}

bool GUIPanels::isPanelActive(Gval::GUIPANEL panel) { return getInstance(panel) != nullptr; }

void GUIPanels::showGUIPanel(Gval::GUIPANEL panel) {
    if (isPanelActive(panel)) return;
    if (ProtoDev_Info* toast = ProtoDev_Info::instance.get()) toast->CloseImmediately();
    showGUIPanel(panel, nullptr);
}

void GUIPanels::showGUIPanel(Gval::GUIPANEL panel, engine::Transform* linkedItem) {
    if (!instance) return;
    if (!validId(panel)) {
        failedOpen(panel, "no such panel id");
        return;
    }
    // The template is loaded before anything is closed, so an id without one leaves the open
    // panels as they were.
    std::shared_ptr<engine::GameObject> tmpl = loadTemplate(panel);
    if (!tmpl) {
        failedOpen(panel, "no template at " + kPanelFolder + engine::enumName(panel));
        return;
    }
    closeAllPanels(panel);
    // a dialog opened again for another object replaces its open copy: no copy is left without a slot
    if (isPanelActive(panel)) closePanel(panel);

    engine::GameObject* go = engine::instantiate(tmpl, tmpl->transform()->position(), engine::Quaternion::identity(),
                                                 instance->transform());
    GUIPanelBase* base = go->getComponent<GUIPanelBase>();
    if (!base) {
        engine::destroy(go);
        instance->panels[size_t(panel)].reset();
        failedOpen(panel, "its template has no panel component");
        return;
    }
    // the panel is the id it was opened by, whatever its template says
    if (base->panelType != panel) {
        warnOnce(panel, "its template names panel " + std::to_string(int(base->panelType)));
        // This must come before createPanel, which writes panelType into the close button's
        // argument; addPanelCloser uses it the same way. A wrong id there would make the press
        // name another panel.
        base->panelType = panel;
    }
    base->createPanel();
    base->linkedItem = linkedItem;
    // The slot is filled after createPanel, so during init() getInstance still returns nullptr for
    // this id and linkedItem is not set. In show() both are available.
    instance->panels[size_t(panel)] = go->transform();
    if (base->addPanelCloser) addPanelCloser(base);
    base->placeAtStartPos();
    base->show();
    markMainButtonOfView(panel);
}

void GUIPanels::closePanel(Gval::GUIPANEL panel) {
    if (!instance || !validId(panel)) return;
    GUIPanelBase* p = panelOf(instance->panels[size_t(panel)].get());
    if (!p) return;
    // The order matters: close() detaches the panel and its closer from the holder, and then the
    // raycaster call looks for the last child. With children shop, closer, dialog, closing the
    // dialog leaves shop at index 0 of 1, so shop gets its input back.
    p->close();
    instance->panels[size_t(panel)].reset();
    setGraphicsRaycaster(true, panel);
}

void GUIPanels::closePanel(int panelIndex) { closePanel(Gval::GUIPANEL(panelIndex)); }

void GUIPanels::closeAllPanels(Gval::GUIPANEL panelAskingForClose) {
    if (!instance) return;
    if (panelAskingForClose != Gval::GUIPANEL::None) {
        // The asking panel has no instance yet, so its dialog flag is read from the template. None
        // skips the load and closes everything.
        std::shared_ptr<engine::GameObject> tmpl = validId(panelAskingForClose) ? loadTemplate(panelAskingForClose) : nullptr;
        const GUIPanelBase* asking = tmpl ? tmpl->getComponent<GUIPanelBase>() : nullptr;
        if (asking && asking->dialogPanel) {
            setGraphicsRaycaster(false, Gval::GUIPANEL::None);
            return;
        }
    }
    for (int i = 0; i < int(Gval::GUIPANEL::COUNT); ++i)
        if (instance->panels[size_t(i)]) closePanel(Gval::GUIPANEL(i));
}

void GUIPanels::closeAllDialogPanels(Gval::GUIPANEL panelAskingForClose) {
    if (!instance) return;
    for (int i = 0; i < int(Gval::GUIPANEL::COUNT); ++i) {
        GUIPanelBase* p = getInstance(Gval::GUIPANEL(i));
        if (p && p->dialogPanel && p->panelType != panelAskingForClose) closePanel(Gval::GUIPANEL(i));
    }
}

// The two directions differ. Switching off reaches each open panel that does not keep its input;
// switching on reaches just the holder's last child, and ignorePanel matters in that case alone.
void GUIPanels::setGraphicsRaycaster(bool enable, Gval::GUIPANEL ignorePanel) {
    if (!instance) return;
    for (int i = 0; i < int(Gval::GUIPANEL::COUNT); ++i) {
        GUIPanelBase* p = getInstance(Gval::GUIPANEL(i));
        if (!p) continue;
        if (!enable) {
            if (!p->rayCastAlwaysEnabled) p->setRaycasterEnabled(false);
            continue;
        }
        engine::Transform* parent = p->transform()->parent();
        const bool topMost = parent && parent->childCount() > 0 && parent->getChild(parent->childCount() - 1) == p->transform();
        if (p->panelType != ignorePanel && topMost) p->setRaycasterEnabled(true);
    }
}

void GUIPanels::updateAllPanelsData(const std::string& arg) {
    if (!instance || instance->ApplicationQuitting) return;
    for (int i = 0; i < int(Gval::GUIPANEL::COUNT); ++i)
        if (GUIPanelBase* p = getInstance(Gval::GUIPANEL(i))) p->updateUI(arg);
}

engine::Transform* GUIPanels::getLastPanel() {
    if (!instance) return nullptr;
    engine::Transform* holder = instance->transform();
    return holder->childCount() > 0 ? holder->getChild(holder->childCount() - 1) : nullptr;
}

ENGINE_REGISTER(GUIPanels) {
    t.base<engine::Behaviour>();
}
