#pragma once
// The vibration tuning record, saved under "VibrationDataPath": the chosen kind, the one-shot
// duration, the on/off pattern and the coin-fly parameters. Nothing in the game reads it; only the
// (unregistered) tuning panel edits it.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/EnumNames.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"

namespace Marovia {

SYS_ENUM(VibrationType, int32_t, Default = 0, Pop = 1, Peek = 2, Nope = 3, Light = 4, Medium = 5, Heavy = 6, Rigid = 7,
         Soft = 8, Error = 9, Success = 10, Warning = 11, SelectionChanged = 12, Custom = 13, Pattern = 14)

struct VibrationData {
  static constexpr const char* SaveKey = "VibrationDataPath";

  ::Marovia::VibrationType VibrationType = ::Marovia::VibrationType::Pattern;
  int32_t Custom = 400;
  std::string Pattern = "0, 50, 50, 50";
  std::string CoinAnimParamStr = "20, 1, 5, 9";

  // The coin text without spaces, split at each ",", each piece a whole number. A text with a
  // piece that is not one gives an empty list (so the record still saves).
  std::vector<int32_t> CoinAnimParam() const;

  SYS_JSON_FIELDS_EX(VibrationData, (VibrationType), (Custom), (Pattern), (CoinAnimParamStr), (CoinAnimParam, WriteOnly))
  SYS_JSON_HOOKS(VibrationData)
};

}  // namespace Marovia
