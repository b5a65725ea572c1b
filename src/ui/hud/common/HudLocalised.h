#pragma once
// The localised text of a key for the pop-up panels; the key itself when the tables have none.
#include <string>

#include "common/i18n/I18n.h"

namespace Marovia {

inline std::string Localised(const std::string& key) {
  return StagioSDK::I18n::Instance().GetTextOrNull(key).value_or(key);
}

}  // namespace Marovia
