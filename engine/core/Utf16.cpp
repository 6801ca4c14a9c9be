/*
 * Converts text between UTF-8, UTF-16 units and little-endian bytes around two decoders. The UTF-8
 * decoder serves both the length count and the conversion, so the two agree on bad input as well.
 * The UTF-16 decoder reads its units through a callable, which lets 16-bit text and byte pairs
 * share one surrogate check. Substrings are cut in UTF-16 and converted back.
 */
#include "engine/core/Utf16.h"

#include <algorithm>

namespace engine {

namespace {

constexpr char32_t replacement = 0xFFFD;

// Decodes one code point at pos and advances pos. Follows the Unicode recommendation for replacement:
// a maximal prefix of a valid sequence that is cut short counts as one error, and the byte that broke
// it is read again as the start of the next one.
char32_t decodeUtf8(std::string_view s, std::size_t& pos) {
    // char may be signed; without the cast a byte such as 0xE2 could compare as negative. The
    // caller must ensure pos < s.size(), since the lead byte is read unchecked.
    const auto byte = [&](std::size_t i) { return std::uint8_t(s[i]); };
    const std::uint8_t lead = byte(pos++);
    if (lead < 0x80) return lead;
    int count;
    char32_t cp;
    std::uint8_t lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        count = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        count = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0) lo = 0xA0;  // overlong
        if (lead == 0xED) hi = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        count = 3;
        cp = lead & 0x07;
        if (lead == 0xF0) lo = 0x90;  // overlong
        if (lead == 0xF4) hi = 0x8F;  // above U+10FFFF
    } else {
        return replacement;  // a continuation byte, C0, C1 or F5..FF
    }
    for (int i = 0; i < count; ++i) {
        if (pos >= s.size()) return replacement;
        const std::uint8_t b = byte(pos);
        // pos still points at the offending byte here: E2 82 41 gives one U+FFFD, and the next
        // call returns 'A'.
        if (b < lo || b > hi) return replacement;
        // Only the second byte can have a narrowed range; later ones take any continuation byte.
        lo = 0x80;
        hi = 0xBF;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
        ++pos;
    }
    return cp;
}

// Expects a code point up to U+10FFFF that is not a surrogate; it does not check. The callers pass
// only decoded pairs, other units or the replacement.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

bool isHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// UTF-8 from count UTF-16 units read through unit(i); an unpaired surrogate becomes U+FFFD.
template <class Units>
std::string decodeUtf16(std::size_t count, Units unit) {
    std::string out;
    // A lower bound: a unit takes at least one byte, and a pair takes four.
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const char16_t u = unit(i);
        // The bound is tested before unit(i + 1) is read. A high surrogate with no low one after
        // it is replaced alone, and the next unit is then examined by itself.
        if (isHighSurrogate(u) && i + 1 < count && isLowSurrogate(unit(i + 1))) {
            const char16_t low = unit(++i);
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            appendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(low) - 0xDC00));
        } else if (isHighSurrogate(u) || isLowSurrogate(u)) {
            appendUtf8(out, replacement);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

}  // namespace

std::size_t utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t pos = 0; pos < utf8.size();) units += decodeUtf8(utf8, pos) >= 0x10000 ? 2 : 1;
    return units;
}

std::u16string toUtf16(std::string_view utf8) {
    std::u16string out;
    // An upper bound: no sequence yields more units than it has bytes, as four bytes give two
    // units and an invalid sequence gives one.
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = decodeUtf8(utf8, pos);
        if (cp >= 0x10000) {
            // The reverse of the pairing in decodeUtf16: 0x1F600 leaves 0xF600, whose top ten bits
            // 0x3D give D83D and low ten bits 0x200 give DE00.
            out += char16_t(0xD800 + ((cp - 0x10000) >> 10));
            out += char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += char16_t(cp);
        }
    }
    return out;
}

std::string fromUtf16(std::u16string_view utf16) {
    return decodeUtf16(utf16.size(), [&](std::size_t i) { return utf16[i]; });
}

std::vector<std::uint8_t> toUtf16LE(std::string_view utf8) {
    const std::u16string units = toUtf16(utf8);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(units.size() * 2);
    for (const char16_t u : units) {
        // Shifting and masking put the low byte first whatever the byte order of the machine.
        bytes.push_back(std::uint8_t(u & 0xFF));
        bytes.push_back(std::uint8_t(u >> 8));
    }
    return bytes;
}

std::string fromUtf16LE(std::span<const std::uint8_t> bytes) {
    // The halved size rounds down, so 2 * i + 1 stays in range and an odd last byte is left for
    // the check below.
    std::string out = decodeUtf16(bytes.size() / 2, [&](std::size_t i) {
        return char16_t(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    });
    if (bytes.size() % 2 != 0) appendUtf8(out, replacement);
    return out;
}

std::string utf16Substring(std::string_view utf8, std::size_t start, std::size_t length) {
    const std::u16string units = toUtf16(utf8);
    if (start >= units.size()) return {};
    // The early return keeps this subtraction from wrapping. Comparing length with what remains,
    // rather than adding it to start, also copes with the default npos.
    const std::size_t count = std::min(length, units.size() - start);
    return fromUtf16(std::u16string_view(units).substr(start, count));
}

}  // namespace engine
