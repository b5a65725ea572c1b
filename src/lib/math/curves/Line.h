#pragma once
// An infinite line: an origin and a unit (or zero) direction.
#include "engine/math/Vector3.h"

namespace Stagio_Tools::Core {

struct Line {
  engine::Vector3 origin;
  engine::Vector3 direction;

  // The direction is normalised by the engine's rule (a very short one becomes zero).
  Line(engine::Vector3 origin_, engine::Vector3 direction_);
  // Not available: always raises NotImplementedException.
  engine::Vector3 ClosestPoint(engine::Vector3 point) const;
};

}  // namespace Stagio_Tools::Core
