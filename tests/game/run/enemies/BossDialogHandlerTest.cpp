// A boss's lines: each spoken once, in list order, in the active language; once they run out the
// boss says nothing more.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "game/base/Loc.h"
#include "game/base/ResLoad.h"
#include "game/run/enemies/BossDialogHandler.h"
#include "tests/support/Harness.h"

namespace {

using ID = Loc::ID;

class BossDialogHandlerTest : public ::testing::Test {
protected:
    void TearDown() override { Loc::instance.reset(); }
    testsupport::Harness h;
};

TEST_F(BossDialogHandlerTest, LinesComeInListOrderEachOnceThenNone) {
    // language 2 is active: row i reads "two<i>"
    std::string table = "label\tOne\tTwo\nnative\tOne\tTwo";
    for (int i = 0; i <= int(ID::LAST); ++i) table += "\nrow\tone" + std::to_string(i) + "\ttwo" + std::to_string(i);
    Loc::instantiate(table)->loadLang(2);

    struct Case { std::vector<ID> ids; std::vector<std::string> spoken; };
    const Case cases[] = {
        {{}, {}},  // a boss without lines never speaks
        {{ID::text_Boss_Taunt_01, ID::text_Boss_Appear_01}, {"two292", "two295"}},  // at creation and the first hit
        {{ID::text_Boss_Taunt_02, ID::text_Boss_Taunt_02}, {"two293", "two293"}},    // a repeated id is spoken twice
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ids.size());
        auto* d = engine::GameObject::create("boss")->addComponent<BossDialogHandler>();
        d->DialogIds = c.ids;
        std::vector<std::string> spoken;
        std::string line = "untouched";
        for (int ask = 0; ask < 5; ++ask)  // creation, hits, end of the first phase
            if (d->GetDialog(line)) spoken.push_back(line);
        EXPECT_EQ(spoken, c.spoken);
        EXPECT_EQ(line, c.spoken.empty() ? "untouched" : c.spoken.back());  // a refusal leaves the text as it was
        EXPECT_EQ(d->CurrentDialogIndex, int(c.ids.size()));
    }
}

TEST_F(BossDialogHandlerTest, EveryBossHasItsOwnLinesInTheTranslations) {
    std::ifstream in(std::string(SKIDLARK_SOURCE_DIR) + "/content/XFiles/translations.tsv", std::ios::binary);
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    Loc::instantiate(text.str())->loadLang(1);
    const std::pair<const char*, const char*> firstLines[] = {
        {"Boss_WOODS", "You can't escape me!"}, {"Boss_CITY", "Too slow!"}, {"Boss_FILMSET", "Cut! Do it again!"},
        {"Boss_PARK", "Keep off my grass!"},    {"Boss_WASTELAND", "This wasteland is mine!"}};
    for (const auto& [kind, first] : firstLines) {
        SCOPED_TRACE(kind);
        auto t = ResLoad::loadPrefab(std::string("Characters/") + kind);
        ASSERT_TRUE(t);
        auto* d = engine::instantiate(t)->getComponent<BossDialogHandler>();
        ASSERT_TRUE(d);
        EXPECT_GE(d->DialogIds.size(), 2u);
        std::string line;
        ASSERT_TRUE(d->GetDialog(line));
        EXPECT_EQ(line, first);
        while (d->GetDialog(line)) EXPECT_FALSE(line.empty() || line.rfind("text_", 0) == 0) << line;
    }
}

}  // namespace
