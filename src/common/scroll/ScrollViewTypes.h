#pragma once
// Enumerations and small records of the recycling scroll view.
#include <cstdint>
#include <limits>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(MotionType, int32_t, Horizontal = 0, Vertical = 1)

SYS_ENUM(MovementType, int32_t, Unrestricted = 0, Elastic = 1, Clamped = 2)

SYS_ENUM(ScrollbarVisibility, int32_t, Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2)

struct AttachSnap {
  float VelocityThreshold = 0.5f;
  float Duration = 0.3f;
};

struct AutoScrollState {
  bool Enable = false;
  float Duration = 0.0f;
  float StartTime = 0.0f;
  engine::Vector2 EndScrollPosition;
};

// Left, right, top and bottom margins of the content, whole units.
struct ScrollMargin {
  int32_t left = 0;
  int32_t right = 0;
  int32_t top = 0;
  int32_t bottom = 0;
};

struct ItemInfo {
  engine::Ref<engine::RectTransform> transform;
  int32_t virtualIndex = std::numeric_limits<int32_t>::max();
  int32_t actualIndex = std::numeric_limits<int32_t>::max();
  bool active = false;
  bool renderable = false;
};

// (normalized position)
using ScrollRectEvent = engine::UiEvent<engine::Vector2>;
// (data index, item transform)
using ScrollRenderEvent = engine::UiEvent<int32_t, engine::RectTransform*>;

}  // namespace Marovia
