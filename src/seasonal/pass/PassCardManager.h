#pragma once
// The seasonal pass, reached through I(). So far it answers whether the pass may open; the pass
// offer and its panel come with the passes.
#include <cstdint>

#include "runtime/core/StaticState.h"

namespace Marovia {

class PassCardManager {
 public:
  static constexpr int32_t EnterSailCount = 2;
  static constexpr int32_t EnterLevel = 2;

  static PassCardManager& I() { return sys::Singleton<PassCardManager>::I(); }
  virtual ~PassCardManager();

  // False until two voyages are complete and the ship reached level 2.
  virtual bool GetEnterState();
  // Offers the pass panel; counted until the pass panel exists.
  virtual void ShowPassCardPanel() { ++passPanelOffers; }
  int32_t passPanelOffers = 0;
};

}  // namespace Marovia
