#pragma once

// Small helpers the recruiting panel's sources share.

#include "common/enums/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "framework/scope/ILifeScope.h"
#include "ui/voyage/AssuresPanel.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {

inline void SetActive(engine::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
inline void Rebuild(engine::RectTransform* rt) {
  if (rt) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}
inline engine::RectTransform* RectOf(engine::Button* b) { return b ? b->rectTransform() : nullptr; }

}  // namespace

template <class T>
T* AssuresPanel::Service() const {
  return ThisScope ? ThisScope->Get<T>(false) : nullptr;
}

}  // namespace Marovia
