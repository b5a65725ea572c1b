/*
 * Loads the settings JSON and publishes its first record through Settings. Both failure paths
 * install a zeroed record instead, so Settings is non-null once Init returns, and Loaded tells
 * real values from zeros.
 */
#include "data/settings/GlobalSettings.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "framework/json/JsonUtils.h"
#include "runtime/json/JsonConvert.h"

namespace Marovia {

void MaroviaGlobalSettingsModel::Init(StartupLoad) {
  const std::string path = std::string(ResourceFolder) + ResourceName;
  // Cleared before the read, so a repeated Init that fails does not keep true from an earlier
  // success.
  Loaded = false;
  auto asset = engine::Resources::Load<engine::TextAsset>(path);
  if (!asset) {
    engine::Debug::LogError("The global settings resource '" + path + "' is missing: every setting is 0");
    Settings = std::make_shared<GlobalSettings>();
    return;
  }
  auto list = Vosk::JsonUtils::ToObject<std::vector<std::shared_ptr<GlobalSettings>>>(asset->text());
  // A null first element counts as a failure too; elements after the first are ignored.
  if (list.empty() || !list.front()) {
    engine::Debug::LogError("The global settings resource '" + path +
                            "' is not a list of settings or is empty: every setting is 0");
    Settings = std::make_shared<GlobalSettings>();
    return;
  }
  Settings = list.front();
  Loaded = true;
}

SYS_JSON_DEFINE(GlobalSettings)

MaroviaGlobalSettingsModel::MaroviaGlobalSettingsModel() = default;
MaroviaGlobalSettingsModel::~MaroviaGlobalSettingsModel() = default;

}  // namespace Marovia
