/*
 * Resizes the rectangle when the layout system calls the two axis methods, and asks for a new
 * layout pass when a limit changes or the component is enabled or disabled. The tracker notes the
 * axes being driven until OnDisable clears it.
 */
#include "common/widgets/PreferredSizeLimiter.h"

#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRuntime.h"

namespace Marovia {

namespace {

// Compares the squared distance, so vectors less than about 0.00001 apart count as equal and
// trigger no rebuild.
bool SameVector(engine::Vector2 a, engine::Vector2 b) {
  float dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy < 1e-10f;
}

}  // namespace

engine::RectTransform* PreferredSizeLimiter::OwnRect() {
  if (!_rectTransform) _rectTransform = rectTransform();
  return _rectTransform.Get();
}

void PreferredSizeLimiter::SetMinSize(engine::Vector2 v) {
  if (SameVector(minSize, v)) return;
  minSize = v;
  SetDirty();
}

void PreferredSizeLimiter::SetMaxSize(engine::Vector2 v) {
  if (SameVector(maxSize, v)) return;
  maxSize = v;
  SetDirty();
}

void PreferredSizeLimiter::SetDirty() {
  if (gameObject() && IsActive()) engine::LayoutRebuilder::MarkLayoutForRebuild(OwnRect());
}

void PreferredSizeLimiter::OnEnable() { SetDirty(); }

void PreferredSizeLimiter::OnDisable() {
  m_Tracker.Clear();
  // Disabling can happen when the UI runtime no longer exists; there is then no layout to mark.
  if (engine::UiRuntime::IfExists()) engine::LayoutRebuilder::MarkLayoutForRebuild(OwnRect());
}

void PreferredSizeLimiter::HandleAxis(int axis) {
  float min = minSize[axis] > 0.0f ? minSize[axis] : 0.0f;
  // A minimum of 100 with a maximum of 50 gives 100 for both, so the size is 100 whatever is
  // preferred. With a maximum of 0, a preferred 300 stays 300.
  float max = maxSize[axis] <= 0.0f ? 0.0f : (maxSize[axis] > min ? maxSize[axis] : min);
  // Leaves before the tracker is touched, so an axis without limits is not recorded as driven by
  // this call.
  if (min <= 0.0f && max <= 0.0f) return;
  engine::RectTransform* rect = OwnRect();
  float preferred = engine::LayoutUtility::GetPreferredSize(rect, axis);
  m_Tracker.Add(rect, axis == 0 ? DrivenProperty::SizeDeltaX : DrivenProperty::SizeDeltaY);
  float size = preferred;
  if (preferred < min && min > 0.0f) {
    size = min;
  } else if (preferred > max && max > 0.0f) {
    size = max;
  }
  rect->SetSizeWithCurrentAnchors(static_cast<engine::RectTransform::Axis>(axis), size);
}

ENGINE_COMPONENT_FIELDS(PreferredSizeLimiter, "PreferredSizeLimiter", [](engine::FieldList<PreferredSizeLimiter>& f) {
  f.Value("minSize", &PreferredSizeLimiter::minSize);
  f.Value("maxSize", &PreferredSizeLimiter::maxSize);
});

}  // namespace Marovia
