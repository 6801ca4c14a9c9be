/*
 * Builds the storefront's rows from IAPHandler's catalogue and keeps them current. init prepares
 * the backdrop and stage, then goes through updateUI, which rebuilds the whole list on
 * "com_upd_call"; rows are not patched one by one. Each usable entry becomes a clone of the row
 * template, laid out either as a pack with its contents or as a vehicle category box. A box row
 * also carries an ItemData, from which the vehicle listing learns the category and the catalogue
 * entry. update serves a separate request, raised on the MenuController, to scroll the list to its
 * end.
 */
#include "game/ui/panels/MenuCanvas_shop.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/base/AppState.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/Loc.h"
#include "game/base/ResLoad.h"
#include "game/base/Tools.h"
#include "game/progression/ItemData.h"
#include "game/run/world/props/RotateObject.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/RotatingObjectPlatform.h"
#include "game/ui/panels/IAPHandler.h"
#include "game/ui/panels/IAP_Item_Holder.h"
#include "game/ui/panels/MenuCanvas_vehicles.h"

namespace {

// Null for a missing object or an index out of range. setText and setSprite accept null, so a
// template with fewer children just loses that detail.
engine::GameObject* childAt(engine::GameObject* o, int i) {
    return o && i >= 0 && i < o->transform()->childCount() ? o->transform()->getChild(i)->gameObject() : nullptr;
}

void setText(engine::GameObject* o, const std::string& value) {
    if (auto* text = o ? o->getComponent<engine::Text>() : nullptr) text->setText(value);
}

void setSprite(engine::GameObject* o, const std::string& path) {
    if (auto* image = o ? o->getComponent<engine::Image>() : nullptr)
        image->setSprite(engine::Resources::load<engine::Sprite>(path));
}

// Works on a cloned row, so the template keeps its ad button for the next clone.
void showPurchaseButtonOnly(IAP_Item_Holder& row) {
    if (row.Button_purchase_ad) engine::destroy(row.Button_purchase_ad->gameObject());
    if (row.Button_purchase) row.Button_purchase->gameObject()->setActive(true);
}

}  // namespace

void MenuCanvas_shop::init() {
    // The template is a live object and would show as an empty row; FillUIShopItems switches its
    // clones on.
    if (IAP_Item_Holder) IAP_Item_Holder->setActive(false);
    // Looked up once and kept in AppState, which the vehicle listing shares.
    if (!AppState::playerCamera) AppState::playerCamera = engine::GameObject::find("Main Camera_player");
    if (MenuController* hub = MenuController::instance.get()) hub->changeBackgroundImage("UI_Background_Simple");
    MenuCanvas_vehicles::showCameraOverlay();
    if (RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get()) stage->ChangeModelsInMenu(panelType);
    updateUI("com_upd_call");
}

void MenuCanvas_shop::updateUI(const std::string& arg) {
    if (arg != "com_upd_call") return;
    FillUIShopItems();
    // The rows are rebuilt even when another panel is in front, but the button layout is touched
    // just when this panel is the last one. Otherwise a background refresh would change the
    // buttons of the panel on top.
    if (GUIPanels::getLastPanel() == transform())
        if (MenuController* hub = MenuController::instance.get()) hub->ChangeButtonLayoutPressButtons(panelType, true);
}

void MenuCanvas_shop::closing() {
    if (MenuController* hub = MenuController::instance.get()) hub->ChangeButtonLayoutPressButtons(panelType, false);
}

engine::Color MenuCanvas_shop::GetVehicleCategoryColor(Gval::GLOBALTYPE type) {
    const int first = static_cast<int>(Gval::GLOBALTYPE::Vehicle_COMMON);
    const int t = static_cast<int>(type);
    // The colours are indexed by distance from Vehicle_COMMON: the common type gives 0, the type
    // two places after it gives 2. This relies on the categories being consecutive in the enum and
    // on categoryColors having the same order. A type outside the range takes entry 0.
    const int entry = t >= first && t <= static_cast<int>(Gval::GLOBALTYPE::Vehicle_LEGENDARY) ? t - first : 0;
    const GeneralConfigsAsset* configs =
        ResLoad::instance && ResLoad::instance->generalConfigsAsset ? ResLoad::instance->generalConfigsAsset.get() : nullptr;
    // White leaves the sprite's own colours unchanged, so a missing config shows an untinted
    // shine.
    if (!configs || entry >= static_cast<int>(configs->categoryColors.size())) return engine::Color::white();
    return configs->categoryColors[entry];
}

engine::Vector2 MenuCanvas_shop::acquisitionCellSize(int lines, engine::Vector2 authored) {
    if (lines == 2) return {200, 200};
    if (lines == 1) return {220, 220};
    // Reached with three or more lines, and with none.
    return authored;
}

void MenuCanvas_shop::FillUIShopItems() {
    if (!grid_selection) return;
    // The old rows go before the catalogue is checked, so without a shop the list ends up empty
    // rather than outdated.
    Tools::destroyChildren(grid_selection->transform());
    IAPHandler* shop = IAPHandler::instance.get();
    if (!shop || !IAP_Item_Holder) return;
    for (size_t index = 0; index < shop->shopItems.size(); ++index) {
        const ShopAsset::ShopItem& item = shop->shopItems[index];
        engine::GameObject* o = engine::instantiate(IAP_Item_Holder.get(), grid_selection->transform(), false);
        o->setActive(true);
        // The leading :: is needed: inside this class the plain name means the template member,
        // which hides the row component's type.
        auto* row = o->getComponent<::IAP_Item_Holder>();
        // An entry needs a product id, the LoadToShop mark and a price. Prices may become known
        // later, and such an entry then gets its row on the next "com_upd_call".
        if (!row || item.productDefinitionForStore.id.empty() || !item.LoadToShop || item.price.empty()) {
            engine::destroy(o);
            continue;
        }
        row->shopItem = item;
        const std::string& productId = item.productDefinitionForStore.id;
        if (row->Text_price) row->Text_price->setText(item.price);
        if (row->Text_gainamount) row->Text_gainamount->gameObject()->setActive(false);
        if (row->Image_item) row->Image_item->gameObject()->setActive(false);
        // Packs are finished inside this branch and leave through its continue; the code after it
        // deals with vehicle boxes.
        if (IAPHandler::IsItem(item.itemID)) {
            engine::GameObject* grid = row->GridLayout.get();
            for (const auto& a : item.ShopItemAcquisitions) {
                if (!grid || !row->AcquisitionItem) break;
                engine::GameObject* line = engine::instantiate(row->AcquisitionItem.get(), grid->transform(), false);
                line->setActive(true);
                if (engine::GameObject* image = childAt(line, 0)) image->setActive(false);
                // The enumerator's name is also the picture's file name, so renaming one means
                // renaming the other.
                setSprite(childAt(line, 1), "GeneralImages/" + engine::enumName(a.GlobalType));
                setText(childAt(line, 2), "+" + std::to_string(a.GainAmount));
                setText(childAt(line, 3), Loc::getString(a.Name));
            }
            if (auto* layout = grid ? grid->getComponent<engine::GridLayoutGroup>() : nullptr)
                layout->setCellSize(
                    acquisitionCellSize(static_cast<int>(item.ShopItemAcquisitions.size()), layout->cellSize()));
            if (row->Button_purchase) row->Button_purchase->arg1 = productId;
            showPurchaseButtonOnly(*row);
            continue;
        }
        if (item.ShopItemAcquisitions.empty()) {  // a box with nothing in it has no category to show
            engine::destroy(o);
            continue;
        }
        // The first acquisition stands for the whole box; GetProductId in the vehicle listing
        // matches by the same one, so both must keep to it.
        const Gval::GLOBALTYPE category = item.ShopItemAcquisitions.front().GlobalType;
        if (engine::Image* box = row->Image_item.get()) {
            box->setSprite(engine::Resources::load<engine::Sprite>("GeneralImages/" + engine::enumName(category)));
            box->gameObject()->setActive(true);
            // The shine is a copy of the box image with another sprite, enlarged by a fifth to
            // stick out around it. The copy is taken after the box was switched on, as nothing
            // here activates the copy itself.
            engine::GameObject* shine = engine::instantiate(box->gameObject(), o->transform(), false);
            shine->transform()->setSiblingIndex(1);
            shine->transform()->setLocalScale({1.2f, 1.2f, 1});
            if (auto* image = shine->getComponent<engine::Image>()) {
                image->setSprite(engine::Resources::load<engine::Sprite>("GeneralImages/Reward_Chest_Shine_Base"));
                image->setColor(GetVehicleCategoryColor(category));
            }
            auto* turn = shine->addComponent<RotateObject>();
            // Turns about z, in the plane of the screen.
            turn->axis = {0, 0, 1};
        }
        if (row->Text_gainamount) {
            row->Text_gainamount->setText(Loc::getVehicleCategoryName(category));
            row->Text_gainamount->gameObject()->setActive(true);
        }
        // The product id goes along as for a pack, but the second argument makes the press open
        // the vehicle listing, and the label says so instead of buying.
        if (MouseDownMethodCall* button = row->Button_purchase.get()) {
            button->arg1 = productId;
            button->arg2 = Loc::ID::button_openvehiclepurchaseview;
            setText(childAt(button->gameObject(), 0), Loc::getString(Loc::ID::text_get));
        }
        showPurchaseButtonOnly(*row);
        auto* data = o->addComponent<ItemData>();
        data->GlobalType = category;
        // The index in the catalogue, not the row number: if entry 1 was skipped, the row of entry
        // 2 is the second on screen but still carries 2. The vehicle listing uses it to find the
        // price.
        data->id = static_cast<int32_t>(index);
        data->id2 = productId;
    }
}

void MenuCanvas_shop::update() {
    MenuController* hub = MenuController::instance.get();
    if (!hub || !hub->setShopLayoutToBottom) return;
    // Gives freshly built rows time to be laid out. Starting from 3 the first two updates return
    // here and the third one scrolls.
    if (--SetLayoutToBottomAfterFrames > 0) return;
    // The grid lies two levels below the scroll view, with the viewport between them.
    engine::Transform* viewport = grid_selection ? grid_selection->transform()->parent() : nullptr;
    engine::Transform* view = viewport ? viewport->parent() : nullptr;
    if (auto* scroll = view ? view->gameObject()->getComponent<engine::ScrollRect>() : nullptr) {
        auto* rect = view->gameObject()->getComponent<engine::RectTransform>();
        // The position is a fraction of the content's height, so the height must be up to date
        // first; the second rebuild applies the moved content at once.
        if (rect) engine::LayoutRebuilder::forceRebuildLayoutImmediate(rect);
        scroll->setVerticalNormalizedPosition(0);
        if (rect) engine::LayoutRebuilder::forceRebuildLayoutImmediate(rect);
    }
    // Countdown and request are reset even if no scroll view was found, so that one request is
    // tried once.
    SetLayoutToBottomAfterFrames = ScrollAfterFrames;
    hub->setShopLayoutToBottom = false;
}

ENGINE_REGISTER(MenuCanvas_shop) {
    using P = MenuCanvas_shop;
    t.base<GUIPanelBase>();
    t.field("grid_selection", &P::grid_selection);
    t.field("IAP_Item_Holder", &P::IAP_Item_Holder);
    t.field("SetLayoutToBottomAfterFrames", &P::SetLayoutToBottomAfterFrames);
}
