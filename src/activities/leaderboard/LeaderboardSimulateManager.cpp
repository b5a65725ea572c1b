/*
 * Keeps a saved race between the player and simulated rivals moving. Counters add cash, online
 * time, adverts and diamonds to the record and end in CalcLeaderboardPoints, which turns them into
 * a place and calls SimulateRanking; Update calls the same pass on a timer. A pass settles the
 * round or moves the rivals, or leaves the moving to UpdateAIData through `NeedUpdateAIData`.
 * Places count from 0 for first, and the rivals' places skip the player's. Writes are marked with
 * SaveData and carried out by FlushSave.
 */
#include "activities/leaderboard/LeaderboardSimulateManager.h"

#include <algorithm>
#include <memory>

#include "activities/carousel/ActivityCarouselManager.h"
#include "activities/carousel/MainPanelManager.h"
#include "common/records/ActivityRecords.h"
#include "common/records/ConfigRows.h"
#include "common/time/TimeSystem.h"
#include "common/utils/Utils.h"
#include "data/assets/ActivityTables.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/GeneralTables.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/random/Random.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "game/state/MaroviaManager.h"

namespace Marovia {

namespace {

using RaceStatus = MaroviaCommon::LeaderboardStatus;
using RaceMode = MaroviaCommon::LeaderboardSimulateMode;
using RaceAIType = MaroviaCommon::LeaderboardAIType;
using RaceSkin = MaroviaCommon::MaroviaSkinType;
using RaceRival = std::shared_ptr<LeaderboardPlayerData>;

constexpr int32_t RaceHeadCount = 13;

RaceSkin RaceSkinOf(RaceAIType type) {
  switch (type) {
    case RaceAIType::Actively: {
      static constexpr RaceSkin skins[] = {RaceSkin::Xmas, RaceSkin::Hallowmas, RaceSkin::Frog};
      return skins[engine::Random::Range(0, 3)];
    }
    case RaceAIType::Normal: return engine::Random::Range(0, 2) == 0 ? RaceSkin::Original : RaceSkin::BreakIce;
    default: return RaceSkin::Original;
  }
}

// A uniform float between the two bounds, whichever is larger.
float RaceRandom(float a, float b) { return engine::Random::Range(std::min(a, b), std::max(a, b)); }

// The vector is new but the rivals are shared, so callers can sort it without reordering the
// record, while edits to a rival land in the record. Null entries are left out.
std::vector<RaceRival> RaceLiveRivals(const LeaderboardSaveData& race) {
  std::vector<RaceRival> out;
  for (const auto& rival : race.AIDatas)
    if (rival) out.push_back(rival);
  return out;
}

}  // namespace

ILeaderboardSpend* ILeaderboardSpend::In(Vosk::ILifeScope* scope, bool findInParent) {
  return Vosk::Service<LeaderboardSimulateManager>(scope, findInParent);
}

LeaderboardSimulateManager::LeaderboardSimulateManager() = default;
LeaderboardSimulateManager::~LeaderboardSimulateManager() = default;

MaroviaSaveModel* LeaderboardSimulateManager::Save() {
  return ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
}

LeaderboardSaveData* LeaderboardSimulateManager::Race() {
  MaroviaSaveModel* save = Save();
  if (!save || !save->LeaderboardSaveData) return nullptr;
  LeaderboardSaveData* race = save->LeaderboardSaveData.get();
  // Filled in here so that callers holding a non-null race can use `PlayerData` without a check.
  if (!race->PlayerData) race->PlayerData = std::make_shared<LeaderboardPlayerData>(RaceAIType::Player, 0);
  return race;
}

ActivityCarouselManager* LeaderboardSimulateManager::Rotation() {
  return ThisScope() ? ThisScope()->Get<ActivityCarouselManager>(false) : nullptr;
}

AssetsManager* LeaderboardSimulateManager::Assets() {
  return ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
}

bool LeaderboardSimulateManager::IsRaceActivityEnded() {
  ActivityCarouselManager* rotation = Rotation();
  auto entry = rotation ? rotation->GetActivityDetailSaveData(MaroviaCommon::ActivityId::Leaderboard) : nullptr;
  return !entry || entry->IsActivityEnd();
}

const MaroviaActivity::LeaderboardAIConfig* LeaderboardSimulateManager::AIConfig(RaceAIType type) {
  AssetsManager* assets = Assets();
  if (!assets) return nullptr;
  const auto* row = assets->Activities().LeaderboardAIConfigDic.Find(type);
  return row ? row->get() : nullptr;
}

float LeaderboardSimulateManager::TypeRangeMax(RaceAIType type) {
  const auto* row = AIConfig(type);
  return row ? row->Range.Max : 0.0f;
}

void LeaderboardSimulateManager::SaveData() { _saveDirty = true; }

void LeaderboardSimulateManager::FlushSave() {
  if (!_saveDirty) return;
  _saveDirty = false;
  if (MaroviaSaveModel* save = Save()) save->SaveLeaderboardData();
}

// ---- counting ----

void LeaderboardSimulateManager::CheckLeaderboardOpen() {
  ActivityCarouselManager* rotation = Rotation();
  LeaderboardSaveData* race = Race();
  // Update reads this cached answer, so a change of status shows after the next call here.
  // SimulateRanking checks the status itself, so a cached true does not restart a finished round.
  _isLeaderboardOpen = rotation && race &&
                       rotation->IsActivityOpen(static_cast<int32_t>(MaroviaCommon::ActivityId::Leaderboard)) &&
                       race->Status == RaceStatus::Open;
}

// True also means that Race() is not null, which the counters below rely on when they use its
// result unchecked.
bool LeaderboardSimulateManager::CanAddLeaderboardPoints() {
  ActivityCarouselManager* rotation = Rotation();
  LeaderboardSaveData* race = Race();
  if (!rotation || !race) return false;
  return rotation->IsActivityOpen(static_cast<int32_t>(MaroviaCommon::ActivityId::Leaderboard)) &&
         race->Status == RaceStatus::Open && race->StartTime && !race->IsExpired();
}

void LeaderboardSimulateManager::AddLeaderboardEarnCash(BigNum cash) {
  LeaderboardSaveData* race = Race();
  if (!race || race->Status != RaceStatus::Open) return;
  race->EarnCash = race->EarnCash + cash;
  race->PlayerData->CurEarnCash = race->EarnCash;
  race->PlayerData->CurProgress = race->PlayerCashProgress();
  CalcLeaderboardPoints();
}

void LeaderboardSimulateManager::AddLeaderboardOnlineTime() {
  if (!CanAddLeaderboardPoints()) return;
  Race()->OnlineTime += 1;
  CalcLeaderboardPoints();
}

void LeaderboardSimulateManager::AddLeaderboardAdCount() {
  if (!CanAddLeaderboardPoints()) return;
  Race()->AdCount += 1;
  CalcLeaderboardPoints();
}

void LeaderboardSimulateManager::AddLeaderboardSpendDiamonds(int32_t diamond) {
  if (!CanAddLeaderboardPoints()) return;
  Race()->SpendDiamonds += diamond;
  CalcLeaderboardPoints();
}

void LeaderboardSimulateManager::CalcLeaderboardPoints() {
  LeaderboardSaveData* race = Race();
  if (!race) return;
  race->Points = race->AdCount * 5 + race->OnlineTime * 20 + race->SpendDiamonds;
  // Reaching the cash target in a live round puts the player first whatever the points. Otherwise
  // the first range that holds the points decides, and when none does the place stays as it was.
  if (!race->IsExpired() && race->IsReachTheTarget() && !IsRaceActivityEnded()) {
    SetPlayerRanking(0);
  } else {
    for (const auto& range : race->PointsInfos) {
      if (!range || !range->IsWithinRange(race->Points)) continue;
      SetPlayerRanking(range->Rank);
      race->PlayerData->PointsRanking = range->Rank;
      break;
    }
  }
  if (!SimulateRanking(false)) SaveData();
}

void LeaderboardSimulateManager::SetPlayerRanking(int32_t ranking) {
  LeaderboardSaveData* race = Race();
  if (!race) return;
  if (ranking != race->PlayerData->Ranking && onPlayerRankChanged) onPlayerRankChanged();
  race->PlayerData->Ranking = ranking;
}

void LeaderboardSimulateManager::LeaderboardStartNewRound() {
  LeaderboardSaveData* race = Race();
  AssetsManager* assets = Assets();
  MaroviaSaveModel* save = Save();
  if (!race || !assets || !save) return;
  const auto& rows = assets->General().LeaderboardRankConfigs;
  if (rows.empty()) {
    engine::Debug::LogWarning("[LeaderboardSimulateManager] \"RankConfig\" has no rows; no race round starts");
    return;
  }
  const auto last = static_cast<int32_t>(rows.size()) - 1;
  // The saved round is clamped to the table, then moves up one row after a place in the top three
  // (0 to 2). With 5 rows, round 2 and last place 1 give 3, last place 3 repeats 2, and round 4
  // stays 4. A negative round ends up at 0 or above.
  int32_t next = std::min(race->Round, last);
  if (race->Round < last && race->LastRoundRanking < 3) next = race->Round + 1;
  next = std::max(next, 0);

  race->AdCount = 0;
  race->SpendDiamonds = 0;
  race->Points = 0;
  race->OnlineTime = 0;
  race->EarnCash = BigNum::Zero;
  race->Round = next;
  race->PointsInfos.clear();
  race->CheckTimer = 0.0f;
  race->NeedUpdateAIData = true;

  const mc::LeaderboardRankConfig& row = rows[static_cast<size_t>(next)];
  race->RoundId = row.ID;
  auto range = [](int32_t rank, int32_t min, int32_t max) {
    auto info = std::make_shared<LeaderboardRangeInfo>();
    info->Rank = rank;
    info->Min = min;
    info->Max = max;
    return info;
  };
  // Neighbouring places share a bound: First 300, Second 200 and Third 100 give Min/Max pairs of
  // 300/-1, 200/300 and 100/200. The best place goes first, because CalcLeaderboardPoints stops at
  // the first match.
  race->PointsInfos.push_back(range(0, row.First, -1));
  race->PointsInfos.push_back(range(1, row.Second, row.First));
  race->PointsInfos.push_back(range(2, row.Third, row.Second));

  race->PlayerData->Clear();
  race->AIDatas.clear();

  race->StartTime = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime());
  race->SimulateMode = RaceMode::None;
  race->Status = RaceStatus::Open;
  race->Duration = row.SettlementTime * 60;
  race->CheckTime = 15.0f;
  race->NextRoundCdTime = row.CDTime * 60;

  // In 64 bits: a large target times a high level's reward must not wrap to a negative target
  // that every round would reach at once.
  const MaroviaLvInfo* level = assets->GetMaroviaLvInfo(save->GetLv());
  const int64_t basic = level ? level->BasicReward : 0;
  if (!level) engine::Debug::LogWarning("[LeaderboardSimulateManager] no level row; the race target is 0");
  race->TargetCash = BigNum(static_cast<double>(static_cast<int64_t>(row.TargetAmount) * basic), 0);

  race->SimulateCompleteMark = false;
  // Comes after the status is set to Open, which it reads. CreateAI appends to the rivals, hence
  // the clear above, and the flush writes the complete round at once, without waiting for Update.
  CheckLeaderboardOpen();
  CreateAI();
  SaveData();
  FlushSave();
}

// ---- rivals ----

void LeaderboardSimulateManager::AddAITypeToList(const MaroviaActivity::LeaderboardAIConfig& config) {
  _aiTypes.push_back(config.Type);
  const int32_t count = ++_aiTypesDic[config.Type];
  if (count >= config.MaxQuantity) _fullAITypeSet.insert(config.Type);
}

// Draws one type and calls itself until at least four are listed. Each call adds one entry, drawn
// or the Normal fallback, so the recursion ends. Starting from two minimum entries it runs twice;
// starting from four it still adds a fifth.
void LeaderboardSimulateManager::CreateAITypes(bool recreateWeights) {
  AssetsManager* assets = Assets();
  if (recreateWeights) {
    _allAITypes.clear();
    _allAIWeights.clear();
    if (assets)
      for (const auto& [type, row] : assets->Activities().LeaderboardAIConfigDic) {
        if (!row || _fullAITypeSet.count(type)) continue;
        _allAITypes.push_back(type);
        _allAIWeights.push_back(static_cast<float>(row->Weight) / 100.0f);
      }
  }
  const RaceAIType pick = Utils::SelectOptionByWeight(_allAITypes, _allAIWeights, RaceAIType::Normal);
  if (const auto* row = AIConfig(pick)) {
    AddAITypeToList(*row);
  } else {
    // A table without the drawn row still gets its rivals: plain ones.
    if (!_warnedTables)
      engine::Debug::LogWarning("[LeaderboardSimulateManager] \"LeaderboardAIConfig\" lacks the drawn rival type; Normal rivals");
    _warnedTables = true;
    _aiTypes.push_back(RaceAIType::Normal);
    ++_aiTypesDic[RaceAIType::Normal];
  }
  // The pool is rebuilt when the drawn type is now full; otherwise the weights have not changed
  // and are reused.
  if (_aiTypes.size() <= 3) CreateAITypes(_fullAITypeSet.count(pick) > 0);
  // CreateAI uses the first four entries, and the guaranteed minimums were added first. Without
  // the shuffle they would take the early positions, and with a longer list the late draws would
  // be the ones cut.
  Utils::ListRandom(_aiTypes);
}

std::vector<int32_t> LeaderboardSimulateManager::GetRandomAINameIds(int32_t wantNum) {
  AssetsManager* assets = Assets();
  const auto count = assets ? static_cast<int32_t>(assets->Activities().AINameDic.Count()) : 0;
  std::vector<int32_t> ids = Utils::RandomNum(wantNum, count, false);
  if (count == 0) engine::Debug::LogWarning("[LeaderboardSimulateManager] \"AINames\" is empty; the rivals have no names");
  // CreateAI indexes one id per rival, so a short result is padded with 0. A negative count
  // becomes 0 before the cast, which would otherwise turn it into a huge size.
  ids.resize(static_cast<size_t>(std::max(wantNum, 0)), 0);
  return ids;
}

void LeaderboardSimulateManager::CreateAI() {
  LeaderboardSaveData* race = Race();
  if (!race) return;
  _aiTypesDic.clear();
  _aiTypes.clear();
  _fullAITypeSet.clear();
  if (AssetsManager* assets = Assets())
    for (const auto& [type, row] : assets->Activities().LeaderboardAIConfigDic) {
      if (!row) continue;
      _aiTypesDic[type] = 0;
      for (int32_t i = 0; i < row->MinQuantity; ++i) AddAITypeToList(*row);
    }
  CreateAITypes(true);
  std::vector<int32_t> heads = Utils::RandomNum(AINum, RaceHeadCount, false);
  std::vector<int32_t> names = GetRandomAINameIds(AINum);
  for (int32_t index = 0; index < AINum; ++index) {
    const RaceAIType type = index < static_cast<int32_t>(_aiTypes.size()) ? _aiTypes[static_cast<size_t>(index)]
                                                                          : RaceAIType::Normal;
    auto rival = std::make_shared<LeaderboardPlayerData>(type, index + 1);
    rival->MaroviaSkin = RaceSkinOf(type);
    rival->NameId = names[static_cast<size_t>(index)];
    rival->HeadType = static_cast<mc::PlayerHeadType>(heads[static_cast<size_t>(index)] + 1);
    race->AIDatas.push_back(rival);
  }
}

void LeaderboardSimulateManager::SetAICurPro(LeaderboardPlayerData& rival, float minProgress, float maxProgress) {
  LeaderboardSaveData* race = Race();
  rival.CurProgress = RaceRandom(minProgress, maxProgress);
  rival.SetCurEarnCash(race ? race->TargetCash : BigNum::Zero);
}

bool LeaderboardSimulateManager::SimulateRanking(bool fromUpdate) {
  LeaderboardSaveData* race = Race();
  if (!race || race->SimulateCompleteMark || race->Status != RaceStatus::Open) return false;
  _playerCurPro = race->PlayerCashProgress();
  if (IsRaceActivityEnded() || race->IsExpired()) HandleExpiredData();
  else HandleInProgressData(fromUpdate);
  SaveData();
  // Comes after the handlers, because it may move the status off Open. The entry items are
  // refreshed last so that they see the result.
  CheckSetEnd();
  if (auto* buttons = ThisScope() ? ThisScope()->Get<MainPanelManager>(false) : nullptr) buttons->RefreshEntryItems();
  return true;
}

void LeaderboardSimulateManager::HandleExpiredData() {
  LeaderboardSaveData& race = *Race();
  LeaderboardPlayerData& player = *race.PlayerData;
  // Taken before the branches below raise the player to 1, so the rivals behind are placed against
  // the cash progress really earned.
  const float p = _playerCurPro;
  if (race.IsReachTheTarget()) {
    SetPlayerRanking(0);
    player.CurProgress = 1.0f;
  } else if (race.IsPlayerPointsRankInTarget()) {
    // A points place in the target counts as reaching it: the cash is filled up to the target, and
    // the place the player already holds is kept.
    player.CurProgress = 1.0f;
    player.CurEarnCash = race.TargetCash;
    race.EarnCash = race.TargetCash;
  } else {
    // Gives 3 or 4, the two places below the top three, as the upper bound is excluded.
    SetPlayerRanking(engine::Random::Range(3, 5));
  }
  const int32_t k = player.Ranking;
  std::vector<RaceRival> rivals = RaceLiveRivals(race);
  std::stable_sort(rivals.begin(), rivals.end(),
                   [](const RaceRival& a, const RaceRival& b) { return a->PreProgress > b->PreProgress; });
  for (size_t i = 0; i < rivals.size(); ++i) {
    LeaderboardPlayerData& rival = *rivals[i];
    const auto pos = static_cast<int32_t>(i);
    // The first k rivals go ahead of the player and the rest skip the player's place: k = 2 gives
    // places 0, 1, 3 and 4, with the first two at full progress.
    rival.Ranking = pos < k ? pos : pos + 1;
    if (pos < k) {
      rival.CurProgress = 1.0f;
      rival.SetCurEarnCash(race.TargetCash);
    } else {
      // With p = 0.5 and a type maximum of 0.1 this is min(0.45, 0.6, 0.95) = 0.45. A rival whose
      // earlier progress is 0.47 gets 0.47, because the raised upper bound then equals the lower
      // one.
      const float upper = std::min({p - 0.05f, p + TypeRangeMax(rival.AIType), AIMaxPro});
      SetAICurPro(rival, rival.PreProgress, std::max(rival.PreProgress, upper));
    }
  }
  race.SimulateCompleteMark = true;
}

void LeaderboardSimulateManager::HandleInProgressData(bool fromUpdate) {
  if (Race()->IsReachTheTarget()) HandleInProgressReachTheTarget();
  else HandleInProgressAIPro(fromUpdate);
}

void LeaderboardSimulateManager::HandleInProgressReachTheTarget() {
  LeaderboardSaveData& race = *Race();
  race.PlayerData->CurProgress = 1.0f;
  std::vector<RaceRival> rivals = RaceLiveRivals(race);
  for (const auto& rival : rivals) {
    const float upper = std::min(TypeRangeMax(rival->AIType) + 1.0f, AIMaxPro);
    SetAICurPro(*rival, rival->PreProgress, std::max(rival->PreProgress, upper));
  }
  std::stable_sort(rivals.begin(), rivals.end(),
                   [](const RaceRival& a, const RaceRival& b) { return a->CurProgress > b->CurProgress; });
  for (size_t i = 0; i < rivals.size(); ++i) rivals[i]->Ranking = static_cast<int32_t>(i) + 1;
  race.SimulateCompleteMark = true;
}

void LeaderboardSimulateManager::HandleInProgressAIPro(bool fromUpdate) {
  LeaderboardSaveData& race = *Race();
  LeaderboardPlayerData& player = *race.PlayerData;
  AssetsManager* assets = Assets();
  const auto& rows = assets ? assets->General().LeaderboardRankConfigs : std::vector<mc::LeaderboardRankConfig>{};
  const int32_t first =
      race.Round >= 0 && race.Round < static_cast<int32_t>(rows.size()) ? rows[static_cast<size_t>(race.Round)].First : 0;
  const float p = _playerCurPro;
  const float t = race.TimeProgress();
  const float q = race.PointsProgress(first);

  if (race.Round == 0) {
    // Written directly, so onPlayerRankChanged does not run here. The rivals are left for
    // UpdateAIData, which with place 0 puts none of them in its group ahead of the player.
    player.Ranking = 0;
    if (fromUpdate) race.NeedUpdateAIData = true;
    return;
  }
  if (race.IsPlayerPointsRankInTarget()) {
    // A counted change asks for new rival positions when this mode is entered, and later ones in
    // the same mode do not; a timed pass asks each time. The next branch follows the same rule.
    if (fromUpdate || race.SimulateMode != RaceMode::RankInTarget) {
      race.SimulateMode = RaceMode::RankInTarget;
      race.NeedUpdateAIData = true;
    }
    return;
  }
  if (p > t || p > q) {
    SetPlayerRanking(0);
    if (fromUpdate || race.SimulateMode != RaceMode::ProgressLeading) {
      race.SimulateMode = RaceMode::ProgressLeading;
      race.NeedUpdateAIData = true;
    }
    return;
  }
  // This branch moves the rivals itself, so an earlier request to UpdateAIData is withdrawn.
  // Counted changes stop here, which leaves the rivals still between timed passes.
  race.NeedUpdateAIData = false;
  if (!fromUpdate) return;
  race.SimulateMode = RaceMode::InProgressUpdate;

  // A player whose cash changed since the last timed pass through here starts from first again;
  // otherwise the current place is the starting point. In round 3 with q < t and place 2, the cap
  // of 4 allows two tries at JudgeProbability(50), ending at 2, 3 or 4.
  int32_t start = race.PrePlayerEarnMark == race.EarnCash ? player.Ranking : 0;
  const bool pointsAhead = q >= t;
  const int32_t cap = race.Round == 1 ? 1 : pointsAhead ? 2 : 4;
  if (start < cap)
    for (int32_t n = cap - start; n > 0; --n)
      if (Utils::JudgeProbability(pointsAhead ? 10 : 50)) ++start;
  const int32_t place = std::min(start, cap);
  race.PrePlayerEarnMark = race.EarnCash;
  SetPlayerRanking(place);

  // Factors on p that bound the leading and trailing rivals. At q = t, `ahead` is 1.05 and
  // `behind` is 20 * 0.02 + 0.5 = 0.9, sinking as q pulls away. With q just under t, `ahead` is
  // near 40 * 0.0045 + 1.02 = 1.2 and falls as q lags further.
  const float ahead = pointsAhead ? 1.05f : (q - t + 40.0f) * 0.0045f + 1.02f;
  const float behind = pointsAhead ? (t - q + 20.0f) * 0.02f + 0.5f : 0.9f;
  std::vector<RaceRival> rivals = RaceLiveRivals(race);
  std::stable_sort(rivals.begin(), rivals.end(), [](const RaceRival& a, const RaceRival& b) {
    return static_cast<int32_t>(a->AIType) < static_cast<int32_t>(b->AIType);
  });
  int32_t a = place;
  float prev = 0.0f;
  for (size_t i = 0; i < rivals.size(); ++i) {
    // `saved` and `target` are the same object. The new values are built in `fresh` and three
    // fields are copied back, so the rival keeps its name, head, skin and earlier progress.
    const LeaderboardPlayerData& saved = *rivals[i];
    LeaderboardPlayerData fresh(saved.AIType, saved.ID);
    const auto pos = static_cast<int32_t>(i);
    float min = 0.0f;
    float upper = 0.0f;
    if (a >= 1) {
      fresh.Ranking = pos;
      min = std::max(p * 1.01f, saved.CurProgress);
      // The first rival has no predecessor, and the initial `prev` of 0 would cap it at nothing.
      // Later rivals are capped by the one before, which keeps the order descending unless a
      // rival's own lower bound is higher.
      upper = i == 0 ? std::min(ahead * p, AIMaxPro) : std::min(AIMaxPro, prev);
      // Counts the places still to fill ahead of the player: with place 2 it goes 2, 1, 0, and the
      // ranks come out as 0, 1, 3, 4.
      --a;
    } else {
      fresh.Ranking = pos + 1;
      min = std::max(behind * p, saved.CurProgress);
      upper = i == 0 ? p * 0.99f : std::min(p * 0.99f, prev);
    }
    SetAICurPro(fresh, min, std::max(min, upper));
    prev = fresh.CurProgress;
    LeaderboardPlayerData& target = *rivals[i];
    target.Ranking = fresh.Ranking;
    target.CurProgress = fresh.CurProgress;
    target.CurEarnCash = fresh.CurEarnCash;
  }
}

void LeaderboardSimulateManager::UpdateAIData() {
  LeaderboardSaveData* race = Race();
  if (!race) return;
  if (race->Status == RaceStatus::Open && race->IsExpired()) {
    SimulateRanking(false);
    return;
  }
  if (!race->NeedUpdateAIData || race->SimulateCompleteMark) return;
  const float p = race->PlayerCashProgress();
  race->PlayerData->CurProgress = p;
  const int32_t n = race->PlayerData->Ranking;
  std::vector<RaceRival> rivals = RaceLiveRivals(*race);
  std::stable_sort(rivals.begin(), rivals.end(), [](const RaceRival& a, const RaceRival& b) {
    if (a->AIType != b->AIType) return static_cast<int32_t>(a->AIType) < static_cast<int32_t>(b->AIType);
    return a->CurProgress > b->CurProgress;
  });
  for (size_t i = 0; i < rivals.size(); ++i) {
    LeaderboardPlayerData& rival = *rivals[i];
    float min = 0.0f;
    float max = 0.0f;
    if (static_cast<int32_t>(i) < n) {
      // With p = 0.4, a rival in the leading group that was lower lands between 0.404 and 0.42;
      // one in the trailing group that was below 0.28 lands between 0.28 and 0.396.
      min = std::max(p * 1.01f, rival.CurProgress);
      max = std::min(std::max(p * 1.05f, min), AIMaxPro);
    } else {
      min = std::max(p * 0.7f, rival.CurProgress);
      max = std::max(min, p * 0.99f);
    }
    SetAICurPro(rival, min, max);
  }
  // The random draws can change the order inside each group, so ranks are given after sorting by
  // the new progress.
  std::stable_sort(rivals.begin(), rivals.end(),
                   [](const RaceRival& a, const RaceRival& b) { return a->CurProgress > b->CurProgress; });
  for (size_t i = 0; i < rivals.size(); ++i) {
    const auto pos = static_cast<int32_t>(i);
    rivals[i]->Ranking = pos < n ? pos : pos + 1;
  }
  race->NeedUpdateAIData = false;
  SaveData();
  FlushSave();
}

void LeaderboardSimulateManager::CheckSetEnd() {
  LeaderboardSaveData* race = Race();
  if (!race || race->Status != RaceStatus::Open) return;
  if (!race->IsReachTheTarget() && !race->IsExpired()) return;
  // From here the counters and SimulateRanking, which ask for Open, do nothing until the status is
  // Open again.
  race->Status = RaceStatus::WaitToEnd;
  SaveData();
  FlushSave();
}

void LeaderboardSimulateManager::Update(float deltaTime) {
  // Runs before the checks below, so a pending write goes out even when the race is closed or the
  // game is not ready.
  FlushSave();
  if (!MaroviaManager::I().LoadReady || !_isLeaderboardOpen) return;
  LeaderboardSaveData* race = Race();
  if (!race) return;
  race->CheckTimer += deltaTime;
  if (race->CheckTimer <= race->CheckTime) return;
  race->CheckTimer = 0.0f;
  race->CheckTime = 60.0f;
  // The timer fields have changed even if SimulateRanking declines and marks nothing.
  SaveData();
  SimulateRanking(true);
  FlushSave();
}

}  // namespace Marovia
