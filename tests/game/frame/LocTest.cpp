/*
 * Tests the text table and the UI elements that show it. Loc::instantiate reads a tab-separated
 * table whose first two rows name the languages, loadLang picks a column, and getString finds a
 * row by the numeric value of its ID. Language ids are column numbers counted from 1, with 0 for
 * none. When a text cannot be looked up, the member name is mostly shown in its place, so several
 * tests tell an empty result from a name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/frame/FeatureOnOff.h"
#include "game/frame/Loc.h"
#include "game/frame/LocalizationUIElement.h"
#include "game/frame/Settings.h"
#include "tests/support/Harness.h"

using engine::GameObject;
using testsupport::Harness;
using testsupport::TempContent;

namespace {

// Three languages; rows 0 to 5 (loc_none ... button_shop_exit 7 is beyond the table).
const char* const threeLanguages =
    "label\tEnglish\tGerman\tFinnish\n"
    "native\tEnglish\tDeutsch\tSuomi\n"
    "loc_none\t-\t-\t-\n"
    "ui_example_text\tHello\tHallo\tHei\n"
    "button_example\tTwo\\nlines\tZwei\\nZeilen\tKaksi\\nrivia\n"
    "button_selectLoot\t\tLeer\tTyhja\n"
    "button_confirmLoot\tOK\tOK\tOK\n"
    "button_build_res\tLast\tLetzte\tViimeinen";

// Loc and Settings keep static instances. They are cleared on both sides of each test, so that
// neither a table nor a forced language leaks from one test into another.
struct LocTest : ::testing::Test {
    Harness h;
    void SetUp() override {
        Loc::instance.reset();
        Settings::instance.reset();
    }
    void TearDown() override {
        Loc::instance.reset();
        Settings::instance.reset();
    }
};

TEST_F(LocTest, TableHeaderGivesTheLanguages) {
    Loc* loc = Loc::instantiate(threeLanguages);
    ASSERT_EQ(loc, Loc::instance.get());
    EXPECT_EQ(loc->listLanguages, (std::vector<std::string>{"English", "German", "Finnish"}));
    EXPECT_EQ(loc->listLanguageNativeNames, (std::vector<std::string>{"English", "Deutsch", "Suomi"}));
    EXPECT_EQ(loc->loadedLang, 0);
    EXPECT_EQ(loc->getLangId("German"), 2);
    // Names are matched with case, and an unknown name gives 0, the same value as no language.
    EXPECT_EQ(loc->getLangId("german"), 0);
    EXPECT_EQ(loc->getLangId("Swedish"), 0);
    // fewer than two line feeds: no languages at all
    EXPECT_TRUE(Loc::instantiate("label\tEnglish\nnative\tEnglish")->listLanguages.empty());
}

TEST_F(LocTest, LookupInTheActiveLanguage) {
    EXPECT_EQ(Loc::getString(Loc::ID::ui_example_text), "");  // no table
    Loc* loc = Loc::instantiate(threeLanguages);
    EXPECT_EQ(Loc::getString(Loc::ID::ui_example_text), "ui_example_text");  // no language yet
    loc->loadLang(2);
    EXPECT_EQ(loc->loadedLang, 2);
    EXPECT_EQ(Loc::getString(Loc::ID::ui_example_text), "Hallo");
    // The cell holds a backslash and an n as two characters; the lookup returns them as one real
    // line feed.
    EXPECT_EQ(Loc::getString(Loc::ID::button_example), "Zwei\nZeilen");
    EXPECT_EQ(Loc::getString(Loc::ID::button_build_res), "Letzte");  // the last cell runs to the end
    // loc_none gives an empty text even though its cell in the table holds a dash.
    EXPECT_EQ(Loc::getString(Loc::ID::loc_none), "");
    EXPECT_EQ(Loc::getString(Loc::ID::button_shop_exit), "button_shop_exit");  // beyond the table
    EXPECT_EQ(Loc::getString(Loc::ID::LAST), "LAST");
    EXPECT_EQ(Loc::getString(Loc::ID(24)), "24");  // a value without a member
    loc->loadLang(1);
    EXPECT_EQ(Loc::getString(Loc::ID::button_selectLoot), "");  // an empty cell is empty, not the name
    EXPECT_EQ(Loc::getString(Loc::ID::button_example), "Two\nlines");
    loc->loadLang(9);  // no such language: nothing changes
    EXPECT_EQ(loc->loadedLang, 1);
    EXPECT_EQ(Loc::getString(Loc::ID::ui_example_text), "Hello");
}

TEST_F(LocTest, UnreadableColumnsShowMemberNames) {
    // a text ending with a line feed makes the final row empty
    Loc* loc = Loc::instantiate(std::string(threeLanguages) + "\n");
    loc->loadLang(1);
    // The empty final row has no cell in column 1, which makes the whole column unreadable. The
    // language still counts as loaded, yet even rows with a good cell fall back to their member
    // names.
    EXPECT_EQ(loc->loadedLang, 1);
    EXPECT_EQ(Loc::getString(Loc::ID::ui_example_text), "ui_example_text");
    loc->loadLang(1);  // the same id again does nothing
    EXPECT_EQ(Loc::getString(Loc::ID::ui_example_text), "ui_example_text");
    // a last row shorter than the column
    loc = Loc::instantiate("l\tA\tB\nn\tA\tB\nr0\ta0\tb0\nr1\ta1");
    loc->loadLang(2);
    EXPECT_EQ(Loc::getString(Loc::ID::ui_example_text), "ui_example_text");
    loc->loadLang(1);
    // Rows are found by position, not by label: ui_example_text has the value 1 and so reads the
    // row labelled r1. Column 1 is complete in this table, so it works although column 2 did not.
    EXPECT_EQ(Loc::getString(Loc::ID::ui_example_text), "a1");
}

TEST_F(LocTest, ForcedLanguagesWinOverTheChoice) {
    auto features = std::make_shared<FeatureOnOff>();
    Settings::instance = GameObject::create("Settings")->addComponent<Settings>();
    Settings::instance->features = features;
    features->ForceENGLISHlanguage = true;
    Loc* loc = Loc::instantiate(threeLanguages);
    loc->loadLang(2);
    EXPECT_EQ(Loc::getString(Loc::ID::ui_example_text), "Hello");
    features->ForceFINNISHlanguage = true;  // wins over English
    loc->loadLang(2);
    // loadedLang reports the forced language, not the requested 2. Both switches are on at this
    // point, and Finnish is the one that counts.
    EXPECT_EQ(loc->loadedLang, 3);
    EXPECT_EQ(Loc::getString(Loc::ID::ui_example_text), "Hei");
}

TEST_F(LocTest, ElementsFollowLanguageChanges) {
    Loc::instantiate(threeLanguages)->loadLang(1);
    auto* settings = GameObject::create("Settings")->addComponent<Settings>();
    auto makeElement = [](const char* name, Loc::ID id, const char* authored) {
        GameObject* go = GameObject::createWithRectTransform(name);
        go->setActive(false);  // authored first, then enabled as a loaded one would be
        auto* text = go->addComponent<engine::Text>();
        text->setText(authored);
        auto* e = go->addComponent<LocalizationUIElement>();
        // Set while the object is inactive, so the element already has its id when it is first
        // enabled.
        e->id = id;
        go->setActive(true);
        return e;
    };
    LocalizationUIElement* bound = makeElement("Bound", Loc::ID::ui_example_text, "authored");
    LocalizationUIElement* fixed = makeElement("Fixed", Loc::ID::loc_none, "kept");
    LocalizationUIElement* hidden = makeElement("Hidden", Loc::ID::ui_example_text, "authored");
    h.step();
    EXPECT_EQ(bound->text(), "Hello");
    // An element with loc_none keeps its authored text, both at the start and after a language
    // change.
    EXPECT_EQ(fixed->text(), "kept");
    hidden->gameObject()->setActive(false);
    // Reaches enabled elements at once, with no step in between. The hidden one misses it and
    // looks its text up again when it is enabled.
    settings->langIndexChanged(3);
    EXPECT_EQ(bound->text(), "Hei");
    EXPECT_EQ(fixed->text(), "kept");
    EXPECT_EQ(hidden->text(), "Hello");  // follows when next enabled
    hidden->gameObject()->setActive(true);
    EXPECT_EQ(hidden->text(), "Hei");
}

TEST_F(LocTest, NumbersSetOnAnElementAreGrouped) {
    GameObject* go = GameObject::createWithRectTransform("Number");
    auto* text = go->addComponent<engine::Text>();
    auto* e = go->addComponent<LocalizationUIElement>();
    e->isANumber = true;
    e->setText("1234567");
    // Digits are grouped in threes from the right and a space follows each group, the last one
    // included: 1234567 becomes 1, 234 and 567, each with its space. The text component and
    // textString both hold the grouped form.
    EXPECT_EQ(text->text(), "1 234 567 ");
    EXPECT_EQ(e->textString, "1 234 567 ");
}

}  // namespace
