#pragma once
// The object path of a child of an open panel (for Harness::pressButton), or "" when the panel is
// not open.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/ui/framework/GUIPanelBase.h"
#include "game/ui/framework/GUIPanels.h"

namespace testsupport {

inline std::string inPanel(Gval::GUIPANEL p, const std::string& child) {
    GUIPanelBase* panel = GUIPanels::getInstance(p);
    if (!panel) return "";
    std::string path = panel->gameObject()->name();
    for (engine::Transform* t = panel->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path + "/" + child;
}

}  // namespace testsupport
