#pragma once
// The rider upgrade dialog (panel 2): a small dialog that opens at the button that asked for it;
// its slider, button and price are laid out in its template.

#include "engine/scene/Ref.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
}

class MenuCanvas_character_upgrade : public GUIPanelBase {
public:
    engine::Ref<engine::GameObject> Slider_level_progress, button_upgrade, text_price;

    // Moves the dialog to its caller.
    void show() override;

protected:
    // The button that opened the dialog is selected again.
    void destroyed() override;
};
