#pragma once
// A step waiting for the player's tap on the visitor's bubble, or for staff to take it over. A
// tap runs a progress wait on the work-progress view (one at a time; a second tap is ignored)
// and then completes the order, the payment or the consultation.
#include "people/fsm/TouristFSMState.h"
#include "people/visitors/states/VisitorFSMMsg.h"

namespace Marovia {

class VisitorCommonManualState : public TouristFSMState {
 public:
  explicit VisitorCommonManualState(Visitor* visitor);
  ~VisitorCommonManualState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;
  VisitorManualType ManualType() const { return _manualType; }
  bool IsWaiting() const { return _isWaiting; }

 private:
  void StartProgress(float seconds, bool feedMergeProgress, void (VisitorCommonManualState::*completion)());
  void ManualOrder();
  void ManualPubOrder();
  void ManualPay();
  void Consult();
  void ManualToAuto();
  float TutorialOr(float seconds) const;

  BuildingFsmImpl* _fsmImpl = nullptr;
  VisitorManualType _manualType = VisitorManualType::None;
  bool _isWaiting = false;
};

}  // namespace Marovia
