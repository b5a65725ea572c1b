/*
 * Runs a prize draw: it builds a board of cells, picks the winners by weight and pays them out.
 * GeneratePrizePoolDatas decides the result and fills prizeData_, including the before and after
 * progress of each role; LotteryReward later pays exactly what is stored there, so it must follow
 * a generated board. The saved record holds the draw counters and the day's stamp. Its cycle count
 * guarantees a universal shred at regular intervals, and its diamond count raises the price.
 */
#include "progression/lottery/GuestLotteryManager.h"

#include <algorithm>
#include <cstdio>

#include "common/records/ConfigRows.h"
#include "common/records/RewardRecords.h"
#include "common/time/TimeSystem.h"
#include "common/utils/Utils.h"
#include "data/assets/ActivityTables.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/config/records/SeasonalConfigRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "framework/time/DateTimeEx.h"
#include "progression/collection/RoleCollectionManager.h"
#include "progression/lottery/GuestLotteryPanelMsg.h"
#include "progression/lottery/GuestLotteryUIExecutor.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using Vosk::Send;

GuestLotteryManager::GuestLotteryManager() = default;
GuestLotteryManager::~GuestLotteryManager() = default;

// Save, Assets and Roles are looked up anew on each call and give null without a scope, so callers
// test the result.
MaroviaSaveModel* GuestLotteryManager::Save() const {
  return ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
}

AssetsManager* GuestLotteryManager::Assets() const {
  return ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
}

RoleCollectionManager* GuestLotteryManager::Roles() const {
  return ThisScope() ? ThisScope()->Get<RoleCollectionManager>(false) : nullptr;
}

GuestLotterySaveData* GuestLotteryManager::Data() const {
  auto* save = Save();
  return save ? save->GuestLotterySaveData.get() : nullptr;
}

const GuestLotteryPrizeConfig* GuestLotteryManager::Config() const {
  auto* assets = Assets();
  return assets ? assets->Activities().GuestLotteryPrizeConfig.get() : nullptr;
}

void GuestLotteryManager::SaveData() const {
  if (auto* save = Save()) save->SaveGuestLotteryData();
}

// Days() counts full 24-hour spans. With a stamp of Monday 20:00, Tuesday 19:00 gives 0 and
// changes nothing, while Tuesday 20:00 gives 1 and clears the record. A record without a stamp is
// left to CheckDailyDT.
void GuestLotteryManager::ApplyDayRule() {
  GuestLotterySaveData* data = Data();
  if (!data || !data->DailyDT) return;
  // A whole day since the day's stamp; a clock set back gives a negative span and resets nothing.
  if ((TimeSystem::GetLocalTime() - data->DailyDT->DateTime()).Days() > 0) {
    data->Clear();
    SaveData();
  }
}

void GuestLotteryManager::CheckDailyDT() {
  GuestLotterySaveData* data = Data();
  if (!data) return;
  if (!data->DailyDT) {
    data->Clear();
    SaveData();
  }
  ApplyDayRule();
}

void GuestLotteryManager::AddFreeCount() {
  if (GuestLotterySaveData* data = Data()) {
    data->StartFreeCount += 1;
    SaveData();
  }
}

// The count feeds CostDiamond, so each call moves the next price up one step until the cap.
void GuestLotteryManager::AddDiamondCount() {
  if (GuestLotterySaveData* data = Data()) {
    data->StartDiamondCount += 1;
    SaveData();
  }
}

// The price rises in equal steps up to a cap. With an initial 50, a step of 20 and a maximum of
// 100, a count of 2 costs 90 and a count of 3 costs 100 instead of 110. The sum is done in 64 bits
// so a large count cannot overflow before the cap applies. Without a config the result is 0.
int32_t GuestLotteryManager::CostDiamond() const {
  const GuestLotteryPrizeConfig* config = Config();
  const GuestLotterySaveData* data = Data();
  if (!config) return 0;
  const int64_t price =
      static_cast<int64_t>(config->InitialDiamond) + static_cast<int64_t>(data ? data->StartDiamondCount : 0) * config->DiamondIncrement;
  return static_cast<int32_t>(std::min<int64_t>(config->MaximumDiamonds, price));
}

// Replaces the previous board and its winners. The day check comes first because it may reset the
// record that the cycle test below reads. Without a config the returned data is empty.
GuestLotteryPrizeData& GuestLotteryManager::GeneratePrizePoolDatas() {
  CheckDailyDT();
  prizeData_.Clear();
  drawWeights_.clear();
  Send(ThisScope() ? ThisScope()->Get<MainUIExecutor>(false) : nullptr, MainPanelMsg::RefreshGuestLotteryBtnTips);
  const GuestLotteryPrizeConfig* config = Config();
  auto* roles = Roles();
  auto* save = Save();
  if (!config) return prizeData_;

  // The board rows: locked roles only, a role once, six rows at most.
  std::vector<const GuestLotteryPrizeInfo*> rows;
  for (const GuestLotteryPrizeInfo& row : config->Infos) {
    if (static_cast<int32_t>(rows.size()) >= GenerateTypeNum) break;
    // A RoleShred row with role None stands for universal shreds, so neither the unlocked test nor
    // the duplicate test applies to it. Skipped rows use up none of the places on the board.
    const bool roleRow = row.PrizeType == mc::GoodsType::RoleShred && row.PrizeID != mc::RoleType::None;
    if (roleRow && roles && roles->IsRoleUnlocked(row.PrizeID)) continue;
    if (roleRow && std::any_of(rows.begin(), rows.end(), [&](const GuestLotteryPrizeInfo* r) {
          return r->PrizeType == mc::GoodsType::RoleShred && r->PrizeID == row.PrizeID;
        })) {
      engine::Debug::LogWarning("[Lottery] role " + std::to_string(static_cast<int32_t>(row.PrizeID)) +
                                " stands in two rows; the later row is left out");
      continue;
    }
    // Points into the config's own list, so the rows are valid only as long as that list is
    // unchanged.
    rows.push_back(&row);
  }

  const MaroviaLvInfo* level = save ? save->CurLvInfo() : nullptr;
  const int32_t basic = level ? level->BasicReward : 0;
  std::vector<int32_t> candidates;
  std::vector<float> weights;
  bool roleCellPlaced = false;
  // Each pass lays out the rows again in the same order, so a prize can have several cells.
  for (int32_t pass = 0; pass < Passes; ++pass) {
    for (const GuestLotteryPrizeInfo* row : rows) {
      const bool universal = row->PrizeType == mc::GoodsType::RoleShred && row->PrizeID == mc::RoleType::None;
      // A universal row gets a cell only while the board is empty, so there is at most one, at
      // index 0. Rows U, A, B in two passes give U A B A B.
      if (universal && !prizeData_.Pool.empty()) continue;
      auto cell = std::make_shared<GuestLotteryCellInfo>();
      cell->Index = static_cast<int32_t>(prizeData_.Pool.size());
      cell->GoodsType = row->PrizeType;
      cell->RoleType = row->PrizeID;
      cell->Weight = row->Weight;
      // Coin prizes are multiples of the level's basic reward: 30 at a basic reward of 200 gives
      // 6000. Without level data they come to 0. Other prizes keep the table value.
      const int64_t value = row->PrizeType == mc::GoodsType::coin ? static_cast<int64_t>(row->PrizeValue) * basic : row->PrizeValue;
      cell->Value = static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
      float weight = static_cast<float>(row->Weight);
      // Only the first role cell has its chance raised: a table weight of 10 counts as 60 in the
      // draw, and later role cells keep theirs. The cell itself still carries the table weight.
      if (cell->IsRoleSherd() && !roleCellPlaced) {
        weight *= 6.0f;
        roleCellPlaced = true;
      }
      candidates.push_back(cell->Index);
      weights.push_back(weight);
      drawWeights_.push_back(weight);
      prizeData_.Pool.push_back(cell);
    }
  }

  // Draws without putting back. The candidate and its weight are erased at the same position,
  // which keeps both lists parallel. Pool never shrinks, so a cell's Index remains its position
  // there.
  auto take = [&](int32_t index) {
    auto at = std::find(candidates.begin(), candidates.end(), index);
    const size_t pos = at == candidates.end() ? 0 : static_cast<size_t>(at - candidates.begin());
    if (pos < candidates.size()) {
      candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pos));
      weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(pos));
    }
    auto& cell = prizeData_.Pool[static_cast<size_t>(index)];
    cell->IsReward = true;
    prizeData_.Rewards.push_back(cell);
  };
  int32_t left = PrizeNum;
  const GuestLotterySaveData* data = Data();
  // The guaranteed draw. If UniversalShredCycleNum were 5, counts 0 to 3 would draw by weight
  // alone and count 4 would take the universal cell first. Taking it removes it from the
  // candidates, so it cannot win twice, and one prize fewer is left to pick.
  if (data && data->LotteryCycleCount + 1 >= UniversalShredCycleNum) {
    auto universal = std::find_if(prizeData_.Pool.begin(), prizeData_.Pool.end(),
                                  [](const auto& c) { return c->IsUniversalShred(); });
    // Without a universal-shred cell the fifth prize is picked by weight like the others.
    if (universal != prizeData_.Pool.end()) {
      take((*universal)->Index);
      --left;
    }
  }
  if (static_cast<int32_t>(candidates.size()) < left)
    engine::Debug::LogWarning("[Lottery] the board holds " + std::to_string(prizeData_.Pool.size()) +
                              " cells, too few for five prizes");
  // Stops early when the candidates run out, so a board of three cells gives three prizes.
  for (; left > 0 && !candidates.empty(); --left) take(Utils::SelectOptionByWeight(candidates, weights, 0));

  // Must come after the draw, because the role infos add up the winning cells.
  SetUpRoleInfos(rows);
  return prizeData_;
}

// Prepares one progress entry for each role on the board, whether it won or not, and links the
// cells to these entries. Nothing is granted here; the held counts are only read.
void GuestLotteryManager::SetUpRoleInfos(const std::vector<const GuestLotteryPrizeInfo*>& rows) {
  auto* roles = Roles();
  auto* assets = Assets();
  std::vector<mc::RoleType> boardRoles;
  for (const GuestLotteryPrizeInfo* row : rows)
    if (row->PrizeType == mc::GoodsType::RoleShred && row->PrizeID != mc::RoleType::None) boardRoles.push_back(row->PrizeID);
  if (boardRoles.empty()) return;
  std::vector<mc::RoleType> overflow, plain;
  for (size_t k = 0; k < boardRoles.size(); ++k) {
    const mc::RoleType role = boardRoles[k];
    int32_t won = 0;
    bool among = false;
    // A role can win through several cells, so their values are added up first.
    for (const auto& cell : prizeData_.Rewards)
      if (cell->IsRoleSherd() && cell->RoleType == role) {
        won += cell->Value;
        among = true;
      }
    const RoleCollectionConfig* config = assets ? assets->GetRoleCollectionConfig(role) : nullptr;
    const int32_t need = config ? config->Fragment : 0;
    const int32_t held = roles ? roles->GetRoleFragmentNum(role) : 0;
    auto info = std::make_shared<GuestLotteryRoleItemInfo>();
    info->RoleType = role;
    info->TargetShred = need;
    info->PreShred = info->CurShred = held;
    // A role without a collection row has a need of 0; the test avoids dividing by it and leaves
    // the progress at 0.
    info->PreProgress = need > 0 ? static_cast<float>(held) / static_cast<float>(need) : 0.0f;
    if (among) {
      info->AddShred = won;
      info->CurShred = held + won;
      // Holding 45 of 50 and winning 10 makes 55: the bar stops at 50 and 5 are shown as universal
      // shreds. Reaching exactly 50 is not an overflow.
      if (held + won > need) {
        info->UniversalShred = held + won - need;
        info->CurShred = need;
        overflow.push_back(role);
      } else {
        plain.push_back(role);
      }
    }
    info->CurProgress = need > 0 ? static_cast<float>(info->CurShred) / static_cast<float>(need) : 0.0f;
    prizeData_.RoleItemInfos.push_back(info);
  }
  // Just one entry gets the animation callback: the last role that overflowed or, when none did,
  // the last role that won anything.
  const std::vector<mc::RoleType>& last = overflow.empty() ? plain : overflow;
  if (!last.empty()) {
    for (auto& info : prizeData_.RoleItemInfos)
      if (info->RoleType == last.back()) {
        info->IsPlayAnimCb = true;
        break;
      }
  }
  for (auto& cell : prizeData_.Pool) {
    if (!cell->IsRoleSherd()) continue;
    // boardRoles and RoleItemInfos were filled in the same order, so a position in one is valid in
    // the other.
    auto at = std::find(boardRoles.begin(), boardRoles.end(), cell->RoleType);
    cell->RoleItemIndex = static_cast<int32_t>(at - boardRoles.begin());
  }
}

// Pays the stored winners and returns the roles completed by them. The winners are not cleared, so
// every call pays them in full; call it once for each generated board.
NewRoleInfoList GuestLotteryManager::LotteryReward() {
  NewRoleInfoList unlocked;
  GuestLotterySaveData* data = Data();
  auto* save = Save();
  auto* roles = Roles();
  if (!data || !save) return unlocked;
  // Uses the same threshold as the draw, so the round with the guaranteed universal shred is the
  // one that returns the count to 0. The new count is saved before any prize is paid.
  data->LotteryCycleCount = data->LotteryCycleCount + 1 >= UniversalShredCycleNum ? 0 : data->LotteryCycleCount + 1;
  SaveData();

  // Winnings are added up by type, so two coin cells of 6000 and 2000 lead to one grant of 8000.
  // The sum is 64-bit and clamped before it is handed on. Role shreds are left out here and paid
  // from the role infos below.
  std::vector<std::pair<mc::GoodsType, int64_t>> totals;
  for (const auto& cell : prizeData_.Rewards) {
    if (cell->IsRoleSherd()) continue;
    auto at = std::find_if(totals.begin(), totals.end(), [&](const auto& t) { return t.first == cell->GoodsType; });
    if (at == totals.end()) totals.emplace_back(cell->GoodsType, cell->Value);
    else at->second += cell->Value;
  }
  const auto reason = mc::AddPropertyType::draw_prize;
  for (const auto& [type, total64] : totals) {
    const int32_t total = static_cast<int32_t>(std::clamp<int64_t>(total64, INT32_MIN, INT32_MAX));
    switch (type) {
      case mc::GoodsType::coin: save->AddCoin(total, reason, true, ""); break;
      case mc::GoodsType::diamond: save->AddDiamond(total, reason, true, ""); break;
      case mc::GoodsType::Oil: save->AddOil(total, reason, true, "", false); break;
      case mc::GoodsType::EmployeeCertificate: save->AddEmployeeCertificate(total, reason, ""); break;
      case mc::GoodsType::RoleShred:
        if (roles) roles->AddRoleShred(mc::RoleType::None, total, reason, true, mc::RoleType::None);
        break;
      // A type without a case above is not paid.
      default: break;
    }
  }
  for (const auto& info : prizeData_.RoleItemInfos) {
    if (info->AddShred == 0 || !roles) continue;
    // Passes the full amount won, not the capped one, because AddRoleShred turns the surplus into
    // universal shreds itself. Granting info->UniversalShred as well would pay that part twice.
    auto result = roles->AddRoleShred(info->RoleType, info->AddShred, reason, true, mc::RoleType::None);
    if (result && result->ShowReplenishRole != mc::RoleType::None)
      unlocked.push_back(std::make_shared<NewRoleInfo>(result->ShowReplenishRole, false, 0));
  }
  return unlocked;
}

std::string GuestLotteryManager::CueBannerTitle() const {
  const GuestLotterySaveData* data = Data();
  const int32_t count = data ? data->LotteryCycleCount : 0;
  // The same test as in the draw, so the banner announces the guaranteed shred exactly when the
  // next board will apply the rule. With a cycle of 5, a count of 2 shows 3.
  if (count + 1 >= UniversalShredCycleNum) return HudText::Get("Raffle_des_tips2");
  return HudText::Format("Raffle_des_tips1", sys::MakeArgs(UniversalShredCycleNum - count));
}

// At 22:30 this gives 1h30m; at midnight sharp it gives a full day, never zero.
sys::TimeSpan GuestLotteryManager::GetTimeToMidnight(sys::DateTime now) { return now.Date().AddDays(1) - now; }

std::string GuestLotteryManager::GiftRemainingTimeStr(sys::TimeSpan span) {
  if (span.Ticks() <= 0) return "0m0s";
  // Whole days are folded into the hours: 1 day, 2 hours and 5 minutes reads "26h05m". Below one
  // hour the text changes to minutes and seconds, such as "12m07s".
  const int64_t hours = static_cast<int64_t>(span.Days()) * 24 + span.Hours();
  char text[48];
  if (hours > 0) std::snprintf(text, sizeof text, "%02lldh%02dm", static_cast<long long>(hours), span.Minutes());
  else std::snprintf(text, sizeof text, "%02dm%02ds", span.Minutes(), span.Seconds());
  return text;
}

std::string GuestLotteryManager::SetFreeCdTime() {
  const sys::TimeSpan left = GetTimeToMidnight(TimeSystem::GetLocalTime());
  // Asking for the countdown text also applies the day rule, so the record can be reset while the
  // countdown is being shown.
  ApplyDayRule();
  return GiftRemainingTimeStr(left);
}

void GuestLotteryManager::Update(float deltaTime) {
  const GuestLotterySaveData* data = Data();
  // The refresh runs only once StartFreeCount has reached 2; until then no time is added up.
  if (!data || data->StartFreeCount < 2) return;
  FreeCDTime += deltaTime;
  if (FreeCDTime < 1.0f) return;
  // Restarts from zero instead of carrying the remainder, so refreshes are at least one second of
  // counted time apart.
  FreeCDTime = 0.0f;
  Send(ThisScope() ? ThisScope()->Get<GuestLotteryUIExecutor>(false) : nullptr, GuestLotteryPanelMsg::RefreshFreeBtn);
}

}  // namespace Marovia
