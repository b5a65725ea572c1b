#pragma once
// Fuel: one step of `StaminaRecoverValue` every `StaminaRecoverInterval` seconds of the trusted
// clock while the tank is not full, also for the time the game was closed; the fuel cost of a
// voyage; the countdown to the next step and the time until the tank is full; the fuel-full and
// recall notifications.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/scope/AbstractRoles.h"
#include "framework/scope/LoopInterfaces.h"
#include "data/config/records/KeyEnums.h"
#include "runtime/core/Event.h"
#include "runtime/time/TimeSpan.h"

namespace Marovia {

class MaroviaSaveModel;
class AssetsManager;
class IAnalytics;
class NotificationManager;
class PortCollectionManager;
class RemoteGameSavingManager;
struct PropertySaveData;

class StaminaManager : public Vosk::AbstractExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(StaminaManager, "Marovia.StaminaManager", Vosk::AbstractExecutor, Vosk::IUpdate)
 public:
  static constexpr int32_t DAY_SECONDS = 86400;
  // Closed time beyond one year counts as one year.
  static constexpr int32_t MaxOfflineSeconds = 31536000;
  // The fuel-full notification comes no sooner than this.
  static constexpr int32_t MinFuelNotiSeconds = 3600;
  // The countdown is refreshed at most this often (seconds of frame time).
  static constexpr float RefreshInterval = 0.2f;

  StaminaManager();
  ~StaminaManager() override;
  using AbstractExecutor::InvokeReturn;
  void OnInit() override;
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t, std::any defaultValue, const sys::Args&) override { return defaultValue; }

  // Once per game, right after the ship body exists.
  void Start();
  void Update(float deltaTime) override;
  // Adds the whole steps of the time since the refill time, capped at the tank size.
  void CalcOfflineStamina();
  void RecallNoti();
  void ResetTimer() { _timer = 0.0f; }
  // The voyage's fuel: the port's cost less the current skin's reduction, rounded up.
  int32_t CalcSailCost(PortType port) const;
  bool IsOilMax() const;
  // "Main_des_repletion" with the whole minutes until the tank is full.
  std::string RepletionTimeStr() const;
  // A listener is known by its key; listening again with the key replaces it.
  void ListenRecoverTimeChanged(const sys::EventKey& key, std::function<void(const std::string&)> listener);
  void RemoveRecoverTimeChanged(const sys::EventKey& key);

  // The countdown text last published.
  const std::string& RecoverTimeStr() const { return _recoverTimeStr; }
  // Seconds until the tank is full (0 when full), as RepletionTimeStr counts them.
  double RepletionSeconds() const;

 private:
  void FuelMaxNotification();
  int32_t RecoverInterval() const;
  int32_t RecoverValue() const;

  MaroviaSaveModel* saveModel_ = nullptr;
  AssetsManager* assetsManager_ = nullptr;
  IAnalytics* trackManager_ = nullptr;
  NotificationManager* notificationManager_ = nullptr;
  PortCollectionManager* portCollectionManager_ = nullptr;
  RemoteGameSavingManager* remoteGameSavingManager_ = nullptr;
  std::shared_ptr<PropertySaveData> _propertySaveData;

  sys::TimeSpan _recoverTs;
  sys::TimeSpan _refreshOilTs;
  std::string _recoverTimeStr;
  sys::Event<const std::string&> _onRecoverTimeChanged;
  float _timer = 0.0f;
};

}  // namespace Marovia
