#pragma once
// The daily limits of the rewarded adverts (coin, fuel, diamond) and of the free staff
// certificates, copied from the global settings when the scene is built; the shop, the save model
// and the shortage pop-ups read them afterwards. No remote parameter feeds them.
#include <cstdint>

#include "runtime/core/StaticState.h"

namespace Vosk {
class ILifeScope;
class StorageSystem;
}

namespace Marovia {

class MaroviaSaveModel;
class AssetsManager;

class OnlineParamManager {
 public:
  static constexpr const char* ADLimitDatePath = "ADLimitDatePath";
  static constexpr const char* ADLimitKey = "ADLimit";

  // Keeps the scope's storage, save model and assets, then ReadADLimit.
  static void Init(Vosk::ILifeScope* scope);
  // Copies the four global settings into the limits; without settings they stay as they were.
  static void ReadADLimit();
  static void SetUpADLimit() { ReadADLimit(); }

  static int32_t CoinAdLimit() { return State().coin; }
  static int32_t StaminaAdLimit() { return State().stamina; }
  static int32_t DiamondAdLimit() { return State().diamond; }
  static int32_t StaffAdLimit() { return State().staff; }

  struct Limits {
    virtual ~Limits();
    Vosk::StorageSystem* storageSystem = nullptr;
    MaroviaSaveModel* saveModel = nullptr;
    AssetsManager* assetsManager = nullptr;
    int32_t coin = 0;
    int32_t stamina = 0;
    int32_t diamond = 0;
    int32_t staff = 0;
  };

 private:
  static Limits& State() { return sys::Singleton<Limits>::I(); }
};

}  // namespace Marovia
