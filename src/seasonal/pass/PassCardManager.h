#pragma once
// The seasonal pass, reached through I(): whether the pass may open. No pass panel is offered.
#include <cstdint>

#include "data/config/records/KeyEnums.h"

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
  // Offers the pass panel; there is none to offer, so nothing opens.
  virtual void ShowPassCardPanel();
  // A bought growth-fund tier: the paid tiers set their flag of the property record, which is
  // saved; the basic tier sets nothing. Flags are only ever set, so a restored purchase changes
  // nothing more.
  virtual void OnUserBuyPassCardSucceed(PassCardType type);
};

}  // namespace Marovia
