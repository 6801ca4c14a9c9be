// The shop: the catalogue built from its asset with the store's prices and its switches, the
// storefront's rows by entry kind and price, the line grid's cell sizes, the category colours, the
// listing's rows by level, its focus and scroll positions, and on the game's own content a session
// from the hub's shop button through a category box to the listing and back, and from the garage;
// started without a stand-in configuration, the store's own listing prices the whole shop.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/frame/Loading.h"
#include "game/base/Loc.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/base/UpgradeAsset.h"
#include "game/progression/ItemData.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/CharacterData.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/RotatingObjectPlatform.h"
#include "game/ui/panels/IAPHandler.h"
#include "game/ui/panels/IAP_Item_Holder.h"
#include "game/ui/panels/MenuCanvas_shop.h"
#include "game/ui/panels/MenuCanvas_shop_vehicle_purchase.h"
#include "tests/support/Harness.h"

namespace {

using Panel = Gval::GUIPANEL;
using Kind = Gval::GLOBALTYPE;
using ID = Loc::ID;
using nlohmann::json;

// Builds a catalogue entry with one acquisition per kind, each constructed from 1 and that kind.
// The running id is set to 99 so that a catalogue which kept it would fail the id checks, which
// expect 0 to 2.
ShopAsset::ShopItem entry(ID id, std::initializer_list<Kind> kinds) {
    ShopAsset::ShopItem item;
    item.itemID = id;
    item.itemRunningShopId = 99;  // the catalogue numbers its entries itself
    for (Kind k : kinds) item.ShopItemAcquisitions.emplace_back(1, k);
    return item;
}

TEST(ShopTableTest, CellSizesByAcquisitionsAndScrollPositionsByRow) {
    const engine::Vector2 authored{180, 180};
    // Each pair is a number of acquisition lines and the expected cell side. One line widens the
    // cell to 220 and two to 200, while three keep the authored 180. Zero lines also fall back to
    // the authored size.
    const std::pair<int, float> cells[] = {{1, 220}, {2, 200}, {3, 180}, {0, 180}};
    for (auto [lines, side] : cells) {
        EXPECT_FLOAT_EQ(MenuCanvas_shop::acquisitionCellSize(lines, authored).x, side) << lines;
        EXPECT_FLOAT_EQ(MenuCanvas_shop::acquisitionCellSize(lines, authored).y, side) << lines;
    }
    // The expected position is the index divided by the last row's index: 2 of 5 rows gives 2/4 =
    // 0.5, and 3 of 4 gives 3/3 = 1. A single row has a last index of 0, so it must give 0 and not
    // a division by zero.
    const std::tuple<int, int, float> focus[] = {{0, 1, 0}, {0, 4, 0}, {2, 5, 0.5f}, {3, 4, 1}};
    for (auto [index, rows, at] : focus)
        EXPECT_FLOAT_EQ(MenuCanvas_shop_vehicle_purchase::focusPosition(index, rows), at) << index << "/" << rows;
}

TEST(ShopCatalogueTest, EntriesGetRunningIdsProductsAndTheStorePricesAsTheyArrive) {
    testsupport::Harness h;
    // Scripted before the catalogue is built, because nothing later in this test asks for prices
    // explicitly. Product 83 is priced at once, 243 after five frames, and 84 appears in neither
    // table, so the three entries cover the three answers a store can give.
    ASSERT_TRUE(h.scriptStandIns(
        {{"store", {{"prices", {{"83", "0,99"}}}, {"latePrices", {{"243", "1,99"}}}, {"lateFrames", 5}}}}));
    ShopAsset asset;
    asset.shopItems = {entry(ID::IAP_Item_1, {Kind::Koin}), entry(ID::IAP_Item_2, {Kind::Koin, Kind::VehiclePart_RARE}),
                       entry(ID::IAP_Item_4, {Kind::Vehicle_COMMON})};
    auto* o = engine::GameObject::create("Shop");
    auto* shop = o->addComponent<IAPHandler>();
    shop->BuildCatalogue(asset);
    ASSERT_EQ(shop->shopItems.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(shop->shopItems[size_t(i)].itemRunningShopId, i);
    // The counter ends one past the last id handed out: ids 0, 1 and 2 leave it at 3.
    EXPECT_EQ(shop->runningItemId, 3);
    EXPECT_EQ(shop->shopItems[0].productDefinitionForStore.id, "83");
    EXPECT_EQ(shop->shopItems[2].productDefinitionForStore.id, "243");
    EXPECT_EQ(shop->shopItems[0].productDefinitionForStore.type, engine::StoreProductType::Consumable);
    // An empty price is therefore a normal state right after building, and whoever lists the
    // entries has to cope with it.
    EXPECT_TRUE(shop->shopItems[0].price.empty()) << "never inside the call";

    h.step();
    EXPECT_EQ(shop->shopItems[0].price, "0,99");
    EXPECT_TRUE(shop->shopItems[2].price.empty()) << "a late price is not there yet";
    // With the single step above this makes six frames since the build, enough to pass the
    // scripted delay of five.
    h.step(5);
    EXPECT_EQ(shop->shopItems[2].price, "1,99");
    // Far beyond the late delay, so the price still being empty means it never came, not that it
    // is on its way.
    h.step(30);
    EXPECT_TRUE(shop->shopItems[1].price.empty()) << "the store does not know 84";

    // the switches only take entries off the shop
    shop->RemoveItemFromShopItems(shop->shopItems[0]);
    EXPECT_FALSE(shop->shopItems[0].LoadToShop);
    // The overload by kind matches an entry through its acquisitions. The second entry holds Koin
    // first and VehiclePart_RARE second, so looking only at the first acquisition would miss it.
    shop->RemoveItemFromShopItems(Kind::VehiclePart_RARE);
    EXPECT_FALSE(shop->shopItems[1].LoadToShop);
    EXPECT_TRUE(shop->shopItems[2].LoadToShop);
    // Goes further than the two removals above: the vehicle entry loses its acquisitions as well
    // as its place in the shop.
    shop->ResetVehicleBasedDynamicallyLoadedShopAssets();
    EXPECT_FALSE(shop->shopItems[2].LoadToShop);
    EXPECT_TRUE(shop->shopItems[2].ShopItemAcquisitions.empty());
    // Switched-off entries stay in the list, so the running ids keep matching the positions.
    EXPECT_EQ(shop->shopItems.size(), 3u);
    // The answer depends on the id alone: IAP_Item_3 counts as a pack although this test's
    // catalogue has no such entry. A vehicle box and loc_none do not count.
    const std::pair<ID, bool> packs[] = {{ID::IAP_Item_1, true}, {ID::IAP_Item_3, true}, {ID::IAP_Item_4, false},
                                         {ID::loc_none, false}};
    for (auto [id, pack] : packs) EXPECT_EQ(IAPHandler::IsItem(id), pack) << engine::enumName(id);
}

// ---- on the game's own content ----

engine::GameObject* child(engine::GameObject* o, int i) { return o->transform()->getChild(i)->gameObject(); }

// Precondition: the object itself carries the Text component. Texts deeper in a prefab are reached
// with child() first, so these checks depend on the order of the children.
std::string textOf(engine::GameObject* o) { return o->getComponent<engine::Text>()->text(); }

// Boots the real game on a temporary data folder and hands each test a settled main menu. A
// derived fixture changes only the store's configuration, by overriding standIns().
class ShopSessionTest : public ::testing::Test {
protected:
    // The stand-in configuration in the data folder; null: none, a plain start.
    virtual json standIns() const {
        // the store knows the first two packs and the common and rare boxes, and neither the third
        // pack nor the epic and legendary boxes
        return {{"store", {{"prices", {{"83", "0,99"}, {"84", "2,99"}, {"243", "1,99"}, {"244", "3,99"}}}}}};
    }
    // The configuration is read here and not in a constructor, because a virtual call reaches the
    // derived fixture's standIns() only once the object is fully built.
    void SetUp() override {
        dir = testsupport::makeTempDir("shop");
        // The temporary stream is closed at the end of this statement, so the file is complete on
        // disk before the harness below starts the game on the folder. A null configuration writes
        // no file at all.
        if (const json config = standIns(); !config.is_null()) std::ofstream(dir + "/sdk-standins.json") << config.dump();
        testsupport::Harness::Options o;
        o.boot = true;
        o.dataDir = dir;
        o.switches = {{"GDPRQueryDisabled", "true"}, {"DisableTutorial_GamePlay", "true"}};
        h = std::make_unique<testsupport::Harness>(o);
        engine::Screen::setSize(540, 960);
        ASSERT_TRUE(h->stepUntilRealTime(
            [] { return !Loading::instance && engine::SceneManager::activeScene()->name() == "MainMenu"; }));
        // The menu scene being active is not enough: the tests start once the targets panel is up,
        // so that their button presses meet a hub that has finished opening.
        ASSERT_TRUE(h->stepUntil([] { return GUIPanels::isPanelActive(Panel::MenuCanvas_game_targets); }, 120));
        main = Main::instance.get();
        stage = RotatingObjectPlatform::instance.get();
        hub = MenuController::instance.get();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use these
        // pointers without checking them again.
        ASSERT_TRUE(main && stage && hub && IAPHandler::instance);
        // The value -1 has every bit set, so each tutorial flag kept as a bit reads as set.
        main->userData->setInt(UserData::IntValues::TutorialGeneralFlags, -1);
        h->step();
    }
    // The harness goes first because the running game uses the folder as its data directory.
    // Resetting it also ends the life of what the raw pointers below refer to.
    void TearDown() override {
        h.reset();
        std::filesystem::remove_all(dir);
    }
    // Returns null both when the panel has no instance and when the instance is of another type.
    // The waits below rely on this and treat null as not open.
    template <class P>
    P* panel(Panel p) {
        return dynamic_cast<P*>(GUIPanels::getInstance(p));
    }
    MenuCanvas_shop* storefront() { return panel<MenuCanvas_shop>(Panel::MenuCanvas_shop); }
    MenuCanvas_shop_vehicle_purchase* listing() {
        return panel<MenuCanvas_shop_vehicle_purchase>(Panel::MenuCanvas_shop_vehicle_purchase);
    }
    // Collects the rows in child order, which is the order on screen, and skips children that are
    // not shop rows. The pointers are only good until the storefront rebuilds its grid, so call
    // this again after a refresh.
    std::vector<IAP_Item_Holder*> rows() {
        std::vector<IAP_Item_Holder*> out;
        for (engine::Transform* r : storefront()->grid_selection->transform()->children())
            if (auto* row = r->gameObject()->getComponent<IAP_Item_Holder>()) out.push_back(row);
        return out;
    }
    // Waits in two stages: first for the panel to exist, then for the delayed selection of a
    // vehicle, with one frame to spare. A failed assertion leaves only this helper and not the
    // calling test, which is why callers check listing() again.
    void waitForListing() {
        ASSERT_TRUE(h->stepUntil([this] { return listing() != nullptr; }, 60));
        h->step(MenuCanvas_shop_vehicle_purchase::SelectAfterFrames + 1);
    }
    // Waits until the instance is gone, then two more frames so that the panel named for opening
    // after the close can come up before the caller checks it.
    void closeListing() {
        GUIPanels::closePanel(Panel::MenuCanvas_shop_vehicle_purchase);
        ASSERT_TRUE(h->stepUntil([this] { return listing() == nullptr; }, 120));
        h->step(2);
    }

    std::string dir;
    std::unique_ptr<testsupport::Harness> h;
    // These three are borrowed from the game's singletons, not owned, and are valid only while the
    // harness lives.
    Main* main = nullptr;
    RotatingObjectPlatform* stage = nullptr;
    MenuController* hub = nullptr;
};

TEST_F(ShopSessionTest, TheStorefrontListsPricedEntriesAndTheListingShowsACategoryAndReturns) {
    // every vehicle category that has vehicles is offered by a box in the shipped catalogue
    ASSERT_EQ(IAPHandler::instance->shopItems.size(), 7u);
    for (Kind c : {Kind::Vehicle_COMMON, Kind::Vehicle_RARE, Kind::Vehicle_EPIC, Kind::Vehicle_LEGENDARY}) {
        if (!ResLoad::GetAllVehiclesByCategory(c).empty()) {
            // A product id of 0 or more means some entry offers the category; -1 is the answer for
            // none.
            EXPECT_GE(MenuCanvas_shop_vehicle_purchase::GetProductId(c), 0) << engine::enumName(c);
        }
    }
    h->step(2);  // the prices known at once have come

    ASSERT_TRUE(h->pressButton("GUIPanels/MenuCanvas_nodestroy/Main_Buttons/Button_Chest"));
    ASSERT_TRUE(h->stepUntil([this] { return storefront() != nullptr; }, 60));
    h->step(2);
    EXPECT_FALSE(h->logged("cannot open"));
    // rows by kind and price: packs 83 and 84, the common and rare boxes
    auto shown = rows();
    // Four rows out of seven entries: an entry whose price is still empty gets no row.
    ASSERT_EQ(shown.size(), 4u);
    // The last value is the number of acquisition lines in the row's grid. Zero marks a vehicle
    // box, which shows its image in place of lines and takes the other branch below.
    const std::tuple<ID, std::string, int> want[] = {
        {ID::IAP_Item_1, "0,99", 1}, {ID::IAP_Item_2, "2,99", 2}, {ID::IAP_Item_4, "1,99", 0}, {ID::IAP_Item_5, "3,99", 0}};
    for (size_t i = 0; i < shown.size(); ++i) {
        auto [id, price, lines] = want[i];
        IAP_Item_Holder* row = shown[i];
        EXPECT_EQ(row->shopItem.itemID, id) << i;
        EXPECT_EQ(row->Text_price->text(), price) << i;
        EXPECT_FALSE(row->Button_purchase_ad) << "the ad purchase goes";
        // The button passes the store's product id as its first argument, so it has to agree with
        // the entry the row displays.
        EXPECT_EQ(row->Button_purchase->arg1, row->shopItem.productDefinitionForStore.id);
        if (lines > 0) {
            EXPECT_EQ(row->GridLayout->transform()->childCount(), lines) << i;
            EXPECT_FLOAT_EQ(row->GridLayout->getComponent<engine::GridLayoutGroup>()->cellSize().x, lines == 1 ? 220 : 200);
            EXPECT_EQ(textOf(child(child(row->GridLayout.get(), 0), 2)), "+" + std::to_string(row->shopItem.ShopItemAcquisitions[0].GainAmount));
            EXPECT_FALSE(row->Image_item->gameObject()->activeSelf());
        } else {
            // The second argument is what makes a box's button open the listing.
            EXPECT_EQ(row->Button_purchase->arg2, ID::button_openvehiclepurchaseview);
            EXPECT_TRUE(row->Image_item->gameObject()->activeSelf());
            EXPECT_EQ(row->Text_gainamount->text(),
                      Loc::getVehicleCategoryName(row->shopItem.ShopItemAcquisitions[0].GlobalType));
            // Found by position: the row's second child carries the tinted image, so reordering
            // the row's children breaks this check.
            auto* shine = row->transform()->getChild(1)->gameObject()->getComponent<engine::Image>();
            ASSERT_TRUE(shine);
            const engine::Color tint =
                MenuCanvas_shop::GetVehicleCategoryColor(row->shopItem.ShopItemAcquisitions[0].GlobalType);
            EXPECT_FLOAT_EQ(shine->color().r, tint.r);
            // The row carries its product in an ItemData component, which is how the listing
            // learns which box it was opened from.
            auto* data = row->getComponent<ItemData>();
            ASSERT_TRUE(data);
            EXPECT_EQ(data->id2, row->shopItem.productDefinitionForStore.id);
        }
    }

    // a late price shows at the next refresh, not before
    ASSERT_TRUE(h->scriptStandIns({{"store", {{"latePrices", {{"245", "5,99"}}}, {"lateFrames", 10}}}}));
    // The request has to follow the new script. Twelve steps then outlast the ten late frames, and
    // the price lands in the catalogue while the rows stay as they were until updateUI.
    IAPHandler::instance->RequestPrices();
    h->step(12);
    EXPECT_EQ(IAPHandler::instance->shopItems[5].price, "5,99");
    EXPECT_EQ(rows().size(), 4u);
    storefront()->updateUI("com_upd_call");
    h->step();
    EXPECT_EQ(rows().size(), 5u) << "the epic box now has its price";

    // a category box opens the listing of its vehicles below their maximum level
    IAP_Item_Holder* common = rows()[2];
    const auto vehicles = ResLoad::GetAllVehiclesByCategory(Kind::Vehicle_COMMON);
    ASSERT_FALSE(vehicles.empty());
    // Puts one vehicle at a low level, so that the listing has a row to preview whatever levels
    // the session started with.
    vehicles.front()->characterLevel = 1;
    // (the rows share one name, so the press comes from the button itself)
    common->Button_purchase->onPointerClick();
    waitForListing();
    MenuCanvas_shop_vehicle_purchase* l = listing();
    ASSERT_TRUE(l && l->LinkedItemData);
    EXPECT_EQ(l->LinkedItemData->GlobalType, Kind::Vehicle_COMMON);
    EXPECT_EQ(l->PanelTypeToOpenAfterClose, Panel::MenuCanvas_shop);
    // Counted here independently of the panel. A vehicle is below its maximum while its level is
    // less than the number of stats: with five stats, levels 0 to 4 are listed and level 5 is not.
    int below = 0;
    for (const auto& v : vehicles)
        below += v->getCharacterLevel() < int(v->characterInfoAsset->UpgradeValues->Stats.size());
    EXPECT_EQ(l->grid_selection->transform()->childCount(), below);
    EXPECT_FALSE(l->Text_FullyUpgradedHolder->activeSelf());
    EXPECT_TRUE(l->InfoArea->activeSelf()) << "the first listed vehicle is previewed";
    EXPECT_TRUE(l->PurchaseButton->activeSelf());
    EXPECT_EQ(textOf(child(l->PurchaseButton.get(), 0)), "1,99");
    EXPECT_GT(stage->Vehicle_Positions_ShopVehiclesPurchase->transform()->childCount(), 0);

    // a fully upgraded category shows its notice and no preview
    for (const auto& v : vehicles) v->characterLevel = int(v->characterInfoAsset->UpgradeValues->Stats.size());
    // Clears the earlier choice, so the refresh has to select anew and cannot keep the old
    // preview.
    l->selectedVehicle = Kind::None;
    l->updateUI("com_upd_call");
    h->step();
    EXPECT_EQ(l->grid_selection->transform()->childCount(), 0);
    EXPECT_TRUE(l->Text_FullyUpgradedHolder->activeSelf());
    EXPECT_EQ(textOf(child(l->Text_FullyUpgradedHolder.get(), 1)), Loc::getString(ID::text_allvehiclesfromcategoryunlocked));
    EXPECT_FALSE(l->InfoArea->activeSelf());

    // closing returns to the storefront
    closeListing();
    // The way back is PanelTypeToOpenAfterClose, checked above when the listing opened from a
    // storefront row.
    EXPECT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_shop));
}

TEST_F(ShopSessionTest, FromTheGarageTheListingFocusesALockedSelectedVehicleAndReturnsThere) {
    // a locked vehicle of a category with several vehicles below their top level, not the first
    std::shared_ptr<CharacterData> locked;
    // There is no break, so the last match wins. Leaving out the first vehicle of a category makes
    // the expected index at least 1, which a listing that simply focused its first row could not
    // satisfy.
    for (const auto& v : main->currentVehicles)
        if (!v->isUnlocked() && v->characterInfoAsset && v->characterInfoAsset->UpgradeValues) {
            const auto same = ResLoad::GetAllVehiclesByCategory(
                PlayerProgress::ConvertMysteryBoxTypeToVehicleType(v->characterInfoAsset->category));
            if (same.size() > 1 && same.front() != v) locked = v;
        }
    ASSERT_TRUE(locked);
    const auto same = ResLoad::GetAllVehiclesByCategory(
        PlayerProgress::ConvertMysteryBoxTypeToVehicleType(locked->characterInfoAsset->category));
    // Level 0 puts the whole category below its maximum, so no vehicle is left out and a position
    // in this vector is also the row's position in the grid.
    for (const auto& v : same) v->characterLevel = 0;

    ASSERT_TRUE(h->pressButton("GUIPanels/MenuCanvas_nodestroy/Main_Buttons/Button_Vehicles"));
    ASSERT_TRUE(h->stepUntil([] { return GUIPanels::isPanelActive(Panel::MenuCanvas_vehicles); }, 60));
    h->step(2);
    // Set once the garage is open and settled, so that its opening cannot replace the choice.
    stage->selectedVehicle = locked;
    // the garage's sender carries no shop row's data
    GUIPanels::showGUIPanel(Panel::MenuCanvas_shop_vehicle_purchase,
                            GUIPanels::getInstance(Panel::MenuCanvas_vehicles)->transform());
    waitForListing();
    MenuCanvas_shop_vehicle_purchase* l = listing();
    ASSERT_TRUE(l);
    EXPECT_EQ(l->PanelTypeToOpenAfterClose, Panel::MenuCanvas_vehicles);
    int index = -1;
    for (size_t i = 0; i < same.size(); ++i)
        if (same[i] == locked) index = int(i);
    // For example, the second of three vehicles gives index 1, which focusPosition turns into 1/2
    // = 0.5.
    EXPECT_EQ(l->focusToIndex, index);
    EXPECT_EQ(l->selectedVehicle, locked->globalType);
    ASSERT_TRUE(l->SelectedVehicle);
    EXPECT_EQ(l->SelectedVehicle->globalType, locked->globalType) << "the locked vehicle is previewed";
    // With no row data from the sender, the product has to be worked out from the selected
    // vehicle's category.
    EXPECT_EQ(l->LinkedItemData->id, MenuCanvas_shop_vehicle_purchase::GetProductId(
                                         PlayerProgress::ConvertMysteryBoxTypeToVehicleType(locked->characterInfoAsset->category)));
    // In a listing row, child 0 is the highlight and child 1 the icon. The highlight is shown by
    // enabling its Image component, not by activating the object.
    auto* highlight = child(child(l->grid_selection.get(), index), 0)->getComponent<engine::Image>();
    EXPECT_TRUE(highlight->enabled());

    // selecting another row moves the highlight
    const int other = index == 0 ? 1 : 0;
    engine::GameObject* icon = child(child(l->grid_selection.get(), other), 1);
    // The icon tells the listing which row was chosen, so it must belong to the same row as the
    // vehicle passed with it.
    l->SelectVehicle(same[size_t(other)]->globalType, icon);
    EXPECT_FALSE(highlight->enabled());
    EXPECT_TRUE(child(child(l->grid_selection.get(), other), 0)->getComponent<engine::Image>()->enabled());
    EXPECT_EQ(l->SelectedVehicle->globalType, same[size_t(other)]->globalType);

    // a refresh while it is open lists the same category again and still returns to the garage
    const int listed = l->grid_selection->transform()->childCount();
    // Taken before the refresh, which must not lose the product derived from the garage's vehicle.
    const int product = l->LinkedItemData->id;
    GUIPanels::updateAllPanelsData("com_upd_call");
    h->step();
    EXPECT_EQ(l->grid_selection->transform()->childCount(), listed);
    EXPECT_FALSE(l->Text_FullyUpgradedHolder->activeSelf());
    EXPECT_EQ(l->LinkedItemData->id, product);
    EXPECT_EQ(l->PanelTypeToOpenAfterClose, Panel::MenuCanvas_vehicles);

    closeListing();
    EXPECT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_vehicles));
}

TEST_F(ShopSessionTest, ACategoryNoEntryOffersHidesThePurchaseAndTheScrollToTheBottomComesOnce) {
    // the catalogue offers no box for the stage vehicle's category: no product, no purchase button
    for (auto& item : IAPHandler::instance->shopItems) item.ShopItemAcquisitions.clear();
    // Opened without a sender, so the category comes from the vehicle on the stage.
    GUIPanels::showGUIPanel(Panel::MenuCanvas_shop_vehicle_purchase);
    waitForListing();
    MenuCanvas_shop_vehicle_purchase* l = listing();
    ASSERT_TRUE(l && l->LinkedItemData);
    // With every acquisition list cleared no entry can match a category, so the id is -1, the
    // store id is empty and the purchase button has nothing to sell.
    EXPECT_EQ(l->LinkedItemData->id, -1);
    EXPECT_TRUE(l->LinkedItemData->id2.empty());
    EXPECT_FALSE(l->PurchaseButton->activeSelf());
    closeListing();

    // the storefront goes to the bottom three frames after the request, once
    GUIPanels::showGUIPanel(Panel::MenuCanvas_shop);
    ASSERT_TRUE(h->stepUntil([this] { return storefront() != nullptr; }, 60));
    MenuCanvas_shop* s = storefront();
    // The hub carries the request and the storefront consumes it: the flag survives two frames and
    // is cleared on the third.
    hub->setShopLayoutToBottom = true;
    h->step(2);
    EXPECT_TRUE(hub->setShopLayoutToBottom);
    h->step();
    EXPECT_FALSE(hub->setShopLayoutToBottom);
    // The countdown is back at its starting value, so a later request waits the full number of
    // frames again.
    EXPECT_EQ(s->SetLayoutToBottomAfterFrames, MenuCanvas_shop::ScrollAfterFrames);
}

// Started as a player starts the game: no stand-in configuration, the store answers from its listing.
class ShopPlainStartTest : public ShopSessionTest {
protected:
    // A null value makes SetUp skip writing the configuration file.
    json standIns() const override { return nullptr; }
};

TEST_F(ShopPlainStartTest, TheStoreListingPricesEveryEntryAndAnEmptyCategoryShowsItsNotice) {
    h->step(2);
    ASSERT_TRUE(h->pressButton("GUIPanels/MenuCanvas_nodestroy/Main_Buttons/Button_Chest"));
    ASSERT_TRUE(h->stepUntil([this] { return storefront() != nullptr; }, 60));
    h->step(2);
    const auto& catalogue = IAPHandler::instance->shopItems;
    auto shown = rows();
    // With every price known no entry is left out, so row i and catalogue entry i can be compared
    // directly below.
    ASSERT_EQ(shown.size(), catalogue.size()) << "every pack and box has its price";
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i]->shopItem.itemID, catalogue[i].itemID) << i;
        EXPECT_FALSE(shown[i]->Text_price->text().empty()) << i;
        EXPECT_TRUE(shown[i]->Button_purchase->gameObject()->activeSelf()) << i;
    }

    // category colours by kind: the four categories in order, anything else the first
    const auto& colours = ResLoad::instance->generalConfigsAsset->categoryColors;
    // Guards the indexing below, which reaches colours 0 to 3.
    ASSERT_GE(colours.size(), 4u);
    // Koin and None are not vehicle categories and fall back to index 0, the same colour as the
    // common one.
    const std::pair<Kind, size_t> tints[] = {{Kind::Vehicle_COMMON, 0}, {Kind::Vehicle_RARE, 1}, {Kind::Vehicle_EPIC, 2},
                                             {Kind::Vehicle_LEGENDARY, 3}, {Kind::Koin, 0}, {Kind::None, 0}};
    for (auto [kind, entry] : tints)
        EXPECT_TRUE(MenuCanvas_shop::GetVehicleCategoryColor(kind) == colours[entry]) << engine::enumName(kind);

    // a category without vehicle records: the default colour and the fully-upgraded notice
    std::erase_if(main->currentVehicles, [](const std::shared_ptr<CharacterData>& v) {
        // Records without an info asset are kept; the check also prevents reading a category
        // through a null pointer. Removing the legendary ones before the box is pressed leaves the
        // listing with no vehicles to find.
        return v->characterInfoAsset && v->characterInfoAsset->category == Gval::MYSTERYBOXTYPES::Mystery_Box_LEGENDARY;
    });
    // Rows follow the catalogue's order and all are priced here, so the last row is the legendary
    // box. The assertion below confirms it before the press.
    IAP_Item_Holder* legendary = rows().back();
    ASSERT_EQ(legendary->shopItem.ShopItemAcquisitions[0].GlobalType, Kind::Vehicle_LEGENDARY);
    legendary->Button_purchase->onPointerClick();
    waitForListing();
    MenuCanvas_shop_vehicle_purchase* l = listing();
    ASSERT_TRUE(l && l->LinkedItemData);
    // Nothing to list counts the same as everything upgraded: the grid is empty and the notice
    // shows.
    EXPECT_EQ(l->grid_selection->transform()->childCount(), 0);
    EXPECT_TRUE(l->Text_FullyUpgradedHolder->activeSelf());
    // White is the default when no vehicle of the category is there to supply a colour, and the
    // level image takes the same tint.
    EXPECT_TRUE(l->CategoryColor == engine::Color::white());
    EXPECT_TRUE(l->Image_level->color() == engine::Color::white());
    closeListing();
    EXPECT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_shop));
}

// Runs the generator in its check mode and passes only on exit status 0, so the machine running
// the tests needs python3 on its path and the source tree at hand.
TEST(ShopContentTest, TheGeneratorReproducesTheCatalogueAndPanels) {
    const std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/gen_shop.py --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/gen_shop.py and commit its output";
}

}  // namespace
