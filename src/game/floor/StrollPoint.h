#pragma once
// A point where walkers stroll, with a random spread around it.
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"
#include "utility/pathfinding/PlayerDir.h"

namespace engine {
class ComponentFields;
}

namespace Marovia {

class StrollPoint : public engine::MonoBehaviour {
 public:
  ~StrollPoint() override;

  // The direction a person faces at the point.
  Utility::PlayerDir PersonDir = Utility::PlayerDir::None;
  float Offset = 0.3f;
  bool AreaTest = false;

  // The world position, x and y each spread by up to Offset; z stays 0.
  engine::Vector3 RandomPos();


 private:
  engine::Vector3 _randomPos;
};

}  // namespace Marovia
