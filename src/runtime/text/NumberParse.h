#pragma once
// Invariant number reading: optional white space around, an optional leading '+' or '-', decimal
// digits; floating values also take a fraction, an exponent and the words "Infinity", "-Infinity"
// and "NaN" (any case). Group separators (',') only when asked. A value out of range fails for
// integers and becomes an infinity (or zero) for floating values. A failed read leaves `result`
// unchanged.
#include <cstdint>
#include <string_view>

namespace sys {

bool TryParseInt32(std::string_view text, int32_t& result, bool allowThousands = false);
bool TryParseInt64(std::string_view text, int64_t& result, bool allowThousands = false);
bool TryParseUInt32(std::string_view text, uint32_t& result, bool allowThousands = false);
bool TryParseDouble(std::string_view text, double& result, bool allowThousands = false);
bool TryParseFloat(std::string_view text, float& result, bool allowThousands = false);

// As above, raising FormatError for bad text and std::overflow_error for an integer out of range.
int32_t ParseInt32(std::string_view text);
int64_t ParseInt64(std::string_view text);
double ParseDouble(std::string_view text);
float ParseFloat(std::string_view text);

}  // namespace sys
