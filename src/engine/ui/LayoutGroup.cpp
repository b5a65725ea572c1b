/*
 * Holds what the layout groups share: collecting children, storing totals per axis, placing a
 * child and noticing changes. In a rebuild the horizontal calculation runs first and fills
 * rectChildren_, which then stays as it is until the next horizontal calculation. Subclasses store
 * their totals through SetLayoutInputForAxis, and the size getters report them to the parent.
 * Between rebuilds, CheckForChanges compares a signature of the inputs and marks the layout when
 * it differs.
 */
#include "engine/ui/LayoutGroup.h"

#include <bit>
#include <cstring>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRuntime.h"

namespace engine {

namespace {
// Comparing bit patterns lets a NaN equal itself, so it does not make the signature differ on each
// check.
uint64_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

// One usable component asking to be ignored is enough; a disabled one has no say.
bool IgnoresLayout(const RectTransform* rt) {
  for (Component* c : rt->gameObject()->GetAllComponents()) {
    auto* ig = ComponentCast<ILayoutIgnorer>(c);
    if (ig && LayoutRebuilder::IsUsable(c) && ig->ignoreLayout()) return true;
  }
  return false;
}
}  // namespace

void LayoutGroup::CalculateLayoutInputHorizontal() {
  rectChildren_.clear();
  RectTransform* self = rectTransform();
  for (int32_t i = 0; i < self->childCount(); ++i) {
    auto* rt = ComponentCast<RectTransform>(self->GetChild(i));
    if (!rt || !rt->gameObject()->activeInHierarchy()) continue;
    if (IgnoresLayout(rt)) continue;
    rectChildren_.push_back(rt);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  totalMin_[axis] = totalMin;
  totalPreferred_[axis] = totalPreferred;
  totalFlexible_[axis] = totalFlexible;
}

// Reads the anchor as a cell of a grid three wide: the column gives the horizontal share, the row
// the vertical one. Value 5 is column 2, row 1, so it yields 1.0 and 0.5.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  int a = static_cast<int>(childAlignment_);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// With width 200, left and right padding 10 and content 100, the surplus is 80; centred, the
// content starts at 10 + 40 = 50. When the content is too large the surplus is negative, and any
// alignment but 0 moves the start before the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding +
                   static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
  float available = rectTransform()->rect().size()[axis];
  float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) { SetChildAlongAxisWithScale(rect, axis, pos, 1.0f); }

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor) {
  if (!rect) return;
  rect->SetAnchors(Vector2::up, Vector2::up);
  Vector2 a = rect->anchoredPosition();
  float size = rect->sizeDelta()[axis];
  // Converts a distance from the top-left corner to the pivot's position. With pos 10, size 100,
  // pivot 0.5 and scale 1, x becomes 60 and y becomes -60, because y points up while pos counts
  // downward.
  a[axis] = axis == 0 ? pos + size * rect->pivot()[axis] * scaleFactor : -pos - size * (1.0f - rect->pivot()[axis]) * scaleFactor;
  rect->SetAnchoredPosition(a);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) {
  SetChildAlongAxisWithScale(rect, axis, pos, size, 1.0f);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size, float scaleFactor) {
  if (!rect) return;
  // Both anchors meet in one point, so the parent's size adds nothing and sizeDelta is the child's
  // size itself.
  rect->SetAnchors(Vector2::up, Vector2::up);
  Vector2 d = rect->sizeDelta();
  d[axis] = size;
  rect->SetSizeDelta(d);
  Vector2 a = rect->anchoredPosition();
  a[axis] = axis == 0 ? pos + size * rect->pivot()[axis] * scaleFactor : -pos - size * (1.0f - rect->pivot()[axis]) * scaleFactor;
  rect->SetAnchoredPosition(a);
}

void LayoutGroup::OnEnable() {
  UiRuntime::AddUnique(UiRuntime::I().layoutControllers, static_cast<UIBehaviour*>(this));
  SetDirty();
}

void LayoutGroup::OnDisable() {
  if (UiRuntime::IfExists()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::SetDirty() {
  if (!gameObject() || !IsActive()) return;
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::CheckForChanges() {
  RectTransform* self = rectTransform();
  std::vector<uint64_t> sig;
  Rect r = self->rect();
  sig.push_back(Bits(r.width));
  sig.push_back(Bits(r.height));
  for (int32_t i = 0; i < self->childCount(); ++i) {
    Transform* t = self->GetChild(i);
    // The address in child order reveals added, removed and reordered children. Child positions
    // are not recorded, so moving a child does not by itself dirty the group.
    sig.push_back(reinterpret_cast<uintptr_t>(t));
    sig.push_back(t->gameObject()->activeSelf() ? 1 : 0);
    if (auto* rt = ComponentCast<RectTransform>(t)) {
      sig.push_back(IgnoresLayout(rt) ? 1 : 0);
      sig.push_back(Bits(rt->sizeDelta().x));
      sig.push_back(Bits(rt->sizeDelta().y));
      sig.push_back(Bits(rt->pivot().x));
      sig.push_back(Bits(rt->pivot().y));
    }
    sig.push_back(Bits(t->localScale().x));
    sig.push_back(Bits(t->localScale().y));
  }
  if (SignatureChanged(std::move(sig))) SetDirty();
}

void LayoutGroup::DeclareFields(FieldList<LayoutGroup>& f) {
  f.Kept("padding", &LayoutGroup::padding_);
  f.Value("childAlignment", &LayoutGroup::childAlignment_);
}

}  // namespace engine
