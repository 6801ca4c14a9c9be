/*
 * Moves its object into another panel's layout once, in awake: the panel is looked up by type and
 * the first child of its root becomes the new parent. There is no retry, so the panel has to exist
 * by then.
 */
#include "game/ui/framework/ParentToMenuCanvas.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/ui/framework/GUIPanelBase.h"
#include "game/ui/framework/GUIPanels.h"

void ParentToMenuCanvas::awake() {
    GUIPanelBase* panel = GUIPanels::getInstance(panelTypeToSetAsChild);
    engine::Transform* root = panel ? panel->transform() : nullptr;
    // getChild(0) below needs at least one child, so a root without children is treated like a
    // missing panel.
    if (!root || root->childCount() == 0) {
        // the panel it belongs in is not open: the object stays where it was made
        engine::Log::warning("ParentToMenuCanvas on '", gameObject()->name(), "': panel ",
                             engine::enumName(panelTypeToSetAsChild), " is not open");
        return;
    }
    transform()->setParent(root->getChild(0), false);
}

ENGINE_REGISTER(ParentToMenuCanvas) {
    t.base<engine::Behaviour>();
    t.field("panelTypeToSetAsChild", &ParentToMenuCanvas::panelTypeToSetAsChild);
}
