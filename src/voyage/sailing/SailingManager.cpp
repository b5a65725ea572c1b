#include "voyage/sailing/SailingManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "activities/carousel/ActivityCarouselManager.h"
#include "activities/carousel/ActivityManagers.h"
#include "data/assets/AssetsManager.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/settings/GlobalSettings.h"
#include "events/EventManager.h"
#include "events/EventManagers.h"
#include "framework/scope/ILifeScope.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/sea/WaveControl.h"
#include "game/state/MaroviaManager.h"
#include "online/track/TrackManager.h"
#include "people/visitors/VisitorManager.h"
#include "runtime/core/Args.h"
#include "runtime/core/EnumNames.h"
#include "runtime/math/Math.h"
#include "seasonal/PassCardManager.h"
#include "ui/hud/HudExecutors.h"
#include "ui/hud/MainPanelMsg.h"
#include "voyage/offline/OfflineIAPManager.h"
#include "voyage/ports/PortBuildingManager.h"
#include "voyage/ports/PortCollectionManager.h"
#include "voyage/settle/SettleManager.h"
#include "voyage/stamina/StaminaManager.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {

// HUD messages of the voyage beyond the shared list.
constexpr int32_t HudReachTheWharf = 4;
constexpr int32_t HudUpdate = 20;
constexpr int32_t HudRefreshOfflineTipsUI = 46;
constexpr int32_t HudRefreshPassGiftBtn = 121;
constexpr int32_t HudRefreshPassGiftBtnTip = 122;

int32_t SaturatingAdd(int32_t a, int32_t b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

SailingManager::SailingManager() = default;
SailingManager::~SailingManager() = default;

void SailingManager::OnInit() {
  auto* scope = ThisScope();
  if (!scope) return;
  saveModel_ = scope->Get<MaroviaSaveModel>(false);
  userManager_ = scope->Get<UserManager>(false);
  mainUI_ = scope->Get<MainUIExecutor>(false);
  portCollectionManager_ = scope->Get<PortCollectionManager>(false);
  eventManager_ = scope->Get<EventManager>(false);
  assetsManager_ = scope->Get<AssetsManager>(false);
  settleManager_ = scope->Get<SettleManager>(false);
  trackManager_ = scope->Get<TrackManager>(false);
  staminaManager_ = scope->Get<StaminaManager>(false);
  portBuildingManager_ = scope->Get<PortBuildingManager>(false);
  activityCarouselManager_ = scope->Get<ActivityCarouselManager>(false);
}

SailingSaveData& SailingManager::Record() const { return *saveModel_->SailingSaveData; }

void SailingManager::SendHud(int32_t msg) {
  if (mainUI_) mainUI_->Invoke(msg, {});
}

// ---- start-up ----

void SailingManager::InitSailingData() {
  // The save model runs this from its own load, which may come before this executor's set-up.
  if (!saveModel_ && ThisScope()) saveModel_ = ThisScope()->Get<MaroviaSaveModel>(false);
  if (!saveModel_ || !saveModel_->SailingSaveData) return;
  auto& sailing = Record();
  if (!sailing.LastRewardCoinDic) {
    sailing.LastRewardCoinDic = std::make_shared<sys::Dictionary<OfflineRoleType, int32_t>>();
    for (auto type : sys::EnumValues<OfflineRoleType>()) sailing.LastRewardCoinDic->Set(type, 0);
    saveModel_->SaveSailingData();
  }
  if (sailing.StartPort == PortType::None) {
    sailing.StartPort = PortType::Miami;
    saveModel_->SaveSailingData();
  }
  // The game ended while passengers boarded: the voyage goes on at sea.
  if (sailing.SailMark) ExitWharf();
  auto* ports = saveModel_->PortBuildingData.get();
  if (!ports) return;
  for (auto port : sys::EnumValues<PortType>()) {
    if (!ports->PortLevelDic.ContainsKey(port)) ports->PortLevelDic.Set(port, 1);
    if (!ports->PortInvestTime.ContainsKey(port)) {
      auto invest = std::make_shared<PortInvestDate>();
      invest->dateTime = std::make_shared<Vosk::DateTimeEx>(sys::DateTime::MinValue());
      invest->level = 1;
      invest->PortInvestState = PortInvestState::Invest;
      ports->PortInvestTime.Set(port, std::move(invest));
    }
  }
  for (const auto& [port, isNew] : sailing.UnLockPortDic) {
    (void)isNew;
    if (!ports->UnLockPortLevelDic.ContainsKey(port)) ports->UnLockPortLevelDic.Set(port, std::vector<int32_t>{1});
  }
  for (const auto& [port, isNew] : sailing.UnLockPortDic) {
    (void)isNew;
    if (!ports->UnLockPortRawardDic.ContainsKey(port))
      ports->UnLockPortRawardDic.Set(port, std::vector<std::shared_ptr<UnLockPortRawardInfo>>{});
  }
  // A build that ended but was never shown still owes the reward boxes of its built slots.
  for (const auto& [port, built] : ports->UnLockPortLevelDic) {
    auto* boxes = ports->UnLockPortRawardDic.Find(port);
    const auto* build = ports->PortBuildData.Find(port);
    if (!boxes || !build || !*build || !(*build)->IsPlayAnima) continue;
    for (int32_t id : built) {
      if (id == 1) continue;
      const bool listed = std::any_of(boxes->begin(), boxes->end(), [id](const auto& b) { return b && b->BuildId == id; });
      if (listed) continue;
      auto box = std::make_shared<UnLockPortRawardInfo>();
      box->BuildId = id;
      box->RawardState = UnLockPortRawardState::Claimable;
      boxes->push_back(std::move(box));
    }
  }
  saveModel_->SavePortBuildingData();
}

// ---- state ----

bool SailingManager::IsAtPort() const {
  auto* save = saveModel_;
  if (!save && ThisScope()) save = ThisScope()->Get<MaroviaSaveModel>(false);
  return save && save->SailingSaveData && save->SailingSaveData->IsAtWharf && !save->SailingSaveData->SailMark;
}

void SailingManager::SetEndPort(PortType port) {
  if (!saveModel_) return;
  auto& sailing = Record();
  sailing.Clear();
  sailing.EndPort = port;
  const float duration = portCollectionManager_ ? portCollectionManager_->GetSailingTime(sailing.StartPort, port)
                                                : PortCollectionManager::DefaultSailingSeconds;
  sailing.OilCost = staminaManager_ ? staminaManager_->CalcSailCost(sailing.EndPort) : 0;
  const auto* settings = assetsManager_ ? assetsManager_->GlobalSettings.get() : nullptr;
  sailing.SetDuaTime(settings ? static_cast<float>(settings->FirstMaroviaTime) : 0.0f, duration);
  saveModel_->SaveSailingData();
  if (mainUI_) mainUI_->Invoke(static_cast<int32_t>(MainPanelMsg::RefreshShipping), sys::MakeArgs(false));
  SendHud(static_cast<int32_t>(MainPanelMsg::RefreshSailBtn));
}

void SailingManager::SetRandomEndPort() {
  if (!saveModel_ || Record().EndPort != PortType::None || !portCollectionManager_) return;
  const PortType port = portCollectionManager_->GetPort();
  // No port to draw from: the sail button opens the map instead.
  if (port == PortType::None) return;
  SetEndPort(port);
}

void SailingManager::SetSailMark(bool mark) {
  if (!saveModel_) return;
  Record().SailMark = mark;
  saveModel_->SaveSailingData();
}

void SailingManager::SetSailCount() {
  if (!saveModel_) return;
  Record().SailCount = SaturatingAdd(Record().SailCount, 1);
  saveModel_->SaveSailingData();
}

void SailingManager::ExitWharf() {
  if (!saveModel_) return;
  Record().SailMark = false;
  Record().IsAtWharf = false;
  saveModel_->SaveSailingData();
}

void SailingManager::AddSailingTime(int32_t time) {
  if (!saveModel_) return;
  Record().DuaTime += static_cast<float>(time);
  saveModel_->SaveSailingData();
}

void SailingManager::AddConsumeEarning(int32_t value) {
  if (!saveModel_ || IsAtPort()) return;
  Record().ConsumeEarning = SaturatingAdd(Record().ConsumeEarning, value);
  saveModel_->SaveSailingData();
}

void SailingManager::AddRentEarning(int32_t value) {
  if (!saveModel_ || IsAtPort()) return;
  Record().RentEarning = SaturatingAdd(Record().RentEarning, value);
  saveModel_->SaveSailingData();
}

void SailingManager::AddPort(PortType port, bool isShowNewIcon) {
  if (!saveModel_) return;
  auto& unlocked = Record().UnLockPortDic;
  if (bool* flag = unlocked.Find(port)) {
    *flag = isShowNewIcon;
  } else {
    unlocked.Set(port, isShowNewIcon);
    if (portCollectionManager_) portCollectionManager_->OnUnlockedNewPort(port);
    if (auto* ports = saveModel_->PortBuildingData.get()) {
      if (!ports->UnLockPortLevelDic.ContainsKey(port)) ports->UnLockPortLevelDic.Set(port, std::vector<int32_t>{1});
      if (!ports->UnLockPortRawardDic.ContainsKey(port))
        ports->UnLockPortRawardDic.Set(port, std::vector<std::shared_ptr<UnLockPortRawardInfo>>{});
    }
    SendHud(static_cast<int32_t>(MainPanelMsg::ShowPortBuildBtnTagTips));
  }
  saveModel_->SaveSailingData();
}

// ---- the voyage timer ----

void SailingManager::Tick(float deltaTime) {
  const auto& game = MaroviaManager::I();
  if (!game.LoadReady || !saveModel_ || !saveModel_->TutorialData || !saveModel_->TutorialData->MissionReward ||
      game.PauseMark)
    return;
  if (!Record().IsAtWharf) VoyageUpdate(deltaTime);
  if (mainUI_) mainUI_->Invoke(HudUpdate, sys::MakeArgs(deltaTime));
}

void SailingManager::VoyageUpdate(float deltaTime) {
  auto& sailing = Record();
  const float step = MaroviaManager::I().GameSpeed * deltaTime;
  const bool held = (activityCarouselManager_ && activityCarouselManager_->InActivityPage) ||
                    (portBuildingManager_ && portBuildingManager_->IsPortBuilding);
  if (held) {
    sailing.RefreshResidueTime();
    if (sailing.ResidueTime() <= HoldSeconds) return;
  }
  sailing.SailingTotalTimer += step;
  sailing.RefreshResidueTime();
  _saveDataTimer += step;
  if (_saveDataTimer >= SaveDataTarTime) {
    _saveDataTimer = 0.0f;
    saveModel_->SaveSailingData();
  }
  CloseSailingEvents(sailing.ResidueTime());
  if (sailing.ResidueTime() > 0.0f || held) return;
  Arrive();
}

void SailingManager::CloseSailingEvents(float residueTime) {
  if (!assetsManager_ || !eventManager_) return;
  bool marked[4] = {false, false, false, false};
  for (auto type : sys::EnumValues<SailingEventType>()) {
    if (type == SailingEventType::None) continue;
    const EventControlDetail* row = assetsManager_->GetEventControlDetail(type);
    if (!row) continue;
    const EventControlGroup* group = assetsManager_->EventDetailGroupDic.Find(type);
    if (!group) continue;
    const auto g = static_cast<int32_t>(*group);
    if (g < 1 || g > 3 || marked[g]) continue;
    if (residueTime <= static_cast<float>(row->EventCloseTime)) marked[g] = true;
  }
  if (marked[static_cast<int32_t>(EventControlGroup::SailingEvent)]) {
    eventManager_->CloseCurEventBegin();
    if (!eventManager_->IsFlotsamEventCD) eventManager_->CloseCurEvent();
  }
  if (marked[static_cast<int32_t>(EventControlGroup::FindTreasure)]) {
    eventManager_->CloseTreasureBegin();
    if (!eventManager_->IsTreasureCD) eventManager_->CloseTreasureEvent();
  }
  if (marked[static_cast<int32_t>(EventControlGroup::TipEvent)]) {
    eventManager_->CloseTipBegin();
    eventManager_->CloseVisitorTipEvent();
  }
}

void SailingManager::Arrive() {
  auto& sailing = Record();
  if (eventManager_) eventManager_->EndEvent();
  if (settleManager_) settleManager_->AtPortSettle();
  sailing.CompleteSailCount = SaturatingAdd(sailing.CompleteSailCount, 1);
  sailing.ArrivePortCount = SaturatingAdd(sailing.ArrivePortCount, 1);
  sailing.SailingTotalTimer = 0.0f;
  sailing.OilCost = 0;
  sailing.SailMark = false;
  sailing.IsAtWharf = true;
  sailing.StartPort = sailing.EndPort;
  sailing.EndPort = PortType::None;
  sailing.isFirstSail = false;
  saveModel_->StatisticalSailCount();
  JigsawStep();
  _saveDataTimer = 0.0f;
  if (PassCardManager::I().GetEnterState()) {
    SendHud(HudRefreshPassGiftBtn);
    SendHud(HudRefreshPassGiftBtnTip);
  }
  saveModel_->SaveSailingData();
  if (auto* body = MaroviaManager::I().MaroviaBody())
    if (auto waves = body->waveControl) waves->Refresh();
  SendHud(HudReachTheWharf);
  if (trackManager_) trackManager_->SailEnd();
}

void SailingManager::JigsawStep() {
  if (!activityCarouselManager_ || !assetsManager_ || !saveModel_->JigsawPuzzleSaveData) return;
  const auto& open = activityCarouselManager_->CurActivityIds;
  if (std::find(open.begin(), open.end(), mc::ActivityId::JigsawPuzzle) == open.end()) return;
  const int32_t takeId = saveModel_->JigsawPuzzleSaveData->TakeId;
  const auto& rows = assetsManager_->JigsawPuzzleEventConfigDic;
  if (takeId > static_cast<int32_t>(rows.Count())) return;
  const auto* row = rows.Find(takeId);
  if (!row || !*row) return;
  if ((*row)->PortId == Record().StartPort) saveModel_->AddJigsawPuzzleTakeId();
}

// ---- time away ----

void SailingManager::HandleSailingOfflineData(bool isFirst) {
  if (!saveModel_ || !userManager_) return;
  auto& sailing = Record();
  if (userManager_->OfflineMinutes >= 1) {
    if (IsAtPort()) {
      OfflineRevenueMin = 0;
    } else {
      sailing.RefreshResidueTime();
      if (userManager_->OfflineSeconds < sailing.ResidueTime()) {
        OfflineRevenueMin = userManager_->OfflineMinutes;
        // Whole minutes only: the rest of the absence is not sailed.
        sailing.SailingTotalTimer += static_cast<float>(userManager_->OfflineMinutes) * 60.0f;
      } else {
        const double s = sys::Math::Round(static_cast<double>(sailing.ResidueTime()));
        sailing.SailingTotalTimer = sailing.DuaTime;
        OfflineRevenueMin = static_cast<int32_t>(std::ceil(s / 60.0));
        saveModel_->SaveSailingData();
      }
    }
    if (!isFirst) VisitorManager::I().CalcOfflineRevenue();
  }
  saveModel_->SaveSailingData();
}

// ---- offline assistants ----

sys::Dictionary<OfflineRoleType, std::shared_ptr<OfflineRevenueInfo>>& SailingManager::OfflineRevenueDic() {
  if (!offlineRevenueDic_) {
    offlineRevenueDic_ = std::make_unique<sys::Dictionary<OfflineRoleType, std::shared_ptr<OfflineRevenueInfo>>>();
    if (assetsManager_)
      for (const auto& [type, row] : assetsManager_->OfflineLvUpConfigs) {
        (void)row;
        offlineRevenueDic_->Set(type, std::make_shared<OfflineRevenueInfo>());
      }
  }
  return *offlineRevenueDic_;
}

bool SailingManager::HaveOfflineRevenue() {
  for (const auto& [type, info] : OfflineRevenueDic()) {
    (void)type;
    if (info && info->Coin > 0) return true;
  }
  return false;
}

void SailingManager::ResetOfflineInfo() {
  if (!assetsManager_ || !userManager_) return;
  auto& records = OfflineRevenueDic();
  const int64_t away = std::max<int64_t>(0, static_cast<int64_t>(userManager_->OfflineSeconds));
  for (const auto& [type, row] : assetsManager_->OfflineLvUpConfigs) {
    if (!row || !OfflineIAPManager::I().IsNoAssistantId(type)) continue;
    auto* info = records.Find(type);
    if (!info || !*info) continue;
    const int64_t worked = std::min<int64_t>(away, static_cast<int64_t>(row->Duration) * 60);
    (*info)->TimeSpan = sys::TimeSpan::FromSeconds(static_cast<double>(worked));
  }
}

void SailingManager::AddOfflineRevenueCoin(OfflineRoleType type, int32_t coin) {
  if (coin < 1 || !assetsManager_) return;
  const auto* row = assetsManager_->OfflineLvUpConfigs.Find(type);
  auto* info = OfflineRevenueDic().Find(type);
  if (!row || !*row || !info || !*info) return;
  const float scaled = static_cast<float>(coin) * (*row)->Coefficient;
  (*info)->Coin = SaturatingAdd((*info)->Coin, sys::TruncToInt32(scaled));
}

int32_t SailingManager::BuyAssistantExtraCoin(OfflineRoleType offlineRoleType) {
  if (!saveModel_ || !assetsManager_) return 0;
  const auto* row = assetsManager_->OfflineLvUpConfigs.Find(offlineRoleType);
  const float capacity = static_cast<float>(MaroviaManager::I().GetTotalCapacity());
  const MaroviaLvInfo* lvInfo = saveModel_->CurLvInfo();
  int64_t sum = 0;
  // Without passenger places there is nothing to share out.
  if (row && *row && capacity > 0.0f && saveModel_->VisitorIdSaveData) {
    const float earning = lvInfo ? static_cast<float>(lvInfo->UnderlyingEarning) : 0.0f;
    const float minutes = static_cast<float>((*row)->Duration) * 0.2f + static_cast<float>(OfflineRevenueMin) * 0.7f;
    const auto ids = saveModel_->VisitorIdSaveData->AllIds;
    const size_t count = ids.size();
    for (size_t i = 0; i < count; ++i) {
      auto info = saveModel_->LoadVisitorInfo(ids[i]);
      if (!info) continue;
      const VisitorConfig* role = nullptr;
      try {
        role = &assetsManager_->GetVisitorConfig(info->RoleType);
      } catch (const std::out_of_range&) {
        continue;
      }
      if (role->AdditionalBenefits == 0.0f) continue;
      sum += sys::TruncToInt32(role->AdditionalBenefits * (earning / capacity * minutes));
    }
  }
  const auto total = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
  auto& sailing = Record();
  if (!sailing.LastRewardCoinDic) sailing.LastRewardCoinDic = std::make_shared<sys::Dictionary<OfflineRoleType, int32_t>>();
  sailing.LastRewardCoinDic->Set(offlineRoleType, total);
  saveModel_->SaveSailingData();
  return total;
}

std::shared_ptr<OfflineRevenueInfo> SailingManager::QueryOfflineRevenue(OfflineRoleType type) {
  auto* info = OfflineRevenueDic().Find(type);
  return info ? *info : nullptr;
}

int32_t SailingManager::QueryLastOfflineCoin(OfflineRoleType type) const {
  if (!saveModel_ || !Record().LastRewardCoinDic) return 0;
  const int32_t* coin = Record().LastRewardCoinDic->Find(type);
  return coin ? *coin : 0;
}

void SailingManager::ClearLastOfflineCoin(OfflineRoleType type) {
  if (!saveModel_) return;
  auto& sailing = Record();
  if (!sailing.LastRewardCoinDic) sailing.LastRewardCoinDic = std::make_shared<sys::Dictionary<OfflineRoleType, int32_t>>();
  sailing.LastRewardCoinDic->Set(type, 0);
  saveModel_->SaveSailingData();
}

void SailingManager::RecordAllLastOfflineCoin() {
  if (!saveModel_) return;
  auto& sailing = Record();
  if (!sailing.LastRewardCoinDic) sailing.LastRewardCoinDic = std::make_shared<sys::Dictionary<OfflineRoleType, int32_t>>();
  for (const auto& [type, info] : OfflineRevenueDic())
    if (info && OfflineIAPManager::I().IsNoAssistantId(type)) sailing.LastRewardCoinDic->Set(type, info->Coin);
  saveModel_->SaveSailingData();
}

void SailingManager::ClearOfflineRevenue(OfflineRoleType type) {
  if (auto* info = OfflineRevenueDic().Find(type); info && *info) {
    (*info)->Coin = 0;
    (*info)->ShowRedDot = false;
    (*info)->HaveReceived = true;
    (*info)->TimeSpan = sys::TimeSpan();
    ClearLastOfflineCoin(type);
  }
  SendHud(HudRefreshOfflineTipsUI);
}

}  // namespace Marovia
