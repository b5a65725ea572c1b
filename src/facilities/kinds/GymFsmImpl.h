#pragma once
// The gym controller. Every visitor starts with yoga on a free place; the class starts when every
// place holds a waiting visitor or 15 s of game time after the last arrival, led by the coach or,
// without one, when the player taps the yoga view. Afterwards each visitor uses a random free
// machine, rests on a chair and pays. Nobody is admitted while a class runs.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

class Gym;
class GymnasiumCoach;

class GymFsmImpl : public BuildingFsmImpl {
 public:
  static constexpr float YogaTimeOut = 15.0f;

  explicit GymFsmImpl(Building* building);
  ~GymFsmImpl() override;

  bool CanEnter() override;
  int32_t Capacity() override;
  int32_t GetFacilityCount() const;
  bool IsBusy() const;
  bool HadEmployee(EmployeeType type) const override;
  void AddVisitor(Visitor* visitor) override;
  bool TryToConsume(Visitor* visitor, bool isLineUp) override;
  void AddState(FacilityType fType, VisitorFSMState state);
  void WillToDo(Visitor* visitor);
  void ToYoga(Visitor* visitor);
  void ToRunningMachine(Visitor* visitor);
  void ToWeightlifting(Visitor* visitor);
  void ToSpinning(Visitor* visitor);
  void ToRestChiar(Visitor* visitor);
  void AfterYogaPushNextSport(Visitor* visitor);

  void AddCymCoach(GymnasiumCoach* gymnasiumCoach);
  void AddVisitorToYogaList(Visitor* visitor);
  void CheckYogaStart();
  // The end of the 15-second wait.
  void ForceBeginTexas();
  void BeginYoga();
  void VisitorPlayYoga();
  void EndYoga();
  void ResetCoachIdle();

  void StartOperation(ManualOperationView* view) override;
  void HandleOperationComplete(ManualOperationView* view, const std::shared_ptr<TaskInfo>& task) override;
  void ContinueToRun() override;
  void ResetStatus() override;

  const VisitorList& WaitReadyYogaVisitors() const { return _waitReadyYogaVisitors; }
  const VisitorList& ToYogaVisitors() const { return _toYogaVisitors; }
  GymnasiumCoach* GetCoach() const { return _coach.Get(); }

 private:
  // A random free facility of the type, marked used, with the walk and the step there.
  void ToFacility(Visitor* visitor, FacilityType type, VisitorFSMState state);
  void AddYogaView();

  Gym* _gym = nullptr;
  std::vector<VisitorFSMState> _idleStates;
  engine::Ref<GymnasiumCoach> _coach;
  VisitorList _waitReadyYogaVisitors;
  VisitorList _toYogaVisitors;
  bool _isBusying = false;
};

}  // namespace Marovia
