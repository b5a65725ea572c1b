#pragma once
// Invariant number formatting: standard formats ("G", "N0", "F2", "D3", "E", "X", "P", "R" with an
// optional precision) and custom patterns ("00", "0.##", "#,##0", "0.####e0", sections split by
// ';'). The empty format is the default text: all digits for integers, the shortest text that
// reads back as the same value for float and double (0.1f -> "0.1", 1e20 -> "1E+20").
// Rounding to a precision works on the decimal digits (the shortest round-trip digits for the
// standard formats, 15 significant digits for double and 7 for float in custom patterns) and
// takes halves away from zero. A bad format raises FormatError.
#include <cstdint>
#include <string>
#include <string_view>

namespace sys {

std::string ToString(int32_t value, std::string_view format = {});
std::string ToString(int64_t value, std::string_view format = {});
std::string ToString(uint32_t value, std::string_view format = {});
std::string ToString(uint64_t value, std::string_view format = {});
std::string ToString(float value, std::string_view format = {});
std::string ToString(double value, std::string_view format = {});
// "True" / "False".
std::string ToString(bool value);

}  // namespace sys
