#pragma once
// The claim of a completed mission, shared by the task card and the mission rows: grants the
// row's goods with the mission's reason, records the claim, queues the reward pop-up and the
// new-role reveal at the front of the pop-up queue, then adds the experience. A mission already
// claimed grants nothing again.
#include <functional>

#include "progression/missions/MissionItemInfo.h"

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

struct MissionClaimOptions {
  bool fromTaskCard = false;
  // Runs after the claim is recorded and before the pop-ups are queued (the row closes its panel).
  std::function<void()> afterRecord;
};

struct MissionClaimResult {
  bool granted = false;   // the mission was unclaimed and is now recorded
  bool queued = false;    // at least one pop-up went to the queue
};

MissionClaimResult ClaimMission(Vosk::ILifeScope* scope, MissionItemInfo& item, const MissionClaimOptions& options);

}  // namespace Marovia
