#pragma once
// Marks a point group of a deck as belonging to the locked area AreaID.
#include <cstdint>

#include "engine/core/MonoBehaviour.h"

namespace engine {
class ComponentFields;
}

namespace Marovia {

class LockAreaItem : public engine::MonoBehaviour {
 public:
  ~LockAreaItem() override;

  int32_t AreaID = 0;

};

}  // namespace Marovia
