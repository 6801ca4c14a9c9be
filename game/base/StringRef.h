#pragma once
// A stretch of a text named without copying it: the text, the first character and the length,
// all counted in UTF-16 code units. The text must outlive the record.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Utf16.h"

class StringRef {
public:
    std::u16string_view MyString;
    int MyStartIndex = 0;
    int MyLength = 0;

    StringRef() = default;
    StringRef(std::u16string_view myString, int myStartIndex, int myLength)
        : MyString(myString), MyStartIndex(myStartIndex), MyLength(myLength) {}

    char16_t operator[](int i) const { return MyString[static_cast<std::size_t>(MyStartIndex + i)]; }
    int Length() const { return MyLength; }
    int StartIndex() const { return MyStartIndex; }

    std::u16string_view view() const {
        return MyString.substr(static_cast<std::size_t>(MyStartIndex), static_cast<std::size_t>(MyLength));
    }
    // A copy of the stretch (UTF-8).
    std::string GetString() const { return engine::fromUtf16(view()); }
    std::string ToString() const { return GetString(); }

    // Equal when the text has the stretch's length and the same characters.
    bool operator==(std::u16string_view text) const { return text == view(); }
    bool operator==(std::string_view text) const { return *this == std::u16string_view(engine::toUtf16(text)); }
    // A missing text is never equal.
    bool Equals(const std::string* text) const { return text != nullptr && *this == std::string_view(*text); }
    std::size_t GetHashCode() const { return std::hash<std::u16string_view>()(view()); }
};
