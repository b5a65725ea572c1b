#pragma once

// Small helpers the recruiting list's sources share.

#include "engine/core/Component.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiShown.h"

namespace Marovia {

namespace {

inline engine::RectTransform* ParentRect(engine::Component* c) {
  return c ? dynamic_cast<engine::RectTransform*>(c->transform()->parent()) : nullptr;
}

}  // namespace

}  // namespace Marovia
