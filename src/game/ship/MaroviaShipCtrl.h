#pragma once
// The ship controller. Departure, boarding and sailing come with the voyage loop; so far it
// takes the simulation clock's boarding step.
#include "engine/core/MonoBehaviour.h"

namespace Marovia {

class MaroviaShipCtrl : public engine::MonoBehaviour {
 public:
  ~MaroviaShipCtrl() override;
  // The boarding check, with scaled seconds.
  virtual void OnUpdate(float deltaTime);
};

}  // namespace Marovia
