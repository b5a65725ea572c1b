// The feature operations of the save model: packs, cleared areas, attribution keys and port
// buildings; the daily advert counters with their day change; the game speed-up; the activity
// rounds and props; and the merge boards.
#include <algorithm>
#include <cmath>

#include "common/records/MergeRecords.h"
#include "common/records/ActivityRecords.h"
#include "common/time/TimeSystem.h"
#include "data/assets/ActivityTables.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/MergeTables.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/CounterRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/PortRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/services/MainPanelMsg.h"
#include "data/services/SaveModelNeighbours.h"
#include "data/settings/GlobalSettings.h"
#include "engine/core/Debug.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "framework/ui/UIExecutor.h"
#include "online/OnlineParamManager.h"
#include "data/services/IAnalytics.h"
#include "runtime/math/Math.h"
#include "runtime/math/SaturatingAdd.h"

namespace Marovia {

namespace mc = MaroviaCommon;

// ---- packs, cleared areas, attribution keys, port buildings ----

void MaroviaSaveModel::AddGiftID(const std::string& giftID) {
  // A gift already listed returns before the push, so an id is stored once and a repeat call costs
  // no save.
  if (HadGiftID(giftID)) return;
  StoreIAPData->GiftIDs.push_back(giftID);
  SaveStoreIAPData();
}

bool MaroviaSaveModel::HadGiftID(const std::string& giftID) const {
  const auto& ids = StoreIAPData->GiftIDs;
  return std::find(ids.begin(), ids.end(), giftID) != ids.end();
}

// Hands out the live list by reference. SetLockRubbishAreaId can grow it, so don't hold iterators
// into it across that call.
const std::vector<int32_t>& MaroviaSaveModel::GetAreaList() const { return LockRubbishAreaData->_areaList; }

bool MaroviaSaveModel::IsAreaUnlock(int32_t shadowId) const {
  const auto& areas = GetAreaList();
  // Id 0 counts as unlocked without being listed. SetLockRubbishAreaId therefore returns early for
  // 0 and never stores it.
  return shadowId == 0 || std::find(areas.begin(), areas.end(), shadowId) != areas.end();
}

void MaroviaSaveModel::SetLockRubbishAreaId(int32_t areaId) {
  if (IsAreaUnlock(areaId)) return;
  LockRubbishAreaData->_areaList.push_back(areaId);
  SaveLockRubbishAreaData();
}

void MaroviaSaveModel::AddAdjustUserKey(const std::string& key) {
  if (AdjustUserKeySaveData->KeyDic.ContainsKey(key)) return;
  // The value written here is always 0; the check above looks at the key alone.
  AdjustUserKeySaveData->KeyDic.Add(key, 0);
  SaveAdjustUserKeyData();
}

void MaroviaSaveModel::SavePortBuildingData(PortType portType, int32_t id) {
  // When AddBuilding returns false, the port is neither levelled up nor saved. Otherwise the
  // manager, if there is one, is told before the record is written.
  if (!PortBuildingData->AddBuilding(portType, id)) return;
  if (portBuildingManager_) portBuildingManager_->PortUpLevel(portType);
  SavePortBuildingData();
}

bool MaroviaSaveModel::IsPortBuildingDataContainsKey(PortType portType, int32_t id) const {
  return PortBuildingData->ContainsBuilding(portType, id);
}

// ---- daily advert counters ----

const MaroviaSaveModel::AdCounter MaroviaSaveModel::CoinAd{&ShopAdData::CoinAdCount, &OnlineParamManager::CoinAdLimit,
                                                           true};
// A counter ties a field of ShopAdData to the function that gives its limit. The function is
// called at each check, so a limit that changes while the game runs takes effect without
// rebuilding these constants.
const MaroviaSaveModel::AdCounter MaroviaSaveModel::StaminaAd{&ShopAdData::StaminaAdCount,
                                                              &OnlineParamManager::StaminaAdLimit, true};
const MaroviaSaveModel::AdCounter MaroviaSaveModel::DiamondAd{&ShopAdData::DiamondAdCount,
                                                              &OnlineParamManager::DiamondAdLimit, true};
// The last member is false here, so using up this counter asks for no reset notification, unlike
// the three above.
const MaroviaSaveModel::AdCounter MaroviaSaveModel::EmpCerFree{&ShopAdData::EmpCerFreeCount,
                                                               &OnlineParamManager::StaffAdLimit, false};

int32_t MaroviaSaveModel::AdCount(const AdCounter& counter) const { return (*ShopAdData).*counter.count; }

// The comparison is strict: with a limit of 5, a count of 4 still allows an advert and a count of
// 5 does not.
bool MaroviaSaveModel::CanWatchAd(const AdCounter& counter) const { return AdCount(counter) < counter.limit(); }

void MaroviaSaveModel::AddAdCount(const AdCounter& counter, int32_t num) {
  // The count is changed in place through the member pointer, and the result decides whether a
  // notification is asked for. The save below runs in both cases.
  const bool reached = ShopAdData::AddCapped((*ShopAdData).*counter.count, num, counter.limit());
  if (reached && counter.remind && notificationManager_) notificationManager_->AdCountResetNoti();
  SaveShopADDate();
}

// The named functions from here on only bind a counter to the three shared ones above. A rule that
// should hold for all adverts belongs in AdCount, CanWatchAd or AddAdCount.
int32_t MaroviaSaveModel::GetCoinAdCount() const { return AdCount(CoinAd); }
bool MaroviaSaveModel::CanWatchCoinAd() const { return CanWatchAd(CoinAd); }
void MaroviaSaveModel::ADDCoinAdCount(int32_t num) { AddAdCount(CoinAd, num); }
int32_t MaroviaSaveModel::GetStaminaAdCount() const { return AdCount(StaminaAd); }
bool MaroviaSaveModel::CanWatchadStaminaAd() const { return CanWatchAd(StaminaAd); }
void MaroviaSaveModel::ADDStaminaAdCount(int32_t num) { AddAdCount(StaminaAd, num); }
int32_t MaroviaSaveModel::GetDiamondAdCount() const { return AdCount(DiamondAd); }
bool MaroviaSaveModel::CanWatchDiamondAd() const { return CanWatchAd(DiamondAd); }
void MaroviaSaveModel::ADDDiamondAdCount(int32_t num) { AddAdCount(DiamondAd, num); }
int32_t MaroviaSaveModel::GetEmpCerFreeCount() const { return AdCount(EmpCerFree); }
bool MaroviaSaveModel::CanWatchadEmpCerFree() const { return CanWatchAd(EmpCerFree); }
void MaroviaSaveModel::AddEmpCerFreeCount(int32_t num) { AddAdCount(EmpCerFree, num); }

void MaroviaSaveModel::ShopPayCount() {
  ShopAdData->PayCount += 1;
  SaveShopADDate();
}

// Returns true only when the day was changed, and false when the given time falls on the stored
// day, in which case nothing is touched or saved. The day comes from the caller, not from
// TimeSystem. A change of day also clears the merge boards, which are saved separately from the
// shop record.
bool MaroviaSaveModel::ShopADTimeStamp(const Vosk::DateTimeEx& dateTimeEx) {
  const sys::DateTime given = dateTimeEx.DateTime();
  if (ShopAdData->IsSameDay(given)) return false;
  ShopAdData->dateTimeEx = std::make_shared<Vosk::DateTimeEx>(given);
  ShopAdData->ClearDailyCounts();
  Send(mainUIExecutor_, MainPanelMsg::RefreshStoreTagTigs);
  SaveShopADDate();
  BuildingMergeClear();
  return true;
}

void MaroviaSaveModel::SetADTime() {
  // Only a record that has no date yet passes this point and gets the local time as its first one.
  // Once a date is stored the call does nothing, and later day changes go through ShopADTimeStamp.
  if (ShopAdData->dateTimeEx) return;
  ShopAdData->dateTimeEx = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime());
  ShopAdData->CoinAdCount = 0;
  ShopAdData->DiamondAdCount = 0;
  ShopAdData->EmpCerFreeCount = 0;
  Send(mainUIExecutor_, MainPanelMsg::RefreshStoreTagTigs);
  SaveShopADDate();
  BuildingMergeClear();
}

// ---- game speed-up ----

void MaroviaSaveModel::ResetADSpeedUp() {
  // Whole calendar dates are compared, not elapsed hours: a record from 23:50 is reset at 00:10,
  // though only twenty minutes have passed. A date earlier than the stored one gives a negative
  // difference and leaves the record as it is.
  const sys::DateTime now = TimeSystem::GetLocalTime();
  auto& record = *SpeedUpSaveData;
  // A record without a day counts as one of an earlier day.
  if (record.ADDateTime && (now.Date() - record.ADDateTime->DateTime().Date()).Days() < 1) return;
  record.ADCount = 0;
  record.ADDateTime = std::make_shared<Vosk::DateTimeEx>(now);
  SaveSpeedUpData();
}

bool MaroviaSaveModel::CanWatchSpeedUpAD() const {
  const ::Marovia::GlobalSettings* settings = Settings();
  // Without settings the limit is 0, so no advert can be watched.
  return SpeedUpSaveData->ADCount < (settings ? settings->SpeedUpADLimit : 0);
}

void MaroviaSaveModel::BuySpeedUp(bool isAD) {
  const ::Marovia::GlobalSettings* settings = Settings();
  auto& record = *SpeedUpSaveData;
  // The timer is set, not added to: buying again while a speed-up runs starts the full duration
  // over instead of extending it.
  record.Timer = static_cast<float>(settings ? settings->SpeedUpDua : 0);
  if (isAD) {
    record.ADCount += 1;
    // Equality, not "at least", makes the notification go out once, on the advert that reaches the
    // limit. With a limit of 3 the third advert triggers it, and a fourth would not.
    if (settings && record.ADCount == settings->SpeedUpADLimit && notificationManager_)
      notificationManager_->AdCountResetNoti();
  }
  record.SpeedUpCount += 1;
  if (trackManager_) trackManager_->SpeedUpCounting();
  // Keeps the sail count at the time of purchase. If there is no sailing record, the earlier value
  // stays.
  record.SailCount = SailingSaveData ? SailingSaveData->SailCount : record.SailCount;
  SaveSpeedUpData();
}

// The result tells whether speed-up time is left, not whether the ship is speeding now: in port
// with 30 left on the timer, IsSpeeding becomes false but the call still returns true. Each call
// with time left also writes the record.
bool MaroviaSaveModel::JudgeSpeeding() {
  auto& record = *SpeedUpSaveData;
  if (record.Timer > 0.0f) {
    // With no sailing manager the ship counts as not in port, so IsSpeeding is set.
    record.IsSpeeding = !(sailingManager_ && sailingManager_->IsAtPort());
    SaveSpeedUpData();
  }
  return record.Timer > 0.0f;
}

void MaroviaSaveModel::EndSpeeding() {
  // Both fields have to be cleared: JudgeSpeeding goes by the timer and leaves IsSpeeding alone
  // once the timer is 0. The advert count of the day is kept.
  SpeedUpSaveData->Timer = 0.0f;
  SpeedUpSaveData->IsSpeeding = false;
  SaveSpeedUpData();
}

// ---- activities ----

void MaroviaSaveModel::AddActivityShowVisitorId(int32_t vId) {
  auto& ids = ActivityCarouselSaveData->ShowVisitorIds;
  // Keeps the ids unique. Neither this function nor the removal below saves the record; they
  // change it in memory only.
  if (std::find(ids.begin(), ids.end(), vId) == ids.end()) ids.push_back(vId);
}

void MaroviaSaveModel::RemoveActivityShowVisitorId(int32_t vId) {
  auto& ids = ActivityCarouselSaveData->ShowVisitorIds;
  ids.erase(std::remove(ids.begin(), ids.end(), vId), ids.end());
}

// Starts a new round of an activity by replacing its record with a fresh one, which drops the
// progress of the previous round. An id without a case below gets no record or tutorial reset, but
// its round is still counted and saved at the end.
void MaroviaSaveModel::CreateNewActivityData(const ActivityCarouselInfo& aInfo, mc::ActivityId activityId) {
  // Points at the activity's flag inside TutorialData. It stays null for ids without a case, and
  // then the tutorial record is neither changed nor saved.
  bool* tutorialFlag = nullptr;
  switch (activityId) {
    case mc::ActivityId::GridBasedGame:
      // The new record has to be in place before AddShovel, which adds to whatever record is
      // current. The other way round, the starting props would go into the old record and be lost
      // with it.
      OpenGridActivityData = std::make_shared<::Marovia::OpenGridActivityData>();
      AddShovel(aInfo.BeginProps);
      InitOpenGridActivityData();
      ClearBuildingActivityPropData(ForedeckId);
      tutorialFlag = &TutorialData->ActivityOpenGrid;
      break;
    case mc::ActivityId::PuzzleMatch:
      PuzzleMatchData = std::make_shared<::Marovia::PuzzleMatchData>();
      AddBottleNum(aInfo.BeginProps);
      SaveJigsawPuzzleSaveData();
      ClearBuildingActivityPropData(ForedeckId);
      tutorialFlag = &TutorialData->ActivityPuzzleMatch;
      break;
    case mc::ActivityId::Leaderboard:
      LeaderboardSaveData = std::make_shared<::Marovia::LeaderboardSaveData>();
      SaveLeaderboardData();
      tutorialFlag = &TutorialData->Leaderboard;
      break;
    case mc::ActivityId::JigsawPuzzle:
      JigsawPuzzleSaveData = std::make_shared<::Marovia::JigsawPuzzleSaveData>();
      SaveJigsawPuzzleSaveData();
      tutorialFlag = &TutorialData->JigsawPuzzle;
      break;
    default:
      break;
  }
  if (tutorialFlag) {
    *tutorialFlag = false;  // the activity's tutorial plays again
    SaveTutorialData();
  }
  ActivityCarouselSaveData->AddRound(activityId);
  SaveActivityCarouselData();
}

void MaroviaSaveModel::RefreshActivityEntry(mc::ActivityId activityId) {
  // The main panel is looked up on first need and kept. While there is no scope to look in, the
  // refresh is skipped and the next call tries again.
  if (!mainPanelManager_ && ThisScope()) mainPanelManager_ = IActivityEntries::In(ThisScope());
  if (mainPanelManager_) mainPanelManager_->RefreshActivityEntryPropNum(activityId);
}

void MaroviaSaveModel::AddShovel(int32_t value) {
  // The count is changed before the entry is refreshed, so that the panel can show the new number.
  // The saturating add keeps a very large sum from wrapping to a negative one.
  OpenGridActivityData->ShovelNum = sys::SaturatingAdd(OpenGridActivityData->ShovelNum, value);
  RefreshActivityEntry(mc::ActivityId::GridBasedGame);
  SaveOpenGridActivityData();
}

void MaroviaSaveModel::ReduceShovel(int32_t value) {
  OpenGridActivityData->ShovelNum -= value;
  // UseShovelCount grows by what ShovelNum loses, so it adds up the shovels spent since this
  // record was made. CreateNewActivityData starts it afresh with the new record.
  OpenGridActivityData->UseShovelCount += value;
  RefreshActivityEntry(mc::ActivityId::GridBasedGame);
  SaveOpenGridActivityData();
}

void MaroviaSaveModel::AddBottleNum(int32_t value) {
  PuzzleMatchData->BottleNum = sys::SaturatingAdd(PuzzleMatchData->BottleNum, value);
  RefreshActivityEntry(mc::ActivityId::PuzzleMatch);
  SaveMagicCauldronData();
}

void MaroviaSaveModel::ReduceBottleNum(int32_t value) {
  PuzzleMatchData->BottleNum -= value;
  RefreshActivityEntry(mc::ActivityId::PuzzleMatch);
  SaveMagicCauldronData();
}

// Only the two activities with a prop count in this model are handled; for other ids the call does
// nothing.
void MaroviaSaveModel::ClearActivityPropNum(mc::ActivityId activityId) {
  if (activityId == mc::ActivityId::GridBasedGame) {
    OpenGridActivityData->ShovelNum = 0;
    RefreshActivityEntry(activityId);
    SaveOpenGridActivityData();
  } else if (activityId == mc::ActivityId::PuzzleMatch) {
    PuzzleMatchData->BottleNum = 0;
    RefreshActivityEntry(activityId);
    SaveMagicCauldronData();
  }
}

void MaroviaSaveModel::ClearBuildingActivityPropData(int32_t bId) {
  Building* building = BuildingManager::I().GetBuilding(bId, true);
  // A building that can't be found, or that has no data, is skipped without a log line.
  if (!building || !building->Data) return;
  building->Data->ClearPropData();
  // Sent after ClearPropData, so the message carries the number left after clearing. Other
  // buildings are cleared and saved without this message.
  if (bId == ForedeckId)
    Send(mainUIExecutor_, MainPanelMsg::RefreshActivityUI, building->Data->MergePropNum);
  SaveBuildingData(building->Data, false);
}

void MaroviaSaveModel::AddJigsawPuzzleTakeId() {
  if (!assetsManager_) return;
  auto& record = *JigsawPuzzleSaveData;
  const auto& table = assetsManager_->Activities().JigsawPuzzleEventConfigDic;
  // TakeId is the entry to be taken next. With 10 entries, a TakeId of 10 goes on to the lookup,
  // while 11 means the last one has been taken and the call ends quietly.
  if (static_cast<int64_t>(table.Count()) < record.TakeId) return;
  const auto* entry = table.Find(record.TakeId);
  if (!entry || !*entry) {
    engine::Debug::LogError("The jigsaw event table has no entry " + std::to_string(record.TakeId));
    return;
  }
  if (ThisScope()) {
    if (!activityCarouselManager_) activityCarouselManager_ = IActivityCarousel::In(ThisScope());
    if (!activityTrackManager_) activityTrackManager_ = IAnalytics::In(ThisScope(), false);
  }
  // The member list is refilled on each call and holds one number per info of the current entry,
  // in table order.
  jigsawFragments_.clear();
  for (const auto& info : (*entry)->Infos) jigsawFragments_.push_back(info.Number);
  if (activityCarouselManager_) activityCarouselManager_->AddJigsawPuzzleFragment(jigsawFragments_);
  // Tracked before TakeId moves on, so the report names the entry just finished rather than the
  // next one.
  if (activityTrackManager_) activityTrackManager_->JigsawPuzzlePassTheLevelTrack(record.TakeId);
  record.TakeId += 1;
  SaveJigsawPuzzleSaveData();
}

// ---- merge boards ----

void MaroviaSaveModel::InitMergeData() {
  for (auto& [bId, board] : BuildingMergeData->BuildingMergeInfoDic) {
    if (!board) continue;
    // The order of these steps matters, since one board can pass through several in a single run.
    // An ended board becomes Complete here, and that alone lets the last step start its first
    // round if no round state is set. A board with no state becomes Unlock and so skips the lock
    // check.
    if (board->isBuildingMergeEnd) board->BuildingMergeState = mc::BuildingMergeState::Complete;
    if (board->BuildingMergeState == mc::BuildingMergeState::None)
      board->BuildingMergeState = mc::BuildingMergeState::Unlock;
    if (board->BuildingMergeState == mc::BuildingMergeState::Lock) RefreshBuildMergeState(bId, *board);
    if (board->BuildingMergeState == mc::BuildingMergeState::Complete &&
        board->mergeRoundState == mc::BuildingMergeState::None) {
      board->mergeRound = 1;
      board->NewMergeData();
    }
  }
  SaveBuildingMergeData();
}

void MaroviaSaveModel::InitBuildingMergeData(int32_t bId) {
  // A building without a row in the reward table gets no board, and one that already has a board
  // keeps it unchanged, so repeated calls do no harm.
  if (!assetsManager_ || !assetsManager_->Merge().MergeRewardConfigs.ContainsKey(bId)) return;
  auto& boards = BuildingMergeData->BuildingMergeInfoDic;
  if (boards.ContainsKey(bId)) return;
  auto board = std::make_shared<BuildingMergeInfo>();
  boards.Add(bId, board);
  const auto* order = assetsManager_->Merge().MergeOpenOrderConfigs.Find(bId);
  if (order && *order && (*order)->DefaultUnlock) {
    board->BuildingMergeState = mc::BuildingMergeState::Unlock;
  } else {
    // Lock has to be set first: RefreshBuildMergeState opens a board only from that state and
    // returns early for any other.
    board->BuildingMergeState = mc::BuildingMergeState::Lock;
    RefreshBuildMergeState(bId, *board);
  }
  SaveBuildingMergeData();
}

// Opens a locked board once no earlier board in the opening order holds it back. It changes the
// state in memory only; both callers in this model save the boards afterwards.
void MaroviaSaveModel::RefreshBuildMergeState(int32_t key, BuildingMergeInfo& value) {
  if (value.BuildingMergeState != mc::BuildingMergeState::Lock) {
    BuildingManager::I().RefreshAllMergeDisplayItem();
    return;
  }
  // Without tables or an opening order nothing can be decided, so the board stays locked.
  if (!assetsManager_ || assetsManager_->Merge().MergeOpenOrderBuilds.empty()) return;
  const auto& order = assetsManager_->Merge().MergeOpenOrderBuilds;
  const auto at = std::find(order.begin(), order.end(), key);
  // A board missing from the order has nothing before it.
  const auto end = at == order.end() ? order.begin() : at;
  // With the order 3, 7, 9 and key 9, boards 3 and 7 are examined. If 7 is in round 1 and not
  // Complete, 9 stays locked. An earlier building without a board doesn't block, nor does one
  // whose round is not 1.
  for (auto it = order.begin(); it != end; ++it) {
    const auto* before = BuildingMergeData->BuildingMergeInfoDic.Find(*it);
    if (!before || !*before) continue;
    if ((*before)->BuildingMergeState != mc::BuildingMergeState::Complete && (*before)->mergeRound == 1) {
      BuildingManager::I().RefreshAllMergeDisplayItem();
      return;
    }
  }
  // Reached only when a locked board opens. The state set next makes later calls return at the
  // top, so one opening is tracked once.
  if (trackManager_) trackManager_->OpenMergeTrack(key, "order", "open_merge");
  value.BuildingMergeState = mc::BuildingMergeState::Unlock;
  BuildingManager::I().RefreshAllMergeDisplayItem();
}

// The pointer is borrowed from the dictionary, which keeps ownership; don't hold it past a change
// to the boards. It is null both for a missing building and for an empty entry.
BuildingMergeInfo* MaroviaSaveModel::GetBuildingMergeInfo(int32_t bId) const {
  const auto* board = BuildingMergeData->BuildingMergeInfoDic.Find(bId);
  return board ? board->get() : nullptr;
}

void MaroviaSaveModel::AddMergeNum(int32_t bId, int32_t value) {
  BuildingMergeInfo* board = GetBuildingMergeInfo(bId);
  // A missing board is logged and nothing is saved. The functions that change a board never create
  // one; that is left to InitBuildingMergeData.
  if (!board) {
    engine::Debug::LogError("AddMergeNum: building " + std::to_string(bId) + " has no merge board");
    return;
  }
  board->mergeNum = sys::SaturatingAdd(board->mergeNum, value);
  SaveBuildingMergeData();
}

void MaroviaSaveModel::ReduceMergeNum(int32_t bId, int32_t value) {
  BuildingMergeInfo* board = GetBuildingMergeInfo(bId);
  if (!board) {
    engine::Debug::LogError("ReduceMergeNum: building " + std::to_string(bId) + " has no merge board");
    return;
  }
  board->mergeNum -= value;
  SaveBuildingMergeData();
}

void MaroviaSaveModel::AddBuildingMergeAdCount(int32_t bId) {
  BuildingMergeInfo* board = GetBuildingMergeInfo(bId);
  if (!board) {
    engine::Debug::LogError("AddBuildingMergeAdCount: building " + std::to_string(bId) + " has no merge board");
    return;
  }
  board->mergeAdCount += 1;
  SaveBuildingMergeData();
}

int32_t MaroviaSaveModel::GetBuildingMergeNum(int32_t bId) const {
  const BuildingMergeInfo* board = GetBuildingMergeInfo(bId);
  // Reading a building without a board gives 0 and logs nothing, unlike the changing functions
  // above.
  return board ? board->mergeNum : 0;
}

int32_t MaroviaSaveModel::GetBuildingMergeCollectBuff(const Building& building) const {
  const BuildingMergeInfo* board = GetBuildingMergeInfo(building.bId);
  if (!board || !building.Data) return 0;
  // CollectBuff is a percentage of the building's earning. With 25 and an earning of 75 the share
  // is 18.75, which is rounded to 19, where a plain cast would give 18.
  const float share = static_cast<float>(board->CollectBuff) / 100.0f * static_cast<float>(building.Data->Buff().Earning);
  return static_cast<int32_t>(sys::Math::Round(static_cast<double>(share)));
}

MaroviaSaveModel::MergeUnClaimable MaroviaSaveModel::GetMergeUnClaimableData(int32_t bId) const {
  // Missing tables raise an exception here instead of giving an empty result, so callers need the
  // tables to be there first.
  if (!assetsManager_) throw std::out_of_range("GetMergeUnClaimableData: no tables");
  const auto& row = assetsManager_->Merge().MergeRewardConfigs.At(bId);
  MergeUnClaimable result;
  // The total comes from the table, whatever the state of the board, so a locked board still
  // reports how many rewards it has.
  result.total = row ? static_cast<int32_t>(row->Infos.size()) : 0;
  const BuildingMergeInfo* board = GetBuildingMergeInfo(bId);
  if (board && board->BuildingMergeState != mc::BuildingMergeState::Lock &&
      board->BuildingMergeState != mc::BuildingMergeState::None) {
    for (const auto& [index, state] : board->rewardDic) {
      // Counts the rewards still to be collected, whether or not they can be claimed yet: 2
      // Claimable and 3 UnClaimable give 5, and a reward in another state adds nothing.
      if (state == mc::MergeRewardState::Claimable || state == mc::MergeRewardState::UnClaimable) ++result.count;
    }
    result.active = true;
  }
  return result;
}

// Runs when the advert day changes or is first set. All boards are cleared before the single save,
// so the record is written once, not once per board.
void MaroviaSaveModel::BuildingMergeClear() {
  for (auto& [bId, board] : BuildingMergeData->BuildingMergeInfoDic) {
    if (board) board->Clear();
  }
  SaveBuildingMergeData();
}

void MaroviaSaveModel::ClearBuildingMergeXmaxData() {
  for (auto& [bId, board] : BuildingMergeData->BuildingMergeInfoDic) {
    // Empty entries are skipped, as in BuildingMergeClear, and one save after the loop covers all
    // boards.
    if (board) board->ClearXmaxData();
  }
  SaveBuildingMergeData();
}

}  // namespace Marovia
