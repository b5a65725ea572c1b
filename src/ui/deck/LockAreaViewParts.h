#pragma once

// Small helpers the locked-area view's sources share.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "ui/deck/LockAreaView.h"

namespace Marovia {

namespace {

inline std::vector<engine::Ref<engine::Transform>> ChildrenOf(engine::Transform* parent) {
  std::vector<engine::Ref<engine::Transform>> list;
  if (!parent) return list;
  for (int32_t i = 0; i < parent->childCount(); ++i) list.emplace_back(parent->GetChild(i));
  return list;
}

}  // namespace

}  // namespace Marovia
