/*
 * Turns the comma-separated coin text into whole numbers and defines the record's JSON support.
 */
#include "online/tester/VibrationData.h"

#include <charconv>

#include "runtime/json/JsonConvert.h"

namespace Marovia {

SYS_JSON_DEFINE(VibrationData)

std::vector<int32_t> VibrationData::CoinAnimParam() const {
  std::string compact;
  for (char c : CoinAnimParamStr)
    if (c != ' ') compact.push_back(c);
  std::vector<int32_t> values;
  size_t start = 0;
  while (true) {
    const size_t comma = compact.find(',', start);
    const std::string piece = compact.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The number must use up the whole piece and fit in int32_t: "20, 1, 5, 9" gives four values,
    // while "20,,5" or "20, 1x" gives none.
    if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size()) return {};
    values.push_back(value);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return values;
}

}  // namespace Marovia
