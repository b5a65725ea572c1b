#pragma once
// A port building instance: its index and its place inside the port (`location`, local).
// Template type "PortBuildingItem": "ItemIndex", "location".
#include <cstdint>
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"

namespace Marovia {

class PortBuildingItem : public engine::MonoBehaviour {
 public:
  ~PortBuildingItem() override;

  int32_t ItemIndex = 0;
  engine::Vector3 location;
};

}  // namespace Marovia
