#pragma once
// The arena controller. A visitor plays one game, squash before bowling before basketball, on a
// free place; then it rests in a free locker room (or goes straight to pay when none is free),
// pays and leaves.
#include <cstdint>

#include "facilities/core/BuildingFsmImpl.h"

namespace Marovia {

class Arena;

class ArenaBuildingFsmImpl : public BuildingFsmImpl {
 public:
  explicit ArenaBuildingFsmImpl(Building* building);
  ~ArenaBuildingFsmImpl() override;

  int32_t Capacity() override;
  bool CanEnter() override;
  void AddVisitor(Visitor* visitor) override;
  bool TryToConsume(Visitor* visitor, bool isLineUp) override;
  // A game's time is up.
  void VisitorGotoRest(Visitor* tempVisitor);

 private:
  Arena* _arena = nullptr;
};

}  // namespace Marovia
