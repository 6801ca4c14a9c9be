/*
 * Turns one tab-separated text into display strings looked up by id, and names themes, rarities,
 * vehicles and treasures for display. loadTable checks the text and hands it to instantiate, which
 * keeps it whole and publishes the new object as the shared instance; loadLang then records where
 * each row's cell for one language lies. getString cuts the string out on demand, so the recorded
 * offsets hold good just for the text they were measured in. Overrides follow the same scheme with
 * a text of their own, read after a language is loaded.
 */
#include "game/base/Loc.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Utf16.h"
#include "game/base/FeatureOnOff.h"
#include "game/base/Settings.h"

namespace {

using G = Gval::GLOBALTYPE;

// The cells after the first of one line.
std::vector<std::string> cellsAfterLabel(std::string_view line) {
    // Empty cells are kept, so index plus one stays equal to the column: "\tEnglish\t\tSuomi"
    // gives "English", "" and "Suomi" for columns 1, 2 and 3. A line without a tab gives no cells.
    std::vector<std::string> out;
    size_t tab = line.find('\t');
    while (tab != std::string_view::npos) {
        size_t next = line.find('\t', tab + 1);
        out.emplace_back(line.substr(tab + 1, next == std::string_view::npos ? std::string_view::npos : next - tab - 1));
        tab = next;
    }
    return out;
}

// Cell k (k >= 1) of the row starting at s: after the k-th tab from s, which may lie on a later
// line when the row is short, up to the next tab or line feed. False when the text ends before
// the cell starts, or when the cell runs to the end of the text and may not (not the last row).
bool findCell(const std::string& t, size_t s, int k, bool lastRow, size_t& begin, size_t& end) {
    const size_t n = t.size();
    // In "A\tGo\tMene" with k = 2 the loop passes the tabs at 1 and 4 and stops at 5, so the cell
    // is the range 5 up to, not including, 9.
    size_t pos = s;
    int tabs = 0;
    while (pos < n && tabs < k) {
        if (t[pos] == '\t') ++tabs;
        ++pos;
    }
    if (tabs < k) return false;
    size_t e = pos;
    while (e < n && t[e] != '\t' && t[e] != '\n') ++e;
    // The end of the text may close a cell of the last row; a tab as the very last character then
    // gives an empty cell, with begin equal to end.
    if (e == n && !lastRow) return false;
    begin = pos;
    end = e;
    return true;
}

// The entry of one cell; false when its length does not fit.
bool makeEntry(const std::string& t, size_t begin, size_t end, Loc::OffsetLen& out) {
    // The offset counts bytes but the length counts UTF-16 code units: "Äiti" takes 5 bytes and is
    // stored with length 4. Both are checked before the narrowing casts, so a value too large is
    // refused instead of wrapping.
    const size_t units = engine::utf16Length(std::string_view(t).substr(begin, end - begin));
    if (units > size_t(std::numeric_limits<int16_t>::max()) || begin > size_t(std::numeric_limits<int32_t>::max()))
        return false;
    out = Loc::OffsetLen{int32_t(begin), int16_t(units)};
    return true;
}

// The cell text of an entry: len characters from offset.
std::string cellText(const std::string& t, const Loc::OffsetLen& cell) {
    const size_t offset = std::min(size_t(cell.offset), t.size());
    // a character takes at most three bytes per UTF-16 code unit
    const size_t maxBytes = std::min(t.size() - offset, size_t(cell.len) * 3);
    // The window may reach into the cells that follow: length 4 takes up to 12 bytes. The cut to
    // len characters happens in the two returns below.
    const std::string_view bytes = std::string_view(t).substr(offset, maxBytes);
    // plain ASCII: the bytes are the characters
    const bool ascii = std::all_of(bytes.begin(), bytes.begin() + std::min(bytes.size(), size_t(cell.len)),
                                   [](char c) { return (unsigned char)c < 0x80; });
    // Checking the first len bytes is enough: if one of the first len characters were not ASCII,
    // the earliest such character would start within those bytes and show a value of 0x80 or more.
    if (ascii) return std::string(bytes.substr(0, size_t(cell.len)));
    return engine::utf16Substring(bytes, 0, size_t(cell.len));
}

}  // namespace

namespace {
// "\r\n" and a lone "\r" become "\n", so no text keeps a carriage return from its line end.
std::string withLineFeeds(std::string text) {
    if (text.find('\r') == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    // "a\r\nb\rc" becomes "a\nb\nc": the "\r" of a pair is dropped and its "\n" is copied on the
    // next pass, while a lone "\r" is replaced.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') out += text[i];
        else if (i + 1 >= text.size() || text[i + 1] != '\n') out += '\n';
    }
    return out;
}
}  // namespace

// Returns null for a refused text. Otherwise the pointer does not own the table; the shared
// instance does, and a later successful load replaces that instance.
Loc* Loc::loadTable(std::string text, const std::string& file) {
    // This has to come before anything is measured, because removing a character would shift the
    // offsets stored later.
    text = withLineFeeds(std::move(text));
    // the last line end closes the last row; it does not open an empty one
    while (!text.empty() && text.back() == '\n') text.pop_back();
    if (text.find_first_not_of(" \t\n") == std::string::npos) {
        engine::Log::error("Loc: ", file, ": the translation table is empty");
        return nullptr;
    }
    const size_t first = text.find('\n');
    const std::vector<std::string> languages =
        cellsAfterLabel(std::string_view(text).substr(0, first == std::string::npos ? text.size() : first));
    // The name must match exactly, case included. Two line feeds must be left after the trimming
    // above, so at least one row follows the header lines. These checks run before instantiate, so
    // a refused text leaves the current instance in place.
    if (std::find(languages.begin(), languages.end(), "English") == languages.end() ||
        first == std::string::npos || text.find('\n', first + 1) == std::string::npos) {
        engine::Log::error("Loc: ", file, ": the translation table has no English column (its first line names the languages, "
                           "its second their own names)");
        return nullptr;
    }
    Loc* loc = instantiate(std::move(text));
    // A force flag in the settings can make loadLang pick another column than the English one
    // asked for here.
    loc->loadLang(loc->getLangId("English"));
    // every id has its row, in id order from the third line on
    const size_t rows = loc->translationOffsetLens.size();
    std::string missing;
    int count = 0;
    for (int id = int(rows); id < int(ID::LAST); ++id) {
        // Numbers below LAST that the enum table does not hold have no name to report.
        if (engine::enumTableOf<ID>().indexOfValue(id) < 0) continue;
        missing += (count++ ? ", " : "") + engine::enumName(ID(id));
    }
    if (count > 0)
        engine::Log::error("Loc: ", file, ": ", count, count == 1 ? " text has" : " texts have",
                           " no row and show their names: ", missing);
    return loc;
}

// Does no checking of its own: with fewer than two line feeds both language lists stay empty, but
// the object still becomes the instance.
Loc* Loc::instantiate(std::string text) {
    auto loc = std::make_shared<Loc>();
    loc->allTranslations = std::move(text);
    const std::string& t = loc->allTranslations;
    const size_t first = t.find('\n');
    const size_t second = first == std::string::npos ? std::string::npos : t.find('\n', first + 1);
    if (second != std::string::npos) {
        loc->listLanguages = cellsAfterLabel(std::string_view(t).substr(0, first));
        // The length leaves out the line feeds at both ends of the second line.
        loc->listLanguageNativeNames = cellsAfterLabel(std::string_view(t).substr(first + 1, second - first - 1));
    }
    instance = loc;
    return loc.get();
}

// Gives an empty string for loc_none or when no table exists. With no language loaded, or an id
// beyond the rows, it gives the id's enum name, so a gap shows up on screen as a name.
std::string Loc::getString(ID id) {
    if (id == ID::loc_none || !instance) return {};
    const Loc& loc = *instance;
    const int i = int(id);
    if (loc.loadedLang == 0 || i < 0 || size_t(i) >= loc.translationOffsetLens.size()) return engine::enumName(id);
    std::string s = cellText(loc.allTranslations, loc.translationOffsetLens[size_t(i)]);
    // A cell cannot hold a real line feed, since that ends the row, so the table writes a
    // backslash followed by "n" and it is converted here.
    if (s.find("\\n") != std::string::npos) s = engine::replaceAll(s, "\\n", "\n");
    return s;
}

// The id is a 1-based column of the header line, the same number findCell takes as k.
void Loc::loadLang(int id) {
    int k = id;
    if (Settings::instance && Settings::instance->features) {
        const FeatureOnOff& f = *Settings::instance->features;
        // These are fixed column positions, not looked up by name, so they depend on the order of
        // languages in the header. Finnish wins when both flags are set.
        if (f.ForceFINNISHlanguage) k = 3;
        else if (f.ForceENGLISHlanguage) k = 1;
    }
    // Asking for the current language does nothing, and an unknown id leaves the current one
    // loaded.
    if (k == loadedLang || !isLangIdAvailable(k)) return;
    loadedLang = k;

    // a language exists only when the text has its two header lines
    const std::string& t = allTranslations;
    const size_t n = t.size();
    const size_t rowsStart = t.find('\n', t.find('\n') + 1) + 1;
    // The last row has no line feed after it, hence the 1: "A\tGo\nB\tStop" holds one line feed
    // and two rows.
    const size_t rows = 1 + size_t(std::count(t.begin() + std::ptrdiff_t(rowsStart), t.end(), '\n'));
    // The row count is the same for each language of a table, so a later switch reuses the entries
    // and overwrites them one by one.
    if (translationOffsetLens.size() < rows) translationOffsetLens.assign(rows, OffsetLen{});

    size_t s = rowsStart;
    for (size_t r = 0; r < rows; ++r) {
        size_t begin = 0, end = 0;
        const bool found = findCell(t, s, k, r + 1 == rows, begin, end);
        if (!found || !makeEntry(t, begin, end, translationOffsetLens[r])) {
            engine::Log::error("Loc: the texts of language ", k, " (", listLanguages[size_t(k - 1)], ") cannot be read: row ",
                               r, found ? " is longer than 32767 characters" : " has no cell for it before the end of the table");
            // Entries are overwritten in place, so stopping halfway would leave a mix of two
            // languages. With the list empty, getString falls back to enum names.
            translationOffsetLens.clear();
            return;
        }
        // the next row starts on the next line, also when this row took its cell from there
        const size_t lf = t.find('\n', s);
        s = lf == std::string::npos ? n : lf + 1;
    }
}

// The match is case-sensitive. 0 means not found, which is why ids start at 1.
int Loc::getLangId(std::string_view name) const {
    for (size_t i = 0; i < listLanguages.size(); ++i)
        if (listLanguages[i] == name) return int(i) + 1;
    return 0;
}

// Ignores case, unlike getLangId. True means the name is in the table; a force flag may still make
// loadLang choose another language.
bool Loc::setActiveLang(std::string_view lang) {
    const std::string wanted = engine::toLower(lang);
    for (size_t i = 0; i < listLanguages.size(); ++i) {
        if (engine::toLower(listLanguages[i]) != wanted) continue;
        loadLang(int(i) + 1);
        return true;
    }
    return false;
}

std::string Loc::getLangName(int id) const { return isLangIdAvailable(id) ? listLanguages[size_t(id - 1)] : "?"; }

std::string Loc::getLanguageNativeName(int id) const {
    // line 2 may have fewer cells than line 1
    if (!isLangIdAvailable(id) || size_t(id) > listLanguageNativeNames.size()) return {};
    return listLanguageNativeNames[size_t(id - 1)];
}

int Loc::getLangIDNative(std::string_view native) const {
    for (size_t i = 0; i < listLanguageNativeNames.size() && i < listLanguages.size(); ++i)
        if (listLanguageNativeNames[i] == native) return int(i) + 1;
    return 0;
}

// Works when the enum name of the system language equals a header cell exactly; otherwise the
// first language column is used.
int Loc::getSystemLanguageId() const {
    const int id = getLangId(engine::enumName(engine::Application::systemLanguage()));
    return id != 0 ? id : 1;
}

// Stores the text without reading it. Call loadLangOverrides afterwards, since entries from an
// earlier text would point to the wrong places in this one.
void Loc::setLangOverridesText(std::string text) { langOverridesText = withLineFeeds(std::move(text)); }

// Uses the column of loadedLang, so it has to run again after a change of language.
void Loc::loadLangOverrides() {
    // indexed like the table's columns, but every line is a row led by its id's decimal value
    langOverrideOffsetLens.clear();
    if (!isLangIdAvailable(loadedLang)) return;
    const std::string& t = langOverridesText;
    size_t s = 0;
    while (s <= t.size()) {
        const size_t lf = t.find('\n', s);
        const size_t lineEnd = lf == std::string::npos ? t.size() : lf;
        const std::string_view line = std::string_view(t).substr(s, lineEnd - s);
        const size_t tab = line.find('\t');
        // Lines without a tab or without a number as label, such as a header or a blank line, are
        // skipped. With language 2 loaded, "12\tGo\tMene" records "Mene" for id 12.
        const std::optional<int> idValue = tab == std::string_view::npos ? std::nullopt : engine::parseInt(line.substr(0, tab));
        if (idValue) {
            size_t begin = 0, end = 0;
            OffsetLen entry;
            // One unreadable row drops all overrides, including those already recorded.
            if (!findCell(t, s, loadedLang, lf == std::string::npos, begin, end) || !makeEntry(t, begin, end, entry)) {
                langOverrideOffsetLens.clear();
                return;
            }
            // When an id appears twice, the later line wins.
            langOverrideOffsetLens[*idValue] = entry;
        }
        if (lf == std::string::npos) break;
        s = lf + 1;
    }
}

// ---- names ----

std::string Loc::getThemeName(Gval::THEME theme) {
    switch (theme) {
    case Gval::THEME::WOODS: return getString(ID::text_theme_Woods);
    case Gval::THEME::CITY: return getString(ID::text_theme_City);
    case Gval::THEME::PARK: return getString(ID::text_theme_Park);
    case Gval::THEME::WASTELAND: return getString(ID::text_theme_Wasteland);
    case Gval::THEME::MINE: return getString(ID::text_theme_Mine);
    case Gval::THEME::FILMSET: return getString(ID::text_theme_Filmset);
    // A theme without a text of its own shows its enum name, as do the other name lookups below.
    default: return engine::enumName(theme);
    }
}

std::string Loc::getRarityName(Gval::MYSTERYBOXTYPES rarity) {
    switch (rarity) {
    case Gval::MYSTERYBOXTYPES::Mystery_Box_COMMON: return getString(ID::text_rarity_COMMON);
    case Gval::MYSTERYBOXTYPES::Mystery_Box_RARE: return getString(ID::text_rarity_RARE);
    case Gval::MYSTERYBOXTYPES::Mystery_Box_EPIC: return getString(ID::text_rarity_EPIC);
    case Gval::MYSTERYBOXTYPES::Mystery_Box_LEGENDARY: return getString(ID::text_rarity_LEGENDARY);
    default: return engine::enumName(rarity);
    }
}

std::string Loc::getVehicleCategoryName(Gval::GLOBALTYPE kind) {
    // Left unset here because each path that reaches the final return assigns it; the default case
    // returns first.
    ID rarity;
    switch (kind) {
    case G::Vehicle_COMMON: rarity = ID::text_rarity_COMMON; break;
    case G::Vehicle_RARE: rarity = ID::text_rarity_RARE; break;
    case G::Vehicle_EPIC: rarity = ID::text_rarity_EPIC; break;
    case G::Vehicle_LEGENDARY: rarity = ID::text_rarity_LEGENDARY; break;
    default: return engine::enumName(kind);
    }
    return getString(rarity) + " " + getString(ID::text_vehicle);
}

// The unit of value depends on the kind: 20 gives "+20%" for power-up time, 2 gives "X2" for
// koins, and the score bonus takes a fraction, so 0.25 gives "+25%". Other kinds give an empty
// string.
std::string Loc::GetStartBonusDescription(Gval::GLOBALTYPE kind, float value) {
    switch (kind) {
    case G::Bonus_Powerup_Increase_01: return getString(ID::text_poweruptime) + "\n+" + engine::formatFixed(value, 0) + "%";
    case G::Bonus_Koin_Increase_01: return "KOINS\nX" + engine::formatFixed(value, 0);
    case G::Bonus_Score_Increase_01: {
        const float percent = value * 100.0f;
        return getString(ID::text_score) + "\n+" + engine::formatFixed(percent, 0) + "%";
    }
    default: return {};
    }
}

// The vehicle names are fixed English texts that stay the same in each language; the two boosts go
// through getString and follow the loaded one.
std::string Loc::GetDescriptionBasedOnGlobaltype(Gval::GLOBALTYPE kind) {
    switch (kind) {
    case G::Vehicle_OfficeChair: return "FRIDAY FEELING";
    case G::Vehicle_Lawnmower: return "LAWN GORER";
    case G::Vehicle_Metal_Gears: return "TRACK-TOR";
    case G::Vehicle_Lollipop: return "CONE ZONE";
    case G::Vehicle_ColaScooter: return "SUPER SCOOTER";
    case G::Vehicle_Hydrant: return "DIRE HYDRANT";
    case G::Vehicle_Formula: return "FORMULA ATTACK";
    case G::Vehicle_Lada: return "LA-DI-DA";
    case G::Vehicle_IceCreamCart: return "ICE SCREAM KART";
    case G::Vehicle_Fridge: return "SPEEDFRIGERATOR";
    case G::Vehicle_Stone_Age_Car: return "JURASSIC KART";
    case G::Vehicle_Hockey: return "HAT TRICK";
    case G::Vehicle_JunkBathtub: return "TURBO TUB";
    case G::Vehicle_JunkRocket: return "JUNK ROCKET";
    case G::Vehicle_Donut: return "GONUT";
    case G::Vehicle_ShoppingCart: return "SHOPPING KART";
    case G::Vehicle_Hoverboard: return "THE MCFLY 2015";
    case G::Vehicle_Stove: return "HOT PURSUIT";
    case G::Vehicle_FanBox: return "BOX KART";
    case G::Vehicle_Bike: return "DRUMROLL";
    case G::Vehicle_Crashall: return "ROCK & ROLLER";
    case G::Vehicle_PopcornMachine: return "CORN POPPER";
    case G::Vehicle_RubberBoat: return "SHARK BAIT";
    case G::Vehicle_Suitcase: return "THUGGAGE";
    case G::Vehicle_Pool_Table: return "8 BALL";
    case G::Vehicle_Wheelbarrow: return "WHEE-BARROW";
    case G::Vehicle_Ladder: return "PAIN TROLLER";
    case G::Vehicle_Submarine: return "SUPERMARINE";
    case G::Vehicle_Viking_Ship: return "VIKING SHIP";
    case G::Vehicle_Barrel_Bike: return "BARREL RIDER";
    case G::Vehicle_Phone_Booth: return "CALL FOR HELP";
    case G::Vehicle_Fighter: return "SCRAP FIGHTER";
    case G::Vehicle_FatMobile: return "RADMOBILE";
    case G::Vehicle_WOODS: return "CHAINSAW BLITZ";
    case G::Vehicle_CITY: return "STREET BEAST";
    case G::Vehicle_PARK: return "PARK RANGER";
    case G::Vehicle_MINE: return "EL DIAMANTE";
    case G::Vehicle_FILMSET: return "HOLLYWOODY";
    case G::Vehicle_WASTELAND: return "RAD RACER";
    case G::Boost_Fists: return getString(ID::text_Boost_Fists);
    case G::Boost_Magnet: return getString(ID::text_Boost_Magnet);
    default: return engine::enumName(kind);
    }
}

// Needs no loaded table, since the names are fixed texts and do not change with the language.
std::string Loc::getHackedTreasureName(Gval::Treasure_Types treasure) {
    using T = Gval::Treasure_Types;
    switch (treasure) {
    case T::Treasure_Moneycase: return "MONEY CASE";
    case T::Treasure_Mailbox: return "MAILBOX";
    case T::Treasure_PigBank: return "PIG BANK";
    case T::Treasure_Chest: return "PIRATE CHEST";
    case T::Treasure_ParkChest: return "PARK CHEST";
    case T::Treasure_SubWoofer: return "SUBWOOFER";
    case T::Treasure_WastelandChest: return "WASTELAND CHEST";
    case T::Treasure_BigEmerald: return "BIG EMERALD";
    case T::Treasure_BigSmaragd: return "REALLY BIG EMERALD";
    case T::Treasure_BigDiamond: return "BIG DIAMOND";
    case T::Treasure_BigSapphire: return "BIG SAPPHIRE";
    case T::Treasure_BigRuby: return "BIG RUBY";
    case T::Treasure_GoldenTruckHorn: return "GOLDEN TRUCK HORN";
    case T::Treasure_ChainSaw: return "CHAIN SAW";
    case T::Treasure_GoldWatch: return "GOLD WATCH";
    case T::Treasure_Vault: return "VAULT";
    case T::Treasure_CityChest: return "CITY CHEST";
    case T::Treasure_SlotMachine: return "ONE ARM ROBBER";
    case T::Treasure_FedExPackage: return "FED EX";
    case T::Treasure_HotDogCart: return "HOT PRICE";
    case T::Treasure_Pinjata: return "PINATA";
    case T::Treasure_Bowl: return "PRECIOUS BOWL";
    case T::Treasure_MoneyBarrel: return "MONEY BARREL";
    case T::Treasure_CarStereos: return "SOUND OF KOINS";
    case T::Treasure_FilmChest: return "FILM CHEST";
    case T::Treasure_OscarTrophy: return "OSCAR";
    case T::Treasure_BigCamera: return "BIG CAMERA";
    case T::Treasure_SheriffMannequin: return "SHERIFF MANNEQUIN";
    case T::Treasure_Caravan: return "OLD TIMES GOLD";
    case T::Treasure_GoldenTrophy: return "GOLDEN TROPHY";
    default: return engine::enumName(treasure);
    }
}
