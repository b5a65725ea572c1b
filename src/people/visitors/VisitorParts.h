#pragma once

// Small helpers the visitor's sources share.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "people/visitors/Visitor.h"

namespace Marovia {

using A = VisitorAnimState;

namespace {

inline void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

}  // namespace

}  // namespace Marovia
