/*
 * Checks the translation table Loc, the labels that show its texts, and the reading of the game's
 * own table. A table is tab-separated text: the first line names the languages, the second gives
 * their native names, and the rows after them belong to the ids from 0 up. Loc::instantiate reads
 * the header and sets the shared instance, loadLang indexes one language's column, and getString
 * cuts a text out through that index. The order matters, since before loadLang a text shows as its
 * member name. LocalizationUIElement fetches its text when enabled, when first started and when
 * Settings changes the language.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/content/Asset.h"
#include "engine/content/Resources.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/base/FeatureOnOff.h"
#include "game/base/Loc.h"
#include "game/base/LocalizationUIElement.h"
#include "game/base/Settings.h"
#include "game/base/Tools.h"
#include "tests/support/Harness.h"

using engine::GameObject;
using testsupport::Harness;
using G = Gval::GLOBALTYPE;
using ID = Loc::ID;

namespace {

// Three languages; rows 0 to 5 (button_closeStatView 6 is beyond the table).
const char* const threeLanguages =
    "label\tEnglish\tGerman\tFinnish\n"
    "native\tEnglish\tDeutsch\tSuomi\n"
    "loc_none\t-\t-\t-\n"
    "ui_example_text\tHello\tHallo\tHei\n"
    "button_example\tTwo\\nlines\tZwei\\nZeilen\tKaksi\\nrivia\n"
    "button_selectLoot\t\tLeer\tTyhja\n"
    "button_confirmLoot\tOK\tOK\tOK\n"
    "button_build_res\tLast\tLetzte\tViimeinen";

// A table whose row i reads "T<i>" in its one language, for every id.
std::string numberedTable() {
    // Each row brings its line feed in front, so the table ends without one; a line feed at the
    // end would make the column unreadable to loadLang.
    std::string table = "label\tEnglish\nnative\tEnglish";
    // LAST is included, so row numbers equal id values all the way, and a text such as T113 tells
    // which id was looked up.
    for (int i = 0; i <= int(ID::LAST); ++i) table += "\nrow\tT" + std::to_string(i);
    return table;
}

struct LocTest : ::testing::Test {
    Harness h;
    // Both instances are shared by the whole program. A Settings left over with a forced language
    // would override the language a test loads, so they are dropped before the test as well as
    // after it.
    void SetUp() override {
        Loc::instance.reset();
        Settings::instance.reset();
    }
    void TearDown() override {
        Loc::instance.reset();
        Settings::instance.reset();
        // Without this, the system language chosen by one test would stay in force for those after
        // it.
        engine::Application::clearSystemLanguageOverride();
    }
};

TEST_F(LocTest, TableHeaderGivesTheLanguages) {
    Loc* loc = Loc::instantiate(threeLanguages);
    ASSERT_EQ(loc, Loc::instance.get());
    EXPECT_EQ(loc->listLanguages, (std::vector<std::string>{"English", "German", "Finnish"}));
    EXPECT_EQ(loc->listLanguageNativeNames, (std::vector<std::string>{"English", "Deutsch", "Suomi"}));
    // Language ids are column numbers from 1, so German is 2 here, and 0 stands for no language.
    // Instantiating reads the header but indexes no column.
    EXPECT_EQ(loc->loadedLang, 0);
    EXPECT_TRUE(loc->translationOffsetLens.empty());
    EXPECT_EQ(loc->getLangId("German"), 2);
    // Looking up an id by name is exact in case, unlike setActiveLang below, and answers 0 for a
    // name it doesn't find.
    EXPECT_EQ(loc->getLangId("german"), 0);
    EXPECT_EQ(loc->getLangId("Swedish"), 0);
    EXPECT_EQ(loc->getLangName(3), "Finnish");
    // Ids outside 1 to 3 give a question mark as the name, but an empty string as the native name.
    EXPECT_EQ(loc->getLangName(0), "?");
    EXPECT_EQ(loc->getLangName(4), "?");
    EXPECT_EQ(loc->getLanguageNativeName(2), "Deutsch");
    EXPECT_EQ(loc->getLanguageNativeName(0), "");
    EXPECT_EQ(loc->getLangIDNative("Suomi"), 3);
    EXPECT_EQ(loc->getLangIDNative("suomi"), 0);
    // choosing by name ignores case
    EXPECT_TRUE(loc->setActiveLang("gERMAN"));
    EXPECT_EQ(loc->loadedLang, 2);
    // Part of a name is not enough, and a refused choice leaves the earlier language active.
    EXPECT_FALSE(loc->setActiveLang("Germa"));
    EXPECT_EQ(loc->loadedLang, 2);
    // fewer than two line feeds: no languages at all; a first line without a tab: none either
    EXPECT_TRUE(Loc::instantiate("label\tEnglish\nnative\tEnglish")->listLanguages.empty());
    EXPECT_TRUE(Loc::instantiate("label\nnative\nrow")->listLanguages.empty());
}

TEST_F(LocTest, CellsAreCutByTheTableRules) {
    // One table, the language to load from it, and the id to ask for. The what text is printed on
    // failure, as the tables themselves are hard to tell apart.
    struct Case {
        const char* what;
        std::string table;
        int lang;
        ID id;
        std::string expected;
    };
    const std::string head = "l\tA\tB\nn\tA\tB\n";
    // An id is its row number: ui_example_text is 1 and reads r1, button_example is 2 and reads
    // r2. A cell is found by moving from tab to tab, not by splitting lines first. With r1 lacking
    // a tab, the next tab is the one in r2, so r1 gives x; the search for r2 still begins at its
    // own line and gives x too. Of two backslashes before an n, the second forms the line break
    // and the first stays.
    const std::vector<Case> cases = {
        {"a plain cell", threeLanguages, 2, ID::ui_example_text, "Hallo"},
        {"backslash n is a line break", threeLanguages, 3, ID::button_example, "Kaksi\nrivia"},
        {"every pair is replaced", head + "r0\t\nr1\ta\\nb\\nc\t", 1, ID::ui_example_text, "a\nb\nc"},
        {"a lone backslash stays", head + "r0\t\nr1\ta\\b\\\\n\t", 1, ID::ui_example_text, "a\\b\\\n"},
        {"an empty cell is empty, not the name", threeLanguages, 1, ID::button_selectLoot, ""},
        {"the last cell runs to the end", threeLanguages, 2, ID::button_build_res, "Letzte"},
        {"an empty last cell at the end", head + "r0\t\t\nr1\ta\t", 2, ID::ui_example_text, ""},
        {"a short row takes its cell from the next line", head + "r0\t\nr1\nr2\tx\ty", 1, ID::ui_example_text, "x"},
        {"the next row still starts on the next line", head + "r0\t\nr1\nr2\tx\ty", 1, ID::button_example, "x"},
        {"loc_none is empty", threeLanguages, 1, ID::loc_none, ""},
        {"an id beyond the table gives its name", threeLanguages, 1, ID::button_closeStatView, "button_closeStatView"},
        {"LAST beyond the table", threeLanguages, 1, ID::LAST, "LAST"},
        {"a value without a member gives its number", threeLanguages, 1, ID(24), "24"},
        {"a negative id gives its number", threeLanguages, 1, ID(-3), "-3"},
        {"no such language: none active", threeLanguages, 4, ID::ui_example_text, "ui_example_text"},
        {"language 0: none active", threeLanguages, 0, ID::ui_example_text, "ui_example_text"},
        {"a table ending with a line feed", std::string(threeLanguages) + "\n", 1, ID::ui_example_text,
         "ui_example_text"},
        {"a last row without the column", head + "r0\ta0\tb0\nr1\ta1", 2, ID::ui_example_text, "ui_example_text"},
        {"but with the column it has", head + "r0\ta0\tb0\nr1\ta1", 1, ID::ui_example_text, "a1"},
        {"a middle row's cell running to the end", head + "r0\t\nr1\nr2\tx", 1, ID::button_example, "button_example"},
        {"a table without rows", "l\tA\nn\tA\n", 1, ID::ui_example_text, "ui_example_text"},
        {"UTF-8 text comes back whole", head + "r0\t\nr1\tGr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x98\x80!\tb", 1,
         ID::ui_example_text, "Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x98\x80!"},
    };
    for (const Case& c : cases) {
        // Each row gets its own table, as a language loaded from an earlier one would say nothing
        // about this one.
        Loc::instantiate(c.table)->loadLang(c.lang);
        EXPECT_EQ(Loc::getString(c.id), c.expected) << c.what;
    }
    // Four tables have an unreadable column: the one ending in a line feed, the last row without
    // the column, the middle row's cell that runs to the end, and the one without rows. The
    // failure covers the column as a whole, so even intact rows then show their names. An id
    // beyond the table is no such failure.
    EXPECT_EQ(h.countLogs(engine::LogLevel::Error, "cannot be read"), 4);
}

TEST_F(LocTest, LengthsCountCharactersAsUtf16Units) {
    // "Grüße" is 5 characters in 7 bytes, the emoji 2 code units in 4 bytes
    Loc* loc = Loc::instantiate("l\tA\nn\tA\nr0\tGr\xC3\xBC\xC3\x9F" "e\nr1\t\xF0\x9F\x98\x80\nr2\tab");
    loc->loadLang(1);
    ASSERT_EQ(loc->translationOffsetLens.size(), 3u);
    // The two header lines take 4 characters each and r0 with its tab takes 3, so the first text
    // begins at 11.
    EXPECT_EQ(loc->translationOffsetLens[0].offset, 11);
    EXPECT_EQ(loc->translationOffsetLens[0].len, 5);
    EXPECT_EQ(loc->translationOffsetLens[1].len, 2);
    // The stored length is 2 units but the text has 4 bytes; cutting by bytes would return half of
    // the emoji.
    EXPECT_EQ(Loc::getString(ID::ui_example_text), "\xF0\x9F\x98\x80");
    EXPECT_EQ(Loc::getString(ID::button_example), "ab");
    // 32767 characters fit; one more makes the column unreadable
    const std::string longest(32767, 'x');
    Loc::instantiate("l\tA\nn\tA\nr0\t\nr1\t" + longest)->loadLang(1);
    EXPECT_EQ(Loc::getString(ID::ui_example_text), longest);
    Loc::instantiate("l\tA\nn\tA\nr0\t\nr1\t" + longest + "y")->loadLang(1);
    // One cell that is too long costs the whole column, so the id shows its name and not a
    // shortened text.
    EXPECT_EQ(Loc::getString(ID::ui_example_text), "ui_example_text");
    EXPECT_TRUE(h.logged("longer than 32767 characters"));
}

TEST_F(LocTest, ActivatingLanguages) {
    // The line feed at the end makes the column unreadable on purpose.
    Loc* loc = Loc::instantiate(std::string(threeLanguages) + "\n");
    loc->loadLang(1);  // unreadable: the language still counts as loaded
    EXPECT_EQ(loc->loadedLang, 1);
    EXPECT_TRUE(loc->translationOffsetLens.empty());
    h.clearLogs();
    // The failed language is remembered as loaded, so asking again neither reads the table nor
    // logs the error a second time.
    loc->loadLang(1);  // the same id again does nothing
    EXPECT_EQ(h.countLogs(engine::LogLevel::Error), 0);
    EXPECT_EQ(Loc::getString(ID::ui_example_text), "ui_example_text");

    loc = Loc::instantiate(threeLanguages);
    EXPECT_EQ(Loc::getString(ID::ui_example_text), "ui_example_text");  // none loaded yet
    loc->loadLang(2);
    // Taken before the switch to the other language. Both columns have the same number of rows, so
    // the second index fits into the memory of the first and the address must not change.
    const auto* offsets = loc->translationOffsetLens.data();
    loc->loadLang(1);
    EXPECT_EQ(loc->translationOffsetLens.data(), offsets);  // the index is reused
    EXPECT_EQ(Loc::getString(ID::ui_example_text), "Hello");
    // There is no ninth language; the request is dropped and English stays loaded.
    loc->loadLang(9);
    EXPECT_EQ(loc->loadedLang, 1);
    Loc::instance.reset();
    // Without an instance the answer is empty, whereas a table without a loaded language answers
    // with the member name.
    EXPECT_EQ(Loc::getString(ID::ui_example_text), "");  // no table
}

TEST_F(LocTest, ForcedLanguagesWinOverTheChoice) {
    auto features = std::make_shared<FeatureOnOff>();
    Settings::instance = GameObject::create("Settings")->addComponent<Settings>();
    Settings::instance->features = features;
    // The force switches are honoured inside loadLang, so the request for German below ends up at
    // English. After a switch is changed the test calls loadLang again for it to take effect.
    features->ForceENGLISHlanguage = true;
    Loc* loc = Loc::instantiate(threeLanguages);
    loc->loadLang(2);
    EXPECT_EQ(Loc::getString(ID::ui_example_text), "Hello");
    features->ForceFINNISHlanguage = true;  // wins over English
    loc->loadLang(2);
    // loadedLang holds the language really used, 3, and not the requested 2.
    EXPECT_EQ(loc->loadedLang, 3);
    EXPECT_EQ(Loc::getString(ID::ui_example_text), "Hei");
    loc->loadLang(1);  // forced to 3 again: nothing happens
    EXPECT_EQ(loc->loadedLang, 3);
}

TEST_F(LocTest, SystemLanguageChoosesTheColumn) {
    Loc* loc = Loc::instantiate(threeLanguages);
    engine::Application::setSystemLanguage(engine::SystemLanguage::German);
    EXPECT_EQ(loc->getSystemLanguageId(), 2);
    engine::Application::setSystemLanguage(engine::SystemLanguage::Swedish);
    // The fallback is 1, so a player always gets a real column, while getLangId answers 0 for the
    // same unknown language.
    EXPECT_EQ(loc->getSystemLanguageId(), 1);  // no column: the first
}

TEST_F(LocTest, OverrideTextsAreIndexedButNotShown) {
    Loc* loc = Loc::instantiate(threeLanguages);
    loc->loadLang(2);
    // Override rows begin with the number of the id, followed by one cell per language. The middle
    // line has neither number nor tabs and is skipped, which leaves two entries.
    loc->setLangOverridesText("1\tHi\tServus\tMoi\nnot a row\n5\tEnd\tEnde\tLoppu");
    loc->loadLangOverrides();
    ASSERT_EQ(loc->langOverrideOffsetLens.size(), 2u);
    // The map is keyed by id, not by position: 5 is found although it is the second valid row. The
    // offset counts within the override text, not within the table.
    const Loc::OffsetLen& e = loc->langOverrideOffsetLens.at(5);
    EXPECT_EQ(loc->langOverridesText.substr(size_t(e.offset), size_t(e.len)), "Ende");
    // The override for id 1 has Servus in this column, yet the table's own text is returned.
    EXPECT_EQ(Loc::getString(ID::ui_example_text), "Hallo");
}

TEST_F(LocTest, NamingHelpers) {
    // without a language every text is its member name
    Loc::instantiate(numberedTable());
    // Showing the member name here reveals which id the theme is mapped to; the T numbers further
    // down do the same by value.
    EXPECT_EQ(Loc::getThemeName(Gval::THEME::CITY), "text_theme_City");
    Loc::instance->loadLang(1);

    EXPECT_EQ(Loc::getThemeName(Gval::THEME::WOODS), "T113");
    EXPECT_EQ(Loc::getThemeName(Gval::THEME::FILMSET), "T118");
    // NONE, LAST and numbers without a member have no text of their own, so the theme's own name
    // or number comes back.
    EXPECT_EQ(Loc::getThemeName(Gval::THEME::NONE), "NONE");
    EXPECT_EQ(Loc::getThemeName(Gval::THEME::LAST), "LAST");
    EXPECT_EQ(Loc::getThemeName(Gval::THEME(40)), "40");

    EXPECT_EQ(Loc::getRarityName(Gval::MYSTERYBOXTYPES::Mystery_Box_COMMON), "T401");
    EXPECT_EQ(Loc::getRarityName(Gval::MYSTERYBOXTYPES::Mystery_Box_LEGENDARY), "T404");
    EXPECT_EQ(Loc::getRarityName(Gval::MYSTERYBOXTYPES::NONE), "NONE");
    EXPECT_EQ(Loc::getRarityName(Gval::MYSTERYBOXTYPES(5)), "5");

    // A category is put together from two texts: the rarity, 401 for common and 403 for epic, and
    // the shared word in 405. A single vehicle is no category and gives its member name.
    EXPECT_EQ(Loc::getVehicleCategoryName(G::Vehicle_COMMON), "T401 T405");
    EXPECT_EQ(Loc::getVehicleCategoryName(G::Vehicle_EPIC), "T403 T405");
    EXPECT_EQ(Loc::getVehicleCategoryName(G::Vehicle_Lada), "Vehicle_Lada");

    // The amount is read differently for each kind of bonus. The power-up bonus takes it as a
    // percentage, so 12.5 rounds to 13; the koin bonus takes it as a factor, so 2.4 becomes X2;
    // the score bonus takes a fraction and multiplies it by 100.
    EXPECT_EQ(Loc::GetStartBonusDescription(G::Bonus_Powerup_Increase_01, 12.5f), "T484\n+13%");
    EXPECT_EQ(Loc::GetStartBonusDescription(G::Bonus_Koin_Increase_01, 2.4f), "KOINS\nX2");
    // computed in float: 0.145f * 100 is 14.5 exactly, which rounds away from zero
    EXPECT_EQ(Loc::GetStartBonusDescription(G::Bonus_Score_Increase_01, 0.145f), "T367\n+15%");
    // A bonus type without a description gives an empty text, not its name.
    EXPECT_EQ(Loc::GetStartBonusDescription(G::Bonus_Koin_Increase_02, 2.0f), "");

    // These vehicle titles are fixed in the code and don't come from the table, or they would read
    // as a T number. Vehicles without such a title fall back to the member name, and the boosts do
    // use the table.
    EXPECT_EQ(Loc::GetDescriptionBasedOnGlobaltype(G::Vehicle_OfficeChair), "FRIDAY FEELING");
    EXPECT_EQ(Loc::GetDescriptionBasedOnGlobaltype(G::Vehicle_Crashall), "ROCK & ROLLER");
    EXPECT_EQ(Loc::GetDescriptionBasedOnGlobaltype(G::Vehicle_WASTELAND), "RAD RACER");
    EXPECT_EQ(Loc::GetDescriptionBasedOnGlobaltype(G::Vehicle_Bathtub), "Vehicle_Bathtub");
    EXPECT_EQ(Loc::GetDescriptionBasedOnGlobaltype(G::Vehicle_BubbleTank), "Vehicle_BubbleTank");
    EXPECT_EQ(Loc::GetDescriptionBasedOnGlobaltype(G::Boost_Fists), "T343");
    EXPECT_EQ(Loc::GetDescriptionBasedOnGlobaltype(G::Boost_Magnet), "T342");
    EXPECT_EQ(Loc::GetDescriptionBasedOnGlobaltype(G::Vehicle_COMMON), "Vehicle_COMMON");

    // Treasure names are fixed texts too, so they stay the same in all languages.
    EXPECT_EQ(Loc::getHackedTreasureName(Gval::Treasure_Types::Treasure_Moneycase), "MONEY CASE");
    EXPECT_EQ(Loc::getHackedTreasureName(Gval::Treasure_Types::Treasure_GoldenTrophy), "GOLDEN TROPHY");
    EXPECT_EQ(Loc::getHackedTreasureName(Gval::Treasure_Types::None), "None");
}

// An element on a label with an authored text, made inactive first and then enabled as a loaded
// one would be.
LocalizationUIElement* makeElement(const char* name, ID id, const char* authored) {
    GameObject* go = GameObject::createWithRectTransform(name);
    // On an active object the element would be enabled as soon as it is added, before its id is
    // set. Switching the object off first delays that until everything is in place.
    go->setActive(false);
    auto* text = go->addComponent<engine::Text>();
    text->setText(authored);
    auto* e = go->addComponent<LocalizationUIElement>();
    e->id = id;
    go->setActive(true);
    return e;
}

TEST_F(LocTest, ElementsFollowLanguageChanges) {
    // The language has to be active before the elements are made, as they fetch their text on
    // being enabled.
    Loc::instantiate(threeLanguages)->loadLang(1);
    auto* settings = GameObject::create("Settings")->addComponent<Settings>();
    LocalizationUIElement* bound = makeElement("Bound", ID::ui_example_text, "authored");
    // loc_none marks a label that keeps its authored text; a refresh leaves it alone, although the
    // table does have a row for that id.
    LocalizationUIElement* fixed = makeElement("Fixed", ID::loc_none, "kept");
    LocalizationUIElement* hidden = makeElement("Hidden", ID::ui_example_text, "authored");
    h.step();
    EXPECT_EQ(bound->text(), "Hello");
    EXPECT_EQ(bound->currentLang, 1);
    EXPECT_EQ(fixed->text(), "kept");
    hidden->gameObject()->setActive(false);
    // Goes through Settings and not through Loc, because this call both loads the language and
    // refreshes the elements that are active.
    settings->langIndexChanged(3);
    EXPECT_EQ(bound->text(), "Hei");
    EXPECT_EQ(fixed->text(), "kept");
    EXPECT_EQ(hidden->text(), "Hello");  // follows when next enabled
    hidden->gameObject()->setActive(true);
    EXPECT_EQ(hidden->text(), "Hei");
    EXPECT_EQ(hidden->currentLang, 3);

    // without forcing, a refresh in the same language leaves the label alone; enabling forces
    bound->uiLabel->setText("changed");
    bound->refresh();
    EXPECT_EQ(bound->text(), "changed");
    // Switching the component off and on is enough; the object itself stays active.
    bound->setEnabled(false);
    bound->setEnabled(true);
    EXPECT_EQ(bound->text(), "Hei");
}

TEST_F(LocTest, ElementsWaitForTheTable) {
    LocalizationUIElement* early = makeElement("Early", ID::button_example, "authored");
    EXPECT_EQ(early->text(), "authored");  // no table: no refresh
    // 0 means that no language has been applied to the element yet.
    EXPECT_EQ(early->currentLang, 0);
    Loc::instantiate(threeLanguages);
    LocalizationUIElement* noLanguage = makeElement("NoLanguage", ID::button_example, "authored");
    EXPECT_EQ(noLanguage->text(), "button_example");  // a table without a language shows names
    // Loads the language directly on Loc, without the call in Settings that refreshes elements, so
    // the labels depend on their first start in the next step.
    Loc::instance->loadLang(2);
    h.step();  // the first start refreshes in the language loaded since
    EXPECT_EQ(early->text(), "Zwei\nZeilen");
    EXPECT_EQ(noLanguage->text(), "Zwei\nZeilen");
}

TEST_F(LocTest, TextsSetOnAnElement) {
    struct Case {
        bool isANumber;
        const char* value;
        const char* shown;
    };
    // Digits are grouped from the right, and each full group of three is followed by a space, the
    // last one included: 1234567 becomes 1, 234 and 567, each with a space behind it. 12 has no
    // full group and gets none. A text that already contains a space is left as it is, and so is a
    // text not marked as a number.
    const Case cases[] = {
        {true, "1234567", "1 234 567 "}, {true, "123", "123 "}, {true, "12", "12"},
        {true, "1 000", "1 000"},        {false, "1234567", "1234567"},
    };
    GameObject* go = GameObject::createWithRectTransform("Number");
    auto* text = go->addComponent<engine::Text>();
    auto* e = go->addComponent<LocalizationUIElement>();
    for (const Case& c : cases) {
        e->isANumber = c.isANumber;
        e->setText(c.value);
        EXPECT_EQ(text->text(), c.shown) << c.value;
        // textString keeps the grouped form that is shown, not the value passed in.
        EXPECT_EQ(e->textString, c.shown) << c.value;
    }
    // without a label the text is kept but shown nowhere
    auto* bare = GameObject::createWithRectTransform("Bare")->addComponent<LocalizationUIElement>();
    bare->isANumber = true;
    bare->SetText("98765");
    EXPECT_EQ(bare->textString, "98 765 ");
    EXPECT_EQ(bare->text(), "");
}

TEST_F(LocTest, ElementStyleGoesToItsLabel) {
    // An element without a label has to survive both reading and writing its style; the getters
    // then answer with fixed defaults.
    auto* bare = GameObject::createWithRectTransform("Bare")->addComponent<LocalizationUIElement>();
    EXPECT_EQ(bare->fontSize(), 0.0f);
    bare->setFontSize(30);
    EXPECT_EQ(bare->color(), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(bare->material(), nullptr);
    EXPECT_EQ(bare->alignment(), LocalizationUIElement::kAlignmentNone);

    GameObject* go = GameObject::createWithRectTransform("Label");
    auto* text = go->addComponent<engine::Text>();
    auto* e = go->addComponent<LocalizationUIElement>();
    // Label sizes are whole numbers and the fraction is cut off, not rounded, so 31.9 reads back
    // as 31.
    e->setFontSize(31.9f);
    EXPECT_EQ(text->fontSize(), 31);
    EXPECT_EQ(e->fontSize(), 31.0f);
    e->setColor(engine::Color(1, 0, 0, 1));
    EXPECT_EQ(text->color(), engine::Color(1, 0, 0, 1));
    auto material = std::make_shared<engine::Material>();
    e->setMaterial(material);
    EXPECT_EQ(text->material(), material);
    EXPECT_EQ(e->material(), material);
    // alignment codes: a horizontal bit with a vertical one
    e->setAlignment(LocalizationUIElement::kAlignRight | LocalizationUIElement::kAlignBottom);
    EXPECT_EQ(text->alignment(), engine::TextAnchor::LowerRight);
    EXPECT_EQ(e->alignment(), LocalizationUIElement::kAlignRight | LocalizationUIElement::kAlignBottom);
    // No alignment is not an error: the label falls back to the middle left.
    e->setAlignment(LocalizationUIElement::kAlignmentNone);
    EXPECT_EQ(text->alignment(), engine::TextAnchor::MiddleLeft);
    text->setAlignment(engine::TextAnchor::UpperCenter);
    // Works the other way round: reads the label found on the object and stores its alignment both
    // as an anchor and as the pair of bits.
    e->getAligment(go);
    EXPECT_EQ(e->aligmentAnchor, engine::TextAnchor::UpperCenter);
    EXPECT_EQ(e->aligmentOptions, LocalizationUIElement::kAlignCenter | LocalizationUIElement::kAlignTop);
}

// The game's own table: a row for every id value, English found, every text readable.
TEST_F(LocTest, ShippedTableLoads) {
    auto asset = engine::Resources::load<engine::TextAsset>("XFiles/translations");
    ASSERT_TRUE(asset);
    EXPECT_FALSE(asset->text.empty());
    // A line feed at the end would make loadLang reject the column, so the asset has to end with
    // its last cell.
    EXPECT_NE(asset->text.back(), '\n');
    Loc* loc = Loc::instantiate(asset->text);
    const int english = loc->getLangId("English");
    // English must be the first column, since 1 is also the language used when the system's own
    // has no column. ASSERT stops here because the checks below compare English texts.
    ASSERT_EQ(english, 1);
    loc->loadLang(english);
    EXPECT_EQ(loc->loadedLang, english);
    // Ids run from 0 to LAST, which makes LAST + 1 rows; with one row more or fewer, ids and texts
    // would no longer line up.
    ASSERT_EQ(loc->translationOffsetLens.size(), size_t(ID::LAST) + 1);
    const std::string two[] = {"a", "b"};
    for (ID id : engine::enumValues<ID>()) {
        const std::string s = Loc::getString(id);
        // Placeholder ids carry no text worth checking, but the getString call above still covers
        // them.
        if (id == ID::loc_none || id == ID::LAST || id == ID::_unused || id == ID::_unused_54) continue;
        EXPECT_FALSE(s.empty()) << engine::enumName(id);
        // Getting the member name back would mean that the id has no readable row.
        EXPECT_NE(s, engine::enumName(id));
        // The result is not needed; what counts is that each text can be formatted with two
        // arguments, and that no error is logged by the end of the test.
        Tools::stringFormat(s, two);  // every placeholder is one the callers fill
    }
    EXPECT_EQ(Loc::getString(ID::button_toggle_music), "Music");
    EXPECT_EQ(Loc::getString(ID::text_tryagain), "Try again");
    EXPECT_EQ(Tools::stringFormat(Loc::getString(ID::text_week), two), "Week a");
    EXPECT_EQ(Loc::getThemeName(Gval::THEME::WASTELAND), "Wasteland");
    EXPECT_EQ(Loc::getVehicleCategoryName(G::Vehicle_RARE), "Rare vehicle");
    // Checked last so that it covers the loading and all the look-ups above; the first logged line
    // is printed as a hint.
    EXPECT_EQ(h.countLogs(engine::LogLevel::Error), 0) << (h.logs().empty() ? "" : h.logs()[0].text);
}

// The start-up's read of the table file: line ends in any of the three forms, the texts a cut
// table lacks listed once by name, and a table without English or with nothing in it refused by
// the file's name.
TEST_F(LocTest, TheStartUpReadOfTheTableNamesWhatItLacks) {
    auto asset = engine::Resources::load<engine::TextAsset>("XFiles/translations");
    ASSERT_TRUE(asset);
    const std::string shipped = asset->text;
    // Rebuilt from the shipped text, replacing each line feed with a carriage return plus line
    // feed, or with a carriage return alone.
    std::string crlf, cr;
    for (char c : shipped) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        cr += c == '\n' ? '\r' : c;
    }
    // Both forms also get a line end after the last row, which loadTable has to remove, as
    // loadLang would not accept it.
    for (const std::string& table : {crlf + "\r\n", cr + "\r"}) {
        h.clearLogs();
        Loc* loc = Loc::loadTable(table, "XFiles/translations.tsv");
        ASSERT_TRUE(loc);
        // loadTable activates English itself; no loadLang call is needed here.
        EXPECT_EQ(loc->loadedLang, 1);
        EXPECT_EQ(Loc::getString(ID::text_tryagain), "Try again");
        // A carriage return that was missed would sit at the end of a row's last cell, or in the
        // middle of a text that had swallowed the next row.
        for (ID id : engine::enumValues<ID>()) EXPECT_EQ(Loc::getString(id).find('\r'), std::string::npos) << engine::enumName(id);
        EXPECT_EQ(h.countLogs(engine::LogLevel::Error), 0) << (h.logs().empty() ? "" : h.logs()[0].text);
    }

    // cut after the row of button_shop_exit (7): the rest are named once, in one line
    h.clearLogs();
    size_t cut = 0;
    // Each pass moves to just after the next line feed: two header lines and the 8 rows from 0 to
    // 7 make 10 passes, so the cut falls right behind row 7.
    for (int line = 0; line < 2 + 8; ++line) cut = shipped.find('\n', cut) + 1;
    ASSERT_TRUE(Loc::loadTable(shipped.substr(0, cut), "XFiles/translations.tsv"));
    EXPECT_NE(Loc::getString(ID::button_shop_exit), "button_shop_exit") << "the rows that are there are read";
    EXPECT_EQ(Loc::getString(ID::text_tryagain), "text_tryagain");
    // A single error covers all the missing rows, so a badly cut table doesn't flood the log.
    EXPECT_EQ(h.countLogs(engine::LogLevel::Error, "Loc: XFiles/translations.tsv: "), 1);
    EXPECT_TRUE(h.logged("no row and show their names: "));
    // button_shop_exit is the last row present; the list must not begin with it, which would
    // happen if the count of rows were one too low.
    EXPECT_FALSE(h.logged("show their names: button_shop_exit,"));
    EXPECT_TRUE(h.logged("text_tryagain"));

    // A table of nothing but line ends counts as empty. The last one does name English, but with
    // fewer than two line feeds no languages are read from the header, so the column counts as
    // absent.
    const struct {
        std::string table;
        const char* said;
    } refused[] = {
        {"", "Loc: XFiles/translations.tsv: the translation table is empty"},
        {"\r\n\r\n", "Loc: XFiles/translations.tsv: the translation table is empty"},
        {"label\tGerman\nnative\tDeutsch\nloc_none\t-\n", "Loc: XFiles/translations.tsv: the translation table has no English column"},
        {"label\tEnglish", "the translation table has no English column"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.said);
        h.clearLogs();
        // Dropped before each row, so the check below shows that a refused table leaves no
        // instance behind.
        Loc::instance.reset();
        EXPECT_FALSE(Loc::loadTable(c.table, "XFiles/translations.tsv"));
        EXPECT_FALSE(Loc::instance);
        EXPECT_EQ(h.countLogs(engine::LogLevel::Error, c.said), 1);
    }
}

}  // namespace
