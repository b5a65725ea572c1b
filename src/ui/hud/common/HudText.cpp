/*
 * Asks the I18n singleton on each call, so nothing is cached here; unlike Localised, a missing key
 * yields an empty string, not the key itself.
 */
#include "ui/hud/common/HudText.h"

#include "common/i18n/I18n.h"

namespace Marovia {

std::string HudText::Get(const std::string& key) { return StagioSDK::I18n::Instance().GetTextOrNull(key).value_or(""); }

std::string HudText::Format(const std::string& key, const sys::Args& args) {
  auto text = StagioSDK::I18n::Instance().GetTextOrNull(key);
  return text ? StagioSDK::StagioSDKTextUtils::Format(*text, args) : std::string();
}

}  // namespace Marovia
