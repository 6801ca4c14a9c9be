#pragma once
// UTF-16 views of UTF-8 text. The game counts characters, lengths and positions of a text in UTF-16 code
// units (an emoji outside the Basic Multilingual Plane is two), and the wire and the save block carry
// UTF-16LE.
//
// Invalid input never fails: each maximal invalid UTF-8 subsequence (a stray continuation byte, a
// truncated sequence, an overlong form, an encoded surrogate, a value above U+10FFFF) and each unpaired
// UTF-16 surrogate becomes U+FFFD, the replacement character.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The number of UTF-16 code units of the text: toUtf16(utf8).size(), without building it.
std::size_t utf16Length(std::string_view utf8);
std::u16string toUtf16(std::string_view utf8);
std::string fromUtf16(std::u16string_view utf16);

// Little-endian bytes, two per code unit, no byte order mark.
std::vector<std::uint8_t> toUtf16LE(std::string_view utf8);
// A trailing odd byte becomes U+FFFD.
std::string fromUtf16LE(std::span<const std::uint8_t> bytes);

// The part of the text from code unit start, at most length units long, as UTF-8. start and length are
// clamped to the text; a surrogate pair cut in half by either end leaves U+FFFD in its place.
std::string utf16Substring(std::string_view utf8, std::size_t start, std::size_t length = std::string_view::npos);

}  // namespace engine
