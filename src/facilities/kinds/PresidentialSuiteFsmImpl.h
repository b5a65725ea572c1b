#pragma once
// The suite's visit, queued whole when the visitor is taken in. Each of the six facility steps
// takes an idle facility of its type, reserved at once; a type with none idle is left out. A
// programme left without its sink (the step that sends the visitor out) ends with the exit.
#include "facilities/core/BuildingFsmImpl.h"

namespace Marovia {

class PresidentialSuite;

class PresidentialSuiteFsmImpl : public BuildingFsmImpl {
 public:
  static constexpr float StairLongTime = 1.6f;
  static constexpr float StairShortTime = 1.0f;

  explicit PresidentialSuiteFsmImpl(Building* building);
  ~PresidentialSuiteFsmImpl() override;

  void AddVisitor(Visitor* visitor) override;
  bool CanEnter() override;
  int32_t Capacity() override;

 private:
  void ToNextTask(Visitor* visitor);
  // A walk up or down the stairs: to the first point, then two moves.
  void Stairs(Visitor* visitor, bool up);
  // Walk to an idle facility of the type and its step; false when none is idle.
  bool FacilityStep(Visitor* visitor, FacilityType type, const char* state, int32_t msg);

  PresidentialSuite* _suite = nullptr;
};

}  // namespace Marovia
