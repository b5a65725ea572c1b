#pragma once
// A 3D collider. Headless, colliders are only their settings: nothing collides.
#include "engine/core/Behaviour.h"

namespace engine {

class Collider : public Behaviour {
 public:
  ~Collider() override;
};

}  // namespace engine
