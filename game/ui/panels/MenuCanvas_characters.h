#pragma once
// The rider carousel (panel 10): the riders on the menu stage and the rider's information area,
// which the menu toolbox fills. So far it holds the fields the toolbox addresses and switches the
// stage to the carousel while it is open.

#include "engine/scene/Ref.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class Text;
}

class MenuCanvas_characters : public GUIPanelBase {
public:
    engine::Ref<engine::Text> Text_name, Text_try_your_luck, Text_lore, Text_category, Text_charactercount;
    float rollTime = 3;

    // The stage shows the carousel of riders around its selected rider.
    void show() override;
    // The stage goes back to the home view.
    void closing() override;
};
