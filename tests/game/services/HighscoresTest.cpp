/*
 * Exercises the highscore lists from the cached entries to the rows on screen. A test fills the
 * cache in Main with global or friend entries, stores the player's own record in the user data and
 * calls FillHighScoresData, which builds rows under the grid and returns an event that tells how
 * it went. The rows are then read back as text. Other tests cover the league rules and the timers
 * that hold back requests, which are moved on by calling Update with chosen times or by stepping
 * the engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/base/FeatureOnOff.h"
#include "game/frame/Main.h"
#include "game/base/Settings.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/playerdata/Jobs.h"
#include "game/playerdata/UserData.h"
#include "game/services/Highscores.h"
#include "game/services/Holder_record.h"
#include "game/services/SocialMediaFacebook.h"
#include "game/services/SocialMediaManager.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/MenuController.h"
#include "tests/support/Harness.h"

using engine::GameObject;
using E = Gval::HIGHSCOREEVENTS;
using testsupport::Harness;

namespace {

struct HighscoresTest : ::testing::Test {
    Harness h;
    Main* main = nullptr;
    // Shared with the Settings component, so a test can switch networking on after SetUp and the
    // game code sees it.
    std::shared_ptr<FeatureOnOff> features = std::make_shared<FeatureOnOff>();
    engine::ScrollRect* scroll = nullptr;
    engine::Transform* grid = nullptr;
    SocialMediaFacebook* facebook = nullptr;

    void SetUp() override {
        Main::instance.reset();
        Settings::instance.reset();
        main = GameObject::create("Main")->addComponent<Main>();
        GameObject::create("Settings")->addComponent<Settings>()->features = features;
        GameObject::create("Toolbox")->addComponent<GUIPanelActions>();
        GameObject* list = GameObject::create("Scroll");
        scroll = list->addComponent<engine::ScrollRect>();
        grid = GameObject::create("Grid")->transform();
        GameObject* social = GameObject::create("Social");
        auto* manager = social->addComponent<SocialMediaManager>();
        facebook = social->addComponent<SocialMediaFacebook>();
        manager->facebook = facebook;
        Main::account = std::make_shared<Jobs::AccountData>();
        Main::account->name = "ME";
        // The log-in flag is static, so a value left by another test would decide whether the
        // friends list may be shown.
        SocialMediaFacebook::_loggedIn = false;
    }
    void TearDown() override {
        SocialMediaFacebook::_loggedIn = false;
        Main::account.reset();
        Main::instance.reset();
        Settings::instance.reset();
    }
    Highscores& cache() { return *main->highscores; }
    // The player's own score comes from the user data and not from the cached lists, so tests set
    // it here before filling a list.
    void record(int score) { main->userData->setInt(UserData::IntValues::RecordScore, score); }
    static std::shared_ptr<Highscores::HighScoresData> entry(const std::string& name, int score, int rank) {
        auto e = std::make_shared<Highscores::HighScoresData>(nullptr, name, score, rank);
        // Ids follow the rank: P0 with rank 1 gets 101. The three boundary entries have rank 0 and
        // share the id 100.
        e->userId = rank + 100;
        return e;
    }
    // Each row's ranking and name, as "rank name".
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (engine::Transform* t : grid->children())
            if (auto* r = t->gameObject()->getComponent<Holder_record>())
                out.push_back(r->Text_ranking->text() + " " + r->Text_name->text());
        return out;
    }
    // A full global list: 40 league places, then the gold, silver and bronze boundaries.
    void globalList(int gold, int silver, int bronze) {
        Highscores::List list;
        // Scores fall by 2000 per place, from 100000 for P0 to 100000 - 39 * 2000 = 22000 for P39.
        for (int i = 0; i < 40; ++i) list.push_back(entry("P" + std::to_string(i), 100000 - i * 2000, i + 1));
        // The boundaries must be the last three entries, in this order, because they are told
        // apart by position. With the 40 players the list has 43 entries.
        for (int s : {gold, silver, bronze}) list.push_back(entry("B", s, 0));
        cache().globalHighScores = list;
    }
};

TEST_F(HighscoresTest, LeaguesMedalsAndBonusesByScore) {
    // A score equal to a limit still belongs to the lower league: 50000 gives 2 and 50001 gives 3.
    const std::pair<int, int> leagues[] = {{50001, 3}, {50000, 2}, {30001, 2}, {30000, 1}, {10001, 1}, {10000, 0}, {0, 0}};
    for (const auto& [score, league] : leagues) EXPECT_EQ(GUIPanelActions::ReturnLeague(score), league) << score;
    // Leagues 0 to 3 all earn the same bonus; a number on either side of that range earns 0.
    const std::pair<int, int> bonuses[] = {{0, 1000}, {3, 1000}, {4, 0}, {-1, 0}};
    for (const auto& [league, bonus] : bonuses) EXPECT_EQ(GUIPanelActions::GetLeagueBonus(league), bonus) << league;
    auto* medal = GameObject::create("Medal")->addComponent<engine::Image>();
    const std::pair<int, const char*> medals[] = {{0, "UI_Medal_BAMBOO"}, {1, "UI_Medal_BRONZE"}, {2, "UI_Medal_SILVER"},
                                                  {3, "UI_Medal_GOLD"}, {4, "UI_Medal_GOLD"}};
    // One image is used for all cases on purpose: league 4 is unknown, so the gold picture set by
    // the case before it must still be there.
    for (const auto& [league, name] : medals) {
        GUIPanelActions::SetCorrectGlobalListMedal(medal, league);
        ASSERT_TRUE(medal->sprite()) << league;
        EXPECT_EQ(medal->sprite(), engine::Resources::load<engine::Sprite>(std::string("GeneralImages/") + name))
            << league << " (4 keeps the picture)";
    }
}

TEST_F(HighscoresTest, GlobalListShowsThePlayersLeagueWithHeaders) {
    struct Case {
        int record;
        int first, last;  // the window of entry indices shown
    };
    // boundaries: gold 62000, silver 42000, bronze 22000
    // (the builder stops at entry n - 5, so the last league ends at 38)
    const Case cases[] = {{70000, 0, 10}, {50000, 5, 20}, {22000, 24, 38}};
    // Each round fills the same grid again, so rows left over from the round before would raise
    // the counts below.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        record(c.record);
        globalList(62000, 42000, 22000);
        // Supplies the rank 17 that the own row must show. The list itself holds no entry named
        // ME.
        cache().myHighscore = entry("ME", c.record, 17);
        EXPECT_EQ(GUIPanelActions::FillHighScoresData(scroll, grid, "global", nullptr, nullptr, E::None, nullptr),
                  E::HighScoreList_Global_Done);
        h.step();
        const auto r = rows();
        int players = 0, headers = 0, own = 0;
        // Sorts rows by their text: players are named P0 to P39, the own row must match exactly,
        // and whatever remains is counted as a league header.
        for (const auto& row : r) {
            if (row.find(" P") != std::string::npos) ++players;
            else if (row == "17 ME") ++own;
            else ++headers;
        }
        EXPECT_EQ(own, 1);
        EXPECT_EQ(headers, 4);
        // Both ends of the window are shown, so 0 to 10 means 11 rows, 5 to 20 means 16 and 24 to
        // 38 means 15.
        EXPECT_EQ(players, c.last - c.first + 1);
        EXPECT_TRUE(scroll->gameObject()->activeSelf());
    }
    // Filling the global list also hands the boundaries to the play state, where they are read as
    // league dividers.
    EXPECT_EQ(main->PlayStateValuesInfo->LeagueDividerGOLD, 62000);
    EXPECT_EQ(main->PlayStateValuesInfo->LeagueDividerBRONZE, 22000);
}

TEST_F(HighscoresTest, AnotherPlayerWithTheSameNickIsListed) {
    record(70000);
    globalList(62000, 42000, 22000);
    // Index 3 lies inside the window of 0 to 10 that a record of 70000 shows. The row must not be
    // dropped for its name alone.
    cache().globalHighScores[3]->name = "ME";  // someone else called ME
    // Leaves a null pointer in the list, which the builder has to step over without reading it.
    cache().globalHighScores[5].reset();       // the player's own entry: the slot the packet layer leaves
    GUIPanelActions::FillHighScoresData(scroll, grid, "global", nullptr, nullptr, E::None, nullptr);
    int named = 0;
    for (const auto& row : rows()) named += row.ends_with(" ME") ? 1 : 0;
    EXPECT_EQ(named, 2);  // the other player and the own row
}

TEST_F(HighscoresTest, FriendsListPlacesTheOwnRowAndNeedsFacebook) {
    // The log-in is checked before the data: without it the result names the missing connection
    // and the scroll area is hidden.
    EXPECT_EQ(GUIPanelActions::FillHighScoresData(scroll, grid, "friends", nullptr, nullptr, E::None, nullptr),
              E::Not_connected_to_facebook);
    EXPECT_FALSE(scroll->gameObject()->activeSelf());
    EXPECT_TRUE(rows().empty());

    SocialMediaFacebook::_loggedIn = true;
    // Logged in but with no friend scores in the cache, the call reports missing data instead of
    // showing an empty list.
    EXPECT_EQ(GUIPanelActions::FillHighScoresData(scroll, grid, "friends", nullptr, nullptr, E::None, nullptr),
              E::No_Data_HighScoreList_Friends);
    record(500);
    cache().friendHighScores = Highscores::List{entry("ANN", 900, 1), entry("BO", 700, 2), entry("CY", 300, 3)};
    EXPECT_EQ(GUIPanelActions::FillHighScoresData(scroll, grid, "friends", nullptr, nullptr, E::None, nullptr),
              E::HighScoreList_Friends_Done);
    // The own 500 fits between 700 and 300 and takes rank 3. CY was stored with rank 3 but is
    // shown as 4, so ranks are renumbered from the own row on. The only ME given in this test is
    // the account name.
    EXPECT_EQ(rows(), (std::vector<std::string>{"1 ANN", "2 BO", "3 ME", "4 CY"}));
    record(100);  // below everyone: the own row comes last
    GUIPanelActions::FillHighScoresData(scroll, grid, "friends", nullptr, nullptr, E::None, nullptr);
    EXPECT_EQ(rows().back(), "4 ME");
}

TEST_F(HighscoresTest, FriendsRequestsWaitForTheFriendListAndFiveSeconds) {
    features->networking = true;
    auto* packets = GameObject::create("Packets")->addComponent<NetworkPacketHandler>();
    SocialMediaFacebook::_loggedIn = true;
    // The friend scores can't be asked for without friends, so the call notes that it is waiting.
    cache().updateFriendHighscores();
    EXPECT_TRUE(cache().waitingForFacebookFriends);  // no friend list yet: it is fetched
    packets->listFacebookFriends.emplace_back("11", "AnnLee", "");
    // A friend is now known, but the wait must go on until the game server log-in is there as
    // well.
    cache().Update(0.1f);
    EXPECT_TRUE(cache().waitingForFacebookFriends) << "not logged in to the game server";
    cache().waitingForFacebookFriends = false;

    // Zero means that friend scores were requested just now, so the next request is only
    // remembered in wantToUpdateFriendHighscores.
    cache().timeSinceFriendScoresUpdate = 0;
    cache().updateFriendHighscores();
    EXPECT_TRUE(cache().wantToUpdateFriendHighscores);
    cache().Update(4.9f);
    EXPECT_TRUE(cache().wantToUpdateFriendHighscores) << "a second request within 5 s waits";
    // 4.9 + 0.2 = 5.1 s passes the limit of 5 s. The remembered request is taken up and the timer
    // starts again from 0.
    cache().Update(0.2f);
    EXPECT_FALSE(cache().wantToUpdateFriendHighscores);
    EXPECT_FLOAT_EQ(cache().timeSinceFriendScoresUpdate, 0);

    // the global timer stays expired while the game server is not logged in
    cache().timeUntilHighscoresUpdate = 1;
    // 1 - 2 leaves the timer below zero. It is not set to a new interval, so the request is still
    // due once the log-in succeeds.
    cache().Update(2);
    EXPECT_LE(cache().timeUntilHighscoresUpdate, 0);
}

}  // namespace

namespace {

TEST_F(HighscoresTest, TheHubHandsTheTimeOutsideTheMenuToTheCacheOnItsFirstMenuFrame) {
    // The game state is static, so it is saved here and put back at the end for the tests that
    // follow.
    const Gval::GAMESTATE saved = Main::gameState;
    Main::gameState = Gval::GAMESTATE::Game;
    auto* hub = GameObject::create("Hub")->addComponent<MenuController>();
    cache().timeSinceFriendScoresUpdate = 0;
    // 30 steps of 1/60 s make 0.5 s. The hub collects them in accumulatedTimeNonMenu while the
    // cache's own timer stands still.
    h.step(30);  // half a second in a run
    EXPECT_FLOAT_EQ(cache().timeSinceFriendScoresUpdate, 0);
    EXPECT_NEAR(hub->accumulatedTimeNonMenu, 0.5f, 0.02f);
    Main::gameState = Gval::GAMESTATE::MainMenu;
    h.step();
    // The first menu frame adds the collected 0.5 s and its own 1/60 s. The hub's sum must then be
    // 0, or the same time would be handed over again on the next frame.
    EXPECT_NEAR(cache().timeSinceFriendScoresUpdate, 0.5f + 1 / 60.0f, 0.02f);
    EXPECT_FLOAT_EQ(hub->accumulatedTimeNonMenu, 0);
    Main::gameState = saved;
}

}  // namespace
