#pragma once
// The ability dialog (panel 21): the name, description and icon of one equipped ability or item,
// opened from its slot, with the button that removes it for an ad.

#include <memory>

#include "engine/scene/Ref.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
}
class ItemAsset;
class MouseDownMethodCall;

class MenuCanvas_ability_dialog : public GUIPanelBase {
public:
    engine::Ref<engine::GameObject> grid_selection;
    engine::Ref<engine::Text> Text_ability_desc, Text_ability_header;
    engine::Ref<engine::Image> Image_ability_icon;
    engine::Ref<MouseDownMethodCall> Button_remove_ability;
    std::shared_ptr<ItemAsset> shownItem;  // what the dialog shows (and the remove button takes off)

    // The slot says whether it holds an ability or an item; anything else has nothing to show,
    // and the dialog closes at once.
    void show() override;

protected:
    void destroyed() override;
};
