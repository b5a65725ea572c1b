#include "online/settings/ModifierExecutor.h"

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/json/JsonUtils.h"
#include "framework/ui/UISystem.h"
#include "online/tester/ModifierPanel.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

ModifierExecutor::ModifierExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
ModifierExecutor::~ModifierExecutor() = default;
const sys::TypeInfo& ModifierExecutor::PanelType() const { return sys::TypeOf<ModifierPanel>(); }

bool ModifierExecutor::Escape() {
  if (mUISystem) mUISystem->HidePanel(this, true, true);
  return true;
}

const std::shared_ptr<ModifierInfo>& ModifierExecutor::ModifierInfo() {
  if (!modifierInfo_) {
    const std::string text = engine::PlayerPrefs::GetString(::Marovia::ModifierInfo::SaveKey);
    modifierInfo_ = Vosk::JsonUtils::ToObject<std::shared_ptr<::Marovia::ModifierInfo>>(text);
    if (!modifierInfo_) modifierInfo_ = std::make_shared<::Marovia::ModifierInfo>();
  }
  return modifierInfo_;
}

void ModifierExecutor::SaveModifierInfo() {
  engine::PlayerPrefs::SetString(::Marovia::ModifierInfo::SaveKey, Vosk::JsonUtils::ToJson(*ModifierInfo()));
  // Written through: the preferences otherwise reach the disk only when the game leaves the
  // foreground or quits, and a tester's switch must outlive a killed process.
  engine::PlayerPrefs::Save();
}

}  // namespace Marovia
