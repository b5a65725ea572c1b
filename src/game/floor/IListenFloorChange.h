#pragma once
// Something that shows or hides with the floor in view.
#include <cstdint>

namespace Marovia {

class IListenFloorChange {
 public:
  virtual ~IListenFloorChange() = default;
  virtual void FloorChange(int32_t cur) = 0;
};

}  // namespace Marovia
