#pragma once
// The demolish dialog (panel 35): offers to demolish the selected vehicle for a part of the next
// rarity, paid by a rewarded ad.

#include "engine/scene/Ref.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class Text;
}

class MenuCanvas_demolish : public GUIPanelBase {
public:
    engine::Ref<engine::GameObject> grid_selection, Button_Demolish_ad, Image_receivedpart;
    engine::Ref<engine::Text> Text_partcategory;

    void init() override;
    void show() override;
    // "com_upd_call": the rarity of the part the vehicle gives.
    void updateUI(const std::string& arg) override;

protected:
    void destroyed() override;
};
