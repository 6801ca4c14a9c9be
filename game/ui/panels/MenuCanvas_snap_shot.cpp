#include "game/ui/panels/MenuCanvas_snap_shot.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(MenuCanvas_snap_shot) {
    t.base<GUIPanelBase>();
    t.field("Image_logo", &MenuCanvas_snap_shot::Image_logo);
}
