#pragma once
// Rich text markup of UI texts, turned into styled UTF-16 units.
//
// Tags: <b>...</b>, <i>...</i>, <size=N>...</size>, <color=#RRGGBB>, <color=#RRGGBBAA> or
// <color=name>...</color>, and links <link=ID>...</link> (the value may be quoted:
// <link="ID">). Tags nest; a closing tag ends the latest open tag of its kind. Anything else in
// angle brackets (unknown tags, bad values, a closing tag with nothing open) stays as text.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct RichGlyph {
    char16_t unit = 0;
    float size = 0;
    Color color;
    bool bold = false;
    bool italic = false;
    int link = -1;  // index into RichText::links, or -1
};

struct RichText {
    std::vector<RichGlyph> glyphs;
    std::vector<std::string> links;

    // With markup off every character is text.
    static RichText parse(std::string_view utf8, bool markup, float baseSize, const Color& baseColor);
    // The text without its recognised tags.
    std::string plainText() const;
};

} // namespace engine
