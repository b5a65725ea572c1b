#pragma once
// The offline assistants the player owns, reached through I(). The first one is owned from the
// start; the others are bought.
#include <memory>

#include "common/managers/Manager.h"
#include "framework/scope/ScopeBinding.h"
#include "data/config/records/KeyEnums.h"
#include "voyage/offline/OfflineIAPData.h"

namespace Vosk {
class ILifeScope;
class StorageSystem;
}  // namespace Vosk

namespace Marovia {

class OfflineRewardUIExecutor;

class OfflineIAPManager : public Manager {
 public:
  static OfflineIAPManager& I() { return ManagerInstance<OfflineIAPManager>::I(); }
  OfflineIAPManager();
  ~OfflineIAPManager() override;

  void Init() override {}
  void OnUpdate(float) override {}

  // Binds to the scope, takes the storage service (searching up the scope chain; dropped when the
  // scope is disposed) and reads the record, or makes a new one when none is stored or it cannot
  // be read.
  void InitManager(Vosk::ILifeScope* lifeScope);
  // The assistant is owned.
  bool IsNoAssistantId(OfflineRoleType id) const;
  // Owns the assistant (refreshing the offline reward panel when it is new) and saves.
  void SaveOfflineIAP(OfflineRoleType id);
  void SaveData();

  std::shared_ptr<OfflineIAPData> OfflineIAPData_;

 protected:
  void Disposeable(bool) override {}

 private:
  Vosk::ScopeBinding ThisScope{"OfflineIAPManager"};
  Vosk::StorageSystem* storageSystem = nullptr;
};

}  // namespace Marovia
