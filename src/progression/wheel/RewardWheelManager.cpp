/*
 * Keeps the wheel's daily state in the save record and decides what a spin costs, which slot it
 * wins and what that slot pays. TurnWheel charges the spin and messages the panel, which then asks
 * for the slot through GetRandomRewardIndex, hands it to RecordAndPay and finally calls
 * PresentReward. Every lookup of the wheel goes through GetRandomRewardConfig, so a finished pool
 * is replaced before a slot is read from it. IsStartRotate is shared with the panel and is raised
 * from the accepted tap until the spin is finished or its advert is refused.
 */
#include "progression/wheel/RewardWheelManager.h"

#include <algorithm>
#include <cstdio>

#include "common/ads/ADManager.h"
#include "common/records/ConfigRows.h"
#include "common/records/RewardRecords.h"
#include "common/time/TimeSystem.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/GeneralTables.h"
#include "data/records/CollectionRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/settings/GlobalSettings.h"
#include "engine/core/Debug.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/state/MaroviaManager.h"
#include "online/notification/NotificationManager.h"
#include "progression/wheel/RewardWheelPanelMsg.h"
#include "progression/wheel/RewardWheelPanelUIExecutor.h"
#include "runtime/math/Math.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using Vosk::Send;

namespace {

// The slot of the lowest unwon `Order` at or above `wanted`; -1 when none is left.
int32_t WheelNextSlotIndex(const WheelConfig& wheel, const std::vector<int32_t>& won, int32_t wanted) {
  // The won list holds positions in Infos, not Order values. With orders 3, 1, 2, position 1 won
  // and 2 wanted, the loop passes over order 1 and settles on position 2. Of two slots with equal
  // Order the earlier one is kept, because the comparison is strict.
  int32_t best = -1;
  for (size_t i = 0; i < wheel.Infos.size(); ++i) {
    const int32_t order = wheel.Infos[i].Order;
    if (order < wanted) continue;
    if (std::find(won.begin(), won.end(), static_cast<int32_t>(i)) != won.end()) continue;
    if (best < 0 || order < wheel.Infos[static_cast<size_t>(best)].Order) best = static_cast<int32_t>(i);
  }
  return best;
}

// The spin after a win wants the Order following that of the last slot won, so the order of the
// saved list matters. After a slot of Order 4 it answers 5. An empty list, or a saved position
// that no longer fits the table, starts from 1.
int32_t WheelWantedOrder(const WheelConfig& wheel, const std::vector<int32_t>& won) {
  if (won.empty()) return 1;
  const int32_t last = won.back();
  if (last < 0 || static_cast<size_t>(last) >= wheel.Infos.size()) return 1;
  return wheel.Infos[static_cast<size_t>(last)].Order + 1;
}

}  // namespace

IRewardWheel* IRewardWheel::In(Vosk::ILifeScope* scope, bool findInParent) {
  return Vosk::Service<RewardWheelManager>(scope, findInParent);
}

RewardWheelManager::~RewardWheelManager() = default;

MaroviaSaveModel* RewardWheelManager::Save() const {
  return ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
}

AssetsManager* RewardWheelManager::Assets() const {
  return ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
}

RewardWheelSaveData* RewardWheelManager::Data() const {
  auto* save = Save();
  return save ? save->RewardWheelSaveData.get() : nullptr;
}

void RewardWheelManager::SaveData() const {
  if (auto* save = Save()) save->SaveRewardWheelSaveData();
}

sys::DateTime RewardWheelManager::GetCurDay() const { return TimeSystem::GetLocalTime().Date(); }

sys::DateTime RewardWheelManager::GetRecordDay() const {
  auto* data = Data();
  return data ? data->RecordDate.Date() : sys::DateTime::MinValue();
}

// Any date other than today's restarts the day, a later one included. The pool id is left alone,
// so the same wheel starts again from its lowest Order.
void RewardWheelManager::RefreshTime() {
  auto* wheel = Data();
  if (!wheel) return;
  const sys::DateTime today = GetCurDay();
  if (wheel->RecordDate.Date() == today) return;
  wheel->RecordDate = today;
  wheel->TurnTimes = 0;
  wheel->curShowWheelRewardIds.clear();
  SaveData();
}

bool RewardWheelManager::IsArriveLimitLv() const {
  auto* save = Save();
  auto* assets = Assets();
  if (!save || !assets) return false;
  for (const auto& [level, row] : assets->GetMaroviaLvInfos()) {
    (void)level;
    // The first row with the unlock flag settles the answer; later rows are not looked at. Without
    // such a row the wheel stays closed.
    if (row && row->TurntableUnlock) return save->GetLv() >= row->Level;
  }
  return false;
}

bool RewardWheelManager::IsNeedAutoPopUI() const {
  auto* wheel = Data();
  if (!wheel) return false;
  // Compares the date itself rather than calling RefreshTime, so asking changes and saves nothing;
  // a record of another day counts as unused.
  return wheel->RecordDate.Date() != GetCurDay() || wheel->TurnTimes == 0;
}

int32_t RewardWheelManager::TurnTimes() {
  RefreshTime();
  auto* wheel = Data();
  return wheel ? wheel->TurnTimes : 0;
}

int32_t RewardWheelManager::TotalTimes() const {
  auto* model = ThisScope() ? ThisScope()->Get<MaroviaGlobalSettingsModel>(false) : nullptr;
  const int32_t ads = model && model->Settings ? model->Settings->TurntableADLimit : 0;
  // A negative limit counts as zero, so the free spin always remains. A limit of 4 gives 5 spins.
  return std::max(0, ads) + FreeTime;
}

void RewardWheelManager::AddTurnTime() {
  auto* wheel = Data();
  if (!wheel) return;
  wheel->TurnTimes += 1;
  // The date is stamped with the count, so that RefreshTime does not wipe this turn later the same
  // day.
  wheel->RecordDate = GetCurDay();
  SaveData();
  // The count already includes this turn, so the notification call is made on the turn that uses
  // up the day.
  if (wheel->TurnTimes >= TotalTimes())
    if (auto* notes = ThisScope() ? ThisScope()->Get<NotificationManager>(false) : nullptr) notes->AdCountResetNoti();
}

void RewardWheelManager::GetRandomRewardConfig() {
  auto* wheel = Data();
  auto* assets = Assets();
  if (!wheel || !assets) return;
  const auto& pools = assets->General()._rewardWheelConfig;
  if (pools.Count() == 0) return;
  // Until the first prize is taken, each call puts the id back to pool 0 and returns before the
  // check for a finished wheel.
  if (wheel->isFirstTurn) {
    wheel->CurShowWheelId = 0;
    SaveData();
    if (!pools.ContainsKey(0)) {
      // Without a pool 0 a new player starts on the table's first pool.
      engine::Debug::LogWarning("[Wheel] no pool 0; the first pool is shown");
      wheel->CurShowWheelId = pools.begin()->first;
      SaveData();
    }
    return;
  }
  // The saved id may name a pool the table does not have. Won positions belong to one pool's slot
  // list, so they are cleared along with the change.
  if (!pools.ContainsKey(wheel->CurShowWheelId)) {
    engine::Debug::LogWarning("[Wheel] no pool " + std::to_string(wheel->CurShowWheelId) + "; the first pool is shown");
    wheel->CurShowWheelId = pools.begin()->first;
    wheel->curShowWheelRewardIds.clear();
    SaveData();
    return;
  }
  const WheelConfig& current = *pools.At(wheel->CurShowWheelId);
  // A wheel also counts as finished when no unwon slot has an Order at or above the wanted one,
  // even if the list is shorter than the slot count. This keeps the next draw from coming back
  // empty on a wheel that cannot go on.
  const bool allWon = wheel->curShowWheelRewardIds.size() >= current.Infos.size() ||
                      WheelNextSlotIndex(current, wheel->curShowWheelRewardIds,
                                         WheelWantedOrder(current, wheel->curShowWheelRewardIds)) < 0;
  if (!allWon) return;
  wheel->curShowWheelRewardIds.clear();
  std::vector<int32_t> others;
  for (const auto& [id, row] : pools) {
    (void)row;
    // The finished pool is left out, so it cannot follow itself while there is another.
    if (id != wheel->CurShowWheelId) others.push_back(id);
  }
  // A table of one pool starts that pool again.
  // The ids are their own weights; the draw answers a position in the list.
  if (!others.empty()) {
    const int32_t at = Utils::GetRandomByListArr(others);
    // The clamp keeps the position inside the list whatever the draw answers. For ids 1 and 3,
    // position 1 selects pool 3.
    wheel->CurShowWheelId = others[static_cast<size_t>(std::clamp<int32_t>(at, 0, static_cast<int32_t>(others.size()) - 1))];
  }
  SaveData();
}

// Not a plain getter: it can move to another pool, clear the won slots and save. The row belongs
// to the tables, so callers must not free it.
const WheelConfig* RewardWheelManager::GetWheelInfo() {
  GetRandomRewardConfig();
  auto* wheel = Data();
  auto* assets = Assets();
  if (!wheel || !assets) return nullptr;
  const auto& pools = assets->General()._rewardWheelConfig;
  const auto* found = pools.Find(wheel->CurShowWheelId);
  return found ? found->get() : nullptr;
}

// There is no chance in this pick. Repeated calls give the same slot until RecordAndPay adds it to
// the won list, so the panel can ask early to place the wheel and again when the spin starts.
int32_t RewardWheelManager::GetRandomRewardIndex() {
  const WheelConfig* current = GetWheelInfo();
  auto* wheel = Data();
  if (!current || !wheel) return -1;
  const int32_t idx =
      WheelNextSlotIndex(*current, wheel->curShowWheelRewardIds, WheelWantedOrder(*current, wheel->curShowWheelRewardIds));
  if (idx >= 0) GetRewardItemIndex = idx;
  return idx;
}

void RewardWheelManager::TurnWheel() {
  RefreshTime();
  auto* wheel = Data();
  if (!wheel) return;
  auto* panel = ThisScope() ? ThisScope()->Get<RewardWheelPanelUIExecutor>(false) : nullptr;
  // The limit is tested before the free spin and the advert, so a spent day neither charges a turn
  // nor starts an advert.
  if (wheel->TurnTimes >= TotalTimes()) {
    if (auto* toast = ThisScope() ? ThisScope()->Get<ToastUIExecutor>(false) : nullptr)
      toast->Show(sys::MakeArgs(HudText::Get("Main_des_build")));
    IsStartRotate = false;
    return;
  }
  if (wheel->TurnTimes >= FreeTime) {
    auto* ads = ThisScope() ? ThisScope()->Get<ADManager>(false) : nullptr;
    if (!ads) {
      IsStartRotate = false;
      return;
    }
    // Raised before the advert opens, so that the panel ignores further taps and refuses to close
    // while it plays. The callback lowers it again if no reward was earned.
    IsStartRotate = true;
    ads->ShowIncentiveVideo("ad_turntable", [this, panel](bool rewarded) {
      IsStartRotate = rewarded;
      if (!rewarded) return;
      // An advert spin is charged only once the advert has been rewarded; one that is broken off
      // costs no turn.
      AddTurnTime();
      Send(panel, RewardWheelPanelMsg::StartTurned, true);
    });
    return;
  }
  // The turn is counted before the message goes out, so the panel already reads the new count
  // while it handles StartTurned.
  AddTurnTime();
  IsStartRotate = true;
  Send(panel, RewardWheelPanelMsg::StartTurned, false);
}

// Only the first call has an effect; later ones find the flag down and send nothing.
void RewardWheelManager::ChangeFirstTurn() {
  auto* wheel = Data();
  if (!wheel || !wheel->isFirstTurn) return;
  wheel->isFirstTurn = false;
  SaveData();
  Send(ThisScope() ? ThisScope()->Get<MainUIExecutor>(false) : nullptr, MainPanelMsg::RefreshMission);
}

std::shared_ptr<GetRewardInfo> RewardWheelManager::RecordAndPay(int32_t slotIndex) {
  auto* wheel = Data();
  auto* save = Save();
  // This lookup must come before the slot is recorded. Once the last slot is in the list, the next
  // lookup would move on to another pool and slotIndex would point into the wrong wheel.
  const WheelConfig* current = GetWheelInfo();
  if (!wheel || !save || !current || slotIndex < 0 || static_cast<size_t>(slotIndex) >= current->Infos.size())
    return nullptr;
  // Recorded and saved before payment, and also for a slot with nothing to pay, since the sequence
  // must move past it either way.
  wheel->curShowWheelRewardIds.push_back(slotIndex);
  SaveData();
  const WheelInfo& slot = current->Infos[static_cast<size_t>(slotIndex)];
  if (slot.CoinCost <= 0) return nullptr;
  auto info = std::make_shared<GetRewardInfo>();
  auto add = [&](mc::GoodsType type, int32_t value) { info->RewardInfos.push_back(std::make_shared<RewardInfo>(type, value)); };
  const auto reason = mc::AddPropertyType::Turntable;
  switch (slot.TypeId) {
    case mc::GoodsType::coin: {
      const MaroviaLvInfo* level = save->CurLvInfo();
      // Coins scale with the player's level: CoinCost 3 at a BasicReward of 500 pays 1500. The
      // product is taken in 64 bits and then held between 0 and INT32_MAX, so large values cannot
      // wrap round. Without level data it is 0.
      const int64_t coins = static_cast<int64_t>(slot.CoinCost) * (level ? level->BasicReward : 0);
      const int32_t amount = static_cast<int32_t>(std::clamp<int64_t>(coins, 0, INT32_MAX));
      save->AddCoin(amount, reason, false, "");
      add(mc::GoodsType::coin, amount);
      break;
    }
    case mc::GoodsType::diamond:
      save->AddDiamond(slot.CoinCost, reason, false, "");
      add(slot.TypeId, slot.CoinCost);
      break;
    case mc::GoodsType::Oil:
      save->AddOil(slot.CoinCost, reason, true, "", false);
      add(slot.TypeId, slot.CoinCost);
      break;
    case mc::GoodsType::EmployeeCertificate:
      save->AddEmployeeCertificate(slot.CoinCost, reason, "");
      add(slot.TypeId, slot.CoinCost);
      break;
    case mc::GoodsType::Invest:
      save->AddInvest(slot.CoinCost, reason, "");
      add(slot.TypeId, slot.CoinCost);
      break;
    default: break;
  }
  return info;
}

void RewardWheelManager::PresentReward(const std::shared_ptr<GetRewardInfo>& info, bool immediately) {
  if (!info) return;
  auto* popUp = ThisScope() ? ThisScope()->Get<GetRewardUIExecutor>(false) : nullptr;
  if (!popUp) return;
  if (immediately) {
    popUp->Show(sys::MakeArgs(info));
    return;
  }
  // The queued way, for when the wheel was not asked to show its prize directly.
  AutoPopLayerManger::I().InsertPopDataAtFirst(popUp, sys::MakeArgs(info), true, false);
}

void RewardWheelManager::StartAdCD() {
  _adTime = AdCdSeconds;
  _adTimer = 0.0f;
  IsAdCd = true;
}

std::string RewardWheelManager::UpdateADCDTimeText() const {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", _adTime / 60, _adTime % 60);
  return text;
}

void RewardWheelManager::Update(float deltaTime) {
  if (!IsAdCd) return;
  _adTimer += deltaTime;
  if (_adTimer < 1.0f) return;
  // The counter starts again from zero, so at most one second is taken off per call, however long
  // the frame was.
  _adTimer = 0.0f;
  _adTime -= 1;
  if (_adTime <= 0) {
    _adTime = 0;
    // Lowered before the message below is sent, so the panel's last refresh already leaves the
    // cool-down state.
    IsAdCd = false;
  }
  Send(ThisScope() ? ThisScope()->Get<RewardWheelPanelUIExecutor>(false) : nullptr, RewardWheelPanelMsg::UpdateAdText);
}

}  // namespace Marovia
