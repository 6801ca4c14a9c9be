/*
 * Registers the parts of one storefront row under the field names that authored data can fill;
 * shopItem is not among them, so the entry a row shows has to be set by code.
 */
#include "game/ui/panels/IAP_Item_Holder.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/MouseDownMethodCall.h"

ENGINE_REGISTER(IAP_Item_Holder) {
    t.base<engine::Behaviour>();
    t.field("Image_item", &IAP_Item_Holder::Image_item);
    t.field("Button_purchase", &IAP_Item_Holder::Button_purchase);
    t.field("Button_purchase_ad", &IAP_Item_Holder::Button_purchase_ad);
    t.field("Text_gainamount", &IAP_Item_Holder::Text_gainamount);
    t.field("Text_price", &IAP_Item_Holder::Text_price);
    t.field("AcquisitionItem", &IAP_Item_Holder::AcquisitionItem);
    t.field("GridLayout", &IAP_Item_Holder::GridLayout);
}
