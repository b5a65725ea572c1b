#pragma once
// The languages the game offers, kept beside the records because the user settings' saved flag is
// checked against them on load (UICommon forwards to this for the screens).
#include <cstdint>
#include <vector>

namespace Marovia {

struct OfferedLanguages {
  // Their flags, in display order (19 languages).
  static const std::vector<int32_t>& Flags();
};

}  // namespace Marovia
