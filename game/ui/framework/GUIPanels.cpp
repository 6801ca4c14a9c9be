#include "game/ui/framework/GUIPanels.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TypeRegistry.h"
#include "game/ui/framework/GUIPanelBase.h"

// The menu hub's object survives scene loads and a second copy of it (the menu scene loaded again)
// goes away at once: the first one stays the instance.
void GUIPanels::awake() {
    if (!instance) instance = this;
}

void GUIPanels::onDestroy() {
    if (instance.get() == this) instance.reset();
}

GUIPanelBase* GUIPanels::getInstance(Gval::GUIPANEL panel) {
    if (!instance) return nullptr;
    auto it = instance->open_.find(panel);
    if (it == instance->open_.end()) return nullptr;
    GUIPanelBase* p = it->second.get();
    if (!p || p->destroyPending()) {
        instance->open_.erase(it);
        return nullptr;
    }
    return p;
}

bool GUIPanels::isPanelActive(Gval::GUIPANEL panel) { return getInstance(panel) != nullptr; }

void GUIPanels::showGUIPanel(Gval::GUIPANEL panel) {
    if (!instance || isPanelActive(panel)) return;
    std::string path = "Prefabs/Menu/Menu_Panels/" + engine::enumName(panel);
    auto tmpl = engine::Resources::load<engine::GameObject>(path);
    if (!tmpl) {
        engine::Log::warning("GUIPanels: no panel template at ", path);
        return;
    }
    engine::GameObject* go = engine::instantiate(tmpl, instance->transform(), false);
    GUIPanelBase* base = go->getComponent<GUIPanelBase>();
    if (!base) base = go->addComponent<GUIPanelBase>();
    base->panelType = panel;
    instance->open_[panel] = base;
}

void GUIPanels::closePanel(Gval::GUIPANEL panel) {
    GUIPanelBase* p = getInstance(panel);
    if (!p) return;
    instance->open_.erase(panel);
    engine::destroy(p->gameObject());
}

ENGINE_REGISTER(GUIPanels) {
    t.base<engine::Behaviour>();
}
