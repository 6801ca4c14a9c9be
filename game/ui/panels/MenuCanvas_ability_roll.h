#pragma once
// The ability roll (panel 22): a shell over the menu that hides the resource and main buttons
// while it is open; its template decides what it shows.

#include "engine/scene/Ref.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
}

class MenuCanvas_ability_roll : public GUIPanelBase {
public:
    engine::Ref<engine::GameObject> grid_selection;

    void show() override;

protected:
    // The menu's main buttons come back.
    void closing() override;
    void destroyed() override;
};
