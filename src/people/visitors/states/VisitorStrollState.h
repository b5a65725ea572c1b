#pragma once
// Strolling on deck: walk to a stroll point, offer the visitor a find-goods event, stay a while
// and ask the deck controller for the next task. A find-goods countdown keeps the visitor there
// until it runs out (embarrassed, the event closed and reported incomplete) or is cancelled.
#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class IAnalytics;

class VisitorStrollState : public TouristFSMState {
 public:
  explicit VisitorStrollState(Visitor* visitor);
  ~VisitorStrollState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 protected:
  void Resume() override;

 private:
  void Resolve();
  void CloseFindGoods();

  Marovia::IAnalytics* _track = nullptr;
  bool _resolved = false;
};

}  // namespace Marovia
