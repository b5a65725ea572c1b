/*
 * Carries out the changes to the saved player records: cached dates, voyage progress, daily
 * resets, event state and capped statistics. Dates are stored as text and parsed at the first
 * read, after which a private cached value answers. Voyage progress is derived in two steps,
 * remaining time first. These methods change memory only, so saving is left to the caller.
 */
#include "data/records/ProfileRecords.h"

#include <algorithm>
#include <limits>

#include "common/time/TimeSystem.h"
#include "common/utils/Utils.h"
#include "runtime/json/JsonConvert.h"

namespace Marovia {

namespace {

// A stored date text: absent or empty text is "not set yet" and reads as now without being
// stored; unreadable text reads as now too (logged once, the value is cached by the caller) and
// is kept, so the next save writes it back as it was until the game sets a new date.
sys::DateTime ReadDateText(const std::optional<std::string>& text, std::string_view what) {
  if (!text || text->empty()) return TimeSystem::GetLocalTime();
  sys::DateTime value;
  Vosk::DateTimeEx::ReadSavedText(*text, what, value);
  return value;
}

}  // namespace

sys::DateTime PropertySaveData::GetStaminaDT() {
  // MinValue marks an empty cache. A fallback to now is cached too, so later calls return that
  // same moment instead of a moving one.
  if (_staminaDT != sys::DateTime::MinValue()) return _staminaDT;
  _staminaDT = ReadDateText(StaminaDT, "StaminaDT");
  return _staminaDT;
}

void PropertySaveData::SetStaminaDT() {
  _staminaDT = TimeSystem::GetLocalTime();
  StaminaDT = Utils::GetDateTimeStr(_staminaDT);
}

sys::DateTime UserData::GetDTMark() {
  if (_markDT != sys::DateTime::MinValue()) return _markDT;
  _markDT = ReadDateText(MarkDT, "MarkDT");
  return _markDT;
}

void UserData::SetDTMark() {
  // The text decides, not the cache: a mark read earlier as now can still be set here, and the new
  // time replaces the cached one.
  if (MarkDT && !MarkDT->empty()) return;
  _markDT = TimeSystem::GetLocalTime();
  MarkDT = Utils::GetDateTimeStr(_markDT);
}

bool UserData::OldUser(const std::string& appVersion) const { return FirstVersion.value_or("") != appVersion; }

void TutorialData::CloseAll() {
  const bool autoResident = AutoResidentVisitor;
  const bool skinShop = SkinShop;
  // The chain names each flag it sets, so a tutorial added to the record stays open until it is
  // listed here.
  Plot = Prologue = FirstFloor = BuildRestaurant = Recruit = ManualOperation = MissionReward = DIY = Setport =
      SailSettle = SecondSail = ClearArea = RecruitEmployee = ResidentVisitor = GuestLottery = PortInvest = FindGoods =
          ActivityOpenGrid = ActivityPuzzleMatch = ActivityMerge = Leaderboard = JigsawPuzzle = EndlessGift =
              MissionRewardMark = true;
  AutoResidentVisitor = autoResident;
  SkinShop = skinShop;
}

void SailingSaveData::RefreshResidueTime() { _residueTime = std::max(0.0f, DuaTime - SailingTotalTimer); }

// Reads the remaining time stored by RefreshResidueTime, so call that first. With DuaTime 120 and
// 30 seconds sailed, 90 remain and progress is 0.25. A zero duration gives 0 instead of dividing
// by zero.
void SailingSaveData::RefreshProgress() {
  if (DuaTime == 0.0f) {
    _curProgress = 0.0f;
    return;
  }
  _curProgress = std::min(1.0f, (DuaTime - _residueTime) / DuaTime);
}

// The derived remaining time and progress keep their last values until the next refresh, which
// then gives 0 for both.
void SailingSaveData::Clear() {
  ConsumeEarning = 0;
  RentEarning = 0;
  DuaTime = 0.0f;
  SailingTotalTimer = 0.0f;
}

// Leaves the mission chain, the deadlines and DailyDT alone; the new day is stored separately by
// SetDailyDTToday.
void MissionSaveData::Clear() {
  IncentiveVideoCount = 0;
  SailCount = 0;
  FindGoodsCount = 0;
  RecruitmentCumulativeStar = 0;
  PortInvestCount = 0;
  DailyCompleteIds.Clear();
  DailyCompleteChapterIds.clear();
  DailyNotiIdDic.Clear();
}

void MissionSaveData::SetDailyDTToday() {
  DailyDT = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().Date());
}

void MissionSaveData::AddLimitTime(int32_t mId, int32_t minute) {
  // Even a deadline that has passed is kept, so a repeated call cannot extend it.
  if (LimitTimeDic.ContainsKey(mId)) return;
  LimitTimeDic.Set(mId, std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().AddMinutes(minute)));
}

void VisitorEventSaveData::Init() {
  if (!PerformCountDic) PerformCountDic = std::make_shared<sys::Dictionary<SailingEventType, int32_t>>();
  if (!SailingEventDic) SailingEventDic = std::make_shared<sys::Dictionary<SailingEventType, bool>>();
  if (!FindGoodsDic) FindGoodsDic = std::make_shared<sys::Dictionary<SailingEventType, bool>>();
  if (!RoleTypes) RoleTypes = std::make_shared<std::vector<mc::RoleType>>();
}

// Resets the current event only; the treasure, tip, flotsam and extra-visitor types stay. The
// perform counts go only when clearSet is true.
void VisitorEventSaveData::Clear(bool clearSet) {
  EventType = SailingEventType::None;
  EventTotalTime = 0.0f;
  EventTimer = 0.0f;
  EventClickCount = 0.0f;
  CoinIntervalTimer = 0.0f;
  EventRole = mc::RoleType::None;
  HadWatchAd = false;
  if (clearSet && PerformCountDic) PerformCountDic->Clear();
}

uint64_t StatisticalSaveData::CappedAdd(uint64_t counter, uint64_t value) {
  // Compares with the room left because the plain sum could wrap. With 5 left, adding 3 gives the
  // sum, while adding 5 or more gives the cap. The first test keeps the subtraction from wrapping.
  if (counter >= StatisticalMaxValue || value >= StatisticalMaxValue - counter) return StatisticalMaxValue;
  return counter + value;
}

void StatisticalSaveData::AddOilCost(int32_t value) {
  // Cast to unsigned, a negative amount would become huge and push the counter to its cap.
  if (value > 0) OilCost = CappedAdd(OilCost, static_cast<uint64_t>(value));
}

bool StatisticalSaveData::AddRecruitment3StarVisitor(int32_t value) {
  if (value == 0) return false;
  if (value > 0) Recruitment3StarVisitor = CappedAdd(Recruitment3StarVisitor, static_cast<uint64_t>(value));
  return true;
}

bool StatisticalSaveData::AddRecruitmentCumulativeStar(int32_t value) {
  if (value == 0) return false;
  if (value > 0) RecruitmentCumulativeStar = CappedAdd(RecruitmentCumulativeStar, static_cast<uint64_t>(value));
  return true;
}

void StatisticalSaveData::AddSailSpeedUpTime(double value) {
  const double cap = static_cast<double>(StatisticalMaxValue);
  SailSpeedUpTime = std::min(cap, SailSpeedUpTime + value);
}

void StatisticalSaveData::AddAllBuildingEarnCoin(int32_t value) {
  // The 64-bit sum cannot overflow before the clamp: 2,147,483,600 plus 100 ends at 2,147,483,647.
  const int64_t sum = static_cast<int64_t>(BuildingEarnCoin) + value;
  BuildingEarnCoin = static_cast<int32_t>(
      std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool StatisticalSaveData::AddFullLevelBuilding(mc::BuildingType bType, int32_t bId) {
  std::vector<int32_t>& ids = BuildingFullLevelDic[bType];
  if (std::find(ids.begin(), ids.end(), bId) != ids.end()) return false;
  ids.push_back(bId);
  return true;
}

int32_t StatisticalSaveData::GetFullLevelBuildingCount(mc::BuildingType bType) const {
  // Find adds no entry, so asking about a type without buildings leaves the saved dictionary
  // unchanged.
  const std::vector<int32_t>* ids = BuildingFullLevelDic.Find(bType);
  return ids ? static_cast<int32_t>(ids->size()) : 0;
}

SYS_JSON_DEFINE(PropertySaveData)
SYS_JSON_DEFINE(UserData)
SYS_JSON_DEFINE(UserSettings)
SYS_JSON_DEFINE(TutorialData)
SYS_JSON_DEFINE(SailingSaveData)

void VisitorEventSaveData::AddRoleType(mc::RoleType roleType) {
  // May run before Init, which then keeps this list.
  if (!RoleTypes) RoleTypes = std::make_shared<std::vector<mc::RoleType>>();
  if (std::find(RoleTypes->begin(), RoleTypes->end(), roleType) == RoleTypes->end()) RoleTypes->push_back(roleType);
}

}  // namespace Marovia
