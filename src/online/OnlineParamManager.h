#pragma once
// Remote parameters the game reads at start: the four daily advert limits, copied from the global
// settings when the scene is built.
#include <cstdint>

#include "runtime/core/StaticState.h"

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

class OnlineParamManager {
 public:
  // Keeps nothing beyond the limits: reads them from the scope's global settings (ReadADLimit).
  static void Init(Vosk::ILifeScope* scope);

  static int32_t CoinAdLimit() { return State().coin; }
  static int32_t StaminaAdLimit() { return State().stamina; }
  static int32_t DiamondAdLimit() { return State().diamond; }
  static int32_t StaffAdLimit() { return State().staff; }

  struct Limits {
    virtual ~Limits();
    int32_t coin = 0;
    int32_t stamina = 0;
    int32_t diamond = 0;
    int32_t staff = 0;
  };

 private:
  static Limits& State() { return sys::Singleton<Limits>::I(); }
};

}  // namespace Marovia
