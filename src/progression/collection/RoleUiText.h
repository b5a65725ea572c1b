#pragma once
// Texts the role and book panels share: language texts with the key as fallback, and the
// earnings bonus as a whole per cent.
#include <string>

#include "common/enums/GameEnums.h"
#include "runtime/core/Args.h"

namespace Marovia {
class AssetsManager;
struct VisitorConfig;
}  // namespace Marovia

namespace Marovia::RoleUiText {

// The language text of `key`; the key itself when the tables lack it.
std::string Localised(const std::string& key);
std::string LocalisedFormat(const std::string& key, const sys::Args& args);
// "{0}%" with (benefits - 1) x 100 in single precision: 1.5 gives "50%".
std::string BonusPercent(float additionalBenefits);
// "∞" below a minute's worth of seconds (below 1), else "{0}m" with whole minutes.
std::string StayText(int32_t durationSeconds);
// The role's visitor row, or null (logged) when the tables lack it.
const VisitorConfig* VisitorRow(const AssetsManager* assets, MaroviaCommon::RoleType role);

}  // namespace Marovia::RoleUiText
