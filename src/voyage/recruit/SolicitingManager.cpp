/*
 * Draws the visitors for the ship's rooms, keeps them in the saved `ConfirmInfos` and turns them
 * into cards for the recruiting panels. `GetSolicitList` starts a new list, and
 * `RefreshSolicitListAgain` exchanges the ordinary visitors in it. Both work on
 * `_solicitingDisplay`, whose draw counters and vacant rooms carry over from one draw to the next.
 * `GetNewSolicitingDisplay` fills a second display from the confirmed list and the visitors
 * already aboard. Around a draw the order matters: `SetUpSolicitingRewardRole` clears the reward
 * role first, and `HandleSolicitingRewardRole` settles it afterwards.
 */
#include "voyage/recruit/SolicitingManager.h"

#include <algorithm>

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/BuiltInTables.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/services/MainPanelMsg.h"
#include "engine/core/Debug.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/core/Building.h"
#include "data/records/BuildingRecords.h"
#include "data/services/IVoyageEvents.h"
#include "game/state/MaroviaManager.h"
#include "progression/collection/RoleCollectionManager.h"
#include "data/services/ITutorialGuide.h"
#include "voyage/lobby/LobbyManager.h"
#include "voyage/sailing/SailingManager.h"

namespace Marovia {

SolicitingManager::SolicitingManager() = default;
SolicitingManager::~SolicitingManager() = default;

void SolicitingManager::OnInit() {
  auto* s = ThisScope();
  if (!s) return;
  _saveModel = s->Get<MaroviaSaveModel>(false);
  _assetsManager = s->Get<AssetsManager>(false);
  _roleCollectionManager = s->Get<RoleCollectionManager>(false);
  _sailingManager = s->Get<SailingManager>(false);
  _eventManager = IVoyageEvents::In(s);
  _mainUI = MainPanelIn(s);
  _lobbyManager = s->Get<LobbyManager>(false);
  _tutorialManager = ITutorialGuide::In(s, false);
}

// Null without a save model. The public entry points test this once, and helpers such as
// `ReplenishNormalVisitors` and `AtShipVisitorsDisplay` rely on that test.
SolicitingSaveData* SolicitingManager::Data() const {
  return _saveModel ? _saveModel->SolicitingSaveData.get() : nullptr;
}

bool SolicitingManager::RecruitTutorialDone() const {
  return _saveModel && _saveModel->TutorialData && _saveModel->TutorialData->Recruit;
}

// Also the measure for rooms: a visitor fits a guest room whose level is not above this number.
// Without the tables it is 0, which fits none.
int32_t SolicitingManager::StarLevel(RoleType role) const {
  return _assetsManager ? _assetsManager->GetRoleLevel(role) : 0;
}

bool SolicitingManager::IsRoleUnlocked(RoleType roleType) const {
  const auto* data = Data();
  if (!data) return false;
  const auto& roles = data->UnlockRoleTypes;
  return std::find(roles.begin(), roles.end(), roleType) != roles.end();
}

// A recruit counts as complete as soon as one visitor is confirmed, whether or not the ship is
// full.
bool SolicitingManager::IsSolicitComplete() const {
  const auto* data = Data();
  return data && !data->ConfirmInfos.empty();
}

void SolicitingManager::SaveData() {
  if (_saveModel) _saveModel->SaveSolicitingData();
}

// ---- lists ----

SolicitingDisplay& SolicitingManager::GetSolicitList() {
  auto& display = _solicitingDisplay;
  auto* data = Data();
  if (!data || !_assetsManager) return display;
  if (_sailingManager) _sailingManager->SetRandomEndPort();
  data->Clear();
  data->RoomInfos = MaroviaManager::I().GetSolicitingRoomInfos(true);
  const auto capacity = static_cast<int32_t>(data->RoomInfos.size());
  // The AD and diamond draws are counted per list, so a new list starts them at 0.
  // `AdvancedSolicitingTimes` lives in the save and runs on across lists.
  display.ADSolicitingTimes = 0;
  display.DiamondSolicitingTimes = 0;
  // With no place to fill, no draw is counted and nothing is drawn. Only the reward row is brought
  // up to date for the panel.
  if (capacity == 0) {
    SetUpSolicitingRewardRole(display);
    return display;
  }
  // Must come before `SetUpSolicitingRewardRole`, which copies the count to the display. That way
  // the number shown includes the draw being made.
  if (RecruitTutorialDone()) data->AdvancedSolicitingTimes += 1;
  SetUpSolicitingRewardRole(display);
  const auto roles = GetNewSolicitTypes(display, RecruitPoolID::Normal, capacity, false);
  display.Clear();
  sys::Dictionary<int32_t, int32_t> normalIndexDic;
  // The role at index i goes to the place at index i. Testing both sizes keeps the loop in range
  // if more or fewer roles come back than there are places.
  for (size_t i = 0; i < roles.size() && i < data->RoomInfos.size(); ++i) {
    const VisitorConfig& row = _assetsManager->GetVisitorConfig(roles[i]);
    const auto& place = data->RoomInfos[i];
    auto info = std::make_shared<VisitorInfo>(0, roles[i], place.BType, place.BId, row.SkName, row.IsSpecial,
                                              row.Duration);
    // The display card and the saved list share this one object, so a later change to the visitor
    // is seen by both.
    data->ConfirmInfos.push_back(info);
    ConvertConfirmInfoToDisplay(display, info, normalIndexDic);
  }
  HandleSolicitingRewardRole(display);
  SaveData();
  CalcVacantRoomInfo(display, false);
  return display;
}

// Draws again for the ordinary visitors only. Special ones keep their place, and with none but
// special ones the call returns before any counter moves.
SolicitingDisplay& SolicitingManager::RefreshSolicitListAgain(RecruitPoolID poolID) {
  auto& display = _solicitingDisplay;
  auto* data = Data();
  if (!data || !_assetsManager || data->ConfirmInfos.empty()) return display;
  // Holds positions in `ConfirmInfos`, so the replacements have to be written before the sort
  // below moves the entries.
  std::vector<size_t> replaceable;
  for (size_t i = 0; i < data->ConfirmInfos.size(); ++i) {
    const auto& info = data->ConfirmInfos[i];
    if (info && !_assetsManager->GetVisitorConfig(info->RoleType).IsSpecial) replaceable.push_back(i);
  }
  if (replaceable.empty()) return display;
  if (poolID == RecruitPoolID::AD) display.ADSolicitingTimes += 1;
  if (poolID == RecruitPoolID::Diamond) display.DiamondSolicitingTimes += 1;
  if (RecruitTutorialDone()) data->AdvancedSolicitingTimes += 1;
  SetUpSolicitingRewardRole(display);
  const auto roles = GetNewSolicitTypes(display, poolID, static_cast<int32_t>(replaceable.size()), true);
  for (size_t i = 0; i < roles.size() && i < replaceable.size(); ++i) {
    const VisitorConfig& row = _assetsManager->GetVisitorConfig(roles[i]);
    // The visitor is changed in place instead of being exchanged for a new object, so other
    // holders of the pointer see the new role.
    data->ConfirmInfos[replaceable[i]]->Replace(roles[i], row.SkName, row.IsSpecial, row.Duration);
  }
  // Highest star level first, and within a level the larger `SolicitTime` first. The cards are
  // built after this, so they appear in the same order.
  std::sort(data->ConfirmInfos.begin(), data->ConfirmInfos.end(), [this](const auto& a, const auto& b) {
    const int32_t la = StarLevel(a->RoleType), lb = StarLevel(b->RoleType);
    if (la != lb) return la > lb;
    return a->SolicitTime > b->SolicitTime;
  });
  display.Clear();
  // Starts empty together with the cleared cards, because it stores positions in `display.Infos`
  // that are void after `Clear`.
  sys::Dictionary<int32_t, int32_t> normalIndexDic;
  for (const auto& info : data->ConfirmInfos) ConvertConfirmInfoToDisplay(display, info, normalIndexDic);
  SaveData();
  CalcVacantRoomInfo(display, true);
  HandleSolicitingRewardRole(display);
  return display;
}

// Ordinary visitors of the same role share one card, while each special visitor gets a card of its
// own. For ordinary A, special B, ordinary A the result is two cards, the first holding two
// visitors. The index dictionary must be the same one for the whole pass over the list.
void SolicitingManager::ConvertConfirmInfoToDisplay(SolicitingDisplay& display, const VisitorInfoPtr& visitorInfo,
                                                    sys::Dictionary<int32_t, int32_t>& normalIndexDic) {
  const auto roleKey = static_cast<int32_t>(visitorInfo->RoleType);
  const VisitorConfig& row = _assetsManager->GetVisitorConfig(visitorInfo->RoleType);
  if (const int32_t* index = normalIndexDic.Find(roleKey)) {
    display.Infos[static_cast<size_t>(*index)]->VisitorInfos.push_back(visitorInfo);
  } else {
    auto card = std::make_shared<SolicitingVisitorInfo>(visitorInfo->RoleType);
    // Marks a special role the player has not unlocked yet. Ordinary roles never get the mark.
    card->RedMark = row.IsSpecial && !IsRoleUnlocked(visitorInfo->RoleType);
    card->IsSpecial = row.IsSpecial;
    card->RoleIcon = row.RoleIcon;
    card->AdditionalBenefits = row.AdditionalBenefits;
    card->Level = StarLevel(visitorInfo->RoleType);
    card->IsLocked = false;
    card->RemainingTime = row.Duration;
    card->ReplaceMark = visitorInfo->ReplaceMark;
    card->VisitorInfos.push_back(visitorInfo);
    display.Infos.push_back(card);
    if (!row.IsSpecial) normalIndexDic.Set(roleKey, static_cast<int32_t>(display.Infos.size()) - 1);
  }
  // The mark is used up here: the card has taken its copy, and clearing the visitor's own keeps
  // the next display from showing the visitor as replaced again. For a shared card, the first
  // visitor's mark is the one that counts.
  visitorInfo->ReplaceMark = false;
  _assetsManager->PreloadVisitorSkData(row);
}

// Works out which guest rooms are still open to special recruits. A first draw rebuilds the room
// entries, while a repeated draw keeps them and adds just the newly drawn visitors.
void SolicitingManager::CalcVacantRoomInfo(SolicitingDisplay& display, bool refreshAgain) {
  // The entries run from the highest level down, so the first match is the best room the visitor
  // may have. With suites and level 2 rooms open, a 3-star visitor takes a suite until these are
  // full and then a level 2 room, while a 2-star visitor goes straight to level 2.
  auto take = [&display](int32_t level) -> VacantRoomInfo* {
    for (auto& room : display.VacantRoomInfos)
      if (!room.IsFull() && static_cast<int32_t>(room.Level) <= level) return &room;
    return nullptr;
  };
  if (!refreshAgain) {
    display.VacantRoomInfos.clear();
    for (int32_t level = 3; level >= 1; --level) {
      // At most two levels are listed. A level without rooms, or with a resident in each of them,
      // adds no entry and so leaves its slot to a lower level.
      if (display.VacantRoomInfos.size() >= 2) break;
      const auto rooms = BuildingManager::I().GetBuildings(static_cast<mc::BuildingType>(100 + level), false);
      if (rooms.empty()) continue;
      VacantRoomInfo entry(static_cast<GuestRoomLevel>(level), static_cast<int32_t>(rooms.size()));
      for (Building* room : rooms)
        if (room && room->Data && std::get<0>(IsRoomHadSetResidentVisitor(room->Data->Id))) ++entry.CurNum;
      if (!entry.IsFull()) display.VacantRoomInfos.push_back(entry);
    }
    // Staying visitors take up rooms before the new recruits are placed, so that the recruits only
    // get what is left.
    if (auto* data = Data()) {
      for (const auto& [roomId, ids] : data->StayVisitorDic) {
        for (int32_t id : ids) {
          auto info = LoadInfo(id);
          if (!info) continue;
          if (VacantRoomInfo* room = take(StarLevel(info->RoleType))) room->CurNum += 1;
        }
      }
    }
  }
  for (auto& card : display.Infos) {
    if (!card->IsSpecial) continue;
    // Cards without the mark were counted by an earlier draw. Counting them again would fill rooms
    // twice.
    if (refreshAgain && !card->ReplaceMark) continue;
    if (VacantRoomInfo* room = take(card->Level)) {
      room->CurNum += 1;
      if (refreshAgain) card->FillRoomLevel = room->Level;
    }
  }
}

void SolicitingManager::HandleSolicitingRewardRole(SolicitingDisplay& display) {
  auto* data = Data();
  if (!data || !_assetsManager) return;
  bool replaceable = false;
  for (const auto& info : data->ConfirmInfos)
    if (info && !_assetsManager->GetVisitorConfig(info->RoleType).IsSpecial) replaceable = true;
  const int32_t adLimit = _assetsManager->GetRecruitConfigLimitNumber(RecruitPoolID::AD);
  const int32_t diamondLimit = _assetsManager->GetRecruitConfigLimitNumber(RecruitPoolID::Diamond);
  display.ADSolicitingEnable = replaceable && display.ADSolicitingTimes < adLimit;
  display.DiamondSolicitingEnable = replaceable && display.DiamondSolicitingTimes < diamondLimit;
  for (const auto& room : display.VacantRoomInfos) {
    if (room.IsFull()) continue;
    if (display.DiamondSolicitingTimes >= diamondLimit) display.DiamondSolicitingEnable = true;
    break;
  }
  // Comes last so that it overrides the results above: before the recruiting tutorial is done, the
  // diamond draw stays off in every case.
  if (!RecruitTutorialDone()) display.DiamondSolicitingEnable = false;
  // A granted reward role closes the round: the saved count returns to 0 and the index moves to
  // the next reward row. The display keeps its copy of the old count here. The save is needed
  // because `RefreshSolicitListAgain` has already saved by this point.
  if (display.GetRewardRole != RoleType::None) {
    data->AdvancedSolicitingTimes = 0;
    data->RewardRoleIndex += 1;
    SaveData();
  }
}

// Not a plain getter: rows whose role is already unlocked are skipped for good by moving the saved
// index. With index 2 and the roles of rows 2 and 3 unlocked, the index ends at 4 and row 4 is
// returned. Null means that no reward is left.
const AccumulatedSolicitation* SolicitingManager::GetCurAccumulatedSolicitationConfig() {
  auto* data = Data();
  if (!data || !_assetsManager || data->RewardRoleIndex < 0) return nullptr;
  const AccumulatedSolicitation* row = _assetsManager->GetCurAccumulatedSolicitationConfig(data->RewardRoleIndex);
  while (row && IsRoleUnlocked(row->Passengerid)) {
    data->RewardRoleIndex += 1;
    SaveData();
    row = _assetsManager->GetCurAccumulatedSolicitationConfig(data->RewardRoleIndex);
  }
  return row;
}

// Resets `GetRewardRole`, so it has to run before the draw and not between the draw and
// `HandleSolicitingRewardRole`, which would then miss the reward.
void SolicitingManager::SetUpSolicitingRewardRole(SolicitingDisplay& display) {
  auto* data = Data();
  display.GetRewardRole = RoleType::None;
  display.AdvancedSolicitingTimes = data ? data->AdvancedSolicitingTimes : 0;
  if (const AccumulatedSolicitation* row = GetCurAccumulatedSolicitationConfig()) {
    display.TargetSolicitingTimes = row->SolicitationFrequency;
    display.TargetRewardRole = row->Passengerid;
    display.ShowRewardRoleView = RecruitTutorialDone();
  } else {
    display.ShowRewardRoleView = false;
    display.TargetSolicitingTimes = 0;
    display.TargetRewardRole = RoleType::None;
  }
}

// ---- the panel's opening ----

int32_t SolicitingManager::CalcStayVisitorCount() {
  auto* data = Data();
  if (!data) return 0;
  int32_t count = 0;
  bool changed = false;
  std::vector<int32_t> goneRooms;
  for (const auto& [roomId, vId] : data->ResidentVisitorDic) {
    if (LoadInfo(vId))
      ++count;
    else
      goneRooms.push_back(roomId);
  }
  // Removed only after the loop above, because taking entries out of a dictionary while walking it
  // would upset the iteration.
  for (int32_t roomId : goneRooms) data->ResidentVisitorDic.Remove(roomId);
  changed = !goneRooms.empty();
  for (auto& [roomId, ids] : data->StayVisitorDic) {
    const size_t before = ids.size();
    std::erase_if(ids, [this](int32_t id) { return !LoadInfo(id); });
    count += static_cast<int32_t>(ids.size());
    if (ids.size() != before) changed = true;
  }
  if (changed) SaveData();
  return count;
}

// Fills the confirmed list up to the ship's capacity with ordinary visitors. With a capacity of
// 10, 3 aboard and 5 confirmed, 2 are added. With nothing missing, the list is neither changed nor
// saved.
void SolicitingManager::ReplenishNormalVisitors(int32_t total, int32_t stayCount) {
  auto* data = Data();
  const int32_t missing = total - (stayCount + static_cast<int32_t>(data->ConfirmInfos.size()));
  if (missing <= 0) return;
  const auto& normal = _assetsManager->BuiltIn().NormalRoleTypes;
  if (normal.empty()) {
    engine::Debug::LogWarning("[Recruit] no ordinary role to top up the recruits with");
    return;
  }
  int32_t last = -1;
  for (int32_t i = 0; i < missing; ++i) {
    last = Utils::RandomNum(last, static_cast<int32_t>(normal.size()), 0);
    const RoleType role = normal[static_cast<size_t>(last)];
    const VisitorConfig& row = _assetsManager->GetVisitorConfig(role);
    // These visitors come with -1 for building type and building id, in contrast to those of
    // `GetSolicitList`, which get a place from `RoomInfos`.
    data->ConfirmInfos.push_back(std::make_shared<VisitorInfo>(0, role, static_cast<mc::BuildingType>(-1), -1,
                                                               row.SkName, row.IsSpecial, row.Duration));
  }
  SaveData();
}

SolicitingManager::CardPtr SolicitingManager::AtShipCard(const VisitorInfo& info, bool resident) {
  const VisitorConfig& row = _assetsManager->GetVisitorConfig(info.RoleType);
  auto card = std::make_shared<SolicitingVisitorInfo>(info.RoleType);
  card->IsSpecial = row.IsSpecial;
  card->RedMark = false;
  card->RoleIcon = row.RoleIcon;
  card->AdditionalBenefits = row.AdditionalBenefits;
  // A resident stays three times the role's duration. With a duration of 600 and 200 already used
  // up, a staying visitor has 400 left and a resident 1600.
  card->RemainingTime = (resident ? 3 * row.Duration : row.Duration) - info.Duration;
  card->Level = StarLevel(info.RoleType);
  card->IsLocked = true;
  card->IsResident = resident;
  card->IsStay = !resident;
  return card;
}

// Gives each visitor aboard a card of its own, also for ordinary roles, since the remaining time
// differs from one to the next. Ids that cannot be loaded are skipped.
void SolicitingManager::AtShipVisitorsDisplay(SolicitingDisplay& display) {
  _atShipVisitorInfos.clear();
  auto* data = Data();
  for (const auto& [roomId, vId] : data->ResidentVisitorDic) {
    if (auto info = LoadInfo(vId)) {
      auto card = AtShipCard(*info, true);
      card->VisitorInfos.push_back(info);
      _atShipVisitorInfos.push_back(card);
    }
  }
  for (const auto& [roomId, ids] : data->StayVisitorDic) {
    for (int32_t id : ids) {
      if (auto info = LoadInfo(id)) {
        auto card = AtShipCard(*info, false);
        card->VisitorInfos.push_back(info);
        _atShipVisitorInfos.push_back(card);
      }
    }
  }
  if (_atShipVisitorInfos.empty()) return;
  std::sort(_atShipVisitorInfos.begin(), _atShipVisitorInfos.end(),
            [](const CardPtr& a, const CardPtr& b) { return a->Level > b->Level; });
  // Appends instead of replacing, so `StayInfos` must have been cleared before, as
  // `GetNewSolicitingDisplay` does.
  display.StayInfos.insert(display.StayInfos.end(), _atShipVisitorInfos.begin(), _atShipVisitorInfos.end());
}

SolicitingDisplay& SolicitingManager::GetNewSolicitingDisplay() {
  auto& display = _newSolicitingDisplay;
  auto* data = Data();
  if (!data || !_assetsManager) return display;
  display.Clear();
  // Has to come first, since the prune inside it corrects the number on which both the top-up and
  // the display type depend.
  const int32_t stayCount = CalcStayVisitorCount();
  const int32_t total = MaroviaManager::I().GetTotalCapacity();
  if (data->ConfirmInfos.empty()) {
    if (stayCount > 0) {
      AtShipVisitorsDisplay(display);
      // `Full` means that the visitors already aboard fill the ship. Recruits that are only
      // confirmed do not count towards it.
      display.DisplayType = total == stayCount ? SolicitingDisplayType::Full : SolicitingDisplayType::NotFull;
    } else {
      display.DisplayType = SolicitingDisplayType::Empty;
    }
  } else {
    ReplenishNormalVisitors(total, stayCount);
    sys::Dictionary<int32_t, int32_t> normalIndexDic;
    for (const auto& info : data->ConfirmInfos) ConvertConfirmInfoToDisplay(display, info, normalIndexDic);
    AtShipVisitorsDisplay(display);
    display.DisplayType = total == stayCount ? SolicitingDisplayType::Full : SolicitingDisplayType::SolicitedNotFull;
  }
  int32_t visitors = 0;
  // Adds up visitors, not cards, because one card can stand for several ordinary visitors of the
  // same role.
  for (const auto& card : display.Infos) visitors += static_cast<int32_t>(card->VisitorInfos.size());
  for (const auto& card : display.StayInfos) visitors += static_cast<int32_t>(card->VisitorInfos.size());
  display.CurVisitorNum = visitors;
  display.TotalVisitorNum = total;
  SetUpSolicitingRewardRole(display);
  return display;
}

}  // namespace Marovia
