#pragma once
// Texts of the HUD by key: a key the language tables lack gives no text (never an error), and a
// format with arguments goes through the composite formatter.
#include <string>

#include "runtime/core/Args.h"

namespace Marovia {

struct HudText {
  static std::string Get(const std::string& key);
  static std::string Format(const std::string& key, const sys::Args& args);
};

}  // namespace Marovia
