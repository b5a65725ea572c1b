/*
 * Refills fuel from the clock, both while the game runs and for the time it was closed, and works
 * out voyage costs and the time to a full tank. OnInit finds the services; Start then credits the
 * closed time, fixes the step length and begins listening to fuel changes. From there Update
 * compares the saved refill time with the clock, publishes the countdown and adds a step when one
 * is due. A credited step moves the refill time before the fuel is added.
 */
#include "voyage/stamina/StaminaManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/i18n/I18n.h"
#include "common/time/TimeSystem.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/settings/GlobalSettings.h"
#include "framework/scope/ILifeScope.h"
#include "game/state/MaroviaManager.h"
#include "online/notification/NotificationManager.h"
#include "online/cloudsave/RemoteGameSavingManager.h"
#include "data/services/IAnalytics.h"
#include "runtime/math/Math.h"
#include "runtime/text/Formatter.h"
#include "voyage/ports/PortCollectionManager.h"

namespace Marovia {

namespace mc = MaroviaCommon;

StaminaManager::StaminaManager() = default;
StaminaManager::~StaminaManager() = default;

void StaminaManager::OnInit() {
  auto* scope = ThisScope();
  if (!scope) return;
  saveModel_ = scope->Get<MaroviaSaveModel>(false);
  assetsManager_ = scope->Get<AssetsManager>(false);
  trackManager_ = IAnalytics::In(scope, false);
  notificationManager_ = scope->Get<NotificationManager>(false);
  portCollectionManager_ = scope->Get<PortCollectionManager>(false);
  remoteGameSavingManager_ = scope->Get<RemoteGameSavingManager>(false);
}

// Zero without settings, which the refill for closed time takes as no regeneration.
int32_t StaminaManager::RecoverInterval() const {
  const auto* settings = assetsManager_ ? assetsManager_->GlobalSettings.get() : nullptr;
  return settings ? settings->StaminaRecoverInterval : 0;
}

int32_t StaminaManager::RecoverValue() const {
  const auto* settings = assetsManager_ ? assetsManager_->GlobalSettings.get() : nullptr;
  return settings ? settings->StaminaRecoverValue : 0;
}

void StaminaManager::Start() {
  if (!saveModel_) return;
  _propertySaveData = saveModel_->PropertySaveData;
  CalcOfflineStamina();
  RecallNoti();
  // Update uses this stored length for its countdown, so Start has to run before the first
  // refresh.
  _recoverTs = sys::TimeSpan::FromSeconds(RecoverInterval());
  // A save without a refill time gets one here, so that the countdown has a starting point, and it
  // is saved at once.
  if (_propertySaveData && (!_propertySaveData->StaminaDT || _propertySaveData->StaminaDT->empty())) {
    _propertySaveData->SetStaminaDT();
    saveModel_->SaveProperty();
  }
  // The time to a full tank shifts with any fuel change, so the notification is planned again each
  // time.
  saveModel_->ListenOilValueChanged({this, "StaminaManager.FuelFull"},
                                    [this](mc::PropertyChange, bool, bool) { FuelMaxNotification(); });
}

bool StaminaManager::IsOilMax() const { return saveModel_ && saveModel_->IsOilMax(); }

void StaminaManager::CalcOfflineStamina() {
  if (!saveModel_ || !saveModel_->PropertySaveData || IsOilMax()) return;
  auto& property = *saveModel_->PropertySaveData;
  const sys::TimeSpan elapsed = TimeSystem::GetLocalTime() - property.GetStaminaDT();
  // A refill time in the future (the clock was set back) adds nothing.
  if (elapsed.Ticks() < 0) return;
  const double seconds = sys::Math::Round(std::min(elapsed.TotalSeconds(), static_cast<double>(MaxOfflineSeconds)));
  const int32_t interval = RecoverInterval();
  // Only whole steps count: 1000 seconds at an interval of 300 are 3 steps, which add 6 fuel at a
  // value of 2. An interval of 0 gives no steps instead of a division by zero.
  const int64_t steps = interval > 0 ? static_cast<int64_t>(seconds) / interval : 0;
  // With no step complete the refill time stays as it is, so short absences add up.
  if (steps != 0) {
    property.SetStaminaDT();
    // Multiplied in 64 bits and capped before narrowing, since a year of short steps could pass
    // the int range.
    const int64_t fuel = std::min<int64_t>(static_cast<int64_t>(RecoverValue()) * steps,
                                           std::numeric_limits<int32_t>::max());
    saveModel_->AddOil(static_cast<int32_t>(fuel), mc::AddPropertyType::Offline_stamina, false, std::string(), false);
  }
  FuelMaxNotification();
}

void StaminaManager::RecallNoti() {
  if (notificationManager_) notificationManager_->OneDayNoti(DAY_SECONDS);
}

void StaminaManager::FuelMaxNotification() {
  if (!notificationManager_ || !saveModel_ || IsOilMax()) return;
  const int32_t value = RecoverValue();
  // Without regeneration the tank never fills by itself: nothing to announce.
  if (value <= 0) return;
  const auto& property = *saveModel_->PropertySaveData;
  const int64_t missing = static_cast<int64_t>(property.MaxOil) - property.Oil;
  // Rounded up, because a partly used step still takes its full interval: 7 missing at 3 per step
  // need 3 steps. At 300 seconds each that is 900, which the minimum raises to 3600.
  const int64_t steps = (missing + value - 1) / value;
  const int64_t after = std::max<int64_t>(steps * RecoverInterval(), MinFuelNotiSeconds);
  notificationManager_->FuelMaxNoti(static_cast<int32_t>(std::min<int64_t>(after, std::numeric_limits<int32_t>::max())));
}

void StaminaManager::Update(float deltaTime) {
  if (!MaroviaManager::I().LoadReady || !saveModel_ || IsOilMax()) return;
  // No fuel is added and no countdown published while a logout is running.
  if (remoteGameSavingManager_ && remoteGameSavingManager_->InLogout) return;
  // The frame time only limits how often the block below runs. The countdown itself comes from the
  // clock, so slow frames do not delay a refill.
  _timer += deltaTime;
  if (_timer < RefreshInterval) return;
  _timer = 0.0f;
  auto& property = *saveModel_->PropertySaveData;
  const sys::TimeSpan remaining = property.GetStaminaDT() + _recoverTs - TimeSystem::GetLocalTime();
  _refreshOilTs = remaining;
  // Shows the minute and second parts: 125 seconds left read "02:05".
  _recoverTimeStr = sys::Format("{0:00}:{1:00}", remaining.Minutes(), remaining.Seconds());
  _onRecoverTimeChanged(_recoverTimeStr);
  if (remaining.TotalSeconds() <= 0) {
    // Moved on before the fuel is added, so whatever AddOil sets off already sees the new start.
    property.SetStaminaDT();
    // Unlike the refill for closed time, this step may pass the tank size.
    saveModel_->AddOil(RecoverValue(), mc::AddPropertyType::Online_stamina, true, std::string(), false);
  }
}

// Example: a fuel cost of 15 with a 10 percent reduction is 13.5, charged as 14. An unknown port
// collection gives a cost of 0.
int32_t StaminaManager::CalcSailCost(PortType port) const {
  const int32_t fuel = portCollectionManager_ ? portCollectionManager_->GetSailingOil(port) : 0;
  int32_t reduction = 0;
  if (saveModel_ && saveModel_->MaroviaSkinSaveData && assetsManager_) {
    if (const auto* skin = assetsManager_->GetSkinConfig(saveModel_->MaroviaSkinSaveData->CurSkin))
      reduction = skin->StaminaDeratePer;
  }
  // Skips the float calculation, so an unreduced cost is returned exactly.
  if (reduction == 0) return fuel;
  const float cost = (1.0f - static_cast<float>(reduction) / 100.0f) * static_cast<float>(fuel);
  return sys::CeilToInt(cost);
}

// The running countdown covers the next step, and only the fuel missing after it needs further
// whole steps. With 90 of 100, a value of 3, an interval of 300 and 120 seconds on the countdown,
// 7 remain, so 3 more steps: 120 + 900 = 1020 seconds. The countdown is the one Update last
// stored.
double StaminaManager::RepletionSeconds() const {
  if (!saveModel_ || IsOilMax()) return 0.0;
  const auto& property = *saveModel_->PropertySaveData;
  double seconds = _refreshOilTs.TotalSeconds();
  const int32_t value = RecoverValue();
  const int64_t rest = static_cast<int64_t>(property.MaxOil) - property.Oil - value;
  if (rest > 0 && value > 0) seconds += static_cast<double>((rest + value - 1) / value) * RecoverInterval();
  return seconds;
}

std::string StaminaManager::RepletionTimeStr() const {
  // Rounded up, so 1020 seconds show 17 minutes and 61 seconds show 2.
  const auto minutes = static_cast<int64_t>(std::ceil(RepletionSeconds() / 60.0));
  // The colour tag wraps the number alone; the translated sentence around it keeps its own colour.
  const std::string wrapped = sys::Format("<color=#E33636>{0}</color>", minutes);
  return StagioSDK::I18n::Instance().GetFormattedText("Main_des_repletion", sys::MakeArgs(wrapped));
}

void StaminaManager::ListenRecoverTimeChanged(const sys::EventKey& key,
                                              std::function<void(const std::string&)> listener) {
  _onRecoverTimeChanged.Set(key, std::move(listener));
}

void StaminaManager::RemoveRecoverTimeChanged(const sys::EventKey& key) { _onRecoverTimeChanged.Remove(key); }

}  // namespace Marovia
