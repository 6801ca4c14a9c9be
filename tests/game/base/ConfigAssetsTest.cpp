/*
 * Checks the config assets in two ways: on tables built in memory, and on JSON read through
 * Resources::load by a harness. Loading tests write files into a TempContent, start a harness on
 * its root, load the asset and then count the logged errors, so a refused file shows up both as a
 * null result and as a message. The last test instead reads the shipped configs and holds their
 * table sizes to the enums that index them. GeneralValues is tested through its static members,
 * which outlive a single test, so the test that changes the card chance sets it again at its end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "game/base/AnimatorEnumAsset.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/GeneralValues.h"
#include "game/base/GlobalTypeInfoAsset.h"
#include "game/base/MusicAssets.h"
#include "game/base/SceneAudioFiles.h"
#include "game/base/UpgradeAsset.h"
#include "tests/support/Harness.h"

using engine::LogLevel;
using engine::Resources;
using testsupport::Harness;
using testsupport::TempContent;
using G = Gval::GLOBALTYPE;
using Flag = Gval::GLOBALTYPE_FLAG;

namespace {

// Builds a table that keeps the rule the loader enforces: entry i describes the kind with value i.
// Lookups take the kind as the index, so G(3) reads infos[3]. The count must not be negative,
// since the cast to size_t would turn it into a huge size. Fields other than the kind keep their
// defaults until a test sets them.
std::shared_ptr<GlobalTypeInfoAsset> tableOf(int count) {
    auto a = std::make_shared<GlobalTypeInfoAsset>();
    a->infos.resize(size_t(count));
    for (int i = 0; i < count; ++i) a->infos[size_t(i)].myGlobalType = G(i);
    return a;
}

// Callers write their files before this call and declare the TempContent ahead of the harness.
// Locals are destroyed in reverse order, so the harness goes first and its content root lasts as
// long as it does.
std::unique_ptr<Harness> harnessOn(const TempContent& content) {
    Harness::Options o;
    o.contentRoot = content.root();
    return std::make_unique<Harness>(o);
}

}  // namespace

// The sign of colliderSize selects its meaning. A positive value is a half width and is doubled, a
// negative one is the full width with its sign dropped. The width is divided by the cell size, a
// remainder above 0.01 adds one cell, and the result is at least 1. For 1.004 the width is 2.008,
// and the leftover 0.008 is dropped, giving 2; for 1.01 it is 2.02, and 0.02 makes it 3. The
// return type is a byte, so 400 becomes 400 - 256 = 144.
TEST(GlobalTypeInfoAssetTest, ColliderGridSizeCountsCoveredCells) {
    struct Case {
        float size, cell;
        int cells;
    };
    const Case cases[] = {
        {1.5f, 1, 3},    // a half width: 3 cells exactly
        {-1.5f, 1, 2},   // a full width: 1.5 cells, the partial cell counts
        {0.2f, 1, 1},    // less than a cell is one cell
        {0, 1, 1},
        {-0.5f, 1, 1},
        {1, 1, 2},
        {2.5f, 2, 3},    // 5 over cells of 2
        {1.004f, 1, 2},  // a remainder of 0.01 or less is not counted
        {1.01f, 1, 3},
        {200, 1, 144},   // 400 cells: the byte wraps
    };
    auto table = tableOf(4);
    GlobalTypeInfoAsset& a = *table;
    for (const Case& c : cases) {
        // The same entry is rewritten for each case, so the result has to be worked out from the
        // current size on each call; a value cached per kind would fail from the second case on.
        a.infos[3].colliderSize = c.size;
        EXPECT_EQ(int(a.getColliderGridSize(G(3), c.cell)), c.cells) << c.size << " / " << c.cell;
    }
}

TEST(GlobalTypeInfoAssetTest, FlagsTestOnlyTheLowBitsAndNeedEveryBit) {
    auto table = tableOf(3);
    GlobalTypeInfoAsset& a = *table;
    // Bit 40 is set as well, to show that extra high bits do not disturb a test of the low ones.
    a.infos[1].flags = (uint64_t(1) << 40) | uint64_t(Flag::Vehicle) | uint64_t(Flag::Object);
    a.infos[2].flags = uint64_t(Flag::Player) << 32;  // only above the low 32 bits
    EXPECT_TRUE(a.checkFlag(G(1), Flag::Vehicle));
    EXPECT_TRUE(a.checkFlag(G(1), Flag::Vehicle | Flag::Object));
    // Vehicle is set but Player is not: a combined mask asks for all of its bits, not for one of
    // them.
    EXPECT_FALSE(a.checkFlag(G(1), Flag::Vehicle | Flag::Player));
    // An empty mask asks for no bits, so it holds for a kind that is in the table. For a kind
    // outside the table the same question gives false, as the next test shows.
    EXPECT_TRUE(a.checkFlag(G(1), Flag::Nothing));
    EXPECT_FALSE(a.checkFlag(G(2), Flag::Player));
}

// Lookups check the kind against the table size instead of trusting the enum. Both entries get
// values that differ from the neutral ones, so a read that was clamped or wrapped into the table
// would be noticed.
TEST(GlobalTypeInfoAssetTest, KindsOutsideTheTableReadNeutral) {
    auto table = tableOf(2);
    GlobalTypeInfoAsset& a = *table;
    for (auto& e : a.infos) {
        e.myLocalizationID = Loc::ID::char_name_Bear;
        e.flags = 0;
        e.globalTypeGroup = Gval::GlobalTypeGroup::Vehicles;
        e.colliderSize = 5;
    }
    // With two entries, G(2) is the first index past the end and G(-1) the one before the start.
    // COUNT and 100000 lie further out.
    for (G kind : {G(2), G(-1), G::COUNT, G(100000)}) {
        EXPECT_EQ(a.getLocalizationID(kind), Loc::ID::loc_none);
        EXPECT_FALSE(a.checkFlag(kind, Flag::Nothing));
        EXPECT_EQ(a.getGlobalTypeGroup(kind), Gval::GlobalTypeGroup::None);
        EXPECT_EQ(a.getColliderSize(kind), 0.0f);
        // An unknown kind has collider size 0, and the grid size never drops below one cell.
        EXPECT_EQ(a.getColliderGridSize(kind, 1), 1);
    }
    // The last valid index still reads its own entry, so the bounds check does not cut off one too
    // many.
    EXPECT_EQ(a.getGlobalTypeGroup(G(1)), Gval::GlobalTypeGroup::Vehicles);
}

// Each seed is used twice: once to record the draws, then again so that randomLootChance consumes
// the same sequence. This works only while the function makes exactly one range(0, 101) draw per
// call; a further draw would shift all later comparisons. A draw wins when it is at most the
// current chance, so 25 accepts the 26 values 0 to 25. The first call then sets the chance to 0,
// after which only a draw of 0 wins.
TEST(GeneralValuesTest, OnlyTheFirstLootDrawHasTheCardChance) {
    // the draws randomLootChance will see, 0 to 100 both included
    auto draws = [](uint32_t seed, int n) {
        engine::Random::seed(seed);
        std::vector<int> r;
        for (int i = 0; i < n; ++i) r.push_back(engine::Random::range(0, 101));
        return r;
    };
    bool firstWon = false, firstLost = false, laterWon = false;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        std::vector<int> r = draws(seed, 300);
        engine::Random::seed(seed);
        GeneralValues::cardRandomChance = 25;
        bool first = GeneralValues::randomLootChance();
        EXPECT_EQ(first, r[0] <= 25) << "seed " << seed;
        (first ? firstWon : firstLost) = true;
        // The chance is used up whether the first draw won or lost.
        EXPECT_EQ(GeneralValues::cardRandomChance, 0.0f);
        for (size_t i = 1; i < r.size(); ++i) {
            bool won = GeneralValues::randomLootChance();
            // ASSERT rather than EXPECT: once one draw is out of step, the rest of the 299 would
            // fail too and flood the output.
            ASSERT_EQ(won, r[i] == 0) << "seed " << seed << " draw " << i;
            laterWon = laterWon || won;
        }
    }
    // Guards against a test that proves nothing: the twelve seeds together must have produced a
    // won first draw, a lost first draw and at least one later win.
    EXPECT_TRUE(firstWon && firstLost && laterWon);
    // The field is static, so without this later tests in the same process would start with a
    // chance of 0.
    GeneralValues::cardRandomChance = 25;
}

// Here the newest component takes over the instance, unlike the singletons that keep their first
// one. Registration happens during addComponent, as the checks follow it with no step in between.
TEST(GeneralValuesTest, ALaterComponentBecomesTheInstance) {
    Harness h;
    auto* a = engine::GameObject::create("A")->addComponent<GeneralValues>();
    EXPECT_EQ(GeneralValues::instance.get(), a);
    EXPECT_EQ(a->offCameraPoint, engine::Vector3(0, 300, 0));
    auto* b = engine::GameObject::create("B")->addComponent<GeneralValues>();
    EXPECT_EQ(GeneralValues::instance.get(), b);
    engine::destroyImmediate(b->gameObject());
    // Destroying B empties the instance although A is still alive: the handle does not fall back
    // to the component registered before.
    EXPECT_FALSE(GeneralValues::instance);
    engine::destroyImmediate(a->gameObject());
}

// The JSON holds nothing but its type name, so each value read here comes from the defaults of the
// asset. A default changed in the class has to be changed here too.
TEST(GeneralConfigsAssetTest, AFileThatSetsNothingHasTheDefaults) {
    TempContent content;
    content.write("XFiles/Configs/Empty.json", R"({"$type": "GeneralConfigsAsset"})");
    auto h = harnessOn(content);
    auto g = Resources::load<GeneralConfigsAsset>("XFiles/Configs/Empty");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Cost_TryGatcha_Value, 500);
    EXPECT_EQ(g->FirstTimeLoginBonus, 20000);
    EXPECT_EQ(g->BossAvailableAfterTimeInSeconds, 43200);
    EXPECT_EQ(g->MaxThemes, 6);
    EXPECT_EQ(g->DefaultTheme, Gval::THEME::CITY);
    EXPECT_EQ(g->NormalJumpHeight, 7.5f);
    EXPECT_EQ(g->OverallMovingBlockerSpeedTimingAdjustment, 0.7f);
    EXPECT_EQ(g->event_block_time, 0.75f);
    EXPECT_EQ(g->MinChunkDifficultyRampUpValue, 25);
    EXPECT_EQ(g->FogColor_MINE, engine::Color(0.52f, 0.38f, 0.3f, 1));
    EXPECT_EQ(g->ChunkDefaultLength, 200);
    EXPECT_EQ(g->TreasureAvailableAfterTimeInSeconds, 86400);
    EXPECT_EQ(g->LeagueBonus_GOLD, 1000);
    EXPECT_EQ(g->LiftUpObjectsWhenFlyingValue, 8.0f);
    EXPECT_EQ(g->chunkInstantiationInc.CHUNKTYPE_GAP_INC, 0);
    EXPECT_TRUE(g->ThemeBossAttackMissionCount.empty());
    EXPECT_EQ(g->generalJumpCurve.keyCount(), 0);
    EXPECT_FALSE(g->Vehicle_Display_VertexLit);
    EXPECT_EQ(h->countLogs(LogLevel::Error), 0);
}

// One bad value rejects the whole asset: load gives null instead of an object with that field left
// at its default. The message carries the full path to the value, so in ScoreDiffRampUp the valid
// entry 0 is passed over and [1].ThresholdValue is named.
TEST(GeneralConfigsAssetTest, ABadValueIsAnErrorNamingTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* logged;
    };
    const Case cases[] = {
        {R"("MaxThemes": "six")", "Bad.json: field MaxThemes"},
        {R"("DefaultTheme": "MOON")", "Bad.json: field DefaultTheme"},
        {R"("ScoreDiffRampUp": [{"ThresholdValue": 0}, {"ThresholdValue": "x"}])",
         "Bad.json: field ScoreDiffRampUp[1].ThresholdValue"},
        {R"("BossProjectileSpawnPattern": 300)", "Bad.json: field BossProjectileSpawnPattern"},
        {R"("leagueColors": [{"bright_colour": [1, 1, 1]}])", "Bad.json: field leagueColors[0].bright_colour"},
        {R"("themeObjectAndAmbientLightingColors": [{"Ambient": "#GG0000"}])",
         "Bad.json: field themeObjectAndAmbientLightingColors[0].Ambient"},
    };
    for (const Case& c : cases) {
        // Content and harness are made anew for each case, so the count of 1 cannot include an
        // error logged by an earlier one.
        TempContent content;
        content.write("XFiles/Configs/Bad.json", std::string(R"({"$type": "GeneralConfigsAsset", )") + c.json + "}");
        auto h = harnessOn(content);
        EXPECT_FALSE(Resources::load<GeneralConfigsAsset>("XFiles/Configs/Bad")) << c.json;
        EXPECT_EQ(h->countLogs(LogLevel::Error, c.logged), 1) << c.json << "\n"
                                                              << (h->logs().empty() ? "" : h->logs()[0].text);
    }
}

// Since lookups index by kind, an entry in the wrong place would answer for another kind. The
// loader therefore compares each myGlobalType with its position: None fits at 0, Enemy_Hunter does
// not fit at 1, and the load is refused.
TEST(GlobalTypeInfoAssetTest, AnEntryForAnotherKindIsAnAuthoringError) {
    TempContent content;
    content.write("XFiles/Configs/Info.json", R"({"$type": "GlobalTypeInfoAsset", "infos": [
        {"myGlobalType": "None"}, {"myGlobalType": "Enemy_Hunter"}, {"myGlobalType": "Enemy_Hunter"}]})");
    auto h = harnessOn(content);
    EXPECT_FALSE(Resources::load<GlobalTypeInfoAsset>("XFiles/Configs/Info"));
    EXPECT_EQ(h->countLogs(LogLevel::Error, "Info.json: field infos[1].myGlobalType"), 1);
    // The count without a text covers all errors, so the misplaced entry is reported once and
    // nothing else is logged.
    EXPECT_EQ(h->countLogs(LogLevel::Error), 1);
}

TEST(ConfigAssetsTest, TheSmallHoldersReadTheirFields) {
    TempContent content;
    content.write("XFiles/U.json", R"({"$type": "UpgradeAsset", "Stats": [
        {"PointsToUpgrade": 5, "Health": 3, "SlotCount": 1}, {"PointsToUpgrade": 10, "Health": 4, "SlotCount": 2}]})");
    content.write("XFiles/A.json", R"({"$type": "AnimatorEnumAsset", "value": "AttackShootProjectile"})");
    // An enum in JSON may be given by name or by number: the 2 here is read as MUSIC_GAME.
    content.write("XFiles/M.json", R"({"$type": "MusicAssets", "musicClips": ["MUSIC_MENU", 2]})");
    content.write("XFiles/S.json", R"({"$type": "SceneAudioFiles", "sceneAudioClips": ["game_hit_bump01", "menu_button_click"]})");
    auto h = harnessOn(content);
    auto u = Resources::load<UpgradeAsset>("XFiles/U");
    ASSERT_TRUE(u);
    ASSERT_EQ(u->Stats.size(), 2u);
    EXPECT_EQ(u->Stats[1].PointsToUpgrade, 10);
    EXPECT_EQ(u->Stats[1].Health, 4);
    EXPECT_EQ(u->Stats[1].SlotCount, 2);
    auto a = Resources::load<AnimatorEnumAsset>("XFiles/A");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->value, Gval::AnimatorEnum::AttackShootProjectile);
    auto m = Resources::load<MusicAssets>("XFiles/M");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->musicClips, (std::vector<AudioResLoad::MUSICCLIPS>{AudioResLoad::MUSICCLIPS::MUSIC_MENU,
                                                                    AudioResLoad::MUSICCLIPS::MUSIC_GAME}));
    auto s = Resources::load<SceneAudioFiles>("XFiles/S");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sceneAudioClips, (std::vector<AudioResLoad::SOUNDEFFCLIPS>{
                                      AudioResLoad::SOUNDEFFCLIPS::game_hit_bump01,
                                      AudioResLoad::SOUNDEFFCLIPS::menu_button_click}));
    EXPECT_EQ(h->countLogs(LogLevel::Error), 0);
}

// Guards the shipped data against enum changes: a new theme or kind without its table entry fails
// here instead of at a lookup in play. No content root is set, so the harness uses its default
// content.
TEST(ConfigAssetsTest, TheShippedTablesCoverEveryThemeCategoryAndKind) {
    Harness h;
    auto g = Resources::load<GeneralConfigsAsset>("XFiles/Configs/GeneralConfigsAsset");
    ASSERT_TRUE(g);
    // LAST is itself a valid theme, so the number of themes is one more than its value.
    const size_t themes = size_t(Gval::THEME::LAST) + 1;
    EXPECT_EQ(g->ThemeBossAttackMissionCount.size(), themes);
    EXPECT_EQ(g->themeColors.size(), themes);
    EXPECT_EQ(g->themeObjectAndAmbientLightingColors.size(), themes);
    EXPECT_EQ(g->ThemesChunkInstantiationInc.size(), themes);
    EXPECT_EQ(g->categoryColors.size(), 4u);  // entry rarity - 1
    // indexed by the rarity itself
    EXPECT_EQ(g->KoinsForLevelUpNeededPerMissingUpgradePart.size(), size_t(Gval::MYSTERYBOXTYPES::Mystery_Box_LEGENDARY) + 1);
    EXPECT_EQ(g->JumpSensitivityMaxMinValues.MinValue, 1.0f);
    EXPECT_EQ(g->JumpSensitivityMaxMinValues.MaxValue, 10.0f);
    EXPECT_FALSE(g->mysteryBoxChances.empty());
    EXPECT_FALSE(g->VehicleBoxYardLocation.empty());
    EXPECT_FALSE(g->ChunkInstantiationCurves.empty());
    EXPECT_FALSE(g->DailyLoginItemTypes.empty());
    EXPECT_EQ(g->Cost_TryGatcha_Value, 500);
    EXPECT_EQ(g->FogColor_MINE, engine::Color(0.52f, 0.38f, 0.3f, 1));

    auto info = Resources::load<GlobalTypeInfoAsset>("XFiles/Configs/GlobalTypeInfoAsset");
    ASSERT_TRUE(info);
    // One entry per kind, so any kind from 0 up to COUNT - 1 finds its own entry.
    EXPECT_EQ(info->infos.size(), size_t(G::COUNT));
    EXPECT_EQ(info->infos[30].myGlobalType, G(30));  // a value without a member keeps its entry
    EXPECT_EQ(info->getGlobalTypeGroup(G::Vehicle_FanBox), Gval::GlobalTypeGroup::Vehicles);
    EXPECT_TRUE(info->checkFlag(G::Vehicle_FanBox, Flag::Vehicle));
    EXPECT_EQ(info->getColliderGridSize(G::Vehicle_FanBox, 1), 4);
    // Being named like a vehicle does not put a kind into the Vehicles group; the group comes from
    // the data alone.
    EXPECT_EQ(info->getGlobalTypeGroup(G::Vehicle_COMMON), Gval::GlobalTypeGroup::None);
    EXPECT_EQ(info->getLocalizationID(G::Character_Bear), Loc::ID::char_name_Bear);
    EXPECT_TRUE(info->checkFlag(G::Character_Bear, Flag::Player));
    EXPECT_TRUE(info->checkFlag(G::Enemy_Hunter, Flag::Enemy));
    EXPECT_TRUE(info->checkFlag(G::Boss_WOODS, Flag::Boss));
    EXPECT_EQ(info->getGlobalTypeGroup(G::Object_Pillar), Gval::GlobalTypeGroup::Objects);
    EXPECT_EQ(info->getLocalizationID(G::Item_Permanent_Shield_01), Loc::ID::text_name_Item_Permanent_Shield_01);
    EXPECT_EQ(h.countLogs(LogLevel::Error), 0);
}
