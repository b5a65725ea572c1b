/*
 * Keeps the saved voyage record in order: fills in its defaults on load, sets the destination,
 * moves the ship between its states and adds up the voyage's earnings. The methods share that one
 * record through Record() and save it after a change. OnInit fetches the services they use, but
 * InitSailingData and IsAtPort can run earlier and then look up the save model themselves. A
 * voyage goes from SetEndPort through SetSailMark to ExitWharf. Unlocked ports are kept here as
 * well, with matching entries in the port building records.
 */
#include "voyage/sailing/SailingManager.h"
#include "data/services/MainPanelMsg.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/ui/UIExecutor.h"
#include "voyage/sailing/SailingManagerParts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "activities/carousel/ActivityCarouselManager.h"
#include "data/assets/AssetsManager.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/settings/GlobalSettings.h"
#include "data/services/IVoyageEvents.h"
#include "framework/scope/ILifeScope.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/sea/WaveControl.h"
#include "game/state/MaroviaManager.h"
#include "data/services/IAnalytics.h"
#include "people/visitors/VisitorManager.h"
#include "runtime/core/Args.h"
#include "runtime/core/EnumNames.h"
#include "voyage/ports/PortBuildingManager.h"
#include "voyage/ports/PortCollectionManager.h"
#include "voyage/settle/SettleManager.h"
#include "voyage/stamina/StaminaManager.h"
#include "runtime/time/DateTime.h"
#include "framework/time/DateTimeEx.h"
#include "data/records/PortRecords.h"
#include "data/records/ProfileRecords.h"

namespace Marovia {

ISailing* ISailing::In(Vosk::ILifeScope* scope, bool findInParent) {
  return Vosk::Service<SailingManager>(scope, findInParent);
}

SailingManager::SailingManager() = default;
SailingManager::~SailingManager() = default;

void SailingManager::OnInit() {
  auto* scope = ThisScope();
  if (!scope) return;
  // Any of these pointers may be null, so the methods below test them and fall back to a default
  // or do nothing.
  saveModel_ = scope->Get<MaroviaSaveModel>(false);
  userManager_ = scope->Get<UserManager>(false);
  mainUI_ = MainPanelIn(scope);
  portCollectionManager_ = scope->Get<PortCollectionManager>(false);
  eventManager_ = IVoyageEvents::In(scope);
  assetsManager_ = scope->Get<AssetsManager>(false);
  settleManager_ = scope->Get<SettleManager>(false);
  trackManager_ = IAnalytics::In(scope, false);
  staminaManager_ = scope->Get<StaminaManager>(false);
  portBuildingManager_ = scope->Get<PortBuildingManager>(false);
  activityCarouselManager_ = scope->Get<ActivityCarouselManager>(false);
}

// Checks nothing: both saveModel_ and its SailingSaveData must be set. The record can be changed
// through it although the method is const.
SailingSaveData& SailingManager::Record() const { return *saveModel_->SailingSaveData; }

// ---- start-up ----

void SailingManager::InitSailingData() {
  // The save model runs this from its own load, which may come before this executor's set-up.
  if (!saveModel_ && ThisScope()) saveModel_ = ThisScope()->Get<MaroviaSaveModel>(false);
  if (!saveModel_ || !saveModel_->SailingSaveData) return;
  auto& sailing = Record();
  if (!sailing.LastRewardCoinDic) {
    sailing.LastRewardCoinDic = std::make_shared<sys::Dictionary<OfflineRoleType, int32_t>>();
    // Each role type starts with an entry of 0, so a later lookup finds one for any of them.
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
    // Existing entries are left alone here and in the loops below, so running this on each load
    // fills gaps without resetting progress.
    if (!ports->PortLevelDic.ContainsKey(port)) ports->PortLevelDic.Set(port, 1);
    if (!ports->PortInvestTime.ContainsKey(port)) {
      auto invest = std::make_shared<PortInvestDate>();
      // The earliest possible date marks a port in which nothing has been invested yet.
      invest->dateTime = std::make_shared<Vosk::DateTimeEx>(sys::DateTime::MinValue());
      invest->level = 1;
      invest->PortInvestState = PortInvestState::Invest;
      ports->PortInvestTime.Set(port, std::move(invest));
    }
  }
  for (const auto& [port, isNew] : sailing.UnLockPortDic) {
    (void)isNew;
    // Slot 1 counts as built from the moment a port is unlocked.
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
      // Slot 1 comes with the port and not from a build, so it owes no box.
      if (id == 1) continue;
      // Keeps a second load from adding a box twice. With slots 1, 2 and 3 built and a box for 2
      // already listed, only 3 gets a new one.
      const bool listed = std::any_of(boxes->begin(), boxes->end(), [id](const auto& b) { return b && b->BuildId == id; });
      if (listed) continue;
      auto box = std::make_shared<UnLockPortRawardInfo>();
      box->BuildId = id;
      box->RawardState = UnLockPortRawardState::Claimable;
      boxes->push_back(std::move(box));
    }
  }
  // One save at the end covers all the port defaults and boxes above.
  saveModel_->SavePortBuildingData();
}

// ---- state ----

bool SailingManager::IsAtPort() const {
  auto* save = saveModel_;
  if (!save && ThisScope()) save = ThisScope()->Get<MaroviaSaveModel>(false);
  // Two flags give three states: IsAtWharf alone is at port, SailMark on top of it is boarding,
  // and neither is at sea. Boarding therefore does not count as at port.
  return save && save->SailingSaveData && save->SailingSaveData->IsAtWharf && !save->SailingSaveData->SailMark;
}

void SailingManager::SetEndPort(PortType port) {
  if (!saveModel_) return;
  auto& sailing = Record();
  // Cleared before the new values go in, so that none of them is lost.
  sailing.Clear();
  sailing.EndPort = port;
  // The duration runs from the record's StartPort to the new port; without a port collection the
  // default sailing time is used.
  const float duration = portCollectionManager_ ? portCollectionManager_->GetSailingTime(sailing.StartPort, port)
                                                : PortCollectionManager::DefaultSailingSeconds;
  // EndPort has to be set by now, since the cost is worked out from the record.
  sailing.OilCost = staminaManager_ ? staminaManager_->CalcSailCost(sailing.EndPort) : 0;
  const auto* settings = assetsManager_ ? assetsManager_->GlobalSettings.get() : nullptr;
  sailing.SetDuaTime(settings ? static_cast<float>(settings->FirstMaroviaTime) : 0.0f, duration);
  saveModel_->SaveSailingData();
  // Sent after the record is complete and saved, so the panel finds the new destination when it
  // refreshes.
  Send(mainUI_, MainPanelMsg::RefreshShipping, false);
  Send(mainUI_, MainPanelMsg::RefreshSailBtn);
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
  // Leaves IsAtWharf as it is. If the game ends while the mark is set, InitSailingData finds it on
  // the next load and sends the ship to sea.
  Record().SailMark = mark;
  saveModel_->SaveSailingData();
}

void SailingManager::SetSailCount() {
  if (!saveModel_) return;
  // The sum stops at the int limit, so a very long game cannot turn the count negative.
  Record().SailCount = SaturatingAdd(Record().SailCount, 1);
  saveModel_->SaveSailingData();
}

void SailingManager::ExitWharf() {
  if (!saveModel_) return;
  // Both flags fall before the one save, so no saved record shows the ship half departed.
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
  // IsAtPort is already false while passengers board, so what they spend then counts for the
  // voyage.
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
  // For a port already known just the icon flag changes; the notice to the port collection and the
  // button hint belong to the first unlock.
  if (bool* flag = unlocked.Find(port)) {
    *flag = isShowNewIcon;
  } else {
    unlocked.Set(port, isShowNewIcon);
    if (portCollectionManager_) portCollectionManager_->OnUnlockedNewPort(port);
    // The same starting entries InitSailingData gives, so a port unlocked during play has them
    // without waiting for the next load.
    if (auto* ports = saveModel_->PortBuildingData.get()) {
      if (!ports->UnLockPortLevelDic.ContainsKey(port)) ports->UnLockPortLevelDic.Set(port, std::vector<int32_t>{1});
      if (!ports->UnLockPortRawardDic.ContainsKey(port))
        ports->UnLockPortRawardDic.Set(port, std::vector<std::shared_ptr<UnLockPortRawardInfo>>{});
    }
    Send(mainUI_, MainPanelMsg::ShowPortBuildBtnTagTips);
  }
  // This saves the voyage record alone. Should the port building entries be absent after a load,
  // InitSailingData makes them again from UnLockPortDic.
  saveModel_->SaveSailingData();
}

}  // namespace Marovia
