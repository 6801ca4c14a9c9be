#pragma once
// Small operations on texts. Positions count UTF-16 code units; "at position 2 or later" below means
// that an occurrence in the first two places does not count.

#include <functional>
#include <string>
#include <string_view>

#include "game/base/StringRef.h"

class stringExtensions {
public:
    using DSplitCallback = std::function<void(StringRef)>;

    // How often c occurs in me. Safe on any thread.
    static int CountMatch(std::string_view me, char16_t c);
    static bool ContainsChar(std::string_view me, char16_t c);
    // The text before the last clipChar at position 2 or later; empty when there is none.
    static std::string ClipFromEnd(std::string_view me, char16_t clipChar);
    // The text after the first clipChar (the last place is not searched); empty when there is none.
    static std::string ClipFromStart(std::string_view me, char16_t clipChar);
    // The text after the last clipChar at position 2 or later; all of me when there is none.
    static std::string ReadFromEndUntil(std::string_view me, char16_t clipChar);
    // me without prefix when me is longer and begins with it; otherwise me.
    static std::string RemovePrefix(std::string_view me, std::string_view prefix);
    // Calls callback for each stretch before a splitChar and for a non-empty rest after the last one.
    // The stretches name a temporary copy of me: they are valid during the call only. Returns 0.
    static int ForEachSplit(std::string_view me, char16_t splitChar, const DSplitCallback& callback);
};
