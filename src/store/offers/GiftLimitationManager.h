#pragma once
// Admits the resource offers of a shortage: the diamond and certificate time-limited offers and
// the one-time coin offer open only when their limitation row's level and mission hold. The
// windows themselves are the offer manager's. Takes no messages.
#include <cstdint>
#include <string>

#include "data/config/records/KeyEnums.h"
#include "framework/scope/AbstractRoles.h"
#include "framework/scope/LoopInterfaces.h"

namespace Vosk {
class StorageSystem;
}

namespace Marovia {

class AssetsManager;
class MaroviaSaveModel;
class MissionManager;
class UserManager;

class GiftLimitationManager : public Vosk::AbstractExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(GiftLimitationManager, "Marovia.GiftLimitationManager", Vosk::AbstractExecutor, Vosk::IUpdate)
 public:
  ~GiftLimitationManager() override;
  // Storage key of the play-time conditions, which no check consults.
  static constexpr const char* LimitationConditionsData = "LimitationConditionsData";

  void OnInit() override;
  // Admits and opens the offer; true when its window runs afterwards.
  bool GetGiftLimitationConform(GiftType type);
  // The play-time and purchase counters are accepted and not recorded: no check reads them.
  void InitDailyPlayTime() {}
  void AddDailyPlayTime() {}
  void AddPurchaseCount() {}
  void AddPaymentAmount(float) {}
  void Update(float deltaTime) override;
  using AbstractExecutor::InvokeReturn;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  std::any InvokeReturn(int32_t msgID, std::any defaultValue, const sys::Args& args) override;

  float timer = 0.0f;

 private:
  MaroviaSaveModel* saveModel_ = nullptr;
  AssetsManager* assets_ = nullptr;
  UserManager* user_ = nullptr;
  MissionManager* missions_ = nullptr;
  Vosk::StorageSystem* storage_ = nullptr;
};

}  // namespace Marovia
