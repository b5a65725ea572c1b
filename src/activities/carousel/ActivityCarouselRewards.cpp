// The rotation's second half: entering an activity, the entry and end pop-ups it files or queues,
// what an ended activity still owes the player and how a claim clears it, and the jigsaw
// bookkeeping of the game module.
#include <algorithm>
#include <cmath>

#include "activities/carousel/ActivityCarouselManager.h"
#include "activities/carousel/MainPanelManager.h"
#include "activities/leaderboard/LeaderboardSimulateManager.h"
#include "activities/panels/ActivityLoadingExecutor.h"
#include "activities/panels/JigsawPuzzleEndUIExecutor.h"
#include "activities/panels/JigsawPuzzleEntryUIExecutor.h"
#include "activities/panels/LeaderboardEndUIExecutor.h"
#include "activities/panels/LeaderboardEntryUIExecutor.h"
#include "activities/panels/MergeEndUIExecutor.h"
#include "activities/panels/MergeEntryUIExecutor.h"
#include "activities/panels/OpenGridEndUIExecutor.h"
#include "activities/panels/OpenGridEntryUIExecutor.h"
#include "activities/panels/PuzzleMatchEndUIExecutor.h"
#include "activities/panels/PuzzleMatchEntryUIExecutor.h"
#include "common/module/ModuleConst.h"
#include "common/records/ConfigRows.h"
#include "common/records/MergeRecords.h"
#include "common/utils/Utils.h"
#include "data/assets/ActivityTables.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/MergeTables.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "facilities/core/BuildingManager.h"
#include "framework/module/ModuleSystem.h"
#include "framework/scope/ILifeScope.h"
#include "game/popup/AutoPopLayerManger.h"
#include "online/track/TrackManager.h"
#include "progression/collection/RoleCollectionManager.h"
#include "runtime/core/Args.h"

namespace Marovia {

namespace {

using RewAId = MaroviaCommon::ActivityId;
using RewSt = MaroviaCommon::ActivityDetailStatus;
using RewRaceSt = MaroviaCommon::LeaderboardStatus;
using RewGoods = MaroviaCommon::GoodsType;
// EnterActivity uses this one id both to send the entry message and to enter the module, so the
// two calls reach the same module.
constexpr int32_t ActivityModuleId = 2;
// Places of a race that carry a reward; the claim sets the player's ranking to this.
constexpr int32_t RacePaidPlaces = 4;

// Values of a table are whole goods; a fraction is dropped.
int32_t RewardWhole(float value) { return static_cast<int32_t>(value); }

}  // namespace

// Opens the activity first and does the bookkeeping last: pop-ups are paused, the loading panel
// goes up, a race is brought up to date, and only then is the module entered. The entry date and
// the tracking event follow at the end, so a missing activity record costs those but not the entry
// itself. The method does not itself resume the pop-ups or reset InActivityPage.
void ActivityCarouselManager::EnterActivity(RewAId id, bool fromMainPage) {
  InActivityPage = true;
  AutoPopLayerManger::I().PausePop();
  if (auto* loading = Service<ActivityLoadingExecutor>()) loading->Show({sys::Box(id)});
  auto* save = Save();
  const auto* race = save ? save->LeaderboardSaveData.get() : nullptr;
  if (id == RewAId::Leaderboard)
    if (auto* simulation = Service<LeaderboardSimulateManager>()) {
      // A race waiting to open gets its new round before UpdateAIData runs, so the update works on
      // the round the player is about to see.
      if (race && race->Status == RewRaceSt::WaitToOpen) simulation->LeaderboardStartNewRound();
      simulation->UpdateAIData();
    }
  if (auto* modules = ThisScope() ? ThisScope()->Get<Vosk::ModuleSystem>(true) : nullptr) {
    // The message naming the activity is sent before Enter; the other way round the module would
    // be entered without having been told which activity it is for.
    modules->Invoke(ActivityModuleId, ModuleConst::MSG_Activity_Set_Entry, {sys::Box(id)});
    modules->Enter(ActivityModuleId);
  }
  auto* data = ActivityData();
  if (!data) return;
  // Re-read: starting a new race round replaces nothing but may change the round.
  race = save ? save->LeaderboardSaveData.get() : nullptr;
  // From the main page the day check decides. From elsewhere every entry is recorded except a race
  // already past round 0: a race in round 3 gives false, while a race in round 0 or a puzzle gives
  // true.
  const bool record = fromMainPage ? data->IsEnterActivityGreaterThanOneDay(id)
                                   : !(id == RewAId::Leaderboard && race && race->Round != 0);
  if (!record) return;
  // Date, save and tracking event share one condition, so an entry that is not recorded is not
  // reported either.
  data->SetEnterActivityDate(id);
  SaveData();
  if (auto* track = Service<TrackManager>()) track->StartActivity(id);
}

// Pairs with GetActivityEndExecutor. An id without a case gives null, which the pop-up builders
// turn into an empty pop-up that AddActivityPopData drops, so a new activity needs a case in both
// switches.
Vosk::UIExecutor* ActivityCarouselManager::GetActivityEntryExecutor(RewAId id) const {
  switch (id) {
    case RewAId::GridBasedGame: return Service<OpenGridEntryUIExecutor>();
    case RewAId::PuzzleMatch: return Service<PuzzleMatchEntryUIExecutor>();
    case RewAId::MergeActivity: return Service<MergeEntryUIExecutor>();
    case RewAId::Leaderboard: return Service<LeaderboardEntryUIExecutor>();
    case RewAId::JigsawPuzzle: return Service<JigsawPuzzleEntryUIExecutor>();
    default: return nullptr;
  }
}

Vosk::UIExecutor* ActivityCarouselManager::GetActivityEndExecutor(RewAId id) const {
  switch (id) {
    case RewAId::GridBasedGame: return Service<OpenGridEndUIExecutor>();
    case RewAId::PuzzleMatch: return Service<PuzzleMatchEndUIExecutor>();
    case RewAId::MergeActivity: return Service<MergeEndUIExecutor>();
    case RewAId::Leaderboard: return Service<LeaderboardEndUIExecutor>();
    case RewAId::JigsawPuzzle: return Service<JigsawPuzzleEndUIExecutor>();
    default: return nullptr;
  }
}

// Returns a pop-up with no executor when the entry is null or its activity has no entry panel.
// Callers have to check for that before they queue it.
Vosk::PanelPopData ActivityCarouselManager::CreateActivityEntryPopData(const std::shared_ptr<ActivityDetailSaveData>& entry) {
  Vosk::PanelPopData pop;
  if (!entry) return pop;
  Vosk::UIExecutor* executor = GetActivityEntryExecutor(entry->Id);
  if (!executor) return pop;
  // The executor is held weakly, so a queued pop-up does not keep its panel's executor alive.
  pop.Executor = executor->weak_from_this();
  const ActivityCarouselConfig* config = nullptr;
  if (auto* assets = Assets())
    if (const auto* row = assets->Activities().ActivityCarouselConfigDic.Find(entry->GroupId)) config = row->get();
  // The order matters to the receiving panel: the entry first, then the group's config row. The
  // config is null when the tables or the row are missing, and the pop-up is still made.
  pop.Args = {entry, config};
  return pop;
}

Vosk::PanelPopData ActivityCarouselManager::CreateActivityEndPopData(const std::shared_ptr<ActivityDetailSaveData>& entry) {
  Vosk::PanelPopData pop;
  if (!entry) return pop;
  Vosk::UIExecutor* executor = GetActivityEndExecutor(entry->Id);
  if (!executor) return pop;
  pop.Executor = executor->weak_from_this();
  pop.Args = {entry};
  return pop;
}

// For callers that hold only a reference. The entry is matched by address, so another entry with
// equal contents is not mistaken for it.
Vosk::PanelPopData ActivityCarouselManager::CreateActivityEndPopData(const ActivityDetailSaveData& data) {
  // The pop-up needs the live entry, not a copy: find it by identity among the groups.
  if (auto* rotation = ActivityData())
    for (const auto& [groupId, group] : rotation->GroupDic) {
      if (!group) continue;
      for (const auto& entry : group->Activities)
        if (entry.get() == &data) return CreateActivityEndPopData(entry);
    }
  // Reached when the data belongs to no group. The pop-up then gets a copy of its own, and what a
  // panel writes there does not reach the object passed in.
  return CreateActivityEndPopData(std::make_shared<ActivityDetailSaveData>(data));
}

// Gives two elements, the ended activity before the next one. A null entry still takes its place,
// as a pop-up without an executor.
std::vector<Vosk::PanelPopData> ActivityCarouselManager::CreateActivityEndAndPreviewPopData(
    const std::shared_ptr<ActivityDetailSaveData>& ended, const std::shared_ptr<ActivityDetailSaveData>& next) {
  return {CreateActivityEndPopData(ended), CreateActivityEntryPopData(next)};
}

// Files a pop-up under a simplified status: Close counts as Finish and LvPreview as Preview. A
// closed entry therefore lands under Finish with its end panel, while an open one lands under Open
// with its entry panel.
void ActivityCarouselManager::AddActivityPopData(const std::shared_ptr<ActivityDetailSaveData>& entry) {
  if (!entry || entry->Id == RewAId::MergeActivity || !PackPresent()) return;
  RewSt key = entry->Status;
  if (key == RewSt::Close) key = RewSt::Finish;
  if (key == RewSt::LvPreview) key = RewSt::Preview;
  Vosk::PanelPopData pop = key == RewSt::Finish ? CreateActivityEndPopData(entry) : CreateActivityEntryPopData(entry);
  // An executor that was never set also counts as expired, so this one test covers activities
  // without a panel and services that are gone.
  if (pop.Executor.expired()) return;
  LaunchPopDataDic[key].push_back(std::move(pop));
}

// Merges the rows, then has the role collection turn the first shred row that names a role into
// the rewards it is really worth. Without such a row, or without the collection service, the list
// stays as the first merge left it.
void ActivityCarouselManager::MergeRewardInfos(GetRewardInfo& request) {
  request.MergeRewardInfos();
  auto& list = request.RewardInfos;
  auto shred = std::find_if(list.begin(), list.end(), [](const auto& r) {
    return r && r->Type == RewGoods::RoleShred && r->RoleType != MaroviaCommon::RoleType::None;
  });
  if (shred == list.end()) return;
  auto* roles = Service<RoleCollectionManager>();
  if (!roles) return;
  auto split = roles->AddRoleShred((*shred)->RoleType, (*shred)->Value(), MaroviaCommon::AddPropertyType::None, false,
                                   MaroviaCommon::RoleType::None);
  if (!split) return;
  // Erase invalidates the old iterator and returns the place behind it, so the new rows go in
  // exactly where the shred stood: A, shred, B with a split into X and Y becomes A, X, Y, B.
  const auto at = list.erase(shred);
  list.insert(at, split->Rewards.begin(), split->Rewards.end());
  request.ShowReplenishRoleType = split->ShowReplenishRole;
  // Merged once more, because the inserted rows may repeat goods that were already listed.
  request.MergeRewardInfos();
}

// Works out what an activity still owes from the saved state and the tables. Nothing is marked as
// paid here; that is left to ActivityRewardClaimed. An empty list means nothing is owed, and it is
// also the answer when the save or the tables are missing.
std::shared_ptr<GetRewardInfo> ActivityCarouselManager::GetActivityUnclaimedRewardInfo(RewAId id) {
  auto request = std::make_shared<GetRewardInfo>();
  auto* save = Save();
  auto* assets = Assets();
  if (!save || !assets) return request;
  switch (id) {
    case RewAId::GridBasedGame: {
      const auto* grid = save->OpenGridActivityData.get();
      if (!grid) break;
      for (const auto& [box, state] : grid->OpenBoxState) {
        // Only boxes in the Unlock state are owed; a box in another state adds nothing.
        if (state != BoxState::Unlock) continue;
        // Table rows are numbered one above the saved keys: box 0 reads row 1 and box 4 reads row
        // 5.
        const auto* row = assets->Merge().OpenBoxRewards.Find(box + 1);
        if (!row || !*row) continue;
        for (const BoxReward& reward : (*row)->Infos) {
          int32_t value = RewardWhole(reward.GoodsValue);
          // Coins are converted by the building manager and rounded up, while other goods lose
          // their fraction: a converted 120.2 pays 121 coins, but 2.9 of something else pays 2.
          if (reward.GoodsType == RewGoods::coin)
            value = static_cast<int32_t>(std::ceil(BuildingManager::I().ShopRewardCoin(reward.GoodsValue)));
          // The role is kept for shreds alone. MergeRewardInfos needs it, since it passes over
          // shred rows that name no role.
          const auto role = reward.GoodsType == RewGoods::RoleShred ? reward.Roleid : MaroviaCommon::RoleType::None;
          request->RewardInfos.push_back(
              std::make_shared<RewardInfo>(reward.GoodsType, value, role, MaroviaCommon::RewardShredType::None));
        }
      }
      MergeRewardInfos(*request);
      break;
    }
    case RewAId::MergeActivity: MergeRewardInfos(*request); break;
    case RewAId::Leaderboard: {
      // Run before the race record is read, so that the ranking used below is the one the
      // simulation leaves behind.
      if (auto* simulation = Service<LeaderboardSimulateManager>()) simulation->SimulateRanking(false);
      const auto* race = save->LeaderboardSaveData.get();
      if (!race || !race->PlayerData) break;
      // Between rounds the race screen has paid a round that reached its target.
      const bool betweenRounds = race->Status == RewRaceSt::WaitToPreview || race->Status == RewRaceSt::Preview ||
                                 race->Status == RewRaceSt::WaitToOpen;
      // With a target of 500, a player who earned 500 gets nothing more here, while one with 480
      // goes on to the ranking check.
      if (betweenRounds && race->Round >= 0 && race->PlayerData->CurEarnCash >= race->TargetCash) break;
      const auto* config = assets->Activities()._leaderboardRankRewardDic.Find(race->RoundId);
      const int32_t ranking = race->PlayerData->Ranking;
      // Only the first four places pay: ranking 4 marks a paid claim, so a longer row list must
      // not pay it again.
      const int32_t paidPlaces =
          config && *config ? std::min(static_cast<int32_t>((*config)->Infos.size()), RacePaidPlaces) : 0;
      // Ranking counts from 0, so it doubles as the row index. With six rows the limit is 4 and
      // rankings 0 to 3 pay; with three rows ranking 3 is refused too. A missing config makes the
      // limit 0, which also keeps the next line from dereferencing it.
      if (ranking < 0 || ranking >= paidPlaces) break;
      const auto& row = (*config)->Infos[static_cast<size_t>(ranking)];
      // A coin row is worth its multiple of the level's reward, as the race screen shows it.
      const int32_t value =
          row.GoodsType1 == RewGoods::coin ? JigsawPuzzleRewardCoin(row.GoodsValue1) : RewardWhole(row.GoodsValue1);
      request->RewardInfos.push_back(std::make_shared<RewardInfo>(row.GoodsType1, value));
      break;
    }
    // Returned as it is, without MergeRewardInfos, because that method already adds up its rows by
    // goods type. True asks for the full-picture bonus as well.
    case RewAId::JigsawPuzzle: return JigsawPuzzleUnclaimedRewardInfo(true);
    default: break;
  }
  return request;
}

// More than a plain query: for the race it runs the ranking simulation, and for the jigsaw it
// updates CollectAllFragment in the record.
bool ActivityCarouselManager::IsActivityRewardUnclaimed(RewAId id) {
  auto request = GetActivityUnclaimedRewardInfo(id);
  return request && !request->RewardInfos.empty();
}

// Pays nothing itself; it only clears or marks the saved state. The reward list has to be fetched
// before this call, since clearing the boxes first, for example, would leave the grid game with an
// empty list.
void ActivityCarouselManager::ActivityRewardClaimed(RewAId id) {
  auto* save = Save();
  if (!save) return;
  switch (id) {
    case RewAId::GridBasedGame:
      if (save->OpenGridActivityData) {
        save->OpenGridActivityData->OpenBoxState.Clear();
        // Saved at once, so a restart cannot pay the boxes again.
        save->SaveOpenGridActivityData();
      }
      break;
    case RewAId::MergeActivity:
      if (save->MergeActivityData) save->MergeActivityData->rewardDic.Clear();
      break;
    case RewAId::Leaderboard:
      if (save->LeaderboardSaveData && save->LeaderboardSaveData->PlayerData) {
        save->LeaderboardSaveData->PlayerData->Ranking = RacePaidPlaces;
        save->SaveLeaderboardData();
      }
      break;
    case RewAId::JigsawPuzzle:
      if (auto* jigsaw = save->JigsawPuzzleSaveData.get()) {
        // The flag is worked out from the sizes of these two lists, so all three are reset
        // together. The record of rewards already received is left alone.
        jigsaw->FragmentCollectIds.clear();
        jigsaw->FragmentCompleteIds.clear();
        jigsaw->CollectAllFragment = false;
        save->SaveJigsawPuzzleSaveData();
      }
      break;
    default: break;
  }
}

// Two activities have a prop to count. Other ids, and a missing save record, give 0, which
// HadPropUnused reports as nothing left over.
int32_t ActivityCarouselManager::RemainingPropsNum(RewAId id) {
  auto* save = Save();
  if (!save) return 0;
  if (id == RewAId::GridBasedGame) return save->OpenGridActivityData ? save->OpenGridActivityData->ShovelNum : 0;
  if (id == RewAId::PuzzleMatch) return save->PuzzleMatchData ? save->PuzzleMatchData->BottleNum : 0;
  return 0;
}

bool ActivityCarouselManager::HadPropUnused(RewAId id) { return RemainingPropsNum(id) > 0; }

// Lists the jigsaw rewards that are due: not yet received, with each needed fragment either
// collected or completed. If a reward needs 1, 2 and 3, then 1 and 3 collected with 2 completed is
// enough. The result is never null, only empty.
std::shared_ptr<std::vector<int32_t>> ActivityCarouselManager::GetJigsawPuzzleRewardIds() {
  auto ids = std::make_shared<std::vector<int32_t>>();
  auto* save = Save();
  auto* assets = Assets();
  const auto* jigsaw = save ? save->JigsawPuzzleSaveData.get() : nullptr;
  if (!jigsaw || !assets) return ids;
  for (const auto& [rewardId, check] : assets->Activities().JigsawPuzzleCheckConfigDic) {
    if (!check || jigsaw->IsRewardReceived(check->Id)) continue;
    const bool all = std::all_of(check->Fragments.begin(), check->Fragments.end(), [&](int32_t f) {
      return jigsaw->IsFragmentCollect(f) || jigsaw->IsFragmentComplete(f);
    });
    if (all) ids->push_back(check->Id);
  }
  return ids;
}

int32_t ActivityCarouselManager::JigsawPuzzleRewardCoin(float value) {
  auto* save = Save();
  const MaroviaLvInfo* level = save ? save->CurLvInfo() : nullptr;
  if (!level) return 0;
  return static_cast<int32_t>(std::floor(static_cast<float>(level->BasicReward) * value));
}

// Adds up the due jigsaw rewards by goods type, then the bonus for a full picture if
// containVisitor asks for it. It also refreshes CollectAllFragment in the record, without saving
// it.
std::shared_ptr<GetRewardInfo> ActivityCarouselManager::JigsawPuzzleUnclaimedRewardInfo(bool containVisitor) {
  auto request = std::make_shared<GetRewardInfo>();
  auto* save = Save();
  auto* assets = Assets();
  auto* jigsaw = save ? save->JigsawPuzzleSaveData.get() : nullptr;
  if (!jigsaw || !assets) return request;
  struct Sum {
    RewGoods type;
    int32_t value;
    MaroviaCommon::RoleType role;
  };
  std::vector<Sum> sums;
  auto add = [&](RewGoods type, int32_t value, MaroviaCommon::RoleType role) {
    // One sum is kept per goods type, in the order the types first appear: coins of 100 and 50
    // become a single row of 150. A later row without a role does not wipe a role already noted.
    auto it = std::find_if(sums.begin(), sums.end(), [type](const Sum& s) { return s.type == type; });
    if (it == sums.end()) {
      sums.push_back({type, value, role});
      return;
    }
    it->value += value;
    if (role != MaroviaCommon::RoleType::None) it->role = role;
  };
  const auto& rewards = assets->Activities().JigsawPuzzleRewardConfigDic;
  const auto rewardIds = GetJigsawPuzzleRewardIds();
  for (int32_t id : *rewardIds) {
    const auto* row = rewards.Find(id);
    if (!row || !*row) continue;
    const auto& reward = **row;
    if (reward.GoodsType == RewGoods::coin)
      add(RewGoods::coin, JigsawPuzzleRewardCoin(reward.Value), MaroviaCommon::RoleType::None);
    else if (reward.GoodsType == RewGoods::RoleShred)
      add(RewGoods::RoleShred, RewardWhole(reward.Value), reward.Roleid);
    else
      add(reward.GoodsType, RewardWhole(reward.Value), MaroviaCommon::RoleType::None);
  }
  const int32_t total = assets->Activities().TotalJigsawPuzzleFragmentCount;
  // The sizes can be added because AddJigsawPuzzleFragment skips an id that is already collected
  // or completed. With 10 collected and 6 completed, a total of 16 counts as full.
  const auto gathered = static_cast<int32_t>(jigsaw->FragmentCollectIds.size() + jigsaw->FragmentCompleteIds.size());
  jigsaw->CollectAllFragment = gathered >= total;
  if (jigsaw->CollectAllFragment && containVisitor) {
    const ActivityCarouselInfo* info = nullptr;
    if (const auto* row = assets->Activities().ActivityCarouselInfoDic.Find(static_cast<int32_t>(RewAId::JigsawPuzzle)))
      info = row->get();
    const auto role = info ? info->Roleid : MaroviaCommon::RoleType::None;
    if (role != MaroviaCommon::RoleType::None) {
      auto* roles = Service<RoleCollectionManager>();
      // A role the player already has would be worthless as a visitor, so its fragment value is
      // paid as converted shreds instead. A role still locked comes as one visitor.
      if (roles && roles->IsRoleUnlocked(role)) {
        const RoleCollectionConfig* config = assets->GetRoleCollectionConfig(role);
        add(RewGoods::RoleShred, Utils::ConvertUniversalShred(config ? config->Fragment : 0), MaroviaCommon::RoleType::None);
      } else {
        add(RewGoods::Visitor, 1, role);
      }
    }
  }
  for (const Sum& s : sums)
    request->RewardInfos.push_back(std::make_shared<RewardInfo>(s.type, s.value, s.role, MaroviaCommon::RewardShredType::None));
  return request;
}

// Does nothing unless the jigsaw activity is open, so fragments handed in at other times are
// dropped rather than kept for later.
void ActivityCarouselManager::AddJigsawPuzzleFragment(const std::vector<int32_t>& fragments) {
  if (!IsActivityOpen(static_cast<int32_t>(RewAId::JigsawPuzzle))) return;
  auto* save = Save();
  auto* jigsaw = save ? save->JigsawPuzzleSaveData.get() : nullptr;
  if (!jigsaw) return;
  for (int32_t id : fragments)
    if (!jigsaw->IsFragmentCollect(id) && !jigsaw->IsFragmentComplete(id)) jigsaw->FragmentCollectIds.push_back(id);
  const int32_t total = Assets() ? Assets()->Activities().TotalJigsawPuzzleFragmentCount : 0;
  jigsaw->CollectAllFragment =
      static_cast<int32_t>(jigsaw->FragmentCollectIds.size() + jigsaw->FragmentCompleteIds.size()) >= total;
  // The button is refreshed after the list and the flag have changed, so it can show the new
  // count, and the save then writes both together.
  if (auto* entries = Service<MainPanelManager>()) entries->RefreshActivityEntryPropNum(RewAId::JigsawPuzzle);
  save->SaveJigsawPuzzleSaveData();
}

}  // namespace Marovia
