#pragma once

// Small helpers the recruiting manager's resident sources share.

#include <string>

#include "common/enums/GameEnums.h"
#include "common/i18n/I18n.h"
#include "voyage/recruit/SolicitingManager.h"

namespace Marovia {

namespace {
using B = MaroviaCommon::BuildingType;

inline std::string LocalText(const std::string& key) {
  return StagioSDK::I18n::Instance().GetTextOrNull(key).value_or(key);
}
}  // namespace

}  // namespace Marovia
