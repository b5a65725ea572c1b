#pragma once
// The localised description of a listed mission, by its counting type, shared by the task card and
// the mission rows; none for a type without a text (the view keeps what it showed).
#include <optional>
#include <string>

namespace Marovia {

class AssetsManager;
struct MissionItemInfo;

std::optional<std::string> MissionDescription(const AssetsManager* assets, const MissionItemInfo& item);
// The facility's localised name, with "-NO.{0}" for a numbered one; empty without a row.
std::string MissionBuildingName(const AssetsManager* assets, int32_t bId);

}  // namespace Marovia
