#pragma once
// The hydrotherapy room's visitor flow: a massage or a bath, drawn among what is free, but only
// while a bathtub is free; after a bath the bathtub's own rest chair when it is free, then pay.
#include <cstdint>
#include <vector>

#include "facilities/core/BuildingFsmImpl.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

class Hydrotherapy;

class HydrotherapyFsmImpl : public BuildingFsmImpl {
 public:
  // The rest chair of the bathtub whose trigger has FMark n is "ChairP" followed by n.
  static constexpr const char* CustomID_Chair = "ChairP";

  explicit HydrotherapyFsmImpl(Building* building);
  ~HydrotherapyFsmImpl() override;

  void AddVisitor(Visitor* visitor) override;
  bool CanEnter() override;
  int32_t Capacity() override;
  bool TryToConsume(Visitor* visitor, bool isLineUp) override;
  // The bath is over: the bathtub's chair when it is free, else straight to pay.
  void ToChiar(Visitor* visitor, int32_t fMark);

 private:
  void ToPlace(Visitor* visitor, FacilityType type, VisitorFSMState step);

  Hydrotherapy* _hydrotherapy = nullptr;
  std::vector<VisitorFSMState> _idleStates;
};

}  // namespace Marovia
