// The garage, the rider carousel and the dialogs around them: slot counts and cell sizes, the slot
// objects with the green preview and the equipped abilities, grid colours and equip-button
// states, the ability dialog's remove commands; on the game's own content a session from the hub
// through browsing, an upgrade (with and without the koins), an item chosen, equipped and
// unscrewed, the demolish offer and a rider chosen; and every shipped template of these panels.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/Loading.h"
#include "game/base/Loc.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/base/UpgradeAsset.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/ItemData.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/CharacterData.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/run/world/props/RotateObject.h"
#include "game/services/ButtonAvailability.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/RotatingObjectPlatform.h"
#include "game/ui/panels/MenuCanvas_ability_dialog.h"
#include "game/ui/panels/MenuCanvas_ability_roll.h"
#include "game/ui/panels/MenuCanvas_ability_selection.h"
#include "game/ui/panels/MenuCanvas_character_upgrade.h"
#include "game/ui/panels/MenuCanvas_characters.h"
#include "game/ui/panels/MenuCanvas_demolish.h"
#include "game/ui/panels/MenuCanvas_item_selection.h"
#include "game/ui/panels/MenuCanvas_vehicles.h"
#include "tests/game/ui/framework/CommandRecorder.h"
#include "tests/support/Harness.h"

namespace {

using IV = UserData::IntValues;
using Panel = Gval::GUIPANEL;
using Kind = Gval::GLOBALTYPE;
using Cat = Gval::MYSTERYBOXTYPES;
using ID = Loc::ID;

// The entries beyond index 1 keep their default values, and second has an effect only when there
// are at least two stats. Callers mostly want the number of entries, because the slot count takes
// a different path for one base stat than for two.
std::shared_ptr<ItemAsset> itemWithStats(int count, float second = 0) {
    auto item = std::make_shared<ItemAsset>();
    item->stats.resize(size_t(count));
    // The guard keeps index 1 in range: a single-stat item has only entry 0, so its second value
    // is dropped.
    if (count > 1) item->stats[1].flatValue = second;
    return item;
}

// Builds a record by hand, so the slot rules can be tested without booting the game. An empty
// slotTable leaves UpgradeValues null, which is the "no table" case. The level is stored
// unchecked, so 0 or a level past the table can be passed on purpose. Kind, inventory and server
// data are not set here; a test that needs them fills them in itself.
std::shared_ptr<CharacterData> vehicleRecord(Cat category, int baseStats, std::vector<int> slotTable, int level,
                                             float second = 0) {
    auto v = std::make_shared<CharacterData>();
    v->characterInfoAsset = std::make_shared<CharacterInfoAsset>();
    v->characterInfoAsset->category = category;
    v->characterInfoAsset->myBaseStats = itemWithStats(baseStats, second);
    if (!slotTable.empty()) {
        v->characterInfoAsset->UpgradeValues = std::make_shared<UpgradeAsset>();
        // One row per level, with the row for level 1 first. Only the last number, the slot count,
        // differs between rows, so {1, 4, 6} describes three levels with 1, 4 and 6 slots.
        for (int s : slotTable) v->characterInfoAsset->UpgradeValues->Stats.push_back({10, 100, s});
    }
    v->characterLevel = level;
    return v;
}

// Needs no fixture: abilitySlotCount is called on the class and reads only the record it is given.
TEST(GarageSlotsTest, SlotCountsByCategoryAndUpgradeTable) {
    struct Case {
        const char* name;
        std::shared_ptr<CharacterData> v;
        int slots;
    };
    // Levels count from 1 and table rows from 0, so level 2 of {1, 4, 6} reads row 1 and gives 4
    // slots. Level 3 of the two-row table and level 0 both fall outside the rows and must give 0
    // rather than read out of range. With two stats and no table, 2.9 is cut to 2, not rounded to
    // 3.
    const Case cases[] = {
        // a single base stat: the category less one, at least one
        {"one stat, common", vehicleRecord(Cat::Mystery_Box_COMMON, 1, {}, 1), 1},
        {"one stat, epic", vehicleRecord(Cat::Mystery_Box_EPIC, 1, {}, 1), 2},
        {"one stat, legendary, the table is not asked", vehicleRecord(Cat::Mystery_Box_LEGENDARY, 1, {5, 6}, 1), 3},
        {"two stats, level 2 of the table", vehicleRecord(Cat::Mystery_Box_COMMON, 2, {1, 4, 6}, 2), 4},
        {"two stats, top level", vehicleRecord(Cat::Mystery_Box_COMMON, 2, {1, 4, 6}, 3), 6},
        {"two stats, no table: the second stat truncated", vehicleRecord(Cat::Mystery_Box_RARE, 2, {}, 1, 2.9f), 2},
        {"a level past the table has none", vehicleRecord(Cat::Mystery_Box_RARE, 2, {1, 2}, 3), 0},
        {"level 0 has none", vehicleRecord(Cat::Mystery_Box_RARE, 2, {1, 2}, 0), 0},
    };
    // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the name tells
    // which row failed.
    for (const Case& c : cases) EXPECT_EQ(MenuCanvas_vehicles::abilitySlotCount(*c.v), c.slots) << c.name;
}

TEST(GarageSlotsTest, CellSizesShrinkPastFiveSlots) {
    // The sizes past five slots fit 150 less 8 per slot: 6 gives 102, 7 gives 94 and 10 gives 70.
    // Five slots would give 110 by that rule, so the 120 up to five is a case of its own, and the
    // pair 5 and 6 pins the border between the two.
    const std::pair<int, float> cases[] = {{0, 120}, {5, 120}, {6, 102}, {7, 94}, {10, 70}};
    for (auto [slots, side] : cases) EXPECT_FLOAT_EQ(MenuCanvas_vehicles::slotCellSize(slots), side) << slots;
}

// ---- on the game's own content ----

std::string pathOf(const engine::Transform* t) {
    // Starts with the object's own name and puts each parent's name in front until there is no
    // parent left, which gives the slash-separated form that pressButton is called with. Siblings
    // that share a name share a path too, so a test that must know which one was pressed has to
    // compare the sender as well.
    std::string path = t->gameObject()->name();
    for (const engine::Transform* p = t->parent(); p; p = p->parent()) path = p->gameObject()->name() + "/" + path;
    return path;
}

// The panels find many parts by child index, so the tests do the same. In a garage slot, child 0
// is the empty face and child 1 the icon of the equipped thing. The index must exist; nothing is
// checked here.
engine::GameObject* child(engine::GameObject* o, int i) { return o->transform()->getChild(i)->gameObject(); }

// An ad button as it is while an ad is ready.
void adReady(engine::GameObject* button) {
    auto* availability = button->getComponent<ButtonAvailability>();
    // A failed ASSERT leaves only this helper, not the test that called it. The test goes on to
    // its press and reports that failure too.
    ASSERT_TRUE(availability) << "an ad button shows whether an ad is ready";
    availability->CallAndSetButtonAvailability(true);
}

// The object must carry an Image, as the pointer is used unchecked.
engine::Color colourOf(engine::GameObject* o) { return o->getComponent<engine::Image>()->color(); }

// Compares channel by channel with a small tolerance, so rounding in a stored or calculated colour
// does not fail a test, and a real mismatch names the channel that is off.
void expectColour(engine::Color got, engine::Color want, const std::string& what) {
    EXPECT_NEAR(got.r, want.r, 1e-4) << what;
    EXPECT_NEAR(got.g, want.g, 1e-4) << what;
    EXPECT_NEAR(got.b, want.b, 1e-4) << what;
    EXPECT_NEAR(got.a, want.a, 1e-4) << what;
}

// Built from the panel's own constant, so a new tint needs no change here. The session test is
// stricter: it recognises a green slot by a blue channel under 0.5.
const engine::Color kGreen(MenuCanvas_vehicles::kPreviewTint[0], MenuCanvas_vehicles::kPreviewTint[1],
                           MenuCanvas_vehicles::kPreviewTint[2], MenuCanvas_vehicles::kPreviewTint[3]);

// Each test boots its own game and waits for the main menu, so changes to stock, koins or levels
// are made on that test's own run. The tests then mix real button presses with direct calls on the
// panels, and step the harness wherever the game needs frames to react.
class GarageTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::Harness::Options o;
        o.boot = true;
        o.switches = {{"GDPRQueryDisabled", "true"}, {"DisableTutorial_GamePlay", "true"}};
        // The options are handed over at construction, so the switches have to be filled in before
        // this line.
        h = std::make_unique<testsupport::Harness>(o);
        engine::Screen::setSize(540, 960);  // a phone held upright, as the menu is laid out
        // Both conditions are needed: the scene must be the menu and the loading object must be
        // gone. The wait after it is for the home view's panel, which is the state every test here
        // starts from.
        ASSERT_TRUE(h->stepUntilRealTime(
            [] { return !Loading::instance && engine::SceneManager::activeScene()->name() == "MainMenu"; }));
        ASSERT_TRUE(h->stepUntil([] { return GUIPanels::isPanelActive(Panel::MenuCanvas_game_targets); }, 120));
        // The singletons are read only once the menu is up, and the check below stops the test if
        // one of them is still null. A fatal failure in SetUp makes the test framework skip the
        // test body, so the bodies can use these pointers without checking them again.
        main = Main::instance.get();
        stage = RotatingObjectPlatform::instance.get();
        hub = MenuController::instance.get();
        progress = PlayerProgress::current();
        ASSERT_TRUE(main && stage && hub && progress);
        // In -1 every bit is set, so all the flags kept in this value read as set at once.
        main->userData->setInt(IV::TutorialGeneralFlags, -1);  // the menu's explanations were seen
        h->step();
    }
    // Ends the harness here rather than with the fixture object. The raw pointers below refer to
    // objects of that run and must not be used after this.
    void TearDown() override { h.reset(); }

    // Gives null while the garage is not open, since a cast of a null pointer stays null. The
    // tests rely on that both to wait for the garage and to check that it has gone.
    MenuCanvas_vehicles* garage() {
        return dynamic_cast<MenuCanvas_vehicles*>(GUIPanels::getInstance(Panel::MenuCanvas_vehicles));
    }
    // P has to be the class behind the given panel id; a wrong pair gives null, just like a closed
    // panel. Fetch the pointer again after a panel was closed and reopened, as the session test
    // does for the item selection.
    template <class P>
    P* panel(Panel p) {
        return dynamic_cast<P*>(GUIPanels::getInstance(p));
    }
    // Goes through the hub's real button, so the binding from the button to the panel is tested
    // along the way. The ASSERTs leave only this helper, which is why the tests check the garage
    // pointer again before using it.
    void openGarage() {
        ASSERT_TRUE(h->pressButton("GUIPanels/MenuCanvas_nodestroy/Main_Buttons/Button_Vehicles"));
        ASSERT_TRUE(h->stepUntil([this] { return garage() != nullptr; }, 60));
        h->step(2);
    }
    // An unlocked vehicle with an upgrade table, other than the player's own.
    std::shared_ptr<CharacterData> unlockedVehicle() {
        // Takes the first vehicle that already fits, and falls back to unlocking one only when
        // there is none.
        for (const auto& v : main->currentVehicles)
            if (v->isUnlocked() && v != main->selectedVehicle && v->characterInfoAsset->UpgradeValues) return v;
        // The fallback is the last vehicle, or the first one if the last is the player's own, so
        // with two or more vehicles the selected one is not returned.
        auto v = main->currentVehicles.back() == main->selectedVehicle ? main->currentVehicles.front()
                                                                        : main->currentVehicles.back();
        CharacterData::setUnlocked(v);
        return v;
    }
    // What the carousel does when a vehicle comes to the middle.
    void browse(const std::shared_ptr<CharacterData>& v) {
        // The selection has to come first: the slot objects are filled only for the vehicle the
        // stage has selected, so setting it later would leave the previous vehicle's slots on
        // show.
        stage->selectedVehicle = v;
        stage->instantiateModels(v, true, Panel::MenuCanvas_vehicles);
        GUIPanelActions::SetVehicleInfo(v, garage(), false);
        h->step();
    }
    // Uses at, so content with too few items throws at this point instead of reading past the
    // list.
    std::shared_ptr<ItemAsset> item(size_t i) { return ResLoad::instance->itemAssets.at(i); }
    void setStock(const ItemAsset& a, int n) {
        // The progress is changed here by adding an amount, so the wanted stock is reached by the
        // difference: going from 5 to 3 adds -2, and a stock that is already right adds 0.
        progress->AddAmountOfItemsInStock(a.globalType, n - progress->GetItemCount(a.globalType));
    }

    std::unique_ptr<testsupport::Harness> h;
    // These four are borrowed from the running game and owned elsewhere; only the harness above is
    // owned by the fixture.
    Main* main = nullptr;
    RotatingObjectPlatform* stage = nullptr;
    MenuController* hub = nullptr;
    PlayerProgress* progress = nullptr;
};

// Uses a hand-made vehicle in the real panel, so the slot numbers are known whatever the shipped
// vehicles have. The steps build on each other: the last check depends on the state left by the
// seven-slot step.
TEST_F(GarageTest, SlotObjectsShowTheSlotsThePreviewAndTheAbilitiesEquippedLastFirst) {
    openGarage();
    MenuCanvas_vehicles* g = garage();
    ASSERT_TRUE(g);
    engine::GameObject* grid = g->grid_selection_items.get();
    // The template has six slot objects, however many slots a vehicle has. The expectations below
    // all count from this number.
    ASSERT_EQ(grid->transform()->childCount(), 6);
    auto v = vehicleRecord(Cat::Mystery_Box_RARE, 2, {3, 5}, 1);
    // vehicleRecord leaves the kind unset, so the record borrows that of the first shipped
    // vehicle; the second record further down takes the last one's.
    v->globalType = main->currentVehicles.front()->globalType;
    v->inventory = std::make_shared<CharacterInfoAsset::Inventory>(std::make_shared<CharacterInfoAsset::StatsModify>());
    v->inventory->equippedItems.push_back(v->characterInfoAsset->myBaseStats);  // entry 0: the base stats
    // Has to be set before the slots are filled, because a vehicle that is not the stage's
    // selection is ignored.
    stage->selectedVehicle = v;

    // three slots and a preview of two: the highest spare objects are green, the one between hidden
    g->FillItemsAndSlotsForVehicle(nullptr, v, 2);
    struct Want {
        bool shown;
        bool green;
    };
    // The three real slots take objects 0 to 2 from the front. The preview of two counts from the
    // back, so 6 - 2 = 4 makes objects 4 and 5 green, and object 3 is left over and hidden.
    const Want want[] = {{true, false}, {true, false}, {true, false}, {false, false}, {true, true}, {true, true}};
    for (int i = 0; i < 6; ++i) {
        engine::GameObject* slot = child(grid, i);
        EXPECT_EQ(slot->activeSelf(), want[i].shown) << "slot " << i;
        // The tint goes on the empty face, child 0, not on the slot object itself. The hidden
        // object is expected to be white, so no green is left behind on it.
        expectColour(colourOf(child(slot, 0)), want[i].green ? kGreen : engine::Color::white(), "slot " + std::to_string(i));
        EXPECT_EQ(child(slot, 0)->getComponent<engine::Image>()->sprite(), g->UI_Ability_Slot) << "slot " << i;
    }
    // Three slots, or five with the preview counted in, both stay within the five that keep the
    // full cell size.
    EXPECT_FLOAT_EQ(grid->getComponent<engine::GridLayoutGroup>()->cellSize().x, 120);

    // four abilities in three slots: the three equipped last fill objects 0 to 2, the first lands in
    // the hidden object 3; an ability without stock is red and stays equipped
    std::vector<std::shared_ptr<ItemAsset>> abilities;
    // The local list keeps the order of equipping for the comparison below, and only the third
    // ability, index 2, gets a stock of 0.
    for (size_t i = 0; i < 4; ++i) {
        abilities.push_back(item(i));
        v->inventory->equippedItems.push_back(item(i));
        setStock(*item(i), i == 2 ? 0 : 3);
    }
    g->FillItemsAndSlotsForVehicle(nullptr, v);
    for (int s = 0; s < 4; ++s) {
        engine::GameObject* slot = child(grid, s);
        engine::GameObject* icon = child(slot, 1);
        // The order is reversed: object 0 shows ability 3, the last one equipped, and object 3
        // shows ability 0.
        const auto& expected = abilities[size_t(3 - s)];
        EXPECT_TRUE(icon->activeSelf()) << "slot " << s;
        EXPECT_FALSE(child(slot, 0)->activeSelf()) << "slot " << s;
        EXPECT_EQ(icon->getComponent<ItemData>()->itemAsset, expected) << "slot " << s;
        EXPECT_EQ(icon->getComponent<MouseDownMethodCall>()->arg2, ID::button_open_MenuCanvas_item_selection);
        // 3 - s is the ability's index, so the one without stock, index 2, is the red icon in slot
        // object 1.
        expectColour(colourOf(icon), 3 - s == 2 ? engine::Color(1, 0, 0, 1) : engine::Color::white(),
                     "icon " + std::to_string(s));
    }
    // The icon's own flag is on, as checked in the loop, but its parent is off. That is why the
    // fourth ability counts as filled and is still not seen.
    EXPECT_FALSE(child(grid, 3)->activeSelf()) << "the ability in a hidden slot object stays invisible";
    // The base stats in entry 0 plus four abilities make five, so filling the slots removed
    // nothing, neither the ability without stock nor the one without a visible slot.
    EXPECT_EQ(v->inventory->equippedItems.size(), 5u);

    // seven slots: smaller cells
    v->characterInfoAsset->UpgradeValues->Stats[0].SlotCount = 7;
    g->FillItemsAndSlotsForVehicle(nullptr, v);
    // The size follows the seven slots of the table and not the six objects that exist; counting
    // objects would give 102.
    EXPECT_FLOAT_EQ(grid->getComponent<engine::GridLayoutGroup>()->cellSize().y, 94);

    // a vehicle that is not the stage's selection leaves the slot objects alone
    auto other = vehicleRecord(Cat::Mystery_Box_RARE, 2, {1}, 1);
    other->globalType = main->currentVehicles.back()->globalType;
    g->FillItemsAndSlotsForVehicle(nullptr, other);
    // The other vehicle has one slot, so filling from it would have hidden object 5. It is still
    // on from the seven-slot step, which shows that the call changed nothing.
    EXPECT_TRUE(child(grid, 5)->activeSelf());
}

// The colour and button rules are asked directly, with stock and ownership passed in, so the
// player's real stock plays no part in the two tables. The last part then checks the filled
// ability grid and a real press.
TEST_F(GarageTest, GridColoursAndEquipButtonStatesForItemsAndAbilities) {
    openGarage();
    GUIPanels::showGUIPanel(Panel::MenuCanvas_item_selection);
    auto* items = panel<MenuCanvas_item_selection>(Panel::MenuCanvas_item_selection);
    ASSERT_TRUE(items);
    // The pointer returned by item is a temporary, but the reference stays valid because the
    // loaded asset list still holds the item.
    const ItemAsset& thing = *item(0);
    const engine::Color grey78 = MenuCanvas_item_selection::kNoStock, grey85 = MenuCanvas_item_selection::kOwned;
    struct ItemCase {
        const char* name;
        int stock;
        bool owned;
        engine::Color grid;
        const char* argument;
        std::string label;
        engine::Color button;
    };
    // The item button's text joins two strings with a line break. That is why the item cases hold
    // finished labels, while the ability cases get by with an id.
    const std::string outOfStock = Loc::getString(ID::text_out_of_stock) + "\n" + Loc::getString(ID::text_buymore);
    // The grid and the button rank the two facts differently. With no stock and the item equipped,
    // the grid goes by the stock and shows the no-stock grey, while the button goes by ownership
    // and offers to unscrew. Swapping either order breaks the fourth case.
    const ItemCase itemCases[] = {
        {"in stock", 2, false, engine::Color::white(), "equip_item", Loc::getString(ID::text_equip), engine::Color::white()},
        {"in stock, equipped", 2, true, grey85, "unequip", Loc::getString(ID::text_unscrew),
         MenuCanvas_item_selection::kUnscrew},
        {"no stock", 0, false, grey78, "out_of_stock", outOfStock, engine::Color::white()},
        // the equipped check comes before the stock check
        {"no stock, equipped", 0, true, grey78, "unequip", Loc::getString(ID::text_unscrew),
         MenuCanvas_item_selection::kUnscrew},
        {"negative stock", -1, false, grey78, "out_of_stock", outOfStock, engine::Color::white()},
    };
    for (const ItemCase& c : itemCases) {
        SCOPED_TRACE(c.name);
        expectColour(items->gridColour(thing, c.stock, c.owned), c.grid, "grid");
        const auto state = items->equipState(thing, c.stock, c.owned);
        EXPECT_EQ(state.argument, c.argument);
        EXPECT_EQ(state.label, c.label);
        expectColour(state.colour, c.button, "button");
    }

    GUIPanels::showGUIPanel(Panel::MenuCanvas_ability_selection);
    auto* abilities = panel<MenuCanvas_ability_selection>(Panel::MenuCanvas_ability_selection);
    ASSERT_TRUE(abilities);
    const engine::Color clear = MenuCanvas_ability_selection::kButtonHidden, grey = MenuCanvas_ability_selection::kGrey;
    struct AbilityCase {
        const char* name;
        int stock;
        bool owned;
        engine::Color grid;
        const char* argument;
        ID label;
        engine::Color button;
    };
    // The ability panel differs from the item panel: an owned ability gives "equipped" and not
    // "unequip", and its button is clear, so the label is set but not shown. The button appears
    // only when there is stock and the ability is not owned.
    const AbilityCase abilityCases[] = {
        {"in stock", 1, false, engine::Color::white(), "equip_ability", ID::text_equip_ability, engine::Color::white()},
        {"no stock", 0, false, grey, "out_of_stock", ID::text_out_of_stock, clear},
        // a negative stock is not greyed in the grid, but the button says out of stock
        {"negative stock", -2, false, engine::Color::white(), "out_of_stock", ID::text_out_of_stock, clear},
        {"owned", 3, true, grey, "equipped", ID::text_unscrew, clear},
    };
    for (const AbilityCase& c : abilityCases) {
        SCOPED_TRACE(c.name);
        expectColour(abilities->gridColour(thing, c.stock, c.owned), c.grid, "grid");
        const auto state = abilities->equipState(thing, c.stock, c.owned);
        EXPECT_EQ(state.argument, c.argument);
        EXPECT_EQ(state.label, Loc::getString(c.label));
        expectColour(state.colour, c.button, "button");
    }

    // the shipped grids: one element per thing; items hide a stock of 0, abilities show it
    const auto& allAbilities = ResLoad::instance->abilityAssets;
    ASSERT_FALSE(allAbilities.empty());
    // The stock is set before the update, so that the rebuilt elements are the ones that show it.
    setStock(*allAbilities[0], 0);
    abilities->updateUI("com_upd_call");
    h->step();
    // Elements marked for destruction can still hang under the grid after a rebuild. Counting them
    // would give more elements than abilities, so they are left out here and wherever else a grid
    // or bar is counted.
    std::vector<engine::Transform*> elements;
    for (engine::Transform* e : abilities->grid_selection->transform()->children())
        if (!e->gameObject()->destroyPending()) elements.push_back(e);
    ASSERT_EQ(elements.size(), allAbilities.size());
    // In a grid element, child 0 is the icon and child 1 the stock text.
    engine::GameObject* stock = elements[0]->getChild(1)->gameObject();
    EXPECT_TRUE(stock->activeSelf());
    EXPECT_EQ(stock->getComponent<engine::Text>()->text(), "0");
    expectColour(colourOf(elements[0]->getChild(0)->gameObject()), grey, "ability without stock");
    // riders own no ability so far: a rider ability is never offered as equipped
    abilities->selectItem(allAbilities[0], elements[0]->getChild(0)->gameObject());
    EXPECT_EQ(abilities->equipArgument(), "out_of_stock");
    // and nothing equips one in stock: its equip button only says so
    setStock(*allAbilities[0], 2);
    // The ability is chosen again after the stock change, so that the button's argument is worked
    // out from the new stock.
    abilities->selectItem(allAbilities[0], elements[0]->getChild(0)->gameObject());
    ASSERT_EQ(abilities->equipArgument(), "equip_ability");
    // Clearing the log first ties the message checked below to this press.
    h->clearLogs();
    ASSERT_TRUE(h->pressButton(pathOf(abilities->Equip_button->transform())));
    h->step();
    EXPECT_TRUE(h->logged("no handler for 'equip_ability'"));
    EXPECT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_ability_selection));
}

// The dialog is opened from a bare object that carries just the argument and the item, so nothing
// but the slot's argument differs between the cases.
TEST_F(GarageTest, TheAbilityDialogSetsItsRemoveCommandByTheSlotAndClosesForAnyOtherElement) {
    openGarage();
    const auto thing = item(1);
    struct Case {
        const char* slotArg;
        ID remove;  // loc_none: the dialog closes
    };
    // The two grid arguments are accepted and mapped to different remove commands. "item" is what
    // an icon in the selection grid sends, not an equipped slot, so it is refused just like an
    // empty argument.
    const Case cases[] = {{"grid_ability", ID::button_remove_ability},
                          {"grid_item", ID::button_remove_item},
                          {"", ID::loc_none},
                          {"item", ID::loc_none}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slotArg);
        engine::GameObject* slot = engine::GameObject::create("Slot");
        slot->addComponent<MouseDownMethodCall>()->arg1 = c.slotArg;
        // Both components must be filled in before the dialog opens, as it reads them from the
        // transform it is given.
        slot->addComponent<ItemData>()->itemAsset = thing;
        h->clearLogs();
        GUIPanels::showGUIPanel(Panel::MenuCanvas_ability_dialog, slot->transform());
        // There is no step between opening and this look-up, so a refused element has to close the
        // dialog during the opening itself.
        auto* dialog = panel<MenuCanvas_ability_dialog>(Panel::MenuCanvas_ability_dialog);
        if (c.remove == ID::loc_none) {
            EXPECT_FALSE(dialog) << "the dialog closes at once";
            EXPECT_TRUE(h->logged("holds no ability or item to show"));
        } else {
            ASSERT_TRUE(dialog);
            EXPECT_EQ(dialog->Button_remove_ability->arg2, c.remove);
            EXPECT_EQ(dialog->Text_ability_header->text(), Loc::getString(thing->itemName));
            EXPECT_EQ(dialog->Text_ability_desc->text(), Loc::getString(thing->itemDescription));
            testsupport::CommandRecorder recorder(false);
            // The remove button is an ad button, so it is put into its ready state before it is
            // pressed.
            adReady(dialog->Button_remove_ability->gameObject());
            ASSERT_TRUE(h->pressButton(pathOf(dialog->Button_remove_ability->transform())));
            ASSERT_FALSE(recorder.seen.empty());
            EXPECT_EQ(recorder.last(), c.remove);
            GUIPanels::closePanel(Panel::MenuCanvas_ability_dialog);
        }
        // Gives the closed dialog time to go before the next case opens it again. The slot is
        // destroyed only afterwards, because the dialog was opened with its transform.
        h->step(30);
        engine::destroy(slot);
    }
}

// Whether the hub shows the carousels' backdrop: the darkened background under the selected
// theme's split view in the theme's colour.
bool showsThemeBackdrop(const MenuController& hub) {
    // Missing images or a switched-off one count as not shown, so the function answers false for a
    // backdrop that is only half there.
    engine::Image* full = hub.Image_background.get();
    engine::Image* split = hub.Image_background_splitview.get();
    if (!full || !split || !full->gameObject()->activeSelf() || !split->gameObject()->activeSelf()) return false;
    const Gval::THEME theme = Main::instance->GetSelectedTheme();
    // The theme's enum value is the index into the colour list; a theme without a colour throws
    // here.
    const engine::Color colour = ResLoad::instance->generalConfigsAsset->themeColors.at(size_t(theme));
    auto* tint = split->transform()->getChild(0)->gameObject()->getComponent<engine::Image>();
    // The sprites are compared with what the same resource paths load, and the split view's path
    // ends in the theme's enum name. The tint must match the configured colour exactly, without
    // the tolerance of expectColour.
    return full->sprite() == engine::Resources::load<engine::Sprite>("BG/UI_Darkening_Background") &&
           split->sprite() == engine::Resources::load<engine::Sprite>("BG/MISSIONS_BG_" + engine::enumName(theme)) &&
           tint && tint->color() == colour;
}

// One long session in which each stage starts from the state the one before left, so the order
// matters. Around most presses a recorder notes the command and its argument, and the test then
// carries out the effect itself, by equipping, levelling up or opening the panel.
TEST_F(GarageTest, ASessionThroughTheGarageItsUpgradeItsItemsTheDemolishOfferAndTheRiders) {
    // the garage from the hub, its buttons up and the home view's gone, its backdrop shown
    openGarage();
    MenuCanvas_vehicles* g = garage();
    ASSERT_TRUE(g);
    EXPECT_TRUE(showsThemeBackdrop(*hub));
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_game_targets));
    // Asks for the state in the hierarchy, because the button may be hidden by switching off a
    // parent and not the button itself.
    EXPECT_FALSE(hub->Button_highscores->activeInHierarchy()) << "the home view's side buttons go";
    EXPECT_FALSE(hub->Missions_Holder->activeInHierarchy());
    // The text is the unlocked count and the total, such as "3 / 12".
    EXPECT_EQ(g->Text_vehiclecount->text(),
              std::to_string(GUIPanelActions::getUnlockedCharacterDataObjectCount(main->currentVehicles)) + " / " +
                  std::to_string(main->currentVehicles.size()));

    // a locked vehicle: no slots, the try-your-luck hint
    std::shared_ptr<CharacterData> locked;
    // The loop does not stop at the first hit, so the last locked vehicle is the one used; any
    // locked one would do.
    for (const auto& v : main->currentVehicles)
        if (!v->isUnlocked()) locked = v;
    ASSERT_TRUE(locked);
    browse(locked);
    EXPECT_FALSE(g->grid_selection_items->activeSelf());
    EXPECT_TRUE(g->Text_try_your_luck->gameObject()->activeSelf());

    // an unlocked vehicle at level 1 with no points: its slots and bars, and the koin face
    auto v = unlockedVehicle();
    // The level is set in the record and in its server data alike, and the points go to 0, so the
    // two agree on where the upgrade starts.
    v->characterLevel = 1;
    v->serverData->value = 1;
    v->serverData->value2 = 0;
    const auto& steps = v->characterInfoAsset->UpgradeValues->Stats;
    // Row 0 is the present level and row 1 the one the preview compares it with, so a table with a
    // single row could not be used here.
    ASSERT_GE(steps.size(), 2u);
    browse(v);
    EXPECT_TRUE(g->grid_selection_items->activeSelf());
    EXPECT_GT(g->Stat_Bar_Panel_health->childCount(), 0);
    int shownSlots = 0;
    for (engine::Transform* s : g->grid_selection_items->transform()->children()) shownSlots += s->gameObject()->activeSelf();
    // The slot objects on show must match the count worked out from the table, which ties the
    // drawn grid to the rule tested at the top.
    EXPECT_EQ(shownSlots, MenuCanvas_vehicles::abilitySlotCount(*v));
    // The upgrade button holds several faces as children, and child 2 is the one for koins. It has
    // to be visible, as it is pressed below.
    engine::GameObject* buyFace = child(g->Button_Upgrade.get(), 2);
    ASSERT_TRUE(buyFace->activeInHierarchy());

    // without enough koins only the koin display bumps
    main->userData->setInt(IV::Currency, 0);
    ASSERT_TRUE(h->pressButton(pathOf(buyFace->transform())));
    // Only a few steps, so that the bump is still under way when the scale is read. The longer
    // wait after it lets the display settle before the next press.
    h->step(3);
    EXPECT_FALSE(g->Buttons_ConfirmUpgrade->activeSelf());
    EXPECT_TRUE(g->Button_Upgrade->activeSelf());
    EXPECT_NE(hub->Koins_Holder->transform()->localScale().x, 1.0f) << "the koin display bumps";
    h->step(120);

    // with koins: the preview, the question with its price, then yes sends the koin upgrade
    int price = 0;
    main->userData->setInt(IV::Currency, 1000000);
    // The price comes back through the last argument, and the confirm question has to show the
    // same number.
    ASSERT_TRUE(hub->EnoughCurrencyForVehicleUpgrade(v, false, price));
    ASSERT_TRUE(h->pressButton(pathOf(buyFace->transform())));
    h->step();
    ASSERT_TRUE(g->Buttons_ConfirmUpgrade->activeSelf());
    EXPECT_FALSE(g->Button_Upgrade->activeSelf());
    // The question is addressed by position: child 0 is the yes button and the last child the
    // price text.
    engine::Transform* confirm = g->Buttons_ConfirmUpgrade->transform();
    EXPECT_EQ(confirm->getChild(confirm->childCount() - 1)->gameObject()->getComponent<engine::Text>()->text(),
              std::to_string(price));
    const auto greenCell = engine::Resources::load<engine::Sprite>("GeneralImages/Stat_Bar_Green");
    int green = 0;
    for (engine::Transform* cell : g->Stat_Bar_Panel_health->children())
        green += !cell->gameObject()->destroyPending() &&
                 cell->gameObject()->getComponent<engine::Image>()->sprite() == greenCell;
    // Checked only when the content has something to show. Health going from 3 to 4 must give a
    // green cell; 3 to 3, or a start at 5 or more, is left unchecked.
    if (steps[1].Health > steps[0].Health && steps[0].Health < 5) {
        EXPECT_GT(green, 0) << "the preview shows the health the next level adds";
    }
    const int newSlots = steps[1].SlotCount - steps[0].SlotCount;
    int greenSlots = 0;
    // White has a blue of 1, so a value under 0.5 can only be the preview tint. Hidden objects are
    // left out by their own flag.
    for (engine::Transform* s : g->grid_selection_items->transform()->children())
        greenSlots += s->gameObject()->activeSelf() && colourOf(s->getChild(0)->gameObject()).b < 0.5f;
    // The preview can only use the objects that are left. From 2 to 4 slots both new ones show,
    // but from 5 to 7 there is just one spare object, so min(2, 1) = 1 is expected.
    EXPECT_EQ(greenSlots, std::min(newSlots, 6 - steps[0].SlotCount)) << "the new slots show green";
    {
        testsupport::CommandRecorder recorder(false);
        ASSERT_TRUE(h->pressButton(pathOf(confirm->getChild(0))));
        ASSERT_FALSE(recorder.seen.empty());
        EXPECT_EQ(recorder.last(), ID::button_upgrade_vehicle);
        EXPECT_EQ(recorder.seen.back().arg, "koins");
    }
    // what the upgrade does (its own command): the new level, then the badge turns and shows it
    v->increaseVehicleLevelByOne(uint8_t(steps[0].PointsToUpgrade));
    g->RotateLevelIndicator();
    // The old number is cleared at once and the new one appears only part way through the turn, so
    // the text must be read at both moments.
    EXPECT_EQ(g->Text_level->text(), "");
    engine::GameObject* badge = g->Text_level->transform()->parent()->gameObject();
    ASSERT_TRUE(badge->getComponent<RotateObject>());
    ASSERT_TRUE(h->stepUntil([&] { return g->Text_level->text() == "2"; }, 120)) << "written when edge-on";
    // the question goes back without asking for anything
    g->EnabledConfirmUpgradeButtons(false);
    EXPECT_FALSE(g->Buttons_ConfirmUpgrade->activeSelf());

    // an empty slot opens the item selection, which preselects the item chosen last
    main->PlayStateValuesInfo->lastSelectedItem = item(1)->globalType;
    setStock(*item(1), 4);
    engine::GameObject* slot0 = child(g->grid_selection_items.get(), 0);
    engine::GameObject* empty = child(slot0, 0);
    ASSERT_TRUE(empty->activeInHierarchy());
    {
        testsupport::CommandRecorder recorder(false);
        ASSERT_TRUE(h->pressButton(pathOf(empty->transform())));
        ASSERT_FALSE(recorder.seen.empty());
        EXPECT_EQ(recorder.last(), ID::button_open_MenuCanvas_item_selection);
        // The sender is the pressed face. The panel is opened with the same transform next, which
        // is how it learns that the slot was empty.
        EXPECT_EQ(recorder.seen.back().sender, empty->transform());
    }
    GUIPanels::showGUIPanel(Panel::MenuCanvas_item_selection, empty->transform());  // what that command does
    auto* items = panel<MenuCanvas_item_selection>(Panel::MenuCanvas_item_selection);
    ASSERT_TRUE(items);
    EXPECT_FALSE(items->EquippedItemAsset);
    EXPECT_FALSE(items->selectedItem) << "the choice comes a frame later";
    h->step(2);
    ASSERT_TRUE(items->selectedItem);
    EXPECT_EQ(items->selectedItem->globalType, item(1)->globalType);
    EXPECT_EQ(items->equipArgument(), "equip_item");
    const auto* framed = items->Image_highlight->transform()->parent()->gameObject()->getComponent<ItemData>();
    ASSERT_TRUE(framed) << "the frame sits on the chosen icon";
    EXPECT_EQ(framed->itemAsset, item(1));

    // a press on a grid icon sends it as the chosen item
    {
        engine::GameObject* firstIcon = nullptr;
        // The loop runs on, but once firstIcon is set later elements are ignored, so the first
        // live one is kept.
        for (engine::Transform* e : items->grid_selection->transform()->children())
            if (!e->gameObject()->destroyPending() && !firstIcon) firstIcon = e->getChild(0)->gameObject();
        ASSERT_TRUE(firstIcon);
        testsupport::CommandRecorder recorder(false);
        ASSERT_TRUE(h->pressButton(pathOf(firstIcon->transform())));
        ASSERT_FALSE(recorder.seen.empty());
        EXPECT_EQ(recorder.last(), ID::button_select_item);
        EXPECT_EQ(recorder.seen.back().arg, "item");
        // The grid's elements can share a name and so a path, so the sender proves that the icon
        // pressed was really the first one.
        ASSERT_EQ(recorder.seen.back().sender, firstIcon->transform());
        EXPECT_EQ(firstIcon->getComponent<ItemData>()->itemAsset, ResLoad::instance->itemAssets.front());
    }
    // the equip button sends its argument; equipping (its own command) shows the item in its slot
    {
        testsupport::CommandRecorder recorder(false);
        ASSERT_TRUE(h->pressButton(pathOf(items->Equip_button->transform())));
        ASSERT_FALSE(recorder.seen.empty());
        // The icon press before was only recorded and did not change the choice, so the button
        // still speaks for the item preselected earlier.
        EXPECT_EQ(recorder.last(), ID::button_equip_item);
        EXPECT_EQ(recorder.seen.back().arg, "equip_item");
    }
    GUIPanels::closePanel(Panel::MenuCanvas_item_selection);
    h->step(30);
    v->inventory->equip(item(1));
    // Refills the slots after the inventory was changed directly; the panel does not pick that up
    // by itself in this test. The model on the platform is passed too, unlike in the slot test,
    // where it is null.
    g->FillItemsAndSlotsForVehicle(stage->getObjectInstanceOnPlatform(v->globalType), v);
    engine::GameObject* icon = child(slot0, 1);
    // The icon and the empty face swap places, so just one of the two is on. Unscrewing further
    // down must swap them back.
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_FALSE(empty->activeSelf());
    EXPECT_EQ(icon->getComponent<ItemData>()->itemAsset, item(1));
    expectColour(colourOf(icon), engine::Color::white(), "in stock");

    // the filled slot opens the selection on its own item, offered to be unscrewed
    GUIPanels::showGUIPanel(Panel::MenuCanvas_item_selection, icon->transform());
    // The panel was closed in between, so the old pointer is replaced before it is used again.
    items = panel<MenuCanvas_item_selection>(Panel::MenuCanvas_item_selection);
    ASSERT_TRUE(items);
    // The equipped item is known as soon as the panel opens, while the choice in the grid again
    // needs the steps that follow.
    EXPECT_EQ(items->EquippedItemAsset, item(1));
    h->step(2);
    EXPECT_EQ(items->equipArgument(), "unequip");
    GUIPanels::closePanel(Panel::MenuCanvas_item_selection);
    h->step(30);
    v->inventory->unequip(item(1)->globalType);
    g->FillItemsAndSlotsForVehicle(stage->getObjectInstanceOnPlatform(v->globalType), v);
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_TRUE(empty->activeSelf());

    // the demolish offer names the part of the next rarity
    GUIPanels::showGUIPanel(Panel::MenuCanvas_demolish);
    auto* demolish = panel<MenuCanvas_demolish>(Panel::MenuCanvas_demolish);
    ASSERT_TRUE(demolish);
    // The category is raised by one step, so an epic vehicle offers a legendary part. The vehicle
    // is still the one browsed to, as the stage's selection has not changed since.
    EXPECT_EQ(demolish->Text_partcategory->text(),
              Loc::getRarityName(Cat(int(v->characterInfoAsset->category) + 1)) + "\nPART!");
    {
        testsupport::CommandRecorder recorder(false);
        adReady(demolish->Button_Demolish_ad.get());
        ASSERT_TRUE(h->pressButton(pathOf(demolish->Button_Demolish_ad->transform())));
        ASSERT_FALSE(recorder.seen.empty());
        EXPECT_EQ(recorder.last(), ID::button_demolishforparts);
        EXPECT_EQ(recorder.seen.back().arg, "demolish");
    }
    GUIPanels::closePanel(Panel::MenuCanvas_demolish);
    h->step(30);

    // the rider carousel: its count, and a rider chosen by sliding the carousel
    ASSERT_TRUE(h->pressButton("GUIPanels/MenuCanvas_nodestroy/Main_Buttons/Button_Buddy"));
    ASSERT_TRUE(h->stepUntil([this] { return panel<MenuCanvas_characters>(Panel::MenuCanvas_characters); }, 60));
    h->step(2);
    // Opening the rider carousel closes the garage, so the garage pointer from the start must not
    // be used from here on.
    EXPECT_FALSE(garage());
    auto* riders = panel<MenuCanvas_characters>(Panel::MenuCanvas_characters);
    EXPECT_EQ(riders->Text_charactercount->text(),
              std::to_string(GUIPanelActions::getUnlockedCharacterDataObjectCount(main->currentCharacters)) + " / " +
                  std::to_string(main->currentCharacters.size()));
    ASSERT_TRUE(stage->selectedCharacter);
    // Copied as a value, because the stage's selected rider changes with the swipe below.
    const Kind before = stage->selectedCharacter->globalType;
    // the first rider has its line under its name
    const auto& info = stage->selectedCharacter->characterInfoAsset;
    ASSERT_TRUE(info && riders->Text_lore);
    EXPECT_FALSE(Loc::getString(info->description).empty()) << engine::enumName(before);
    EXPECT_EQ(riders->Text_lore->text(), Loc::getString(info->charNameId) + " " + Loc::getString(info->description));
    // On the 540 by 960 screen this drags from x = 432 to x = 162 at y = 528, a slide of half the
    // screen's width to the left.
    const float y = float(engine::Screen::height()) * 0.55f;
    const float w = float(engine::Screen::width());
    h->swipe(engine::Vector2(w * 0.8f, y), engine::Vector2(w * 0.3f, y), 6);
    // The carousel has come to rest only when it no longer turns and has no stopping target left.
    // Reading the rider earlier could catch one that is just passing.
    ASSERT_TRUE(h->stepUntil([this] { return stage->overallrotationAmount == 0 && !stage->targetRotationStopObject; }, 900));
    ASSERT_TRUE(stage->selectedCharacter);
    EXPECT_NE(stage->selectedCharacter->globalType, before) << "another rider is chosen";
    EXPECT_EQ(riders->Text_name->text(), Loc::getString(stage->selectedCharacter->characterInfoAsset->charNameId));
    EXPECT_TRUE(showsThemeBackdrop(*hub)) << "the garage put it away, the rider carousel shows it again";

    // home again: the backdrop goes with the carousel
    ASSERT_TRUE(h->pressButton("GUIPanels/MenuCanvas_nodestroy/Main_Buttons/Button_Home"));
    ASSERT_TRUE(h->stepUntil([] { return GUIPanels::isPanelActive(Panel::MenuCanvas_game_targets); }, 60));
    // Both images are checked on their own, since showsThemeBackdrop would already answer false
    // with just one of them hidden.
    EXPECT_FALSE(hub->Image_background->gameObject()->activeSelf());
    EXPECT_FALSE(hub->Image_background_splitview->gameObject()->activeSelf());
}

// The panels reach their parts by name and by child index, so a template with a missing or
// reordered child would fail only when used. This test opens each one and checks the positions the
// code counts on.
TEST_F(GarageTest, EveryShippedPanelOpensWithTheChildrenItAddresses) {
    // the hub's buttons bound to the garage and the rider carousel open them without a failed open
    for (const auto& [path, id] : {std::pair{"GUIPanels/MenuCanvas_nodestroy/Main_Buttons/Button_Vehicles",
                                             Panel::MenuCanvas_vehicles},
                                   {"GUIPanels/MenuCanvas_nodestroy/Main_Buttons/Button_Buddy",
                                    Panel::MenuCanvas_characters}}) {
        h->clearLogs();
        ASSERT_TRUE(h->pressButton(path)) << path;
        // The id is copied into a capture of its own, because a structured binding cannot be
        // captured directly in every language version.
        ASSERT_TRUE(h->stepUntil([id = id] { return GUIPanels::isPanelActive(id); }, 60)) << path;
        EXPECT_FALSE(h->logged("cannot open")) << path;
        h->step(2);
    }
    // The loop ended on the rider carousel, so the garage has to be opened again before its parts
    // are checked.
    GUIPanels::showGUIPanel(Panel::MenuCanvas_vehicles);
    h->step(2);
    MenuCanvas_vehicles* g = garage();
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->UI_Ability_Slot);
    ASSERT_TRUE(g->swipearea && g->grid_selection && g->Buttons_ConfirmUpgrade && g->Button_Upgrade);
    for (engine::Transform* slot : g->grid_selection_items->transform()->children()) {
        ASSERT_EQ(slot->childCount(), 2);
        EXPECT_TRUE(slot->getChild(0)->gameObject()->getComponent<MouseDownMethodCall>());
        EXPECT_TRUE(slot->getChild(1)->gameObject()->getComponent<ItemData>());
        // This argument marks the icon as an equipped item; it is the one for which the ability
        // dialog offers to remove an item.
        EXPECT_EQ(slot->getChild(1)->gameObject()->getComponent<MouseDownMethodCall>()->arg1, "grid_item");
    }
    engine::Transform* confirm = g->Buttons_ConfirmUpgrade->transform();
    EXPECT_TRUE(confirm->getChild(confirm->childCount() - 1)->gameObject()->getComponent<engine::Text>());
    EXPECT_TRUE(g->Text_level->transform()->parent());

    for (Panel p : {Panel::MenuCanvas_item_selection, Panel::MenuCanvas_ability_selection}) {
        GUIPanels::showGUIPanel(p);
        // Both selection panels share this base, so one set of checks covers them.
        auto* s = dynamic_cast<SelectionGridPanel*>(GUIPanels::getInstance(p));
        ASSERT_TRUE(s) << int(p);
        ASSERT_TRUE(s->grid_selection && s->Image_item_template && s->Item_info_panel_NO_INFO && s->Item_info_panel &&
                    s->Image_highlight && s->Equip_button);
        EXPECT_EQ(s->Image_item_template->transform()->childCount(), 2);
        EXPECT_TRUE(s->Image_item_template->transform()->getChild(0)->gameObject()->getComponent<MouseDownMethodCall>());
        EXPECT_GE(s->Item_info_panel->transform()->childCount(), 3);  // the icon, the name, the description first
        EXPECT_TRUE(s->Equip_button->getComponent<MouseDownMethodCall>());
        // Checked without a step after opening, so before the delayed first choice can bring the
        // button up.
        EXPECT_FALSE(s->Equip_button->activeInHierarchy()) << "no blank button before a choice";
        EXPECT_GT(s->grid_selection->transform()->childCount(), 0) << "the grid is filled";
        GUIPanels::closePanel(p);
        h->step(30);
    }
    // The log is cleared once and read after the loop, so a failed open of any of the three panels
    // is caught there.
    h->clearLogs();
    for (Panel p : {Panel::MenuCanvas_ability_roll, Panel::MenuCanvas_character_upgrade, Panel::MenuCanvas_demolish}) {
        GUIPanels::showGUIPanel(p);
        EXPECT_TRUE(GUIPanels::isPanelActive(p)) << int(p);
        GUIPanels::closePanel(p);
        h->step(30);
    }
    EXPECT_FALSE(h->logged("cannot open"));
    // A closed panel has no instance left, so the look-up gives null after the steps above.
    auto* roll = dynamic_cast<MenuCanvas_ability_roll*>(GUIPanels::getInstance(Panel::MenuCanvas_ability_roll));
    EXPECT_FALSE(roll);
}

// The dialog's window is meant to grow from the element that opened it, which is done by moving
// the window's pivot. The test places a caller at a known offset and reads the pivot back.
TEST_F(GarageTest, TheRiderUpgradeDialogOpensAtItsCaller) {
    engine::GameObject* caller = engine::GameObject::createWithRectTransform("Caller");
    GUIPanels::showGUIPanel(Panel::MenuCanvas_character_upgrade, caller->transform());
    h->step();
    auto* dialog = panel<MenuCanvas_character_upgrade>(Panel::MenuCanvas_character_upgrade);
    ASSERT_TRUE(dialog);
    auto* canvas = dynamic_cast<engine::RectTransform*>(dialog->transform());
    auto* window = dynamic_cast<engine::RectTransform*>(canvas->getChild(0));
    ASSERT_TRUE(canvas && window);
    const engine::Rect r = canvas->rect();
    const engine::Vector3 scale = canvas->localScale();
    // The offset is divided by this scaled width, so it must not be 0.
    ASSERT_GT(r.width * scale.x, 0);
    // the window's pivot lands on the caller: its offset from the canvas over the canvas's size
    caller->transform()->setPosition(canvas->position() + engine::Vector3(r.width * scale.x * 0.25f, r.height * scale.y * -0.1f, 0));
    GUIPanelActions::effect_ChangePivotPointToCaller(caller->transform(), canvas);
    // The caller sits a quarter of the scaled width to the right of the canvas and a tenth of the
    // height below it, and those fractions become the pivot directly. The negative value shows
    // that the pivot is not limited to the range 0 to 1.
    EXPECT_NEAR(window->pivot().x, 0.25f, 1e-4);
    EXPECT_NEAR(window->pivot().y, -0.1f, 1e-4);
    // without a caller nothing moves
    GUIPanelActions::effect_ChangePivotPointToCaller(nullptr, canvas);
    // The pivot keeps its earlier value, so a null caller neither fails nor resets it.
    EXPECT_NEAR(window->pivot().x, 0.25f, 1e-4);
    GUIPanels::closePanel(Panel::MenuCanvas_character_upgrade);
    h->step(30);
    // Destroyed last, because the dialog was opened with this object's transform.
    engine::destroy(caller);
}

// Runs the generator in its check mode and goes by its exit status, 0 meaning no difference. It
// needs python3 on the path and the source tree in place, but not a booted game.
TEST(GarageContentTest, TheGeneratorReproducesTheDialogs) {
    const std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/gen_garage.py --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/gen_garage.py and commit its output";
}

}  // namespace
