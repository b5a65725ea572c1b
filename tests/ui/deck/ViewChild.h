#pragma once
// Builds the child objects a deck view's test wires into the view.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace testsupport {

inline engine::GameObject* Child(const char* name, engine::GameObject* parent) {
  return engine::GameObject::Create(name, parent->transform());
}

}  // namespace testsupport
