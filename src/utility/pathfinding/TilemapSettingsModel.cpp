/*
 * Loads the settings once and keeps the outcome, so a failed load stays null and is not retried.
 */
#include "utility/pathfinding/TilemapSettingsModel.h"

namespace Utility {

const std::shared_ptr<TilemapSettings>& TilemapSettingsModel::TilemapSettings() {
  if (!loaded_) {
    loaded_ = true;
    settings_ = TilemapSettings::LoadResource();
  }
  return settings_;
}

TilemapSettingsModel::~TilemapSettingsModel() = default;

}  // namespace Utility
