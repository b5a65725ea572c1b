#pragma once
// The foredeck's visitor flow: up to 11 visitors; each goes first to the open activity's drawing
// or praying place when one is free and the items are below their cap (unless bought activity
// visitors are still to come), else to a free deck chair, pool side or railing place, and after
// it may still go on to the activity. Bought activity visitors queue in their own line and only
// draw or pray.
#include <cstdint>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

class Foredeck;

class ForedeckFsmImpl : public BuildingFsmImpl {
 public:
  static constexpr int32_t MaxVisitorCount = 11;

  explicit ForedeckFsmImpl(Building* building);
  ~ForedeckFsmImpl() override;

  void AddVisitor(Visitor* visitor) override;
  void VisitorExit(Visitor* visitor) override;
  void ResetStatus() override;
  bool CanEnter() override { return VisitorCount() < MaxVisitorCount; }
  // The global setting shown as the foredeck's capacity; not the admission bound.
  int32_t Capacity() override;

  bool IsPuzzleMatchOpen() const;
  bool IsGridBasedGameOpen() const;
  // True when the visitor was sent on to the open activity's step.
  bool CheckActivity(Visitor* visitor);
  void AddPropCollect(MaroviaCommon::ActivityId activityId, Visitor* visitor);
  void PropCollectProgress(float progress);
  void GenerateActivityFakeVisitor();
  void NotiActivityVisitorLineUp();
  // The activity visitors go back to the pool and those still to come are made again.
  void ResetActivityFakeVisitors();
  // An activity closed: its place is free and every visitor held is told to skip its step.
  void CloseActivityPlace(const std::string& customId, VisitorFSMMsg skip);

  const VisitorList& ActivityLineUpVisitors() const { return _activityLineUpVisitors; }
  const VisitorList& ActivityVisitors() const { return _activityVisitors; }
  // Activity visitors not yet credited with their prop.
  int32_t UnservedActivityVisitorCount() const;

  const std::vector<std::string> PuzzleMatchForbidChairs{"Chair6", "Chair7", "Chair8", "Chair9"};

 private:
  std::shared_ptr<FSMSystem> NewMachine(Visitor* visitor);
  bool TryToActivity(Visitor* visitor);
  bool CheckPuzzleMatch(Visitor* visitor);
  bool CheckIsGridBasedGame(Visitor* visitor);
  bool GotoActivity(Visitor* visitor, FacilityType type, MaroviaCommon::ActivityId activity, VisitorFSMState state);
  bool GotoLeisure(Visitor* visitor);
  void WalkToActivityQueue(Visitor* visitor, int32_t index);
  bool IsActivityVisitor(const Visitor* visitor) const;

  Foredeck* _deck = nullptr;
  std::vector<VisitorFSMState> _idleStates;
  VisitorList _activityLineUpVisitors;
  VisitorList _activityVisitors;
  std::vector<int32_t> _servedActivityVisitorIds;
};

}  // namespace Marovia
