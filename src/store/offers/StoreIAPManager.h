#pragma once
// The purchase flow, reached through I(). Init keeps the game scope; products are registered once
// the purchase library is launched, which this build does not have yet.
#include <cstdint>

#include "runtime/core/StaticState.h"

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

class StoreIAPManager {
 public:
  static StoreIAPManager& I() { return sys::Singleton<StoreIAPManager>::I(); }
  virtual ~StoreIAPManager();

  virtual void Init(Vosk::ILifeScope* scope) {
    ThisScope = scope;
    ++inits;
  }
  Vosk::ILifeScope* ThisScope = nullptr;
  int32_t inits = 0;
};

}  // namespace Marovia
