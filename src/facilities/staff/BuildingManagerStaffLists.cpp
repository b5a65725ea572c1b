// The building manager's staff-management lists: per floor, every staffed facility with its hired
// and hireable employees, and the red dots of what the player can afford now. The same pass,
// without the employee rows, decides the HUD's staff-button tip.
#include <algorithm>
#include <stdexcept>

#include "common/i18n/I18n.h"
#include "common/time/TimeSystem.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/GeneralTables.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/services/MainPanelMsg.h"
#include "engine/core/Debug.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "framework/ui/UIExecutor.h"
#include "game/floor/FloorManager.h"
#include "data/services/IContentPacks.h"
#include "data/services/IMissions.h"
#include "runtime/text/Formatter.h"
#include "voyage/lobby/LobbyManager.h"

namespace Marovia {

namespace {

// Turns the staff table into rows kept per floor and brings them up to date on demand. The rows
// are built once and stay until ResetEmployeeManagement; RefreshEmployeeManagementInfo then walks
// the unlocked floors, splits their facilities into built and unbuilt, and hands the built ones to
// RefreshEmployeeManagementDetail. With isOpenUI true the pass fills and sorts the employee rows
// for the panel. With false it works out the red dots and sends a single flag to the main panel;
// coin changes start this pass through OnPropertyChanged. The member lists of locked and unlocked
// rows are scratch space shared by both passes.
constexpr const char* LobbyManagerNameKey = "Manage_title_lobbymanager";
constexpr const char* LobbyManagerHead = "employee_head_roomManager";

// A key the language tables lack shows as the key rather than failing the list.
std::string Localised(const std::string& key) {
  // An empty key comes back as it is, without a lookup or a warning.
  if (key.empty()) return key;
  try {
    return StagioSDK::I18n::Instance().GetTextOrNull(key).value_or(key);
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("Staff list text unavailable: ") + e.what());
    return key;
  }
}

// Equal sort keys keep their order, so a refresh never shuffles rows the player sees.
void SortBuildings(std::vector<std::shared_ptr<EmployeeManagementBuildingDetail>>& rows) {
  // The lowest ship level requirement comes first, then the lower building id: limits 5, 3, 3 with
  // ids 1, 9, 4 come out as ids 4, 9, 1.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    if (a->BuildingLimitLv != b->BuildingLimitLv) return a->BuildingLimitLv < b->BuildingLimitLv;
    return a->BId < b->BId;
  });
}

// Expects rows that share one IsRecruited value, as both calls below pass. There the level alone
// decides, and equal levels keep their order. In a mixed list the level and id keys could
// contradict each other, which std::stable_sort does not allow.
void SortEmployees(std::vector<std::shared_ptr<EmployeeManagementEmployeeDetail>>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    if (a->IsRecruited == b->IsRecruited) return a->Lv < b->Lv;
    return a->EId < b->EId;
  });
}

}  // namespace

// The next refresh builds the rows anew from the tables. Dropping the time stamp lets the very
// next coin change refresh at once instead of waiting out the two seconds.
void BuildingManager::ResetEmployeeManagement() {
  EmployeeManagementDetailDic.Clear();
  _employeeManagementBuilt = false;
  _employeeManagementUnlockInfos.clear();
  _employeeManagementLockInfos.clear();
  _employeeManagementUnlockDetails.clear();
  _employeeManagementLockDetails.clear();
  _refreshEmployeeManagementDate.reset();
}

void BuildingManager::BuildEmployeeManagementRows() {
  _employeeManagementBuilt = true;
  if (!assetsManager_) return;
  for (const auto& [bId, staffRow] : assetsManager_->General().EmployeeConfigDic) {
    const BuildingConfig* row = GetBuildingInfo(bId);
    if (!row) {
      engine::Debug::LogWarning(sys::Format("Staff row of building {0} has no building row: not listed", bId));
      continue;
    }
    const int32_t floor = row->Floor;
    // A floor gets its entry with its first staffed building, so floors without one do not appear
    // in the dictionary.
    if (!EmployeeManagementDetailDic.ContainsKey(floor)) {
      auto fDetail = std::make_shared<EmployeeManagementFloorDetail>();
      fDetail->FloorId = floor;
      EmployeeManagementDetailDic.Add(floor, fDetail);
    }
    // Only what the tables fix is set here. The building reference, the name and the employee rows
    // depend on the running game and are filled by the refresh.
    auto bDetail = std::make_shared<EmployeeManagementBuildingDetail>();
    bDetail->BId = bId;
    bDetail->FloorId = floor;
    bDetail->BuildingLimitLv = assetsManager_->GetBuildingLvLimitConfig(bId);
    EmployeeManagementDetailDic[floor]->BDetails.push_back(std::move(bDetail));
  }
}

// A pass with isOpenUI false empties the employee rows of the built facilities and does not refill
// them, so the panel needs a pass of its own with true before it reads them.
void BuildingManager::RefreshEmployeeManagementInfo(bool isOpenUI) {
  if (scope_.Gone("RefreshEmployeeManagementInfo")) return;
  if (!_employeeManagementBuilt) BuildEmployeeManagementRows();
  // Without a save the ship counts as level 0, which leaves unbuilt facilities with a higher limit
  // locked.
  const int32_t shipLv = saveModel_ ? saveModel_->GetLv() : 0;
  for (auto& [floorId, fDetail] : EmployeeManagementDetailDic) {
    // Skipped floors keep what they held before, since the clearing below is not reached for them.
    if (floorId == FloorManager::LowerHoldFloorId || !FloorManager::IsFloorUnlock(floorId)) continue;
    if (packs_ && !packs_->IsDownloadByFloorId(floorId)) continue;
    // Cleared once per floor, because the detail calls only ever raise it: one employee the player
    // can hire marks the whole floor.
    fDetail->RedDot = false;
    _employeeManagementUnlockInfos.clear();
    _employeeManagementLockInfos.clear();
    for (const auto& bDetail : fDetail->BDetails) {
      // Looked up while the row holds no building, so one that appears after the rows were built
      // is still picked up.
      if (!bDetail->Building) bDetail->Building = GetBuilding(bDetail->BId, true);
      Building* building = bDetail->Building.Get();
      const BuildingConfig* row = GetBuildingInfo(bDetail->BId);
      // A facility under construction counts as unbuilt: it has Data, but CompleteBuild is not set
      // yet.
      if (!building || !building->Data || !building->Data->CompleteBuild) {
        // At ship level 7 with a limit of 10 the row is locked and gets no tip whatever the
        // balance. Once the level is reached, the tip compares diamonds with the speed-up cost if
        // construction has begun, and coins with the building price otherwise. This tip does not
        // touch the floor's red dot, so an affordable building alone does not light the HUD.
        const bool levelLow = shipLv < bDetail->BuildingLimitLv;
        bool tips = false;
        if (!levelLow && saveModel_) {
          if (building && building->Data)
            tips = saveModel_->GetDiamond() >= DiamondSpeedUpCost(building);
          else
            tips = saveModel_->GetCoin() >= BigNum(row ? row->CoinCost() : 0);
        }
        _employeeManagementLockInfos.push_back(bDetail);
        bDetail->IsBuildingUnlock = false;
        bDetail->CanUnlockBuilding = !levelLow;
        bDetail->UnlockBuildingTips = tips;
      } else {
        _employeeManagementUnlockInfos.push_back(bDetail);
        // Must run before IsShowBuilding is set below, which depends on the employee rows this
        // call leaves behind.
        RefreshEmployeeManagementDetail(isOpenUI, *fDetail, *bDetail);
        bDetail->IsBuildingUnlock = true;
        bDetail->CanUnlockBuilding = false;
        bDetail->UnlockBuildingTips = false;
        bDetail->IsShowBuilding = !bDetail->EDetails.empty();
      }
      bDetail->BuildingName = row ? row->DisplayName() : std::string();
    }
    // Rebuilt after the loop because replacing BDetails inside it would invalidate the iteration.
    // Built facilities go first, unbuilt ones behind them; on a floor with nothing unbuilt the
    // rows keep the order they have.
    if (isOpenUI && !_employeeManagementLockInfos.empty()) {
      SortBuildings(_employeeManagementUnlockInfos);
      SortBuildings(_employeeManagementLockInfos);
      fDetail->BDetails = _employeeManagementUnlockInfos;
      fDetail->BDetails.insert(fDetail->BDetails.end(), _employeeManagementLockInfos.begin(),
                               _employeeManagementLockInfos.end());
    }
  }
  // The HUD flag belongs to the other pass. The panel pass also counts hireable managers as red
  // dots, which the HUD leaves out.
  if (isOpenUI) return;
  bool tip = false;
  for (const auto& [floorId, fDetail] : EmployeeManagementDetailDic) {
    if (fDetail->RedDot) {
      tip = true;
      break;
    }
  }
  // The missions service has the last word: without it, or while it refuses red tips, the flag
  // goes out as false.
  tip = tip && missions_ && missions_->CanShowRedTips();
  if (mainUI_)
    Send(mainUI_, MainPanelMsg::RefreshEmployeeManagementTips, tip);
}

// Fills one built facility. The old rows and count are cleared before the early return, so a
// facility without a building or table rows ends up empty rather than stale. Red dots are passed
// upwards through fDetail, which this method never clears.
void BuildingManager::RefreshEmployeeManagementDetail(bool isOpenUI, EmployeeManagementFloorDetail& fDetail,
                                                      EmployeeManagementBuildingDetail& bDetail) {
  bDetail.EDetails.clear();
  bDetail.RecruitedEmployeeCount = 0;
  _employeeManagementUnlockDetails.clear();
  _employeeManagementLockDetails.clear();
  // The manager's row is kept aside so that it can head the list regardless of level or hire
  // state.
  std::shared_ptr<EmployeeManagementEmployeeDetail> held;
  Building* building = bDetail.Building.Get();
  const EmployeeConfig* staffRow = assetsManager_ ? assetsManager_->GetEmployeeConfig(bDetail.BId) : nullptr;
  const BuildingConfig* row = GetBuildingInfo(bDetail.BId);
  if (!building || !staffRow || !row) return;
  const int32_t shipLv = saveModel_ ? saveModel_->GetLv() : 0;
  for (const EmployeeInfo& entry : staffRow->Employees) {
    const int32_t eId = entry.EId;
    EmployeeManagementEmployeeDetail d;
    d.EId = eId;
    d.BId = bDetail.BId;
    d.EType = entry.EType;
    if (row->Tag == BuildingTag::ServiceCounter) {
      // The counter's one post is the floor's lobby manager.
      const auto* lobbyRow = assetsManager_->General().LobbyManagerConfigDic.Find(fDetail.FloorId);
      // The post stays hidden until the ship reaches the level in the floor's lobby row.
      if (!lobbyRow || !*lobbyRow || shipLv < (*lobbyRow)->Level) continue;
      LobbyMgrSaveData* mgr = lobby_ ? lobby_->GetLobbyMgrSaveData(fDetail.FloorId) : nullptr;
      if (!mgr) {
        engine::Debug::LogWarning(sys::Format("Floor {0} has no lobby-manager record: not listed", fDetail.FloorId));
        continue;
      }
      // Both states count as recruited, but the upgrade check below accepts only Owned.
      d.IsRecruited = mgr->State == LobbyMgrState::AD || mgr->State == LobbyMgrState::Owned;
      bDetail.RecruitedEmployeeCount = d.IsRecruited ? 1 : 0;
      d.Lv = mgr->Lv;
      d.IsMaxLv = lobby_->IsLobbyMgrMaxLv(*mgr);
      d.Name = Localised(LobbyManagerNameKey);
      d.HeadSpName = LobbyManagerHead;
      d.IsManager = true;
      // While UseFree is unset the row shows a red dot whatever the balance, and no upgrade is
      // offered.
      if (!mgr->UseFree) {
        d.RedDot = true;
        fDetail.RedDot = true;
        d.EnoughUpdate = false;
      } else {
        d.RedDot = false;
        const auto& infos = (*lobbyRow)->Infos;
        // The current level is the index of the next step in Infos: level 2 reads Infos[2], the
        // third entry. This check has to stand before the indexing in the condition below, which
        // stops at the first false term.
        const bool inRange = mgr->Lv >= 0 && mgr->Lv < static_cast<int32_t>(infos.size());
        d.EnoughUpdate = mgr->State == LobbyMgrState::Owned && !d.IsMaxLv && inRange &&
                         infos[static_cast<size_t>(mgr->Lv)].PayType == PayType::EmployeeCertificate && saveModel_ &&
                         saveModel_->GetEmployeeCertificate() >= infos[static_cast<size_t>(mgr->Lv)].Cost;
      }
    } else {
      const EmployeeUpgradeConfig* upRow = nullptr;
      // The lookup throws for an unknown id. Catching it here costs that employee its row but
      // keeps the rest of the list.
      try {
        upRow = &assetsManager_->GetEmployeeUpgradeConfig(eId);
      } catch (const std::out_of_range&) {
        upRow = nullptr;
      }
      if (!upRow || upRow->Upgrades.empty()) {
        engine::Debug::LogWarning(sys::Format("Employee {0} has no upgrade rows: not listed", eId));
        continue;
      }
      // In this building type an employee is listed only if the building has an unlock trigger for
      // it.
      if (row->BType == MaroviaCommon::BuildingType::SaunaRoom && !building->GetEmployUnlockTriggerDic().ContainsKey(eId))
        continue;
      const auto& staff = building->BuildingEmployeeSaveData;
      const bool hired = staff && staff->IsUnlock(eId);
      const EmployeeUpgradeInfo* step = nullptr;
      bool atMax = false;
      if (hired) {
        auto saved = staff->GetEmployeeData(eId);
        // A hired employee without a readable record is treated as level 1.
        d.Lv = saved ? saved->Lv : 1;
        bDetail.RecruitedEmployeeCount += 1;
        const auto count = static_cast<int32_t>(upRow->Upgrades.size());
        // The current level indexes the next row, and the clamp keeps it inside the table: with
        // five rows, level 3 reads index 3, the fourth row, and level 5 falls back to index 4, the
        // last. That row also supplies the portrait.
        step = &upRow->Upgrades[static_cast<size_t>(std::clamp(d.Lv, 0, count - 1))];
        if (d.Lv >= upRow->MaxLv()) {
          atMax = true;
          d.EnoughUpdate = false;
          d.RedDot = false;
          d.IsMaxLv = true;
        }
      } else {
        d.Lv = 0;
        // For someone not hired yet the first row holds the hiring cost.
        step = &upRow->Upgrades.front();
      }
      if (!atMax) {
        // Resources are compared only below the top level; at the top the flags set above stand.
        const bool enough = IsEmployeeUpgradeResEnough(step->Consumption).first;
        // Hired staff get EnoughUpdate, candidates get the red dot. So a level-up the player can
        // pay for never raises a red dot here, while a possible hire does.
        if (isOpenUI || hired) {
          d.EnoughUpdate = hired && enough;
          d.RedDot = enough && !hired;
        } else {
          // HUD pass, not hired: an affordable manager is left out, so managers alone do not light
          // the staff button.
          d.EnoughUpdate = false;
          d.RedDot = enough && entry.EType != EmployeeType::Manager;
        }
        if (d.RedDot) fDetail.RedDot = true;
        d.IsMaxLv = false;
      }
      d.Name = Localised(upRow->NameKey);
      d.IsManager = entry.EType == EmployeeType::Manager;
      d.IsRecruited = hired;
      d.HeadSpName = step->Head;
    }
    // The HUD pass needs nothing beyond the red dot and the recruited count, so it builds no row.
    if (!isOpenUI) continue;
    auto detail = std::make_shared<EmployeeManagementEmployeeDetail>(std::move(d));
    if (detail->IsManager)
      held = std::move(detail);
    else if (detail->IsRecruited)
      _employeeManagementUnlockDetails.push_back(std::move(detail));
    else
      _employeeManagementLockDetails.push_back(std::move(detail));
  }
  if (!isOpenUI) return;
  // Final order is manager, hired staff by rising level, then candidates. Candidates are all level
  // 0, so the stable sort leaves them in staff table order.
  if (held) bDetail.EDetails.push_back(held);
  SortEmployees(_employeeManagementUnlockDetails);
  SortEmployees(_employeeManagementLockDetails);
  bDetail.EDetails.insert(bDetail.EDetails.end(), _employeeManagementUnlockDetails.begin(),
                          _employeeManagementUnlockDetails.end());
  bDetail.EDetails.insert(bDetail.EDetails.end(), _employeeManagementLockDetails.begin(),
                          _employeeManagementLockDetails.end());
}

// Reports the first cost that is not covered, in table order: 300 coins against a cost of 500
// gives {false, Money}, and later entries are not looked at. An empty list gives {true, None}.
// Without a save the three compared currencies count as not covered.
std::pair<bool, PayType> BuildingManager::IsEmployeeUpgradeResEnough(
    const std::vector<EmployeeUpgradeConsumption>& consumptions) const {
  for (const EmployeeUpgradeConsumption& c : consumptions) {
    bool met = true;
    switch (c.PayType) {
      case PayType::Money: met = saveModel_ && saveModel_->GetCoin() >= BigNum(c.Cost); break;
      case PayType::Diamond: met = saveModel_ && saveModel_->GetDiamond() >= c.Cost; break;
      case PayType::EmployeeCertificate: met = saveModel_ && saveModel_->GetEmployeeCertificate() >= c.Cost; break;
      default: break;  // not compared
    }
    if (!met) return {false, c.PayType};
  }
  return {true, PayType::None};
}

void BuildingManager::OnPropertyChanged(MaroviaCommon::PropertyType propertyType, MaroviaCommon::PropertyChange) {
  if (propertyType != MaroviaCommon::PropertyType::Coin) return;
  const sys::DateTime now = TimeSystem::GetTime();
  // Coins can change many times a second, and a pass visits every listed facility on the open
  // floors. Changes inside the window are dropped, not queued: with changes at 0, 1.5 and 2.1
  // seconds, the first and the last refresh.
  if (_refreshEmployeeManagementDate && (now - *_refreshEmployeeManagementDate).TotalSeconds() < 2.0) return;
  _refreshEmployeeManagementDate = now;
  RefreshEmployeeManagementInfo(false);
}

}  // namespace Marovia
