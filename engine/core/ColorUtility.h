#pragma once
// Colours as HTML-style text.

#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace engine {

class ColorUtility {
public:
    // Accepts "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case; alpha defaults to
    // opaque) and the names red, cyan, blue, darkblue, lightblue, purple, yellow, lime, fuchsia, white,
    // silver, grey, black, orange, brown, maroon, green, olive, navy, teal, aqua and magenta (any case).
    // On failure returns false and leaves color unchanged.
    static bool tryParseHtmlString(std::string_view text, Color& color);
    // Upper-case hex without '#', from the colour's 8-bit form: "FF8000" and "FF8000FF".
    static std::string toHtmlStringRGB(Color color);
    static std::string toHtmlStringRGBA(Color color);
};

}  // namespace engine
