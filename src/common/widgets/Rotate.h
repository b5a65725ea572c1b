#pragma once
// Spins its object about the vertical axis at 100 degrees per second of game time.
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"

namespace Marovia {

class Rotate : public engine::MonoBehaviour {
 public:
  engine::Vector3 angle;

  void Start() override;
  void Update() override;
};

}  // namespace Marovia
