#pragma once
// The entertainment centre controller. Every visitor first plays poker; a round is dealt when
// every poker seat holds a waiting player or 15 s of game time after the last one sat down, by the
// dealer or, without one, when the player taps the deal view. Then each visitor plays one more
// game on a random free slot machine, game machine or football table, pays and leaves. Nobody is
// admitted while a round is being dealt.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

class Dealer;
class YLZX;

class YLZXFsmImpl : public BuildingFsmImpl {
 public:
  static constexpr float TexasTimeOut = 15.0f;

  explicit YLZXFsmImpl(Building* building);
  ~YLZXFsmImpl() override;

  bool CanEnter() override;
  int32_t Capacity() override;
  int32_t GetFacilityCount() const;
  bool IsBusy() const;
  bool HadEmployee(EmployeeType type) const override;
  void AddVisitor(Visitor* visitor) override;
  bool TryToConsume(Visitor* visitor, bool isLineUp) override;
  void AddState(FacilityType fType, VisitorFSMState state);
  void WillToDo(Visitor* visitor);
  void RandomSelectionGame(Visitor* visitor);
  void ToReadyPlayTexas(Visitor* visitor);
  void ToSlotMachine(Visitor* visitor);
  void ToGameMachine(Visitor* visitor);
  void ToFootBallGame(Visitor* visitor);

  void AddVisitorReadyTexasPokerList(Visitor* visitor, const std::shared_ptr<TaskInfo>& tempTaskInfo);
  void CheckTexasStart();
  void ForceBeginTexas();
  void BeginTexas();
  void TexasEnd();
  void AddDealer(Dealer* tempDealer);
  void AddDealerToLicensing();

  void StartOperation(ManualOperationView* view) override;
  void HandleOperationComplete(ManualOperationView* view, const std::shared_ptr<TaskInfo>& task) override;
  void ContinueToRun() override;
  void ResetStatus() override;

  const VisitorList& WaitReadyTexasVisitors() const { return _waitReadyTexasVisitors; }
  const VisitorList& ToTexasVisitors() const { return _toTexasVisitors; }

 private:
  void ToGame(Visitor* visitor, FacilityType type, VisitorFSMState state);
  void PlaceDealView();
  bool DealViewOpen() const;

  YLZX* _ylzx = nullptr;
  std::vector<VisitorFSMState> _idleStates;
  VisitorList _waitReadyTexasVisitors;
  VisitorList _toTexasVisitors;
  bool _isBusying = false;
  engine::Ref<Marovia::Dealer> _dealer;
};

}  // namespace Marovia
