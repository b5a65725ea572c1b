#pragma once
// The drifting wooden box, small or large container that brings extra passengers at sea. It keeps
// the kind it was started with.
#include <cstdint>
#include <memory>

#include "data/config/records/KeyEnums.h"
#include "engine/core/MonoBehaviour.h"

namespace Marovia {

class Event_Container : public engine::MonoBehaviour {
 public:
  ~Event_Container() override;
  // Starts the crossing of `type` (24 to 26): the kind is kept and the start counted.
  virtual void Init(SailingEventType type);

  SailingEventType EventType = SailingEventType::None;
  int32_t starts = 0;
};

}  // namespace Marovia
