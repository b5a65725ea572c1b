#pragma once
// The engineer over a building site or an upgrade: it mirrors its figure when asked and, tapped,
// would open the speed-up of its building.
#include <cstdint>

#include "data/records/BuildingRecords.h"
#include "engine/core/Ref.h"
#include "engine/core/MonoBehaviour.h"

namespace Marovia {

class Building;

class BuildingEngineer : public engine::MonoBehaviour {
 public:
  ~BuildingEngineer() override;

  void Init(Building* building, BuildingState buildingState, bool flipX);

  engine::Ref<Building> Target;
  Marovia::BuildingState State = Marovia::BuildingState::None;
  bool FlipX = false;

};

}  // namespace Marovia
