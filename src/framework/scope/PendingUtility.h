#pragma once
// A no-op base for a service with no behaviour of its own. Each such service is its own class
// (a scope holds one object per registered type); deriving from this base it initialises as a
// no-op, so the scope and its loop lists are complete.
#include "framework/scope/AbstractRoles.h"

namespace Vosk {

class PendingUtility : public AbstractUtility {
  SYS_TYPE(PendingUtility, "Vosk.PendingUtility", AbstractUtility)
  ~PendingUtility() override;
 public:
  void OnInit() override {}
};

}  // namespace Vosk
