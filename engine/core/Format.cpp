/*
 * Converts numbers to text and back without following the locale, and provides small ASCII text
 * helpers. Float and double texts share one template that takes the shortest round-trip digits
 * from std::to_chars and lays them out itself. Fixed decimals also start from to_chars, with a
 * separate step for exact ties. Both parsers trim first, wrap their own checks around
 * std::from_chars and report unusable text as an empty optional. No state is kept between calls.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

namespace {

// Plain comparisons keep the locale out and also accept negative char values, which the <cctype>
// functions do not.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The runtime's general format with round-trip digits: the shortest digits, written plainly unless the
// decimal point would fall more than maxDigits places right of the first digit or more than three zeros
// left of it.
template <class T>
std::string formatShortest(T value, int minMaxDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::string out;
    // signbit also catches negative zero, which a test for value < 0 would miss, so -0.0 gives
    // "-0".
    if (std::signbit(value)) out += '-';
    const T magnitude = std::fabs(value);
    if (magnitude == 0) {
        out += '0';
        return out;
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    // "d.ddde+XX": split into the digits and the exponent.
    const std::string_view text(buffer, std::size_t(result.ptr - buffer));
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e)) {
        if (c != '.') digits += c;
    }
    int exponent = 0;
    // from_chars reads a minus sign but refuses a plus, so "e+10" is entered after the plus and
    // "e-05" at the minus.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    const int scale = exponent + 1;  // value = 0.digits * 10^scale

    // The limit grows with the digits themselves, so a double with 17 significant digits and scale
    // 17 is still written plainly, while 1e15 (one digit, scale 16) exceeds 15 and turns
    // scientific.
    const int maxDigits = std::max(int(digits.size()), minMaxDigits);
    int digitPos = scale;
    bool scientific = false;
    if (digitPos > maxDigits || digitPos < -3) {
        // Scientific notation puts the point after the first digit; the real position stays in
        // scale for the exponent below.
        digitPos = 1;
        scientific = true;
    }
    std::size_t next = 0;
    if (digitPos > 0) {
        // Zeros fill the places past the last digit: 1500 has digits "15" and scale 4, giving "15"
        // and then "00".
        for (; digitPos > 0; --digitPos) out += next < digits.size() ? digits[next++] : '0';
    } else {
        out += '0';
    }
    if (next < digits.size() || digitPos < 0) {
        out += '.';
        // A negative position counts the zeros between the point and the first digit: 0.0001 has
        // digits "1" and scale -3, giving "0.", "000", "1".
        for (; digitPos < 0; ++digitPos) out += '0';
        out.append(digits, next, std::string::npos);
    }
    if (scientific) {
        const int shown = scale - 1;
        out += 'E';
        out += shown < 0 ? '-' : '+';
        const int absShown = shown < 0 ? -shown : shown;
        // The exponent has at least two digits, as in "1E-05".
        if (absShown < 10) out += '0';
        out += std::to_string(absShown);
    }
    return out;
}

// The number of decimal places the exact value of a finite double needs (0 for integers).
int exactFractionDigits(double magnitude) {
    // Zero leaves here too, so the mantissa below is never zero and countr_zero finds a set bit.
    if (magnitude == std::trunc(magnitude)) return 0;
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);  // magnitude = fraction * 2^exponent
    // The fraction lies in [0.5, 1) and a double has 53 significant bits, so scaling by 2^53 gives
    // an integer with nothing lost.
    const auto mantissa = std::uint64_t(std::ldexp(fraction, 53));
    // The power of two of the lowest set bit. For 0.125 the fraction is 0.5 and the exponent -2,
    // so the mantissa is 2^52 and the result is -2 - 53 + 52 = -3: three decimal places.
    const int lowestBit = exponent - 53 + std::countr_zero(mantissa);
    return -lowestBit;  // 2^-k needs exactly k decimal places
}

}  // namespace

std::string formatFloat(float value) { return formatShortest(value, 9); }

std::string formatDouble(double value) { return formatShortest(value, 15); }

std::string formatFixed(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The clamp also bounds the output length, which the buffer size below relies on.
    decimals = std::clamp(decimals, 0, 100);
    const double magnitude = std::fabs(value);
    // Correct rounding of the exact value differs from rounding half away from zero only at an exact tie,
    // which needs the exact value to end one place after the last shown one.
    const bool maybeTie = exactFractionDigits(magnitude) == decimals + 1;
    std::string digits(420, '\0');  // 309 integer digits, the point and 101 decimals at most
    // In a tie one more place is printed. That shows the value exactly, so to_chars does no
    // rounding and the code below decides. For 0.125 with two decimals this gives "0.125".
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude,
                                      std::chars_format::fixed, maybeTie ? decimals + 1 : decimals);
    digits.resize(std::size_t(result.ptr - digits.data()));
    if (maybeTie) {
        const char last = digits.back();
        digits.pop_back();
        // With no decimals the text is now "9." for 9.5, so the point has to go before the carry
        // starts.
        if (decimals == 0) digits.pop_back();  // the point
        if (last >= '5') {
            // Adds one to the last shown digit and carries leftwards over nines, stepping across
            // the point. "0.12" becomes "0.13"; "9" becomes "0" and then gets a leading 1, giving
            // "10".
            std::size_t i = digits.size();
            for (;;) {
                if (i == 0) {
                    digits.insert(digits.begin(), '1');
                    break;
                }
                --i;
                if (digits[i] == '.') continue;
                if (digits[i] != '9') {
                    ++digits[i];
                    break;
                }
                digits[i] = '0';
            }
        }
    }
    return std::signbit(value) ? "-" + digits : digits;
}

std::optional<int> parseInt(std::string_view text) {
    text = trim(text);
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
        // Without this test "+-5" would lose its plus and then be read as -5.
        if (!text.empty() && text[0] == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // The end pointer must reach the end of the text, so "12a" is refused; a number too large for
    // int fails through ec.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> parseFloat(std::string_view text) {
    text = trim(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        // The sign is taken off here and applied at the end, because from_chars refuses a leading
        // plus. A second sign then fails the digit check below.
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (equalsIgnoreCase(text, "infinity")) {
        return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    }
    // A sign before "nan" is accepted and has no effect.
    if (equalsIgnoreCase(text, "nan")) return std::numeric_limits<float>::quiet_NaN();

    // digits [. digits] [e [sign] digits], with at least one mantissa digit. Also finds the decimal
    // exponent of the first significant digit, to tell an overflow from an underflow.
    std::size_t i = 0;
    int mantissaDigits = 0;
    long long leading = 0;
    bool seenNonzero = false;
    std::size_t firstNonzero = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++mantissaDigits) {
        if (text[i] != '0' && !seenNonzero) {
            seenNonzero = true;
            firstNonzero = i;
        }
    }
    // The power of ten of the first nonzero digit: "123" gives 2 and "0123" also gives 2, since
    // leading zeros are skipped.
    if (seenNonzero) leading = (long long)(i - firstNonzero) - 1;
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (long long place = -1; i < text.size() && isDigit(text[i]); ++i, ++mantissaDigits, --place) {
            if (text[i] != '0' && !seenNonzero) {
                seenNonzero = true;
                // Places after the point count down from -1, so "0.005" gives -3.
                leading = place;
            }
        }
    }
    // Refuses the empty text, a lone point, and forms such as "inf" that from_chars would accept
    // by itself.
    if (mantissaDigits == 0) return std::nullopt;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        const std::size_t start = i;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            // Digits past the cap are still consumed but no longer added, so the exponent stays
            // below 10000000 and cannot overflow however long the text is.
            if (exponent < 1000000) exponent = exponent * 10 + (text[i] - '0');
        }
        // An exponent mark needs at least one digit, so "1e" and "1e+" are refused.
        if (i == start) return std::nullopt;
        if (negativeExponent) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;

    float value = 0.0f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars reports overflow and underflow with the same error, so the decimal magnitude
        // decides: "0.001e45" has -3 + 45 = 42 and gives infinity, "1e-60" has -60 and gives zero.
        value = leading + exponent >= 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    } else if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::string toLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = lower(c);
    return out;
}

std::string toUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    }
    return out;
}

// Returns a view into the caller's characters, so they must outlive the result.
std::string_view trim(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string> split(std::string_view text, char separator) {
    // The view of the local separator is needed only during the call; the returned pieces are
    // copies.
    return split(text, std::string_view(&separator, 1));
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would match at start every time without advancing, so the loop below
    // would never end.
    if (separator.empty()) {
        parts.emplace_back(text);
        return parts;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            // Also runs when the text ends with a separator: "a," gives "a" and then an empty
            // piece.
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }

bool endsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(from, start);
        if (at == std::string_view::npos) break;
        out.append(text, start, at - start);
        out.append(to);
        // The search resumes after the match in the source text, so matches never overlap:
        // replacing "aa" with "b" in "aaa" gives "ba".
        start = at + from.size();
    }
    out.append(text, start, std::string_view::npos);
    return out;
}

}  // namespace engine
