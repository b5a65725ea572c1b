#pragma once

// Small helpers the recruiting list's sources share.

#include "engine/core/Component.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Marovia {

namespace {

inline void Rebuild(engine::RectTransform* rt) {
  if (rt) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}
inline engine::RectTransform* ParentRect(engine::Component* c) {
  return c ? dynamic_cast<engine::RectTransform*>(c->transform()->parent()) : nullptr;
}

}  // namespace

}  // namespace Marovia
