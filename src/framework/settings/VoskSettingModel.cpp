/*
 * Loads the settings record on demand and caches it; both accessors go through SharedSettings and
 * so give the same object.
 */
#include "framework/settings/VoskSettingModel.h"

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "framework/json/JsonUtils.h"

namespace Vosk {

std::shared_ptr<const ::Vosk::VoskSettings> VoskSettingModel::SharedSettings() {
  if (!settings_) {
    auto asset = engine::Resources::Load<engine::TextAsset>(ResourceName);
    if (asset) settings_ = JsonUtils::ToObject<std::shared_ptr<::Vosk::VoskSettings>>(asset->text());
    // Still null when the asset is missing or when parsing yields no record. Caching the default
    // record means later reads neither load nor warn again.
    if (!settings_) {
      engine::Debug::LogWarning(asset ? "The settings asset VoskSettings is unreadable: using the default settings"
                                      : "The settings asset VoskSettings is missing: using the default settings");
      settings_ = std::make_shared<::Vosk::VoskSettings>();
    }
  }
  return settings_;
}

const ::Vosk::VoskSettings& VoskSettingModel::VoskSettings() { return *SharedSettings(); }

VoskSettingModel::VoskSettingModel() = default;
VoskSettingModel::~VoskSettingModel() = default;

}  // namespace Vosk
