#pragma once
// Placeholders of the game scope's services: each keeps its own type and does nothing yet.
#include <utility>

#include "common/enums/GameEnums.h"
#include "game/scope/PendingServices.h"

namespace Marovia {

class Visitor;

// Tutorials.
class TutorialManager : public PendingExecutor {
  SYS_TYPE(TutorialManager, "Marovia.TutorialManager", PendingExecutor)
 public:
  ~TutorialManager() override;
  // The running tutorial mode; None while no tutorial runs.
  MaroviaCommon::TutMode CurMode = MaroviaCommon::TutMode::None;
  bool IsManualOperationMode() const { return CurMode == MaroviaCommon::TutMode::ManualOperation; }
  // The manual-operation tutorial's steps at an order bubble, a pay bubble and after a manual
  // payment; counted until the tutorial exists.
  void ManualOperation_Step2(Visitor*) { ++manualSteps[0]; }
  void ManualOperation_Step8(Visitor*) { ++manualSteps[1]; }
  void ManualOperation_Step10() { ++manualSteps[2]; }
  int32_t manualSteps[3] = {0, 0, 0};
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
