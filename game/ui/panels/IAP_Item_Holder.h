#pragma once
// One storefront row: the entry it shows and its parts.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/ui/panels/ShopAsset.h"

namespace engine {
class GameObject;
class Image;
class Text;
}
class MouseDownMethodCall;

class IAP_Item_Holder : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Image_item;
    engine::Ref<MouseDownMethodCall> Button_purchase, Button_purchase_ad;
    engine::Ref<engine::Text> Text_gainamount, Text_price;
    // one acquisition line: child 0 image, child 1 icon, child 2 amount, child 3 name
    engine::Ref<engine::GameObject> AcquisitionItem;
    engine::Ref<engine::GameObject> GridLayout;  // the acquisition lines
    ShopAsset::ShopItem shopItem;
};
