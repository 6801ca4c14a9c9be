#pragma once
// The rider carousel (panel 10): the riders on the menu stage and the rider's information area,
// which the menu toolbox fills.

#include <memory>

#include "engine/core/Vector2.h"
#include "engine/scene/Ref.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class Text;
}
class ItemAsset;

class MenuCanvas_characters : public GUIPanelBase {
public:
    engine::Ref<engine::Text> Text_name, Text_try_your_luck, Text_lore, Text_category, Text_charactercount;
    engine::Ref<engine::GameObject> swipeArea;
    float rollTime = 3;  // how long the menu's rider model shakes
    // an ability the rider was given at random; nothing sets it so far
    std::shared_ptr<ItemAsset> randomAbilityReceived;
    engine::Vector2 lastDragPosition;

    // The stage switches to the riders.
    void init() override;
    // The carousel of riders around the selected rider, with the count of riders unlocked.
    void show() override;
    // "com_upd_call" brings the carousel's buttons back while it is the top-most panel.
    void updateUI(const std::string& arg) override;

protected:
    // The stage goes back to the home view.
    void closing() override;
};
