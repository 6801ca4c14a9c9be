#include "game/ui/framework/GUIPanelBase.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(GUIPanelBase) {
    t.base<engine::Behaviour>();
    t.field("panelType", &GUIPanelBase::panelType);
}
