/*
 * Checks how ResLoad builds its lookup tables from a content folder, and how its template cache,
 * path builders and record lookups answer. Most cases share ResLoadFixture, which writes a small
 * content tree and boots a Harness on it but leaves the registry and Main to the case, so a case
 * can add files or test their absence first. The registry and the run controller are reached
 * through static instance pointers and the record lookups read Main's lists, so the order in which
 * a case creates these objects decides what it sees. Cases that start background loads step frames
 * until the cache reports them done. The price check needs no engine, and the last case runs on
 * the game's own content.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/PngFile.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/GlobalTypeInfoAsset.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/base/WeeklyTreasureValuesAsset.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/ProgressAsset.h"
#include "game/progression/RewardsAsset.h"
#include "game/progression/CharacterData.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/run/world/CurveAsset.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/PreloadedRuntimeResources.h"
#include "tests/support/Harness.h"

using engine::GameObject;
using engine::LogLevel;
using engine::Resources;
using testsupport::Harness;
using testsupport::TempContent;
using Kind = Gval::GLOBALTYPE;
using nlohmann::json;

namespace {

// Encodes one opaque white pixel in four channels. The string serves as a byte buffer and is built
// from iterators because PNG data contains zero bytes; going through a C string would cut it at
// the first one.
std::string png() {
    auto bytes = engine::PngFile::encode(1, 1, 4, {255, 255, 255, 255});
    return std::string(bytes.begin(), bytes.end());
}

// Enum values are written by name, so the fixture files stay right if the numbers behind the enums
// move.
std::string item(Kind kind, Gval::ITEMTYPE type = Gval::ITEMTYPE::CONSUMABLE) {
    return json{{"$type", "ItemAsset"}, {"globalType", engine::enumName(kind)}, {"itemType", engine::enumName(type)}}.dump();
}

// A fixture content folder with a registry template. Items: A and B named by the gacha lists
// (B first, A in both lists), C named by none. Per-kind table: two vehicle kinds with templates,
// one vehicle kind without, the item kinds without a group.
struct ResLoadFixture : ::testing::Test {
    static constexpr Kind A = Kind::Item_Permanent_Shield_01;
    static constexpr Kind B = Kind::Item_Jump_Spring_01;
    static constexpr Kind C = Kind::Item_Koin_Increase_01;
    static constexpr Kind FanBox = Kind::Vehicle_FanBox;
    static constexpr Kind Bathtub = Kind::Vehicle_Bathtub;
    static constexpr Kind Lada = Kind::Vehicle_Lada;  // a vehicle without a template file

    // Declared before the harness on purpose: members are destroyed in reverse order, so the
    // engine goes away before the content it was booted on.
    TempContent content;
    std::unique_ptr<Harness> h;

    void SetUp() override {
        // The start scene is empty, so a case begins without a registry or a Main, and whatever it
        // finds later it has made itself.
        content.write("Scenes/build.json", R"({"scenes": ["Start"]})");
        content.write("Scenes/Start.json", R"({"objects": []})");

        json infos = json::array();
        // The table is dense: 321 entries for the numbers 0 through 320, most of them holding
        // nothing but the number. A kind used below therefore has an entry, and what differs
        // between kinds is whether a group or a flag is set.
        for (int v = 0; v <= 320; ++v) {
            json e = {{"myGlobalType", v}};
            Kind k = Kind(v);
            // The group supplies the folder of the template path, so FanBox is looked for at
            // Prefabs/Vehicles/Vehicle_FanBox. Lada gets the group but no file, which keeps "a
            // path with nothing there" apart from "no path at all" in the cache cases.
            if (k == FanBox || k == Bathtub || k == Lada) e["globalTypeGroup"] = "Vehicles";
            // The troop case depends on the hunter being the one flagged kind; flagging
            // Enemy_Tourist as well would take away the record that stops its walk.
            if (k == Kind::Enemy_Hunter) e["flags"] = int(Gval::GLOBALTYPE_FLAG::Enemy);
            infos.push_back(e);
        }
        content.write("XFiles/Configs/GlobalTypeInfoAsset.json",
                      json{{"$type", "GlobalTypeInfoAsset"}, {"infos", infos}}.dump());
        // The weekly treasure case multiplies this base value: a multiplier of 3 gives 1200.
        content.write("XFiles/Configs/GeneralConfigsAsset.json", R"({"$type": "GeneralConfigsAsset", "KoinsBaseValue": 400})");
        content.write("Prefabs/Vehicles/Vehicle_FanBox.json", R"({"name": "Vehicle_FanBox"})");
        content.write("Prefabs/Vehicles/Vehicle_Bathtub.json", R"({"name": "Vehicle_Bathtub"})");

        // File-name order is A, B, C while the gacha lists name B first, so a registry that kept
        // load order would fail the ordering case. B is also the one EPICITEM, which makes the
        // draw by type predictable.
        content.write("XFiles/Items/A.json", item(A));
        content.write("XFiles/Items/B.json", item(B, Gval::ITEMTYPE::EPICITEM));
        content.write("XFiles/Items/C.json", item(C));
        // Written in the opposite of file-name order, so the expected order Fists, Magnet cannot
        // come from the order of creation.
        content.write("XFiles/Boosts/Magnet.json", item(Kind::Boost_Magnet));
        content.write("XFiles/Boosts/Fists.json", item(Kind::Boost_Fists));
        content.write("XFiles/Abilities/Knock.json", item(Kind::Ability_Knock_Object_With_Hunter, Gval::ITEMTYPE::ABILITY));
        content.write("XFiles/Characters/Hunter.json",
                      R"({"$type": "CharacterInfoAsset", "myType": "Enemy_Hunter"})");
        content.write("XFiles/Characters/Bear.json",
                      R"({"$type": "CharacterInfoAsset", "myType": "Character_Bear", "Playable_Character": true})");
        // The lists read [B, A] and then [A]. Walking them in order and skipping repeats gives B,
        // A.
        content.write("XFiles/Rewards/Gacha.json", json{{"$type", "RewardsAsset"},
                                                        {"rewardInfos", json::array({
                                                             {{"random_items", {engine::enumName(B), engine::enumName(A)}}},
                                                             {{"random_items", {engine::enumName(A)}}},
                                                         })}}
                                                       .dump());
        // Asset references are content paths without the file extension. The gacha asset must be
        // wired here, since the order and the membership of the drawable items come from it.
        content.write("Prefabs/ResLoad.json", R"({"name": "ResLoad", "components": [{"$type": "ResLoad",
            "globalTypeInfoAsset": {"$asset": "XFiles/Configs/GlobalTypeInfoAsset"},
            "generalConfigsAsset": {"$asset": "XFiles/Configs/GeneralConfigsAsset"},
            "rewardsAsset_Gatcha": {"$asset": "XFiles/Rewards/Gacha"}}]})");

        // The scene files have to be on disk before this boot. Files that the registry reads may
        // still be added afterwards, as long as that happens before makeRegistry.
        Harness::Options o;
        o.contentRoot = content.root();
        o.boot = true;
        h = std::make_unique<Harness>(o);
    }

    // Loading happens while the template is instantiated, so the tables can be read as soon as
    // this returns, without stepping a frame. A further call makes a second registry, which takes
    // over ResLoad::instance. The result is null if the template could not be instantiated.
    ResLoad* makeRegistry() {
        GameObject* go = engine::instantiate(Resources::load<GameObject>("Prefabs/ResLoad"));
        return go ? go->getComponent<ResLoad>() : nullptr;
    }

    // The static lookups find the new Main at once; no frame has to pass first.
    static Main* makeMain() { return GameObject::create("Main")->addComponent<Main>(); }

    // Builds a record in memory, without a content file. Locked and unlocked records differ in one
    // thing: whether the equipped base item carries databaseValues. Each call returns a new
    // object, so two records of the same kind can be told apart by pointer, which the "first of
    // two" check relies on.
    static std::shared_ptr<CharacterData> record(Kind kind, Gval::MYSTERYBOXTYPES category = Gval::MYSTERYBOXTYPES::Mystery_Box_COMMON,
                                                 bool unlocked = false) {
        auto r = std::make_shared<CharacterData>(kind);
        r->characterInfoAsset = std::make_shared<CharacterInfoAsset>();
        r->characterInfoAsset->myType = kind;
        r->characterInfoAsset->category = category;
        auto base = std::make_shared<ItemAsset>();
        if (unlocked) base->databaseValues = std::make_shared<Jobs::ItemStats>(kind, 1, 0);
        r->inventory->equip(base);
        return r;
    }
};

TEST_F(ResLoadFixture, LoadsTheFoldersAndOrdersItemsByTheGachaLists) {
    ResLoad* r = makeRegistry();
    ASSERT_TRUE(r);
    EXPECT_EQ(ResLoad::instance.get(), r);
    EXPECT_TRUE(r->prefabs);

    // B first, A once (its second mention adds nothing), C (named by no list) absent
    ASSERT_EQ(r->itemAssets.size(), 2u);
    EXPECT_EQ(r->itemAssets[0]->globalType, B);
    EXPECT_EQ(r->itemAssets[1]->globalType, A);
    EXPECT_EQ(r->dictItemAssets.size(), 3u);
    // Two views of the items exist side by side. The dictionary holds the three loaded items and
    // findItem searches it, while getItemAsset and the random draw stay within the gacha-ordered
    // list. C is therefore found by the first and refused by the second.
    ASSERT_TRUE(r->findItem(C));
    EXPECT_EQ(r->findItem(C)->globalType, C);
    EXPECT_FALSE(r->getItemAsset(C));
    EXPECT_EQ(r->getItemAsset(A), r->findItem(A));
    // With an even draw over three items, fifty draws would miss C by chance about once in 600
    // million runs, so a pass shows that C is not in the pool.
    for (int i = 0; i < 50; ++i) {
        auto drawn = r->returnRandomItem();
        ASSERT_TRUE(drawn);
        EXPECT_NE(drawn->globalType, C);
    }

    // boosts in load (file-name) order: Fists, Magnet
    ASSERT_EQ(r->boostGlobalTypes.size(), 2u);
    EXPECT_EQ(r->boostGlobalTypes[0], Kind::Boost_Fists);
    EXPECT_EQ(r->boostGlobalTypes[1], Kind::Boost_Magnet);
    EXPECT_TRUE(r->getSkill(Kind::Boost_Magnet));
    // A is loaded, but as an item; the boost lookup does not reach into the item table.
    EXPECT_FALSE(r->getSkill(A));
    EXPECT_TRUE(r->findAbility(Kind::Ability_Knock_Object_With_Hunter));
    // Playable and other characters share this one table, so the bear counts here next to the
    // hunter.
    EXPECT_EQ(r->enemyAssets.size(), 2u);
    ASSERT_TRUE(r->findEnemy(Kind::Character_Bear));
    EXPECT_TRUE(r->findEnemy(Kind::Character_Bear)->Playable_Character);
    EXPECT_FALSE(r->findEnemy(Kind::Enemy_Tourist));
    // Nothing in the fixture fills these two lists. They stay empty, and the error count below
    // shows that this is not reported as a problem.
    EXPECT_TRUE(r->bonusAssets.empty());
    EXPECT_TRUE(r->TotemAssets.empty());
    EXPECT_EQ(h->countLogs(LogLevel::Error), 0);
}

TEST_F(ResLoadFixture, ASecondAssetOfAKindIsRefusedWithAnErrorNamingItsFile) {
    // Written after boot but before the registry is made, so both duplicates are there when the
    // folders are read. In file-name order Magnet comes before Magnet_2 and Hunter before
    // Hunter_2, which decides the asset that is kept.
    content.write("XFiles/Boosts/Magnet_2.json", item(Kind::Boost_Magnet));
    content.write("XFiles/Characters/Hunter_2.json", R"({"$type": "CharacterInfoAsset", "myType": "Enemy_Hunter"})");
    ResLoad* r = makeRegistry();
    ASSERT_TRUE(r);
    EXPECT_EQ(h->countLogs(LogLevel::Error, "XFiles/Boosts/Magnet_2"), 1);
    EXPECT_EQ(h->countLogs(LogLevel::Error, "XFiles/Characters/Hunter_2"), 1);
    // The refused asset must leave no trace: the first one still answers the lookup, and neither
    // the table nor the list of boost kinds grows. A kind listed twice there would shift the odds
    // of a draw from that list.
    EXPECT_EQ(r->getSkill(Kind::Boost_Magnet)->resourcePath(), "XFiles/Boosts/Magnet");
    EXPECT_EQ(r->skillAssets.size(), 2u);
    EXPECT_EQ(r->boostGlobalTypes.size(), 2u);
    EXPECT_EQ(r->findEnemy(Kind::Enemy_Hunter)->resourcePath(), "XFiles/Characters/Hunter");
    EXPECT_EQ(r->enemyAssets.size(), 2u);
}

TEST_F(ResLoadFixture, RandomItemOfATypeAndRandomAbility) {
    ResLoad* r = makeRegistry();
    for (int i = 0; i < 20; ++i) {
        // Each pass draws twice, once to rule out null and once to look at the kind. That is sound
        // here because B is the single EPICITEM, so separate draws have to agree.
        ASSERT_TRUE(r->returnRandomItem(Gval::ITEMTYPE::EPICITEM));
        EXPECT_EQ(r->returnRandomItem(Gval::ITEMTYPE::EPICITEM)->globalType, B);
    }
    // No item has this type, and the draw answers null instead of falling back to another type.
    EXPECT_FALSE(r->returnRandomItem(Gval::ITEMTYPE::RECHARGER));
    // The argument lists the abilities to leave out. The fixture has one ability, so excluding it
    // leaves nothing to draw and the result is null.
    EXPECT_TRUE(r->returnRandomAbility({}));
    EXPECT_FALSE(r->returnRandomAbility({Kind::Ability_Knock_Object_With_Hunter}));
}

TEST_F(ResLoadFixture, StartLoadingTwiceGivesADoneRecordAndStillWaitsForTheFirst) {
    ResLoad* r = makeRegistry();
    auto& cache = *r->prefabs;
    // The first call owns the request and joins the cache's pending list. The second finds the
    // kind already on its way and gets a record that is done from the start, with neither a
    // request nor a template. Its loadDone says there is nothing to wait for in that record, not
    // that the template has arrived.
    auto first = cache.startLoadingPrefab(FanBox);
    auto second = cache.startLoadingPrefab(FanBox);
    EXPECT_FALSE(first->loadDone);
    EXPECT_TRUE(first->req);
    EXPECT_TRUE(second->loadDone);
    EXPECT_FALSE(second->prefab);
    EXPECT_FALSE(second->req);
    EXPECT_EQ(cache.listPrefabLoading.size(), 1u);
    EXPECT_FALSE(cache.allPrefabLoadsDone());
    // Three ways of asking. A list is judged by its own records, so one holding just the second
    // record is done while the template is still pending. A null list has nothing to wait for and
    // counts as done. The call without an argument looks at the cache's own pending loads, and is
    // the one to use before relying on a template.
    std::vector<std::shared_ptr<ResLoad::PrefabLoadInfo>> onlySecond{second}, both{first, second};
    EXPECT_TRUE(cache.allPrefabLoadsDone(&onlySecond));
    EXPECT_FALSE(cache.allPrefabLoadsDone(&both));
    EXPECT_TRUE(cache.allPrefabLoadsDone(nullptr));
    EXPECT_FALSE(cache.getPrefab(FanBox));  // pending

    // Landing changes the record the caller already holds: loadDone turns true, the request is
    // dropped and the template is filled in.
    ASSERT_TRUE(h->stepUntil([&] { return cache.allPrefabLoadsDone(); }, 10));
    EXPECT_TRUE(first->loadDone);
    EXPECT_FALSE(first->req);
    ASSERT_TRUE(first->prefab);
    EXPECT_EQ(first->prefab->name(), "Vehicle_FanBox");
    EXPECT_TRUE(cache.allPrefabLoadsDone(&both));
    EXPECT_EQ(cache.getPrefab(FanBox), first->prefab);
    // A template that lands is marked as in use, so a clean-up right afterwards would keep it.
    EXPECT_TRUE(cache.dictPrefabs.at(FanBox)->inUse);
}

TEST_F(ResLoadFixture, ImmediateLoadDuringAPendingLoadIsThereAtOnceAndTheLandingLoadRestartsTheCount) {
    ResLoad* r = makeRegistry();
    auto& cache = *r->prefabs;
    auto pending = cache.startLoadingPrefab(FanBox);
    // The immediate load does not cancel the pending one. It makes the template available now and
    // leaves the background request to finish by itself.
    EXPECT_TRUE(cache.loadPrefabImmediate(FanBox));
    auto t = cache.getPrefab(FanBox);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->name(), "Vehicle_FanBox");
    cache.getPrefab(FanBox);
    // numGets counts calls of getPrefab: one for t and one whose result is dropped.
    EXPECT_EQ(cache.dictPrefabs.at(FanBox)->numGets, 2);
    EXPECT_EQ(cache.listPrefabLoading.size(), 1u);  // the background load goes on

    ASSERT_TRUE(h->stepUntil([&] { return cache.allPrefabLoadsDone(); }, 10));
    // When the background load lands, the count starts again from 0. The template stays the same
    // object, so pointers taken earlier still match.
    EXPECT_EQ(cache.dictPrefabs.at(FanBox)->numGets, 0);
    EXPECT_EQ(cache.getPrefab(FanBox), t);

    // a cached kind is not loaded again; it is marked in use
    cache.dictPrefabs.at(FanBox)->inUse = false;
    EXPECT_TRUE(cache.loadPrefabImmediate(FanBox));
    EXPECT_TRUE(cache.dictPrefabs.at(FanBox)->inUse);
    // This 1 comes from the getPrefab call made after the landing. An immediate load of a cached
    // kind neither counts as a get nor resets the count.
    EXPECT_EQ(cache.dictPrefabs.at(FanBox)->numGets, 1);
}

TEST_F(ResLoadFixture, KindsWithoutATemplateCacheAnEmptyOne) {
    ResLoad* r = makeRegistry();
    auto& cache = *r->prefabs;
    // group None: no path, done at once; the next frame caches an empty template
    auto none = cache.startLoadingPrefab(A);
    // The record is done, yet the cache as a whole is not: the kind still waits for the next frame
    // to get its entry.
    EXPECT_TRUE(none->loadDone);
    EXPECT_FALSE(none->req);
    EXPECT_FALSE(cache.allPrefabLoadsDone());
    ASSERT_TRUE(cache.dictPrefabs.count(A));
    // A kind passes through three states: no key at all, a key with a null entry while the load is
    // pending, and a key with an entry. Code that finds the key must still test the entry before
    // using it.
    EXPECT_FALSE(cache.dictPrefabs.at(A));
    // a vehicle kind with nothing at its path
    auto missing = cache.startLoadingPrefab(Lada);
    // One frame is enough for A, which has no path to load from. Lada has a request to wait for,
    // so it gets the longer wait below.
    h->step();
    EXPECT_TRUE(cache.dictPrefabs.at(A));
    // The entry exists but holds no template. A get that returns null is counted like a successful
    // one.
    EXPECT_FALSE(cache.getPrefab(A));
    EXPECT_EQ(cache.dictPrefabs.at(A)->numGets, 1);
    ASSERT_TRUE(h->stepUntil([&] { return cache.allPrefabLoadsDone(); }, 10));
    EXPECT_TRUE(missing->loadDone);
    EXPECT_FALSE(cache.getPrefab(Lada));
    EXPECT_TRUE(cache.dictPrefabs.at(Lada));
    // True does not promise a template: this kind has no group and hence no path, and getPrefab
    // goes on to return null. Callers must check what getPrefab gives them.
    EXPECT_TRUE(cache.loadPrefabImmediate(Kind::Boost_Magnet));
    EXPECT_FALSE(cache.getPrefab(Kind::Boost_Magnet));
    EXPECT_EQ(h->countLogs(LogLevel::Error), 0);
}

TEST_F(ResLoadFixture, CleanUpForgetsWhatTheNextFlowDidNotRequest) {
    ResLoad* r = makeRegistry();
    auto& cache = *r->prefabs;
    // Sets up the three situations a clean-up can meet: a template that will be asked for again,
    // one that will not, and one still loading.
    cache.loadPrefabImmediate(FanBox);
    cache.loadPrefabImmediate(Bathtub);
    cache.startLoadingPrefab(Lada);  // stays pending through the cycle

    // The cycle has a fixed order: mark everything unused, let the next flow request what it
    // needs, then unload what is still unmarked. Requesting before marking would wipe out the new
    // marks.
    cache.markAllPrefabsUnused();
    EXPECT_FALSE(cache.dictPrefabs.at(FanBox)->inUse);
    EXPECT_FALSE(cache.dictPrefabs.at(Bathtub)->inUse);
    // For a cached kind the request is just a renewal of the mark. It is done at once and adds
    // nothing to the pending list, whose single entry is Lada.
    auto again = cache.startLoadingPrefab(FanBox);
    EXPECT_TRUE(again->loadDone);
    EXPECT_TRUE(cache.dictPrefabs.at(FanBox)->inUse);
    EXPECT_EQ(cache.listPrefabLoading.size(), 1u);
    cache.unloadPrefabsNotInUse();

    EXPECT_TRUE(cache.getPrefab(FanBox));
    // Bathtub was not requested again, so its key is gone and its kind is noted in
    // listPrefabsToUnload. Lada keeps its key although nobody renewed it, because its load is
    // still under way.
    EXPECT_FALSE(cache.dictPrefabs.count(Bathtub));
    EXPECT_FALSE(cache.getPrefab(Bathtub));
    EXPECT_TRUE(cache.dictPrefabs.count(Lada));
    ASSERT_EQ(cache.listPrefabsToUnload.size(), 1u);
    EXPECT_EQ(cache.listPrefabsToUnload[0], Bathtub);
    // a forgotten kind loads again when asked for
    EXPECT_FALSE(cache.startLoadingPrefab(Bathtub)->loadDone);
}

TEST_F(ResLoadFixture, PathBuilders) {
    // Only some of the possible files are written, so the lookups below can show both a hit and a
    // quiet null.
    content.write("BG/Horizont_WOODS.png", png());
    content.write("BG/Horizont_WASTELAND.png", png());
    content.write("Materials/Skyboxes/Skybox_BLUE.json", R"({"$type": "Material"})");
    content.write("Materials/Skyboxes/Skybox_BROWN.json", R"({"$type": "Material"})");
    content.write("GeneralImages/CURRENCY_Koin.png", png());
    content.write("GeneralImages/Icon_Enemy_Hunter.png", png());
    content.write("GeneralImages/Icon_Bosses.png", png());
    content.write("GeneralImages/VehiclePart_EPIC.png", png());
    content.write("CharacterIcons/Vehicle_FanBox_Shadow.png", png());
    content.write("Prefabs/General/VehiclePart_RARE.json", R"({"name": "VehiclePart_RARE"})");
    content.write("Prefabs/Effects/Explosion.json", R"({"name": "Explosion"})");
    content.write("Prefabs/Characters/Enemy_Explorer.json", R"({"name": "Enemy_Explorer"})");

    // The cache size is taken first to prove that MINE is turned away before a load is tried. A
    // null result alone would look the same for a failed load.
    size_t before = Resources::cachedCount();
    EXPECT_FALSE(ResLoad::GetSkyboxMaterial(Gval::THEME::MINE));
    EXPECT_EQ(Resources::cachedCount(), before);  // nothing loaded
    auto blue = ResLoad::GetSkyboxMaterial(Gval::THEME::WOODS);
    ASSERT_TRUE(blue);
    EXPECT_EQ(blue->resourcePath(), "Materials/Skyboxes/Skybox_BLUE");
    // Equality of pointers, not just of paths: both themes lead to one path, and the resource
    // cache hands out the same object.
    EXPECT_EQ(ResLoad::GetSkyboxMaterial(Gval::THEME::NONE), blue);
    EXPECT_EQ(ResLoad::GetSkyboxMaterial(Gval::THEME::FILMSET)->resourcePath(), "Materials/Skyboxes/Skybox_BROWN");
    EXPECT_EQ(ResLoad::GetSkyboxMaterial(Gval::THEME::WASTELAND)->resourcePath(), "Materials/Skyboxes/Skybox_BROWN");

    // Themes without a picture of their own share one of two. NONE, PARK and LAST show the woods,
    // MINE and FILMSET the wasteland. MINE thus has a horizon although it has no skybox.
    struct Horizon { Gval::THEME theme; const char* path; };
    for (Horizon c : {Horizon{Gval::THEME::NONE, "BG/Horizont_WOODS"}, Horizon{Gval::THEME::PARK, "BG/Horizont_WOODS"},
                      Horizon{Gval::THEME::LAST, "BG/Horizont_WOODS"}, Horizon{Gval::THEME::WASTELAND, "BG/Horizont_WASTELAND"},
                      Horizon{Gval::THEME::MINE, "BG/Horizont_WASTELAND"}, Horizon{Gval::THEME::FILMSET, "BG/Horizont_WASTELAND"}}) {
        auto t = ResLoad::getHorizontTexture(c.theme);
        ASSERT_TRUE(t) << engine::enumName(c.theme);
        EXPECT_EQ(t->resourcePath(), c.path) << engine::enumName(c.theme);
    }

    EXPECT_TRUE(ResLoad::loadMenuIcon(ResLoad::EMenuImages::CURRENCY_Koin));
    // No picture of this name was written. The result is null, and the error count at the end
    // confirms that this goes unreported.
    EXPECT_FALSE(ResLoad::loadMenuIcon(ResLoad::EMenuImages::Icon_XP));
    EXPECT_TRUE(ResLoad::GetCorrectWeeklyHuntEnemyIcon(Kind::Enemy_Hunter));
    EXPECT_TRUE(ResLoad::GetCorrectWeeklyHuntEnemyIcon("Icon_Bosses"));
    // The suffix is appended to the kind's name, giving CharacterIcons/Vehicle_FanBox_Shadow. With
    // an empty suffix the plain name is looked up, and that file does not exist here.
    EXPECT_TRUE(ResLoad::loadCharacterIcon(FanBox, "_Shadow"));
    EXPECT_FALSE(ResLoad::loadCharacterIcon(FanBox, ""));
    // The box category and the part kind are two ways to the same picture, VehiclePart_EPIC.
    EXPECT_TRUE(ResLoad::GetCorrectPartIcon(Gval::MYSTERYBOXTYPES::Mystery_Box_EPIC));
    EXPECT_TRUE(ResLoad::GetCorrectPartIcon(Kind::VehiclePart_EPIC));
    EXPECT_FALSE(ResLoad::GetCorrectPartIcon(Gval::MYSTERYBOXTYPES::Mystery_Box_COMMON, Kind::None));
    EXPECT_TRUE(ResLoad::GetCorrectPartModel(Gval::MYSTERYBOXTYPES::Mystery_Box_RARE));
    EXPECT_FALSE(ResLoad::GetCorrectPartModel(Gval::MYSTERYBOXTYPES::NONE));
    EXPECT_TRUE(ResLoad::loadPrefab("Characters/Enemy_Explorer"));

    // The effect is given half a second to live, which must run out somewhere between 20 and 40
    // stepped frames.
    GameObject* fx = ResLoad::instantiateEffectCallDestroy(ResLoad::EffectPrefabs::Explosion, {1, 2, 3}, 0.5f);
    ASSERT_TRUE(fx);
    // The raw pointer would dangle once the effect is destroyed. The Ref turns false instead, so
    // it can be asked about afterwards.
    engine::Ref<GameObject> fxRef = fx;
    EXPECT_FALSE(ResLoad::instantiateEffectCallDestroy(ResLoad::EffectPrefabs::Rainbow, {0, 0, 0}, 1));
    h->step(20);
    EXPECT_TRUE(fxRef);
    h->step(20);
    EXPECT_FALSE(fxRef);
    EXPECT_EQ(h->countLogs(LogLevel::Error), 0);
}

// The expected prices fit 300 times the multiplier raised to the level, with the fraction dropped:
// 1.5 cubed is 3.375, times 300 is 1012.5, which becomes 1012. Levels of zero and below give the
// plain 300, whatever the multiplier.
TEST(ResLoadPrice, TruncatesTheSinglePrecisionProduct) {
    struct Case { int level; float multiplier; int price; };
    for (Case c : {Case{3, 1.5f, 1012}, Case{-2, 9.0f, 300}, Case{0, 9.0f, 300}, Case{1, 1.5f, 450}, Case{2, 0.5f, 75}})
        EXPECT_EQ(ResLoad::getItemPrice(c.level, c.multiplier), c.price) << c.level << " " << c.multiplier;
}

TEST_F(ResLoadFixture, RecordLookupsOverMainsLists) {
    // no Main: nothing found
    int index = 7;
    EXPECT_FALSE(ResLoad::getVehicleData(FanBox, index));
    EXPECT_EQ(ResLoad::GetUnlockedVehiclesCount(), 0);
    EXPECT_TRUE(ResLoad::GetAllVehiclesByCategory(Kind::None).empty());
    EXPECT_FALSE(ResLoad::returnRandomPlayerData());

    Main* m = makeMain();
    auto fan = record(FanBox, Gval::MYSTERYBOXTYPES::Mystery_Box_COMMON, true);
    auto tub = record(Bathtub, Gval::MYSTERYBOXTYPES::Mystery_Box_RARE);
    auto lada = record(Lada, Gval::MYSTERYBOXTYPES::Mystery_Box_COMMON, true);
    auto fan2 = record(FanBox);
    // The order fixes the indices checked below: fan 0, tub 1, lada 2, fan2 3.
    m->currentVehicles = {fan, tub, lada, fan2};
    auto bear = record(Kind::Character_Bear);
    bear->characterInfoAsset->Playable_Character = true;
    auto hunter = record(Kind::Enemy_Hunter);
    m->currentCharacters = {bear};
    m->currentEnemies = {hunter};

    index = 7;
    // The index is preset to 7, which no lookup here can yield, so an untouched index can be told
    // from a written one.
    EXPECT_EQ(ResLoad::getVehicleData(Lada, index), lada);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(ResLoad::getVehicleData(FanBox), fan);  // the first of two
    index = 7;
    EXPECT_FALSE(ResLoad::getVehicleData(Kind::Vehicle_Lawnmower, index));
    // On a miss getVehicleData leaves the index as it was, while getPlayerData below sets it to 0.
    // Since 0 is also the first record's index, the returned pointer is what tells a hit from a
    // miss.
    EXPECT_EQ(index, 7);
    EXPECT_EQ(ResLoad::getPlayerData(Bathtub, index), tub);
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(ResLoad::getPlayerData(Kind::Vehicle_Lawnmower, index));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(ResLoad::getVehicleIndex(Lada), 2);
    // An unknown kind gives 0, the same answer as for the first vehicle.
    EXPECT_EQ(ResLoad::getVehicleIndex(Kind::Vehicle_Lawnmower), 0);
    index = 7;
    EXPECT_EQ(ResLoad::getCharacterData(Kind::Character_Bear, index), bear);
    EXPECT_EQ(index, 0);
    index = 7;
    // The hunter exists, but among the enemies; the lookup by kind stays within its own list.
    EXPECT_FALSE(ResLoad::getCharacterData(Kind::Enemy_Hunter, index));
    EXPECT_EQ(index, 7);
    EXPECT_EQ(ResLoad::getEnemyData(Kind::Enemy_Hunter), hunter);
    EXPECT_FALSE(ResLoad::getEnemyData(Kind::Character_Bear));

    // by asset: playable among the characters, any other among the enemies
    EXPECT_EQ(ResLoad::getCharacterData(bear->characterInfoAsset), bear);
    EXPECT_EQ(ResLoad::getCharacterData(hunter->characterInfoAsset), hunter);
    auto notPlayableBear = std::make_shared<CharacterInfoAsset>();
    // The kind matches the bear, but the asset is not marked playable, so the search goes to the
    // enemies and finds no bear there.
    notPlayableBear->myType = Kind::Character_Bear;
    EXPECT_FALSE(ResLoad::getCharacterData(notPlayableBear));
    // The empty pointer is typed so that the overload taking an asset is the one called.
    EXPECT_FALSE(ResLoad::getCharacterData(std::shared_ptr<CharacterInfoAsset>()));

    using List = std::vector<std::shared_ptr<CharacterData>>;
    // None does not stand for all vehicles: it picks the same list as Vehicle_COMMON and leaves
    // out the rare tub.
    EXPECT_EQ(ResLoad::GetAllVehiclesByCategory(Kind::None), (List{fan, lada, fan2}));
    EXPECT_EQ(ResLoad::GetAllVehiclesByCategory(Kind::Vehicle_COMMON), (List{fan, lada, fan2}));
    EXPECT_EQ(ResLoad::GetAllVehiclesByCategory(Kind::Vehicle_RARE), (List{tub}));
    EXPECT_TRUE(ResLoad::GetAllVehiclesByCategory(Kind::Vehicle_EPIC).empty());
    // The count ignores categories and looks at the unlocked records, fan and lada.
    EXPECT_EQ(ResLoad::GetUnlockedVehiclesCount(), 2);

    std::set<CharacterData*> drawn;
    // Four different results match the vehicle list alone; with the bear and the hunter in the
    // pool there would be six. A hundred even draws miss one of four about once in 800 billion
    // runs.
    for (int i = 0; i < 100; ++i) drawn.insert(ResLoad::returnRandomPlayerData().get());
    EXPECT_EQ(drawn.size(), 4u);
}

TEST_F(ResLoadFixture, RandomTroopStopsAtALockedOrUnflaggedRecord) {
    ResLoad* r = makeRegistry();
    Main* m = makeMain();
    // Main exists, but its enemy list is still empty, and the answer is null.
    EXPECT_FALSE(r->returnRandomTroopData(false, Gval::GLOBALTYPE_FLAG::Enemy));

    // only the hunter kind carries the Enemy flag
    auto hunterA = record(Kind::Enemy_Hunter, Gval::MYSTERYBOXTYPES::NONE, true);
    auto hunterB = record(Kind::Enemy_Hunter, Gval::MYSTERYBOXTYPES::NONE, false);
    auto tourist = record(Kind::Enemy_Tourist, Gval::MYSTERYBOXTYPES::NONE, true);
    struct Case {
        std::vector<std::shared_ptr<CharacterData>> enemies;
        bool isUnlocked;
        // The exact set of results, not an upper bound: each listed record must also turn up.
        std::set<CharacterData*> possible;
    };
    // The search starts at a random record and walks on until one stops it; if none does, the
    // start record is returned. A missing flag stops it, and so does a locked record when
    // isUnlocked is true. In the first two cases the stopping record stands between two entries of
    // hunterA, so it is reached from whichever place the walk begins.
    std::vector<Case> cases = {
        {{hunterA, tourist, hunterA}, false, {tourist.get()}},        // stops at the one without the flag
        {{hunterA, hunterB, hunterA}, true, {hunterB.get()}},         // stops at the locked one
        {{hunterA, hunterB}, false, {hunterA.get(), hunterB.get()}},  // no stop: the random start record
    };
    for (size_t c = 0; c < cases.size(); ++c) {
        m->currentEnemies = cases[c].enemies;
        std::set<CharacterData*> got;
        // Sixty draws make it practically certain that both start records of the last case appear.
        for (int i = 0; i < 60; ++i) got.insert(r->returnRandomTroopData(cases[c].isUnlocked, Gval::GLOBALTYPE_FLAG::Enemy).get());
        EXPECT_EQ(got, cases[c].possible) << "case " << c;
    }
}

TEST_F(ResLoadFixture, PreloadedImagesComeFromTheRunController) {
    content.write("GeneralImages/Mission_DAILYTHEME.png", png());
    content.write("GeneralImages/Boss.png", png());
    content.write("GeneralImages/Mission.png", png());
    Main* m = makeMain();
    EXPECT_FALSE(ResLoad::GetPreloadedMissionImage(Gval::TaskType::GETSCORE));  // no run controller
    EXPECT_TRUE(ResLoad::GetPreloadedMissionImage(Gval::TaskType::DAILYTHEME));  // loaded by path

    GameObject* run = GameObject::create("LevelController");
    // Added before the controller, which must already hold a reference to this component right
    // after its own creation, as the assertions below require.
    auto* preloaded = run->addComponent<PreloadedRuntimeResources>();
    run->addComponent<LevelController>();
    ASSERT_EQ(LevelController::instance.get(), run->getComponent<LevelController>());
    ASSERT_EQ(LevelController::instance->PreloadedRuntimeResourcesScript.get(), preloaded);
    auto mission = Resources::load<engine::Sprite>("GeneralImages/Mission");
    auto boss = Resources::load<engine::Sprite>("GeneralImages/Boss");
    // The key says Mission_GETSCORE while the sprite comes from a file called Mission, so a match
    // proves that the dictionary was read and not a path built from the task's name.
    preloaded->PreloadedDict_Sprites[ResLoad::PreloadedGameResourceId::Mission_GETSCORE] = mission;
    preloaded->PreloadedDict_Sprites[ResLoad::PreloadedGameResourceId::Boss_CITY_MayhemMeter] = boss;

    EXPECT_EQ(ResLoad::GetPreloadedMissionImage(Gval::TaskType::GETSCORE), mission);
    EXPECT_FALSE(ResLoad::GetPreloadedMissionImage(Gval::TaskType::REACHDISTANCE));  // not preloaded
    // The daily theme keeps loading by path even while a run controller is present.
    EXPECT_EQ(ResLoad::GetPreloadedMissionImage(Gval::TaskType::DAILYTHEME)->resourcePath(), "GeneralImages/Mission_DAILYTHEME");

    // The chosen theme is read from the user data on each call, so changing the slot is enough to
    // change the answer.
    m->userData->setInt(UserData::IntValues::Selected_THEME, int(Gval::THEME::CITY));
    EXPECT_EQ(ResLoad::GetPreloadedFearFactorEnemyImage(), boss);
    m->userData->setInt(UserData::IntValues::Selected_THEME, int(Gval::THEME::WOODS));
    EXPECT_FALSE(ResLoad::GetPreloadedFearFactorEnemyImage());
    m->userData->setInt(UserData::IntValues::Selected_THEME, int(Gval::THEME::MINE));
    // Filling the map entry of the mine does not help: that key is not used as a substitute for a
    // boss picture.
    preloaded->PreloadedDict_Sprites[ResLoad::PreloadedGameResourceId::map_MINE] = boss;
    EXPECT_FALSE(ResLoad::GetPreloadedFearFactorEnemyImage());

    // Immediate destruction clears the static instance before this line returns, so no later case
    // can meet a dead controller.
    engine::destroyImmediate(run);
    EXPECT_FALSE(LevelController::instance);
}

TEST_F(ResLoadFixture, TemplateCacheRunsOncePerFrameFromTheRegistry) {
    ResLoad* r = makeRegistry();
    // Nothing here drives the cache by hand. Stepping the harness is enough for the load to land,
    // since the registry updates its cache each frame.
    auto rec = r->prefabs->startLoadingPrefab(Bathtub);
    ASSERT_TRUE(h->stepUntil([&] { return rec->loadDone; }, 10));
    EXPECT_EQ(r->prefabs->getPrefab(Bathtub)->name(), "Vehicle_Bathtub");
    // a later registry replaces the instance and loads everything again
    ResLoad* later = makeRegistry();
    EXPECT_EQ(ResLoad::instance.get(), later);
    EXPECT_EQ(later->itemAssets.size(), 2u);
    // The new registry has its own empty cache, so templates loaded through the earlier one must
    // be requested again.
    EXPECT_FALSE(later->prefabs->getPrefab(Bathtub));
}

TEST_F(ResLoadFixture, WeeklyTreasureValues) {
    content.write("XFiles/Configs/WeeklyTreasureValues.json", R"({"$type": "WeeklyTreasureValuesAsset",
        "WeeklyTreasureValuesArray": [{"globalType": "Treasure_BigRuby", "KoinMultiplier": 3},
                                      {"globalType": "Treasure_BigRuby", "KoinMultiplier": 9}]})");
    auto values = Resources::load<WeeklyTreasureValuesAsset>("XFiles/Configs/WeeklyTreasureValues");
    ASSERT_TRUE(values);
    // Two entries name this kind, and the first one counts: 3, not 9.
    EXPECT_EQ(values->GetMultiplier(Kind::Treasure_BigRuby), 3);
    // A kind without an entry has the multiplier 1, so its value is the base value unchanged.
    EXPECT_EQ(values->GetMultiplier(Kind::Treasure_BigDiamond), 1);
    // The base value lives in the registry's general configs. Without a registry the result is 1,
    // even for a kind with a multiplier of 3.
    EXPECT_EQ(values->GetTreasureValueMultiplied(Kind::Treasure_BigRuby), 1);  // no registry
    makeRegistry();
    // 3 times the fixture's base of 400; the diamond below gets 1 times 400.
    EXPECT_EQ(values->GetTreasureValueMultiplied(Kind::Treasure_BigRuby), 1200);
    EXPECT_EQ(values->GetTreasureValueMultiplied(Kind::Treasure_BigDiamond), 400);
}

// The registry template that ships with the game loads the game's own tables.
TEST(ResLoadShipped, TheShippedTemplateLoadsItsTables) {
    // With default options the harness runs on the game's own content instead of a temporary
    // folder, so this case fails when a shipped table is broken.
    Harness h;
    GameObject* go = engine::instantiate(Resources::load<GameObject>("Prefabs/ResLoad"));
    ASSERT_TRUE(go);
    ResLoad* r = go->getComponent<ResLoad>();
    ASSERT_TRUE(r);
    EXPECT_EQ(ResLoad::instance.get(), r);
    EXPECT_EQ(go->name(), "ResLoad(Clone)");
    EXPECT_TRUE(r->curve && r->themeAssetObjects && r->rewardsAsset_Gatcha && r->progressAsset && r->shopAsset &&
                r->PreloadedGameResourcesAsset && r->WeeklyLoginRewardAsset && r->achievementsAsset && r->PlayerAchievements);
    EXPECT_EQ(r->WeeklyHuntsProgress.size(), 1u);
    EXPECT_GE(r->itemAssets.size(), 2u);
    EXPECT_EQ(r->itemAssets.size(), r->dictItemAssets.size());  // every shipped item is a gacha item
    EXPECT_TRUE(r->findEnemy(Kind::Character_Bear));
    // On failure the first log line is printed, which is quicker than stepping through the load to
    // find the cause.
    EXPECT_EQ(h.countLogs(LogLevel::Error), 0) << (h.logs().empty() ? "" : h.logs()[0].text);

    // the start vehicle's definition and template are there
    auto fan = Resources::load<CharacterInfoAsset>("XFiles/Vehicles/Vehicle_FanBox");
    ASSERT_TRUE(fan);
    ASSERT_TRUE(fan->myBaseStats);
    EXPECT_EQ(fan->category, Gval::MYSTERYBOXTYPES::Mystery_Box_COMMON);
    EXPECT_TRUE(Resources::load<GameObject>("Prefabs/Vehicles/Vehicle_FanBox"));
}

} // namespace
