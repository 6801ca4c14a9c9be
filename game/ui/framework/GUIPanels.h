#pragma once
// The panel manager: opens menu panels from their templates under "Prefabs/Menu/Menu_Panels/"
// (the template's name is the panel's member name) and keeps the open ones.

#include <map>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/frame/Gval.h"

class GUIPanelBase;

class GUIPanels : public engine::Behaviour {
public:
    static inline engine::Ref<GUIPanels> instance;

    void awake() override;
    void onDestroy() override;

    // The open panel's component, or none when the panel is closed (or there is no manager).
    static GUIPanelBase* getInstance(Gval::GUIPANEL panel);
    static bool isPanelActive(Gval::GUIPANEL panel);
    // Opens the panel when it is not open; a panel without a template logs a warning and stays
    // closed.
    static void showGUIPanel(Gval::GUIPANEL panel);
    static void closePanel(Gval::GUIPANEL panel);

private:
    std::map<Gval::GUIPANEL, engine::Ref<GUIPanelBase>> open_;
};
