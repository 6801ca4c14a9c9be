/*
 * Counts, clips and splits UTF-8 text around a single UTF-16 code unit. The clipping, reading and
 * splitting methods convert the text to UTF-16 and search there, so a character of several bytes
 * cannot shift a position. RemovePrefix stays on the bytes.
 */
#include "game/base/stringExtensions.h"

#include <algorithm>

#include "engine/core/Utf16.h"

namespace {

// Testing the last occurrence is enough: if it lies before position 2, no other can lie later. For
// '.', "a.b" gives -1 and "ab.c" gives 2.
std::ptrdiff_t lastIndexFromTwo(const std::u16string& s, char16_t c) {
    const std::size_t at = s.rfind(c);
    return at != std::u16string::npos && at >= 2 ? static_cast<std::ptrdiff_t>(at) : -1;
}

}  // namespace

int stringExtensions::CountMatch(std::string_view me, char16_t c) {
    // A byte below 0x80 never occurs inside a longer UTF-8 sequence, so ASCII can be counted
    // without a conversion.
    if (c < 0x80) return static_cast<int>(std::count(me.begin(), me.end(), static_cast<char>(c)));
    const std::u16string s = engine::toUtf16(me);
    return static_cast<int>(std::count(s.begin(), s.end(), c));
}

bool stringExtensions::ContainsChar(std::string_view me, char16_t c) { return CountMatch(me, c) > 0; }

std::string stringExtensions::ClipFromEnd(std::string_view me, char16_t clipChar) {
    const std::u16string s = engine::toUtf16(me);
    const std::ptrdiff_t at = lastIndexFromTwo(s, clipChar);
    if (at < 0) return {};
    return engine::fromUtf16(std::u16string_view(s).substr(0, static_cast<std::size_t>(at)));
}

std::string stringExtensions::ClipFromStart(std::string_view me, char16_t clipChar) {
    const std::u16string s = engine::toUtf16(me);
    // Keeps size() - 1 below from wrapping around on an empty text.
    if (s.size() < 2) return {};
    const std::u16string_view searched = std::u16string_view(s).substr(0, s.size() - 1);
    const std::size_t at = searched.find(clipChar);
    if (at == std::u16string_view::npos) return {};
    // Later separators stay in the result: "a=b=c" clipped at '=' gives "b=c".
    return engine::fromUtf16(std::u16string_view(s).substr(at + 1));
}

std::string stringExtensions::ReadFromEndUntil(std::string_view me, char16_t clipChar) {
    const std::u16string s = engine::toUtf16(me);
    const std::ptrdiff_t at = lastIndexFromTwo(s, clipChar);
    if (at < 0) return std::string(me);
    return engine::fromUtf16(std::u16string_view(s).substr(static_cast<std::size_t>(at) + 1));
}

std::string stringExtensions::RemovePrefix(std::string_view me, std::string_view prefix) {
    // Byte-wise on UTF-8 gives the same answer as an ordinal comparison of the UTF-16 texts.
    if (me.size() > prefix.size() && me.substr(0, prefix.size()) == prefix) return std::string(me.substr(prefix.size()));
    return std::string(me);
}

int stringExtensions::ForEachSplit(std::string_view me, char16_t splitChar, const DSplitCallback& callback) {
    const std::u16string s = engine::toUtf16(me);
    int start = 0;
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
        if (s[static_cast<std::size_t>(i)] != splitChar) continue;
        // Neighbouring separators give a stretch of length 0: "a,,b," split at ',' calls back with
        // "a", "" and "b", and the comma at the end adds nothing.
        callback(StringRef(s, start, i - start));
        start = i + 1;
    }
    if (start < static_cast<int>(s.size())) callback(StringRef(s, start, static_cast<int>(s.size()) - start));
    return 0;
}
