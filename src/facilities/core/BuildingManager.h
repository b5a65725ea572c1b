#pragma once
// The ship's building manager, reached through I(). This first cut names the template of a
// building row; construction, upgrades and the building lists come with the facility framework.
#include <string>

#include "runtime/core/StaticState.h"

namespace Marovia {

struct BuildingConfig;

class BuildingManager {
 public:
  static BuildingManager& I() { return sys::Singleton<BuildingManager>::I(); }
  virtual ~BuildingManager() = default;

  // Guest rooms and the presidential suite have a flipped and an unflipped template; every other
  // building's template is named after its type.
  std::string GetBuildingPrefabName(const BuildingConfig& bConfig) const;
};

}  // namespace Marovia
