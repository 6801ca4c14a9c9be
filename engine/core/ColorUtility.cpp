/*
 * Turns colour text into a Color and back, going through 8-bit channels both ways. Parsing either
 * looks a bare word up in a table or collects the hex digits after '#'; both routes end in one
 * packed 32-bit number that is unpacked through Color32. The caller's colour is written only once
 * the whole text has been accepted. Formatting converts to Color32 first, so channels are clamped
 * and rounded before their digits are written.
 */
#include "engine/core/ColorUtility.h"

#include <cstdint>

#include "engine/core/Color32.h"

namespace engine {

namespace {

// Returns -1 for a character that is not a hex digit.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

// Packed as 0xRRGGBBAA. Some entries differ from the Color constants of the same name: green here
// is (0, 128, 0) and yellow is the pure shade.
constexpr NamedColor namedColors[] = {
    {"red", 0xff0000ff},       {"cyan", 0x00ffffff},   {"blue", 0x0000ffff},   {"darkblue", 0x0000a0ff},
    {"lightblue", 0xadd8e6ff}, {"purple", 0x800080ff}, {"yellow", 0xffff00ff}, {"lime", 0x00ff00ff},
    {"fuchsia", 0xff00ffff},   {"white", 0xffffffff},  {"silver", 0xc0c0c0ff}, {"grey", 0x808080ff},
    {"black", 0x000000ff},     {"orange", 0xffa500ff}, {"brown", 0xa52a2aff},  {"maroon", 0x800000ff},
    {"green", 0x008000ff},     {"olive", 0x808000ff},  {"navy", 0x000080ff},   {"teal", 0x008080ff},
    {"aqua", 0x00ffffff},      {"magenta", 0xff00ffff},
};

Color fromRgba(std::uint32_t v) {
    return Color32(std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v));
}

void appendHex(std::string& out, std::uint8_t v) {
    static constexpr char digits[] = "0123456789ABCDEF";
    out += digits[v >> 4];
    out += digits[v & 15];
}

}  // namespace

bool ColorUtility::tryParseHtmlString(std::string_view text, Color& color) {
    if (text.empty()) return false;
    if (text[0] != '#') {
        for (const NamedColor& named : namedColors) {
            if (equalsIgnoreCase(text, named.name)) {
                color = fromRgba(named.rgba);
                return true;
            }
        }
        return false;
    }
    const std::string_view hex = text.substr(1);
    std::uint32_t digits[8] = {};
    // Stops at the eight digits the array can hold; a longer text is then rejected by its length
    // in the switch.
    for (std::size_t i = 0; i < hex.size() && i < 8; ++i) {
        const int v = hexValue(hex[i]);
        if (v < 0) return false;
        digits[i] = std::uint32_t(v);
    }
    std::uint32_t rgba = 0;
    switch (hex.size()) {
        case 3:
        case 4:  // one digit per channel, doubled: #F80 is #FF8800
            for (std::size_t i = 0; i < 4; ++i) {
                // A missing alpha digit counts as F, so #F80 packs to 0xFF8800FF.
                const std::uint32_t d = i < hex.size() ? digits[i] : 15u;
                rgba = (rgba << 8) | (d << 4) | d;
            }
            break;
        case 6:
        case 8:
            // With six digits the last two places are filled with F: #FF8000 packs to 0xFF8000FF.
            for (std::size_t i = 0; i < 8; ++i) rgba = (rgba << 4) | (i < hex.size() ? digits[i] : 15u);
            break;
        default:
            return false;
    }
    color = fromRgba(rgba);
    return true;
}

std::string ColorUtility::toHtmlStringRGB(Color color) {
    const Color32 c = color;
    std::string out;
    appendHex(out, c.r);
    appendHex(out, c.g);
    appendHex(out, c.b);
    return out;
}

std::string ColorUtility::toHtmlStringRGBA(Color color) {
    const Color32 c = color;
    std::string out = toHtmlStringRGB(color);
    appendHex(out, c.a);
    return out;
}

}  // namespace engine
