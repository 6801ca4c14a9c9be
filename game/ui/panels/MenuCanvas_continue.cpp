#include "game/ui/panels/MenuCanvas_continue.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER(MenuCanvas_continue) {
    t.base<GUIPanelBase>();
    t.field("Button_Take_Picture", &MenuCanvas_continue::Button_Take_Picture);
    t.field("Text_SkipCameraView", &MenuCanvas_continue::Text_SkipCameraView);
}
