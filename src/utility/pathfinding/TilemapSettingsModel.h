#pragma once
// Framework model that hands out the tile-map settings asset, loaded on first read and kept.
#include <memory>

#include "framework/scope/AbstractRoles.h"
#include "utility/pathfinding/TilemapSettings.h"

namespace Utility {

class TilemapSettingsModel : public Vosk::AbstractModel {
  SYS_TYPE(TilemapSettingsModel, "Utility.TilemapSettingsModel", Vosk::AbstractModel)
  ~TilemapSettingsModel() override;
 public:
  void OnInit() override {}
  // The asset; null (with an error log) when the resource is missing or unreadable.
  const std::shared_ptr<Utility::TilemapSettings>& TilemapSettings();

 private:
  std::shared_ptr<Utility::TilemapSettings> settings_;
  bool loaded_ = false;
};

}  // namespace Utility
