/*
 * Runs the timers and bookkeeping of a saved building: construction, upgrade and repair spans, the
 * effects and utility use of its level, and the owned and chosen options of its customizable
 * slots. A timer is a start date plus a length in seconds; the setters store both and drop the
 * cached span, and the Ts methods recompute remaining time and progress through RefreshTimer. Buff
 * and utility use are derived from the building's table, so a level change needs both Refresh
 * methods run again.
 */
#include "data/records/BuildingRecords.h"

#include <algorithm>

#include "common/time/TimeSystem.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingKinds.h"
#include "engine/core/Debug.h"
#include "runtime/text/Formatter.h"
#include "runtime/json/JsonConvert.h"

namespace Marovia {

namespace {

// Makes a new object per call, so the three timers of a building do not share one date.
std::shared_ptr<Vosk::DateTimeEx> MinDate() { return std::make_shared<Vosk::DateTimeEx>(sys::DateTime::MinValue()); }

sys::DateTime DateOf(const std::shared_ptr<Vosk::DateTimeEx>& date) {
  return date ? date->DateTime() : sys::DateTime::MinValue();
}

// Remaining span of a timer started at `start` for `duration`, and its progress: 0 once the
// remaining time is negative, else the part of the duration that has passed (at most 1). A saved
// start and length whose end no date can hold (a damaged record) count as a finished timer,
// logged while the building runs that timer (it then ends it, so the line shows once).
sys::TimeSpan RefreshTimer(const BuildingSaveData& record, const char* timer, bool running, sys::DateTime start,
                           sys::TimeSpan duration, int32_t timeCold, sys::TimeSpan& remaining, float& progress) {
  const sys::DateTime now = TimeSystem::GetLocalTime();
  const int64_t span = duration.Ticks();
  // Compares the length with the room left on either side of the start, because adding first could
  // overflow before anything was checked. Past this test, start + duration is a valid date.
  if (span > sys::DateTime::MaxValue().Ticks() - start.Ticks() || span < -start.Ticks()) {
    if (running)
      engine::Debug::LogWarning(sys::Format("Building {0}: its {1} timer ends past any date ({2} s from {3}); it counts as finished",
                                            record.Id, timer, timeCold, start.ToIsoString()));
    remaining = sys::TimeSpan(-1);  // just ended
    progress = 0.0f;
    return remaining;
  }
  remaining = start + duration - now;
  const float seconds = static_cast<float>(remaining.TotalSeconds());
  // Negative means expired and puts progress back to 0, while exactly zero left still reads 1. A
  // 60 s timer with 45 s left gives (60 - 45) / 60 = 0.25.
  if (seconds < 0.0f) {
    progress = 0.0f;
  } else if (timeCold <= 0) {
    progress = 1.0f;  // a timer without length is done (0/0 would give NaN)
  } else {
    progress = std::min(1.0f, (static_cast<float>(timeCold) - seconds) / static_cast<float>(timeCold));
  }
  return remaining;
}

}  // namespace

BuildingSaveData::BuildingSaveData(int32_t id, mc::BuildingType type)
    : Id(id), Type(type), BuildDT(MinDate()), UpgradeDT(MinDate()), RepairDT(MinDate()) {}

bool BuildingSaveData::IsGuestRoom() const {
  const auto& types = BuildingKinds::GuestRoomTypes();
  return std::find(types.begin(), types.end(), Type) != types.end();
}

void BuildingSaveData::SetBuildDT(sys::DateTime time, int32_t timeCold) {
  BuildDT = std::make_shared<Vosk::DateTimeEx>(time);
  TimeCold = timeCold;
  // The span is cached on first use, so it has to go whenever TimeCold changes; otherwise
  // TimeColdTS would keep returning the old length.
  _timeColdTS.reset();
}

sys::TimeSpan BuildingSaveData::TimeColdTS() const {
  if (!_timeColdTS) _timeColdTS = sys::TimeSpan::FromSeconds(TimeCold);
  return *_timeColdTS;
}

// Besides returning the remaining time, this stores it and the progress in the record, so the
// stored values are as fresh as the last call.
sys::TimeSpan BuildingSaveData::BuildTs() const {
  return RefreshTimer(*this, "construction", IsBuilding(), DateOf(BuildDT), TimeColdTS(), TimeCold, _buildRemaining,
                      _buildProgress);
}

void BuildingSaveData::SetUpgradeDT(sys::DateTime time, int32_t timeCold) {
  UpgradeDT = std::make_shared<Vosk::DateTimeEx>(time);
  UpgradeTimeCold = timeCold;
  _upgradeTimeColdTS.reset();
}

sys::TimeSpan BuildingSaveData::UpgradeTimeColdTS() const {
  if (!_upgradeTimeColdTS) _upgradeTimeColdTS = sys::TimeSpan::FromSeconds(UpgradeTimeCold);
  return *_upgradeTimeColdTS;
}

sys::TimeSpan BuildingSaveData::UpgradeTs() const {
  return RefreshTimer(*this, "upgrade", IsUpgrading(), DateOf(UpgradeDT), UpgradeTimeColdTS(), UpgradeTimeCold,
                      _upgradeRemaining, _upgradeProgress);
}

// The state picks the timer, since construction and upgrade keep separate dates and lengths. A
// running repair is not counted here.
double BuildingSaveData::RemainingTime() const {
  if (BuildingState == Marovia::BuildingState::Upgrading) return UpgradeRemainingTime();
  if (BuildingState == Marovia::BuildingState::Building) return BuildRemainingTime();
  return 0.0;
}

void BuildingSaveData::SetRepairDT(sys::DateTime time, int32_t timeCold) {
  RepairDT = std::make_shared<Vosk::DateTimeEx>(time);
  RepairTimeCold = timeCold;
  _repairTimeColdTS.reset();
}

sys::TimeSpan BuildingSaveData::RepairTimeColdTs() const {
  if (!_repairTimeColdTS) _repairTimeColdTS = sys::TimeSpan::FromSeconds(RepairTimeCold);
  return *_repairTimeColdTS;
}

sys::TimeSpan BuildingSaveData::RepairTs() const {
  // Passing false keeps the warning quiet: a repair whose end no date can hold counts as finished
  // without a log line.
  return RefreshTimer(*this, "repair", false, DateOf(RepairDT), RepairTimeColdTs(), RepairTimeCold, _repairRemaining,
                      _repairProgress);
}

void BuildingSaveData::RefreshBuff(const BuildingConfig* info) {
  // The object is created once and then overwritten in place, so holders of the shared pointer see
  // the new values.
  if (!_buff) _buff = std::make_shared<FacilityBuffDeatil>();
  // Level counts from 1 and rows from 0, so level 3 needs three rows and reads index 2. Without a
  // fitting row the previous buff stays.
  if (!info || Level < 1 || info->LvInfos.size() < static_cast<size_t>(Level)) return;
  const BuildingConfigLevel& row = info->LvInfos[static_cast<size_t>(Level - 1)];
  *_buff = FacilityBuffDeatil{};
  // Only this level's row counts; a second effect of the same kind replaces the first.
  if (row.EffectValue != 0) _buff->SetEffectValue(row.EffectType, row.EffectValue);
  if (row.EffectValue2 != 0) _buff->SetEffectValue(row.EffectType2, row.EffectValue2);
}

void BuildingSaveData::RefreshWaterAndElectric(const BuildingConfig* info) {
  if (!info) return;
  int32_t water = 0;
  int32_t electric = 0;
  // Sums all levels reached, unlike the buff: water costs of 2, 3 and 5 at level 2 give 5. A
  // negative level must be raised to 0 before the cast or it would become a huge count, and a
  // level above the table counts just the rows there are.
  const size_t levels = std::min(static_cast<size_t>(std::max(Level, 0)), info->LvInfos.size());
  for (size_t i = 0; i < levels; ++i) {
    water += info->LvInfos[i].WaterCost;
    electric += info->LvInfos[i].ElectricCost;
  }
  _useWater = water;
  _useElectric = electric;
}

void BuildingSaveData::ClearPropData() {
  MergePropNum = 0;
  MergePropCollect = 0;
  MergeCompleteCount = 0;
  StrengthenCount = 0;
}

int32_t BuildingSaveData::GetCurDIYItemOrderId(const std::string& customID) {
  const int32_t* order = DIYSelectDic.Find(customID);
  return order ? *order : 0;
}

// Not a pure query: an unknown slot gets its entry here, and DIYItemAddOrderId relies on that when
// it calls At.
bool BuildingSaveData::DIYItemHadOrderId(const std::string& customId, int32_t order) {
  if (const std::vector<int32_t>* owned = DIYItemOwnOrderIds.Find(customId)) {
    return std::find(owned->begin(), owned->end(), order) != owned->end();
  }
  // A slot seen for the first time owns its default option.
  DIYItemOwnOrderIds.Set(customId, std::vector<int32_t>{0});
  return false;
}

void BuildingSaveData::DIYItemAddOrderId(const std::string& customId, int32_t order) {
  if (DIYItemHadOrderId(customId, order)) return;
  DIYItemOwnOrderIds.At(customId).push_back(order);
}

void BuildingSaveData::SetDIYItemOrder(const std::string& customId, int32_t order) {
  // Ownership is recorded first, so the option selected below is in the slot's owned list.
  DIYItemAddOrderId(customId, order);
  DIYSelectDic.Set(customId, order);
}

void BuildingSaveData::SetDIYOrderVideoCount(const std::string& customId, int32_t order) {
  sys::Dictionary<int32_t, int32_t>& counts = DIYOrferVideoCountDic[customId];
  counts[order] += 1;
}

int32_t BuildingSaveData::GetDIYOrderVideoCount(const std::string& customId, int32_t order) const {
  const sys::Dictionary<int32_t, int32_t>* counts = DIYOrferVideoCountDic.Find(customId);
  if (!counts) return 0;
  const int32_t* count = counts->Find(order);
  return count ? *count : 0;
}

BuildingListSaveData::BuildingListSaveData() {
  for (mc::BuildingType type : sys::EnumValues<mc::BuildingType>()) AllBuildingDic.Set(type, std::vector<int32_t>{});
}

void BuildingListSaveData::AddBuilding(const BuildingSaveData& buildingSaveData) {
  std::vector<int32_t>& ids = AllBuildingDic[buildingSaveData.Type];
  // Adding the same id and type again changes nothing, so the list holds no repeats from this
  // method.
  if (std::find(ids.begin(), ids.end(), buildingSaveData.Id) == ids.end()) ids.push_back(buildingSaveData.Id);
}

// Appends without looking for the same slot, so repeated choices stay in the order they were made
// until RemoveDiyCacheData drops the building's whole list.
void BuildingListSaveData::AddDiyCacheData(int32_t bId, const std::string& customId, int32_t order) {
  DIYCacheDic[bId].push_back(DIYCacheSaveData{customId, order});
}

void BuildingListSaveData::RemoveDiyCacheData(int32_t bId) { DIYCacheDic.Remove(bId); }

std::shared_ptr<EmployeeSaveData> BuildingEmployeeSaveData::GetEmployeeData(int32_t eId) const {
  const std::shared_ptr<EmployeeSaveData>* data = EmployeeDatas.Find(eId);
  return data ? *data : nullptr;
}

SYS_JSON_DEFINE(BuildingSaveData)
SYS_JSON_DEFINE(DIYCacheSaveData)

}  // namespace Marovia
