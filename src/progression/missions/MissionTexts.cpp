/*
 * Builds mission descriptions by choosing a text key from the mission's type and filling in its
 * arguments. Some types use a fixed key, while others use the config row's own Descr, whose
 * arguments may be a building, staff or area name or a number. Names are looked up through the
 * asset manager, and a name that cannot be found becomes empty text without dropping the
 * description.
 */
#include "progression/missions/MissionTexts.h"

#include <stdexcept>

#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/MissionConfigRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "progression/missions/MissionItemInfo.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

// A null asset manager is treated like an unknown id.
std::string MissionBuildingName(const AssetsManager* assets, int32_t bId) {
  const BuildingConfig* building = assets ? assets->GetBuildingInfo(bId) : nullptr;
  return building ? building->DisplayName() : std::string();
}

namespace {

// The staff lookup reports an unknown id by throwing. Catching it here keeps one bad id from
// losing the whole description.
std::string MissionStaffName(const AssetsManager* assets, int32_t eId) {
  if (!assets) return {};
  try {
    return HudText::Get(assets->GetEmployeeUpgradeConfig(eId).NameKey);
  } catch (const std::out_of_range&) {
    return {};
  }
}

}  // namespace

// Returns nothing when the item has no config row or its type has no case below. A Turntable
// mission with target 5 gives "Taskdes_type1" formatted with "5".
std::optional<std::string> MissionDescription(const AssetsManager* assets, const MissionItemInfo& item) {
  const MissionConfig* row = item.MissionConfig;
  if (!row) return std::nullopt;
  const std::string target = item.TargetValue.ToString();
  // A lambda, so the building is looked up just for the types that name it.
  auto name = [&] { return MissionBuildingName(assets, row->BId); };
  switch (row->Type) {
    case MissionType::Build: return HudText::Format(row->Descr, sys::MakeArgs(name()));
    case MissionType::Turntable: return HudText::Format("Taskdes_type1", sys::MakeArgs(target));
    case MissionType::SignIn: return HudText::Get("Taskdes_type2");
    case MissionType::UnlockEmployee:
      return HudText::Format(row->Descr, sys::MakeArgs(name(), MissionStaffName(assets, row->EId)));
    case MissionType::BuildingCollectCoin: return HudText::Format("Taskdes_type4", sys::MakeArgs(target));
    case MissionType::OpenIllustrated: return HudText::Get("Taskdes_type5");
    case MissionType::UnlockArea:
      // The area's name has its own text key: AreaId 3 reads "Bname_3".
      return HudText::Format(row->Descr, sys::MakeArgs(HudText::Get("Bname_" + std::to_string(row->AreaId))));
    case MissionType::WatchVideo: return HudText::Format("Taskdes_type7", sys::MakeArgs(target));
    // The number here is the row's Value, not the item's TargetValue used by the counting types.
    case MissionType::BuildUpgrade: return HudText::Format(row->Descr, sys::MakeArgs(name(), row->Value));
    case MissionType::EmployeeLevel:
      return HudText::Format(row->Descr, sys::MakeArgs(name(), MissionStaffName(assets, row->EId), row->Value));
    case MissionType::SailCount: return HudText::Format("Taskdes_type11", sys::MakeArgs(target));
    case MissionType::FindGoods: return HudText::Format("Taskdes_type12", sys::MakeArgs(target));
    case MissionType::DailyTaskCount:
    case MissionType::RecruitmentCumulativeStar:
    case MissionType::PortInvestCount: return HudText::Format(row->Descr, sys::MakeArgs(target));
    case MissionType::Login: return HudText::Get("Taskdes_type16");
    case MissionType::Questionnaire: return HudText::Get("Taskdes_type17");
  }
  return std::nullopt;
}

}  // namespace Marovia
