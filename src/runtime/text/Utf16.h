#pragma once
// Text is UTF-8; lengths and positions that the game counts are UTF-16 units, as its language
// counts characters. A character outside the basic plane is two units. These helpers never split
// a surrogate pair or a UTF-8 sequence: a cut that would fall inside a pair leaves the pair out.
// A byte that is not valid UTF-8 counts as one unit and is kept as it is.
#include <cstdint>
#include <string>
#include <string_view>

namespace sys {

int32_t Utf16Length(std::string_view text);
// `length` units from unit `start`; std::out_of_range when start or length is negative or the
// range passes the end (as the language's Substring). A pair cut at the start is skipped, one cut
// at the end is left out.
std::string Utf16Substring(std::string_view text, int32_t start, int32_t length);
std::string Utf16Substring(std::string_view text, int32_t start);
// The longest prefix of at most maxUnits units (negative counts as 0).
std::string Utf16Truncate(std::string_view text, int32_t maxUnits);
// Conversions; invalid input becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace sys
