#pragma once
// Placeholders of the game scope's services: each keeps its own type and does nothing yet.
#include <utility>

#include "common/enums/GameEnums.h"
#include "framework/scope/PendingExecutor.h"
#include "framework/ui/UIExecutor.h"

namespace Marovia {

using Vosk::PendingExecutor;

// Tutorials.
class TutorialManager : public PendingExecutor {
  SYS_TYPE(TutorialManager, "Marovia.TutorialManager", PendingExecutor)
 public:
  ~TutorialManager() override;
  // The running tutorial mode; None while no tutorial runs.
  MaroviaCommon::TutMode CurMode = MaroviaCommon::TutMode::None;
  // Asks for the skin panel (opening it only with `show`): (handled, its executor or null).
  std::pair<bool, Vosk::UIExecutor*> SkinMergeShop(bool show);
  // The tutorials the pop-up queue checks when it ends; counted until the tutorials exist.
  void GuestLottery() { ++guestLotteryChecks; }
  void CheckPortInvest() { ++portInvestChecks; }
  int32_t guestLotteryChecks = 0;
  int32_t portInvestChecks = 0;
  // The skin panel the offers answer with (none until the offers exist).
  Vosk::UIExecutor* skinPanel = nullptr;
};

}  // namespace Marovia
