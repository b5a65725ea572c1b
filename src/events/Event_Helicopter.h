#pragma once
// The helicopter or hot-air balloon that brings extra passengers at sea. It keeps the kind it was
// started with.
#include <cstdint>
#include <memory>

#include "data/config/records/KeyEnums.h"
#include "engine/core/MonoBehaviour.h"

namespace Marovia {

class Event_Helicopter : public engine::MonoBehaviour {
 public:
  ~Event_Helicopter() override;
  // Starts the crossing of `type` (27, 28): the kind is kept and the start counted.
  virtual void Init(SailingEventType type);

  SailingEventType EventType = SailingEventType::None;
  int32_t starts = 0;
};

}  // namespace Marovia
