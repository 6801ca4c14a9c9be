/*
 * Lists the vehicles of one category that can still be upgraded and previews the chosen one with
 * its stats, model and price. The category comes from the ItemData of the storefront row that
 * opened the panel or, without one, from the vehicle on the stage. show prepares the scene and has
 * updateUI fill the grid; a few frames later update selects and scrolls to the focused row through
 * SelectVehicle. The fill leaves behind a private copy of the ItemData, which SelectVehicle needs
 * for the price. closing empties the stage and returns to the panel the visit started from.
 */
#include "game/ui/panels/MenuCanvas_shop_vehicle_purchase.h"

#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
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
#include "game/base/UpgradeAsset.h"
#include "game/progression/ItemData.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/CharacterData.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/NotificationIndicator.h"
#include "game/ui/framework/RotatingObjectPlatform.h"
#include "game/ui/panels/IAPHandler.h"
#include "game/ui/panels/MenuCanvas_vehicles.h"

namespace {

using Panel = Gval::GUIPANEL;

// Null for a missing object or index, so calls can be nested, as in childAt(childAt(grid, n), 0),
// and tested once at the end.
engine::GameObject* childAt(engine::GameObject* o, int i) {
    return o && i >= 0 && i < o->transform()->childCount() ? o->transform()->getChild(i)->gameObject() : nullptr;
}

engine::Text* textOf(engine::GameObject* o) { return o ? o->getComponent<engine::Text>() : nullptr; }

// The number of levels a vehicle has; 0 without an upgrade table.
int upgradeSteps(const CharacterData& v) {
    const auto& info = v.characterInfoAsset;
    return info && info->UpgradeValues ? static_cast<int>(info->UpgradeValues->Stats.size()) : 0;
}

// The values of the highest level, which the preview shows instead of the present ones. The test
// for an empty table is needed because back() on an empty vector is undefined.
const UpgradeAsset::UpgradeStats* lastStep(const CharacterData& v) {
    const auto& info = v.characterInfoAsset;
    if (!info || !info->UpgradeValues || info->UpgradeValues->Stats.empty()) return nullptr;
    return &info->UpgradeValues->Stats.back();
}

// NONE when the vehicle has no info asset.
Gval::MYSTERYBOXTYPES categoryOf(const CharacterData& v) {
    return v.characterInfoAsset ? v.characterInfoAsset->category : Gval::MYSTERYBOXTYPES::NONE;
}

}  // namespace

// ---- opening and closing ----

void MenuCanvas_shop_vehicle_purchase::show() {
    // a storefront row's purchase button: the row carries the category's data
    if (linkedItem)
        if (auto* data = linkedItem->gameObject()->getComponentInParent<ItemData>()) LinkedItemData = data;
    // Must be noted here. Filling the grid sets LinkedItemData in either case, so on a later
    // refresh the pointer no longer tells whether a storefront row opened the panel.
    openedFromRow = LinkedItemData != nullptr;
    if (MenuController* hub = MenuController::instance.get()) {
        hub->showOrHideButton(hub->MenuCanvas_resources_nodestroy.get(), Loc::ID::resource_buttons, false, 0);
        // closing shows the menu buttons again; a new way out of the panel has to do the same.
        hub->showOrHideButton(Loc::ID::menu_buttons, false, 0);
        hub->changeBackgroundImage("UI_Background_Simple");
    }
    // Starts the countdown after which update selects a vehicle, when the rows filled below have
    // had time to be laid out.
    updateAfterFrame = SelectAfterFrames;
    if (!AppState::playerCamera) AppState::playerCamera = engine::GameObject::find("Main Camera_player");
    MenuCanvas_vehicles::showCameraOverlay();
    if (AppState::playerCamera) AppState::playerCamera->setActive(true);
    updateUI("com_upd_call");
}

void MenuCanvas_shop_vehicle_purchase::updateUI(const std::string& arg) {
    if (arg != "com_upd_call") return;
    // Details and purchase button belong to a selected vehicle; SelectVehicle brings them back.
    if (InfoArea) InfoArea->setActive(false);
    if (PurchaseButton) PurchaseButton->setActive(false);
    if (grid_selection) Tools::destroyChildren(grid_selection->transform());
    FillVehiclesToGrid();
}

void MenuCanvas_shop_vehicle_purchase::closing() {
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    // The preview models hang under the shared stage and not under this panel, so they would
    // outlive it.
    if (stage && stage->Vehicle_Positions_ShopVehiclesPurchase)
        Tools::destroyChildren(stage->Vehicle_Positions_ShopVehiclesPurchase->transform());
    if (MenuController* hub = MenuController::instance.get()) {
        hub->ChangeButtonLayout(Panel::MenuCanvas_nodestroy);
        hub->resetActiveMainButtons(true);
        hub->showOrHideButton(Loc::ID::menu_buttons, true, 0);
    }
    // The target was set while filling the grid: the shop after a visit from a row, else the
    // garage. The shop is also the fallback if no target was set.
    GUIPanels::showGUIPanel(PanelTypeToOpenAfterClose != Panel::None ? PanelTypeToOpenAfterClose : Panel::MenuCanvas_shop);
}

void MenuCanvas_shop_vehicle_purchase::destroyed() { GUIPanels::updateAllPanelsData("com_upd_call"); }

// ---- the list ----

int MenuCanvas_shop_vehicle_purchase::GetProductId(Gval::GLOBALTYPE type) {
    const IAPHandler* shop = IAPHandler::instance.get();
    if (!shop) return -1;
    // The first entry whose first acquisition has the type wins. If entries 0 to 2 start with
    // other types and entry 3 with this one, the result is 3. Entries without acquisitions are
    // passed over, as front() needs at least one.
    for (size_t i = 0; i < shop->shopItems.size(); ++i) {
        const auto& acquisitions = shop->shopItems[i].ShopItemAcquisitions;
        if (!acquisitions.empty() && acquisitions.front().GlobalType == type) return static_cast<int>(i);
    }
    return -1;
}

void MenuCanvas_shop_vehicle_purchase::FillVehiclesToGrid() {
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    const std::shared_ptr<CharacterData> staged = stage ? stage->selectedVehicle : nullptr;
    Gval::GLOBALTYPE category = Gval::GLOBALTYPE::None;
    // a refresh of the garage's listing works the category out from the stage again: its copied
    // data names the stage's vehicle, not a category, and it returns to the garage
    if (openedFromRow && LinkedItemData) {
        // The row's data names the category directly, so the stage's vehicle is not needed to find
        // it.
        PanelTypeToOpenAfterClose = Panel::MenuCanvas_shop;
        category = LinkedItemData->GlobalType;
    } else {
        // The component sits on the panel itself and is used again by later refreshes, which is
        // why its type and id2 are reset before being filled.
        auto* data = gameObject()->getComponent<ItemData>();
        if (!data) data = gameObject()->addComponent<ItemData>();
        LinkedItemData = data;
        PanelTypeToOpenAfterClose = Panel::MenuCanvas_vehicles;
        data->GlobalType = Gval::GLOBALTYPE::None;
        data->id2.clear();
        if (staged) {
            data->GlobalType = staged->globalType;
            // Two different types are at work: the data takes the vehicle's own type, while the
            // local category is derived from its box category and selects the list.
            category = PlayerProgress::ConvertMysteryBoxTypeToVehicleType(categoryOf(*staged));
        }
        // no catalogue entry for the category: no product, and the purchase button stays hidden
        data->id = GetProductId(category);
        const IAPHandler* shop = IAPHandler::instance.get();
        // id is -1 when nothing matched, and must not be used as an index.
        if (shop && data->id >= 0) data->id2 = shop->shopItems[static_cast<size_t>(data->id)].productDefinitionForStore.id;
    }

    const auto vehicles = ResLoad::GetAllVehiclesByCategory(category);
    CategoryColor = engine::Color::white();
    const GeneralConfigsAsset* configs =
        ResLoad::instance && ResLoad::instance->generalConfigsAsset ? ResLoad::instance->generalConfigsAsset.get() : nullptr;
    if (!vehicles.empty() && vehicles.front() && configs) {
        // Box categories count from 1 for the colours: value 1 takes colour 0, value 3 colour 2.
        // Value 0 gives -1 and leaves the colour white.
        const int entry = static_cast<int>(categoryOf(*vehicles.front())) - 1;
        if (entry >= 0 && entry < static_cast<int>(configs->categoryColors.size()))
            CategoryColor = configs->categoryColors[static_cast<size_t>(entry)];
    }
    if (Image_level) Image_level->setColor(CategoryColor);

    // The staged vehicle is focused just while it is locked; otherwise the index and selection
    // already held are kept.
    const bool focus = staged && !staged->isUnlocked();
    int rows = 0;
    for (const auto& v : vehicles) {
        // A vehicle at its last level has nothing left to gain. With 10 levels in the table, level
        // 9 is listed and level 10 is not. Without a table the count is 0, so a vehicle at level 0
        // is left out too.
        if (!v || v->getCharacterLevel() >= upgradeSteps(*v)) continue;
        // The first listed vehicle is the default; a selection made earlier stays.
        if (selectedVehicle == Gval::GLOBALTYPE::None) selectedVehicle = v->globalType;
        if (grid_selection && Image_item_template) {
            engine::GameObject* row = engine::instantiate(Image_item_template.get(), grid_selection->transform(), false);
            row->setActive(true);
            // A row's children have fixed places: 0 is the highlight mark, 1 the icon, 2 the name.
            // SelectVehicle and update rely on child 0.
            if (engine::GameObject* icon = childAt(row, 1)) {
                if (auto* image = icon->getComponent<engine::Image>())
                    image->setSprite(engine::Resources::load<engine::Sprite>("VehicleIcons/" + engine::enumName(v->globalType)));
                if (auto* button = icon->getComponent<MouseDownMethodCall>()) button->arg1 = "vehicle";
                // The type is attached to the icon, the child that takes the press, and not to the
                // row.
                icon->addComponent<ItemData>()->GlobalType = v->globalType;
            }
            if (engine::Text* name = textOf(childAt(row, 2))) {
                name->setText(Loc::GetDescriptionBasedOnGlobaltype(v->globalType));
                name->setResizeTextMaxSize(38);
            }
        }
        if (focus && staged->globalType == v->globalType) {
            // rows counts listed vehicles, not the category's. If the first vehicle is skipped and
            // the third is the staged one, the index is 1, which is its place in the grid.
            focusToIndex = rows;
            selectedVehicle = v->globalType;
        }
        ++rows;
    }
    // With no vehicle left to list, the notice takes the place of the rows.
    if (rows == 0 && Text_FullyUpgradedHolder) {
        Text_FullyUpgradedHolder->setActive(true);
        if (engine::Text* notice = textOf(childAt(Text_FullyUpgradedHolder.get(), 1)))
            notice->setText(Loc::getString(Loc::ID::text_allvehiclesfromcategoryunlocked));
        if (engine::GameObject* second = childAt(Text_FullyUpgradedHolder.get(), 2)) second->setActive(false);
    }

    // the row that opened the listing goes when the storefront rebuilds: keep a copy of its data
    const ItemData* from = LinkedItemData.get();
    // Collected before the new holder is created, because that one gets the same name and would
    // otherwise be destroyed with the old ones.
    std::vector<engine::GameObject*> previous;  // the copies of earlier refreshes
    for (engine::Transform* t : transform()->children())
        if (t->gameObject()->name() == "LinkedItemData") previous.push_back(t->gameObject());
    engine::GameObject* holder = engine::GameObject::create("LinkedItemData");
    holder->transform()->setParent(transform(), false);
    auto* copy = holder->addComponent<ItemData>();
    copy->GlobalType = from->GlobalType;
    copy->id = from->id;
    copy->id2 = from->id2;
    copy->itemAsset = from->itemAsset;
    LinkedItemData = copy;
    // Comes last, since the data just copied may itself sit on one of these older holders.
    for (engine::GameObject* o : previous) engine::destroy(o);
}

float MenuCanvas_shop_vehicle_purchase::focusPosition(int index, int rows) {
    // Spreads the rows evenly from 0 to 1: of 5 rows, index 0 gives 0, index 2 gives 0.5 and index
    // 4 gives 1. A single row would divide by zero and gets 0 instead.
    return rows > 1 ? static_cast<float>(index) / static_cast<float>(rows - 1) : 0.0f;
}

void MenuCanvas_shop_vehicle_purchase::update() {
    // Once the countdown has run out, later frames stop here, so the automatic selection does not
    // override what the player picks afterwards.
    if (updateAfterFrame <= 0) return;
    if (--updateAfterFrame > 0 || selectedVehicle == Gval::GLOBALTYPE::None || !grid_selection) return;
    const int rows = grid_selection->transform()->childCount();
    // The index may come from an earlier fill or the grid may be empty, so it is checked against
    // the rows that exist now.
    if (focusToIndex < 0 || focusToIndex >= rows) return;
    // Passes the row's mark as the cell. SelectVehicle goes from the cell to its parent row, so
    // another child of that row would serve as well.
    SelectVehicle(selectedVehicle, childAt(childAt(grid_selection.get(), focusToIndex), 0));
    engine::Transform* viewport = grid_selection->transform()->parent();
    engine::Transform* view = viewport ? viewport->parent() : nullptr;
    if (auto* scroll = view ? view->gameObject()->getComponent<engine::ScrollRect>() : nullptr) {
        auto* rect = view->gameObject()->getComponent<engine::RectTransform>();
        // The scroll fraction refers to the content's width, which must be current before it is
        // set; the rebuild after it applies the new place in the same frame.
        if (rect) engine::LayoutRebuilder::forceRebuildLayoutImmediate(rect);
        scroll->setHorizontalNormalizedPosition(focusPosition(focusToIndex, rows));
        if (rect) engine::LayoutRebuilder::forceRebuildLayoutImmediate(rect);
    }
}

// ---- the preview ----

void MenuCanvas_shop_vehicle_purchase::SelectVehicle(Gval::GLOBALTYPE type, engine::GameObject* cell) {
    // The bars are added anew for each selection and would pile up without this.
    if (Stat_Bar_Panel_health) Tools::destroyChildren(Stat_Bar_Panel_health.get());
    if (Stat_Bar_Panel_speed) Tools::destroyChildren(Stat_Bar_Panel_speed.get());
    // The old mark goes off before the new one comes on. In the other order, choosing the same row
    // again would leave it without a mark.
    if (engine::GameObject* previous = SelectedObjectOnGrid.get()) {
        engine::Transform* row = previous->transform()->parent();
        if (auto* mark = row ? childAt(row->gameObject(), 0) : nullptr)
            if (auto* image = mark->getComponent<engine::Image>()) image->setEnabled(false);
    }
    SelectedVehicle = ResLoad::getVehicleData(type);
    if (engine::Transform* row = cell ? cell->transform()->parent() : nullptr)
        if (auto* mark = childAt(row->gameObject(), 0))
            if (auto* image = mark->getComponent<engine::Image>()) {
                if (Image_highlight) image->setSprite(Image_highlight->sprite());
                image->setEnabled(true);
            }
    if (InfoArea) InfoArea->setActive(true);
    if (SelectedVehicle) {
        // Slots and health come from the last upgrade step, so the player sees what the vehicle
        // can become. Without a table the slots read "0" and health counts as 0.
        const UpgradeAsset::UpgradeStats* last = lastStep(*SelectedVehicle);
        if (Text_name) Text_name->setText(Loc::GetDescriptionBasedOnGlobaltype(type));
        if (Text_category) Text_category->setText(Loc::getRarityName(categoryOf(*SelectedVehicle)));
        if (Text_slots) Text_slots->setText(last ? std::to_string(last->SlotCount) : "0");
        GUIPanelActions::FillAllBarValues(last ? static_cast<float>(last->Health) : 0.0f, 5, SelectedVehicle,
                                          Stat_Bar_Prefab.get(), nullptr, Stat_Bar_Panel_health.get(),
                                          Stat_Bar_Panel_speed.get(), false);
    }
    if (InfoArea)
        if (auto* indicator = InfoArea->getComponent<NotificationIndicator>()) indicator->TriggerIndicationEffect("", "");

    if (RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get()) {
        stage->ChangeModelsInMenu(panelType);
        engine::GameObject* place = stage->Vehicle_Positions_ShopVehiclesPurchase.get();
        // The prefab is found by the enumerator's name. If there is none, the stage gets no new
        // model, but the texts and the purchase button are still filled.
        auto model = engine::Resources::load<engine::GameObject>("Prefabs/Vehicles/" + engine::enumName(type));
        if (place && model) {
            engine::GameObject* shown = engine::instantiate(model, place->transform(), false);
            // Applied to the instance, so the loaded prefab keeps its scripts for use in a run.
            GUIPanelActions::StripScriptsAndComponents_Vehicle(shown->transform(), "UI", type, false, true);
            shown->transform()->setLocalRotation(engine::Quaternion::identity());
            GUIPanelActions::SetShineBehindObject(shown->transform(), {0, 0, -5.5f});
        }
    }

    // a category no catalogue entry offers has nothing to buy
    const IAPHandler* shop = IAPHandler::instance.get();
    const int entry = LinkedItemData ? LinkedItemData->id : -1;
    // Covers both the -1 of a category without an entry and an index past the catalogue's end. The
    // button then stays hidden and the price is not read.
    const bool offered = shop && entry >= 0 && entry < static_cast<int>(shop->shopItems.size());
    if (PurchaseButton) {
        PurchaseButton->setActive(offered);
        if (offered)
            if (engine::Text* label = textOf(childAt(PurchaseButton.get(), 0)))
                label->setText(shop->shopItems[static_cast<size_t>(entry)].price);
    }
    // Set at the end, because the code above still needs the former cell to take its mark away. A
    // null cell means the next selection has no mark to clear.
    SelectedObjectOnGrid = cell;
}

// Besides the authored references, the countdown and the focus index are registered: the two
// numbers that link filling the grid with the later selection in update.
ENGINE_REGISTER(MenuCanvas_shop_vehicle_purchase) {
    using P = MenuCanvas_shop_vehicle_purchase;
    t.base<GUIPanelBase>();
    t.field("grid_selection", &P::grid_selection);
    t.field("Image_item_template", &P::Image_item_template);
    t.field("Image_highlight", &P::Image_highlight);
    t.field("PurchaseButton", &P::PurchaseButton);
    t.field("InfoArea", &P::InfoArea);
    t.field("Image_level", &P::Image_level);
    t.field("Stat_Bar_Panel_health", &P::Stat_Bar_Panel_health);
    t.field("Stat_Bar_Panel_speed", &P::Stat_Bar_Panel_speed);
    t.field("Stat_Bar_Prefab", &P::Stat_Bar_Prefab);
    t.field("Text_name", &P::Text_name);
    t.field("Text_category", &P::Text_category);
    t.field("Text_slots", &P::Text_slots);
    t.field("Text_FullyUpgradedHolder", &P::Text_FullyUpgradedHolder);
    t.field("updateAfterFrame", &P::updateAfterFrame);
    t.field("focusToIndex", &P::focusToIndex);
}
