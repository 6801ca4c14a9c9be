#pragma once
// Numbers and text in the game's fixed forms, independent of the locale (invariant culture).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The default text of a float: the shortest digits that read back to the same value, in plain notation
// for decimal exponents -4..8 and as "1.5E+10" / "1E-05" otherwise; "-0", "NaN", "Infinity", "-Infinity".
std::string formatFloat(float value);
// The same for a double, plain for decimal exponents -4..14 (or up to 16 when it has that many digits).
std::string formatDouble(double value);
// Fixed decimals ("F2"): the exact binary value rounded at the last shown place, a tie (possible only
// for values such as 0.125 that are exact in binary) rounding away from zero. The sign is kept when the
// shown digits are all zero ("-0.00"). decimals is clamped to 0..100.
std::string formatFixed(double value, int decimals);

// An optional sign and decimal digits, with surrounding white space allowed; nothing when the text is
// not such a number or does not fit an int.
std::optional<int> parseInt(std::string_view text);
// Decimal notation with optional sign, point and exponent ("-1.5", ".5", "1e-3"), or "NaN", "Infinity",
// "-Infinity" (any case), with surrounding white space allowed. Values beyond the float range give an
// infinity, values below it zero. No group separators.
std::optional<float> parseFloat(std::string_view text);

// ASCII only; other bytes (including UTF-8 sequences) are left alone.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
// Removes ASCII white space (space, tab, CR, LF, VT, FF) from both ends.
std::string_view trim(std::string_view text);
// Every piece between separators, empty ones included ("a,,b" gives "a", "", "b"; "" gives one "").
std::vector<std::string> split(std::string_view text, char separator);
// With a text separator; an empty separator gives the whole text.
std::vector<std::string> split(std::string_view text, std::string_view separator);
bool startsWith(std::string_view text, std::string_view prefix);
bool endsWith(std::string_view text, std::string_view suffix);
// Every occurrence, left to right, without rescanning replaced text; an empty from changes nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace engine
