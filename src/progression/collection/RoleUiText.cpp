/*
 * Turns language keys and raw numbers into panel strings and looks up visitor rows; a failed
 * lookup yields a fallback instead of an exception.
 */
#include "progression/collection/RoleUiText.h"

#include <exception>

#include "common/i18n/I18n.h"
#include "common/records/ConfigRows.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/BuiltInTables.h"
#include "engine/core/Debug.h"
#include "runtime/text/Formatter.h"

namespace Marovia::RoleUiText {

std::string Localised(const std::string& key) {
  if (key.empty()) return key;
  try {
    return StagioSDK::I18n::Instance().GetTextOrNull(key).value_or(key);
  } catch (const std::exception& e) {
    // An exception from the language lookup ends here, so the panel shows the key and carries on.
    engine::Debug::LogWarning(std::string("Role text unavailable: ") + e.what());
    return key;
  }
}

std::string LocalisedFormat(const std::string& key, const sys::Args& args) { return sys::FormatArgs(Localised(key), args); }

std::string BonusPercent(float additionalBenefits) {
  const float percent = (additionalBenefits - 1.0f) * 100.0f;
  return sys::FormatArgs("{0}%", sys::MakeArgs(percent));
}

// Integer division drops the spare seconds: 150 gives "2m".
std::string StayText(int32_t durationSeconds) {
  if (durationSeconds < 1) return "\xE2\x88\x9E";
  return sys::FormatArgs("{0}m", sys::MakeArgs(durationSeconds / 60));
}

const VisitorConfig* VisitorRow(const AssetsManager* assets, MaroviaCommon::RoleType role) {
  if (!assets) return nullptr;
  const auto* row = assets->BuiltIn()._visitorConfigDic.Find(role);
  // Both the slot and the row pointer inside it are tested, so an entry holding null counts as
  // missing.
  if (row && *row) return &**row;
  engine::Debug::LogWarning("[Roles] no visitor row for role " + std::to_string(static_cast<int32_t>(role)));
  return nullptr;
}

}  // namespace Marovia::RoleUiText
