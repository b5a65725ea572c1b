// The mission chain's progress: each mission type measured from the game's state, the counters
// the rest of the game reports, the day change of the daily missions and the progress shown.
#include <algorithm>

#include "common/time/TimeSystem.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/MissionConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ILifeScope.h"
#include "game/state/MaroviaManager.h"
#include "online/cloudsave/RemoteGameSavingManager.h"
#include "progression/missions/MissionManager.h"
#include "progression/signin/SignDayManager.h"
#include "progression/wheel/RewardWheelManager.h"
#include "runtime/text/Formatter.h"
#include "data/assets/BuiltInTables.h"
#include "data/assets/MissionTables.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/CollectionRecords.h"

namespace Marovia {

namespace {

// A level or staff step the row's target names: `Value` - 1 of the list; null (logged) past it.
template <class T>
const T* StepOf(const std::vector<T>& steps, int32_t value, int32_t mId, const char* what) {
  // Targets count from 1: with five steps, 3 gives index 2, while 0 and 6 fall outside, are logged
  // and give null, so callers have to check.
  const int32_t index = value - 1;
  if (index < 0 || index >= static_cast<int32_t>(steps.size())) {
    engine::Debug::LogWarning("[Missions] mission " + std::to_string(mId) + " names " + what + " " +
                              std::to_string(value) + " past the table's " + std::to_string(steps.size()));
    return nullptr;
  }
  return &steps[static_cast<size_t>(index)];
}

}  // namespace

// Builds and measures an item but stores it nowhere; the caller puts it in _items and sees to the
// id in CurIds. isNew tells a fresh listing from one restored at Launch and decides only about the
// coin counter. Null means the id has no row.
MissionManager::ItemPtr MissionManager::CreateMissionInfo(int32_t mId, bool isNew) {
  auto* assets = Assets();
  const MissionConfig* row = assets ? assets->GetMissionConfig(mId) : nullptr;
  if (!row) {
    engine::Debug::LogWarning("[Missions] no row for mission " + std::to_string(mId));
    return nullptr;
  }
  // A claimed coin mission listed again keeps the counter of the coin mission that follows it.
  if (isNew && row->Type == MissionType::BuildingCollectCoin && !IsMissionComplete(mId))
    if (auto* save = Save()) save->ResetBuildingEarnCoin();
  if (row->IsDaily && row->Type == MissionType::WatchVideo) _targetVideoCount = row->Value;
  auto item = std::make_shared<MissionItemInfo>();
  item->MissionConfig = row;
  item->ChapterId = row->ChapterId;
  item->MId = row->Id;
  item->IsDaily = row->IsDaily;
  item->ItemState = MissionItemState::NotStarted;
  item->CurValue = BigNum(0);
  int32_t target = row->Value;
  if (row->Type == MissionType::RecruitmentCumulativeStar) {
    // The capacity is read once and kept, so later items of this type use the same factor. With
    // Value 3 and a capacity of 40 the target is 120.
    if (_totalVisitorCapacity == 0) _totalVisitorCapacity = MaroviaManager::I().GetTotalCapacity();
    target = row->Value * _totalVisitorCapacity;
  }
  item->TargetValue = BigNum(target);
  item->Time = "";
  // Measured only now because the refresh compares CurValue with TargetValue. LastProgress then
  // starts level with the current progress, so a new item has no gain to show.
  RefreshMissionItem(*item);
  item->LastProgress = item->CalcProgress();
  return item;
}

// Measures one item in a fixed order: lock and building, the count and red dot of its type, the
// completion test, the progress, and last the override for claimed missions. Later steps overwrite
// earlier ones, so moving them changes the result.
void MissionManager::RefreshMissionItem(MissionItemInfo& info) {
  const MissionConfig* row = info.MissionConfig;
  if (!row) return;
  auto* save = Save();
  auto* assets = Assets();
  MissionSaveData* data = Data();
  bool changed = false;
  // The three setters note whether anything really changed, and that helps decide at the end
  // whether listeners are told.
  auto setCount = [&](int32_t value) {
    const BigNum count(value);
    if (info.CurValue != count) {
      info.CurValue = count;
      changed = true;
    }
  };
  auto setRedDot = [&](bool value) {
    if (info.ShowRedDot != value) {
      info.ShowRedDot = value;
      changed = true;
    }
  };
  auto setState = [&](MissionItemState state) {
    if (info.ItemState != state) {
      info.ItemState = state;
      changed = true;
    }
  };
  auto coinsReach = [&](int32_t cost) { return save && save->GetCoin() >= BigNum(cost); };
  // Without a deadline the text is 0s; past the deadline the clamp gives 0m0s. While the whole
  // seconds differ from zero the item counts as changed, so that the shown time keeps moving.
  auto countdown = [&]() {
    info.Time = "0s";
    const auto* deadline = data ? data->LimitTimeDic.Find(info.MId) : nullptr;
    if (!deadline || !*deadline) return;
    const int64_t seconds =
        (static_cast<sys::DateTime>(**deadline) - TimeSystem::GetLocalTime()).Ticks() / sys::TimeSpan::TicksPerSecond;
    info.Time = TimeFormatConversion(std::max<int64_t>(0, seconds));
    if (seconds != 0) changed = true;
  };

  // Has to come first: the deadline start and the coin count below depend on the lock.
  info.IsLock = !IsLockMission(info.MId);
  if (row->BId != 0 && !info.Building.Get()) info.Building = BuildingManager::I().GetBuilding(row->BId, true);
  Building* building = info.Building.Get();
  const BuildingSaveData* bData = building ? building->Data.get() : nullptr;
  // The clock starts at the first refresh that finds the mission available, not when it is listed,
  // and the key check keeps later refreshes from restarting it.
  if (row->Trigger && !info.IsLock && data && !data->LimitTimeDic.ContainsKey(info.MId)) {
    data->AddLimitTime(info.MId, row->LimitedTime);
    SaveData();
  }
  const BuildingConfig* bConfig = row->BId != 0 && assets ? assets->GetBuildingInfo(row->BId) : nullptr;
  auto upgradeRow = [&](int32_t eId) -> const EmployeeUpgradeConfig* {
    const auto* found = assets ? assets->BuiltIn()._employeeUpgradeConfigDic.Find(eId) : nullptr;
    return found && *found ? found->get() : nullptr;
  };
  auto affordable = [&](const EmployeeUpgradeInfo& step) {
    return BuildingManager::I().IsEmployeeUpgradeResEnough(step.Consumption).first;
  };

  switch (row->Type) {
    case MissionType::Build:
      if (bConfig) info.Time = TimeFormatConversion(bConfig->BuildTime());
      if (bData) {
        if (bData->IsBuilding()) {
          setState(MissionItemState::UnderWay);
          setRedDot(false);
        }
        if (bData->CompleteBuild) setCount(1);
      } else {
        setRedDot(bConfig && coinsReach(bConfig->CoinCost()));
      }
      break;
    case MissionType::Turntable: {
      auto* wheel = ThisScope() ? ThisScope()->Get<RewardWheelManager>(false) : nullptr;
      setCount(wheel ? wheel->TurnTimes() : 0);
      setRedDot(info.MId == WheelRedDotMId);
      break;
    }
    case MissionType::SignIn: {
      auto* sign = ThisScope() ? ThisScope()->Get<SignDayManager>(false) : nullptr;
      const bool due = sign && sign->IsNeedAutoPopUI();
      setCount(due ? 0 : 1);
      setRedDot(due);
      break;
    }
    case MissionType::UnlockEmployee:
      if (building) {
        const auto& staff = building->BuildingEmployeeSaveData;
        setCount(staff && staff->IsUnlock(row->EId) ? 1 : 0);
        // The dot goes by the cost of the first upgrade step, not by whether the member is
        // unlocked.
        if (const EmployeeUpgradeConfig* up = upgradeRow(row->EId); up && !up->Upgrades.empty())
          setRedDot(affordable(up->Upgrades.front()));
      } else {
        setRedDot(false);
      }
      break;
    case MissionType::BuildingCollectCoin:
      // One counter serves all coin missions, so a locked one does not pick up coins earned for
      // another; its value stays as it was.
      if (!info.IsLock && save && save->StatisticalSaveData) setCount(save->StatisticalSaveData->BuildingEarnCoin);
      break;
    case MissionType::OpenIllustrated:
      setCount(data && data->OpenIllustratedMark ? 1 : 0);
      setRedDot(!(data && data->OpenIllustratedMark));
      break;
    case MissionType::UnlockArea:
      setRedDot(true);
      setCount(save && save->IsAreaUnlock(row->AreaId) ? 1 : 0);
      break;
    case MissionType::WatchVideo:
      setCount(data ? data->IncentiveVideoCount : 0);
      setRedDot(false);
      break;
    case MissionType::BuildUpgrade: {
      const BuildingConfigLevel* level = bConfig ? StepOf(bConfig->LvInfos, row->Value, info.MId, "level") : nullptr;
      if (level) info.Time = TimeFormatConversion(level->UpgradeTime);
      if (bData) {
        if (bData->IsUpgrading()) {
          setState(MissionItemState::UnderWay);
          setRedDot(false);
        } else {
          // Undoes UnderWay once the upgrade has ended; the completion test below then decides by
          // the level reached. For a target level of 3, a building at 2 stays NotStarted and one
          // at 3 becomes Completed.
          setState(MissionItemState::NotStarted);
        }
        setCount(bData->Level);
        if (info.ItemState == MissionItemState::NotStarted && level) setRedDot(coinsReach(level->CoinCost));
      } else {
        setRedDot(false);
      }
      break;
    }
    case MissionType::EmployeeLevel: {
      const auto& staff = building ? building->BuildingEmployeeSaveData : nullptr;
      auto member = staff ? staff->GetEmployeeData(row->EId) : nullptr;
      if (!member) break;
      setCount(member->Lv);
      if (const EmployeeUpgradeConfig* up = upgradeRow(row->EId))
        if (const EmployeeUpgradeInfo* step = StepOf(up->Upgrades, row->Value, info.MId, "staff step"))
          setRedDot(affordable(*step));
      break;
    }
    case MissionType::SailCount: setCount(data ? data->SailCount : 0); break;
    case MissionType::FindGoods: setCount(data ? data->FindGoodsCount : 0); break;
    case MissionType::RecruitmentCumulativeStar: setCount(data ? data->RecruitmentCumulativeStar : 0); break;
    case MissionType::PortInvestCount: setCount(data ? data->PortInvestCount : 0); break;
    case MissionType::DailyTaskCount: setCount(data ? static_cast<int32_t>(data->DailyCompleteIds.Count()) : 0); break;
    case MissionType::Login: {
      countdown();
      auto* cloud = ThisScope() ? ThisScope()->Get<RemoteGameSavingManager>(false) : nullptr;
      // The whole || expression is the condition, so either a cloud login or the saved mark gives
      // 1.
      const int32_t mark = (cloud && cloud->IsLogin()) || (data && data->OpenLoginMark) ? 1 : 0;
      setCount(mark);
      setRedDot(mark == 0);
      break;
    }
    case MissionType::Questionnaire: {
      countdown();
      const bool answered = data && data->QuestionnaireMark;
      setCount(answered ? 1 : 0);
      setRedDot(!answered);
      break;
    }
    default: break;
  }

  // One test for all types, placed after the switch so that it overrides both state and dot; a
  // target of 0 is met at once.
  if (info.CurValue >= info.TargetValue) {
    setState(MissionItemState::Completed);
    setRedDot(true);
  }

  // Building missions take their running progress from the building's data; without that data
  // their CurProgress is left alone.
  const bool buildKind = row->Type == MissionType::Build || row->Type == MissionType::BuildUpgrade;
  if (row->Type == MissionType::BuildUpgrade && bData) {
    if (info.ItemState == MissionItemState::Completed) {
      info.CurProgress = 1.0f;
    } else if (info.ItemState == MissionItemState::UnderWay) {
      info.CurProgress = bData->UpgradeProgress();
      // Passing time moves the progress with no change in count or state, so the change is flagged
      // by hand to keep the listeners updated.
      changed = true;
    } else {
      info.CurProgress = info.CalcProgress();
    }
  } else if (row->Type == MissionType::Build && bData) {
    info.CurProgress = info.ItemState == MissionItemState::Completed ? 1.0f : bData->BuildProgress();
    changed = true;
  } else if (!buildKind) {
    info.CurProgress = info.CalcProgress();
  }

  // Stays after the completion test, which would otherwise bring the red dot back on a claimed
  // mission. The fields are written directly, so this step alone does not notify listeners.
  if (IsMissionComplete(info.MId)) {
    info.ShowRedDot = false;
    info.IsReceiveRewards = true;
    info.ItemState = MissionItemState::Completed;
  }
  // The task-card mission is reported at every refresh, changed or not. The listeners run inside
  // this call, which is why walks that refresh go over copies of _items.
  if (changed || info.MId == _curTaskCardId) _refreshCurShowTaskCard.Invoke(info.MId);
}

void MissionManager::RefreshAllItems() {
  for (const auto& item : ItemList(_items)) RefreshMissionItem(*item);
}

void MissionManager::AddDailyMission() {
  MissionSaveData* data = Data();
  auto* assets = Assets();
  if (!data || !assets) return;
  bool save = false;
  if (!data->DailyDT) {
    data->SetDailyDTToday();
    save = true;
  }
  const sys::DateTime now = TimeSystem::GetLocalTime();
  const sys::TimeSpan elapsed = now - static_cast<sys::DateTime>(*data->DailyDT);
  // A clock set back before the mission day waits until it passes that day again.
  if (elapsed.Ticks() < 0) {
    if (save) SaveData();
    return;
  }
  // Days() gives whole days since the stored time: 23 hours and 59 minutes is 0 and keeps the
  // list, 24 hours is 1 and resets it.
  if (elapsed.Days() >= 1) {
    data->SetDailyDTToday();
    data->Clear();
    const std::vector<int32_t> running = data->CurIds;
    for (int32_t id : running) {
      if (!assets->IsDailyMission(id)) continue;
      auto it = std::find_if(_items.begin(), _items.end(), [id](const ItemPtr& i) { return i->MId == id; });
      // The old item has to go with its id, or the listing below would add a second item for the
      // same mission.
      if (it != _items.end()) _items.erase(it);
      data->CurIds.erase(std::find(data->CurIds.begin(), data->CurIds.end(), id));
    }
    save = true;
  }
  // Lists the dailies that are not running, which means all of them after a reset and a claimed
  // one after its claim; the refresh marks the latter as received.
  for (const auto& row : assets->Missions().DailyMissionConfigDic.Values()) {
    if (!row || IsMissionRunning(row->Id)) continue;
    AddNewMissionId(row->Id, false);
    if (auto item = CreateMissionInfo(row->Id, true)) _items.push_back(item);
    save = true;
  }
  if (save) SaveData();
}

// Chooses its source the way RefreshMissionItem does for CurProgress, so that shown and last
// progress stay comparable; a change to one belongs in both. It relies on the state of the last
// refresh, and a building mission without building data keeps its old value.
void MissionManager::SetLastProgressOf(MissionItemInfo& item) {
  const MissionConfig* row = item.MissionConfig;
  const Building* building = item.Building.Get();
  const BuildingSaveData* bData = building ? building->Data.get() : nullptr;
  if (row && row->Type == MissionType::BuildUpgrade) {
    if (!bData) return;
    if (item.ItemState == MissionItemState::Completed)
      item.SetLastProgress(1.0f);
    else if (item.ItemState == MissionItemState::UnderWay)
      item.SetLastProgress(bData->UpgradeProgress());
    else
      item.SetLastProgress(item.CalcProgress());
    return;
  }
  if (row && row->Type == MissionType::Build) {
    if (!bData) return;
    item.SetLastProgress(item.ItemState == MissionItemState::Completed ? 1.0f : bData->BuildProgress());
    return;
  }
  item.SetLastProgress(item.CalcProgress());
}

void MissionManager::RecordMissionLastProgress(MissionItemType type) {
  for (const auto& item : _items) {
    if (type == MissionItemType::Daily && !item->IsDaily) continue;
    if (type == MissionItemType::Main && item->IsDaily) continue;
    SetLastProgressOf(*item);
  }
}

void MissionManager::SetBuildUpgradeLastProgress(int32_t bId, bool reset) {
  // Touches every listed upgrade mission of the building and takes CalcProgress even while an
  // upgrade runs, unlike SetLastProgressOf.
  for (const auto& item : _items) {
    const MissionConfig* row = item->MissionConfig;
    if (!row || row->Type != MissionType::BuildUpgrade || row->BId != bId) continue;
    item->SetLastProgress(reset ? 0.0f : item->CalcProgress());
  }
}

// The level argument goes unused because IsLockMission asks the save model. The refresh inside
// GetMissionItems unlocks missions and starts the deadlines of time-limited ones.
void MissionManager::OnLevelUp(int32_t) {
  GetMissionItems(MissionItemType::None);
  NotifiRefreshUI();
}

std::string MissionManager::TimeFormatConversion(int64_t second) {
  // 59 gives 0m59s, 3725 gives 1h2m with the 5 seconds dropped, and 90000 gives 25h0m; negative
  // input counts as 0.
  second = std::max<int64_t>(0, second);
  const int64_t hours = second / 3600;
  const int64_t minutes = second % 3600 / 60;
  const int64_t seconds = second % 60;
  if (hours < 1) return sys::Format("{0}m{1}s", minutes, seconds);
  return sys::Format("{0}h{1}m", hours, minutes);
}

bool MissionManager::IsQuestionnaireComplete() const {
  const MissionSaveData* data = Data();
  return data && data->QuestionnaireMark;
}

// ---- counters -----------------------------------------------------------------------------------

void MissionManager::SetIncentiveVideoCount() {
  MissionSaveData* data = Data();
  if (!data) return;
  ++data->IncentiveVideoCount;
  // Equality makes the toast appear once: with a target of 3 the third video shows it and the
  // fourth does not.
  if (data->IncentiveVideoCount == _targetVideoCount) {
    ShowCompletedToast();
    NotifiRefreshUI();
  }
  SaveData();
}

void MissionManager::AddSailCount() {
  MissionSaveData* data = Data();
  if (!data) return;
  ++data->SailCount;
  SaveData();
  NotifiRefreshUI();
}

void MissionManager::AddFindGoodsCount() {
  MissionSaveData* data = Data();
  if (!data) return;
  ++data->FindGoodsCount;
  SaveData();
  NotifiRefreshUI();
}

void MissionManager::AddRecruitmentCumulativeStar(int32_t value) {
  MissionSaveData* data = Data();
  if (!data) return;
  data->RecruitmentCumulativeStar += value;
  SaveData();
  NotifiRefreshUI();
}

void MissionManager::AddPortInvest() {
  MissionSaveData* data = Data();
  if (!data) return;
  ++data->PortInvestCount;
  SaveData();
  // The count is already saved, so it also grows while no such mission is listed; the lookup only
  // serves the toast and redraw at the exact target.
  const MissionConfig* row = FindMissionConfigByType(MissionType::PortInvestCount);
  if (row && data->PortInvestCount == row->Value) {
    ShowCompletedToast();
    NotifiRefreshUI();
  }
}

void MissionManager::SetOpenIllustratedMark() {
  MissionSaveData* data = Data();
  if (!data || data->OpenIllustratedMark || !FindMissionConfigByType(MissionType::OpenIllustrated)) return;
  ShowCompletedToast();
  NotifiRefreshUI();
  data->OpenIllustratedMark = true;
  SaveData();
}

void MissionManager::SetLoginMark() {
  // Overdue missions leave the list first, so an expired login mission is no longer found by the
  // check below.
  CheckTimeOutMission();
  MissionSaveData* data = Data();
  if (!data || data->OpenLoginMark || !FindMissionConfigByType(MissionType::Login)) return;
  data->OpenLoginMark = true;
  SaveData();
  NotifiRefreshUI();
}

void MissionManager::QuestionnaireComplete() {
  CheckTimeOutMission();
  MissionSaveData* data = Data();
  if (!data) return;
  // Recorded whether or not the questionnaire mission is listed. A listed item picks the mark up
  // at its next refresh.
  data->QuestionnaireMark = true;
  SaveData();
}

}  // namespace Marovia
