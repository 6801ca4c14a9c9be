#pragma once
// The panel manager: one per application, on the persistent panel holder. Opens panels by id from
// their templates under "Prefabs/Menu/Menu_Panels/" (named by the id's member name) as children of
// the holder, applies the dialog rule, hands input between panels, closes them through their
// "hide" animation and broadcasts refresh words to the open ones.

#include <array>
#include <set>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"

namespace engine {
class Transform;
}
class GUIPanelBase;

class GUIPanels : public engine::Behaviour {
public:
    static inline engine::Ref<GUIPanels> instance;

    // One slot per panel id: the root of the open panel, emptied as soon as its closing starts.
    std::array<engine::Ref<engine::Transform>, size_t(Gval::GUIPANEL::COUNT)> panels;
    bool ApplicationQuitting = false;
    // Panel ids whose failed open was logged already.
    std::set<int> loggedFaults;

    void awake() override;
    void onDestroy() override;
    void onApplicationQuit() override;

    // Opens the panel unless it is open (closing the info toast first). A panel id without a
    // template, or outside the id range, is a failed open: logged, the slot stays empty.
    static void showGUIPanel(Gval::GUIPANEL panel);
    // Opens the panel for an object, whether or not it is open.
    static void showGUIPanel(Gval::GUIPANEL panel, engine::Transform* linkedItem);
    static bool isPanelActive(Gval::GUIPANEL panel);
    // The open panel's component, or none when the panel is closed (or there is no manager).
    static GUIPanelBase* getInstance(Gval::GUIPANEL panel);
    static void closePanel(Gval::GUIPANEL panel);
    static void closePanel(int panelIndex);
    // The dialog rule: None closes every panel; a dialog closes none but takes the input of the
    // panels that do not always take it; any other panel closes every open panel.
    static void closeAllPanels(Gval::GUIPANEL panelAskingForClose);
    static void closeAllDialogPanels(Gval::GUIPANEL panelAskingForClose);
    static void setGraphicsRaycaster(bool enable, Gval::GUIPANEL ignorePanel);
    // updateUI(arg) on every open panel, in id order; nothing once the application quits.
    static void updateAllPanelsData(const std::string& arg);
    // The holder's last child.
    static engine::Transform* getLastPanel();
};
