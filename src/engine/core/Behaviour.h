#pragma once
// A component that can be switched on and off.
#include "engine/core/Component.h"

namespace engine {

class Behaviour : public Component {
 public:
  Behaviour();
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  // Switching a behaviour of an active object calls OnEnable / OnDisable; it is skipped by the
  // frame loop from the moment it is disabled.
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

 private:
  friend class Scene;
  bool enabled_ = true;
};

}  // namespace engine
