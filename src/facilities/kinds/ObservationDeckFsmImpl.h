#pragma once
// The observation deck's visitor flow: a free seat or telescope (an even draw when both are free),
// from a seat on to a free telescope, then out; the bound is the number of places.
#include <cstdint>
#include <memory>

#include "facilities/core/BuildingFsmImpl.h"

namespace Marovia {

class ObservationDeck;

class ObservationDeckFsmImpl : public BuildingFsmImpl {
 public:
  explicit ObservationDeckFsmImpl(Building* building);
  ~ObservationDeckFsmImpl() override;

  void AddVisitor(Visitor* visitor) override;
  bool CanEnter() override { return VisitorCount() < _capacity; }
  int32_t Capacity() override { return _capacity; }
  bool TryToConsume(Visitor* visitor, bool isLineUp) override;
  void VisitorToExit(Visitor* visitor) override;
  int32_t GetIdleFacilityInBuildCount() const;
  // Queues the walk to the telescope and the look through it, and holds it; the caller runs the task.
  void GotoTelescope(Visitor* visitor, const std::shared_ptr<FacilityData>& telescope);

 private:
  void GotoSit(Visitor* visitor, const std::shared_ptr<FacilityData>& seat);
  ObservationDeck* _observationDeck = nullptr;
  int32_t _capacity = 0;
};

}  // namespace Marovia
