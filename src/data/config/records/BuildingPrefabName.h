#pragma once
// The template a building row is made from: its kind's name, and a side for the rooms that come
// mirrored. The asset preload and the building manager name the same template this way.
#include <string>

namespace Marovia {

struct BuildingConfig;

std::string BuildingPrefabName(const BuildingConfig& bConfig);

}  // namespace Marovia
