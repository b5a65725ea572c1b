/*
 * Switches a behaviour on or off and tells the scene when it is a MonoBehaviour.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Scene.h"

namespace engine {

Behaviour::Behaviour() = default;
Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is already changed when the scene is told; setting the same value again tells it
  // nothing.
  if (isMono_) Scene::BehaviourEnabledChanged(static_cast<MonoBehaviour*>(this));
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && IsAlive() && gameObject() && gameObject()->activeInHierarchy();
}

}  // namespace engine
