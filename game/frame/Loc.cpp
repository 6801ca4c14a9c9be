/*
 * Turns one tab-separated text into interface strings for the active language. The whole text is
 * kept and its two header lines give the language names; loading a language then records where
 * each row's cell of that column lies, and a lookup cuts the cell out on demand. Language ids are
 * column numbers counted from 1, so the text must be instantiated before an id can be found or
 * loaded.
 */
#include "game/frame/Loc.h"

#include <algorithm>

#include "game/frame/FeatureOnOff.h"
#include "game/frame/Settings.h"

namespace {

// The cells after the first of one line.
std::vector<std::string> cellsAfterLabel(std::string_view line) {
    std::vector<std::string> out;
    // An empty cell between two tabs is kept as an empty string, so positions stay in step with
    // the columns: label, tab, A, tab, tab, B gives A, empty, B.
    size_t tab = line.find('\t');
    while (tab != std::string_view::npos) {
        size_t next = line.find('\t', tab + 1);
        out.emplace_back(line.substr(tab + 1, next == std::string_view::npos ? std::string_view::npos : next - tab - 1));
        tab = next;
    }
    return out;
}

}  // namespace

Loc* Loc::instantiate(std::string text) {
    auto loc = std::make_shared<Loc>();
    loc->allTranslations = std::move(text);
    const std::string& t = loc->allTranslations;
    const size_t first = t.find('\n');
    const size_t second = first == std::string::npos ? std::string::npos : t.find('\n', first + 1);
    if (second != std::string::npos) {
        loc->listLanguages = cellsAfterLabel(std::string_view(t).substr(0, first));
        loc->listLanguageNativeNames = cellsAfterLabel(std::string_view(t).substr(first + 1, second - first - 1));
    }
    instance = loc;
    return loc.get();
}

std::string Loc::getString(ID id) {
    if (id == ID::loc_none || !instance) return {};
    const Loc& loc = *instance;
    const int i = int(id);
    // Before a language is loaded, or after a failed load has cleared the table, the id's own name
    // stands in for its text.
    if (loc.loadedLang == 0 || i < 0 || size_t(i) >= loc.translationOffsetLens.size()) return engine::enumName(id);
    const OffsetLen& cell = loc.translationOffsetLens[size_t(i)];
    std::string s = loc.allTranslations.substr(size_t(cell.offset), size_t(cell.len));
    for (size_t p = s.find("\\n"); p != std::string::npos; p = s.find("\\n", p + 1)) s.replace(p, 2, "\n");
    return s;
}

void Loc::loadLang(int id) {
    int k = id;
    if (Settings::instance && Settings::instance->features) {
        const FeatureOnOff& f = *Settings::instance->features;
        if (f.ForceFINNISHlanguage) k = 3;
        else if (f.ForceENGLISHlanguage) k = 1;
    }
    if (k == loadedLang || !isLangIdAvailable(k)) return;
    loadedLang = k;

    // a language exists only when the text has its two header lines
    const std::string& t = allTranslations;
    const size_t n = t.size();
    const size_t rowsStart = t.find('\n', t.find('\n') + 1) + 1;
    const size_t rows = 1 + size_t(std::count(t.begin() + std::ptrdiff_t(rowsStart), t.end(), '\n'));
    if (translationOffsetLens.size() < rows) translationOffsetLens.assign(rows, OffsetLen{});

    size_t s = rowsStart;
    for (size_t r = 0; r < rows; ++r) {
        // the cell starts after the k-th tab, which may lie on a later line when the row is short
        size_t pos = s;
        int tabs = 0;
        while (pos < n && tabs < k) {
            if (t[pos] == '\t') ++tabs;
            ++pos;
        }
        size_t end = pos;
        while (end < n && t[end] != '\t' && t[end] != '\n') ++end;
        // reaching the end of the text is fine only for a cell of the last row
        if (tabs < k || (end == n && r + 1 != rows)) {
            translationOffsetLens.clear();
            return;
        }
        translationOffsetLens[r] = OffsetLen{int32_t(pos), int32_t(end - pos)};
        // The search starts at the row, not at the cell just read, so each pass moves on by
        // exactly one line.
        const size_t lf = t.find('\n', s);
        s = lf == std::string::npos ? n : lf + 1;
    }
}

int Loc::getLangId(std::string_view name) const {
    for (size_t i = 0; i < listLanguages.size(); ++i)
        if (listLanguages[i] == name) return int(i) + 1;
    // 0 is free to mean unknown, because the first language has id 1.
    return 0;
}
