/*
 * Derives a rectangle from anchors, pivot and sizeDelta, and keeps the Transform's local position
 * in step with anchoredPosition. Setters first settle pending values with EnsureInit and, when the
 * rectangle may change, PrepareChildren; then they change fields, and Apply writes the position
 * and passes the change down. In the other direction, Changed turns an outside move into a new
 * anchoredPosition. The fields writing_, lastLocal_ and lastParent_ let it tell outside moves from
 * its own.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

namespace {
Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

RectTransform* RectTransform::parentRectTransform() const { return ComponentCast<RectTransform>(parent()); }

Rect RectTransform::parentRect() const {
  RectTransform* p = parentRectTransform();
  return p ? p->rect() : Rect{};
}

// A parent 400 wide, anchors 0.25 to 0.75 and sizeDelta 20 give a width of 220; with pivot 0.5, x
// is -110. The origin is the pivot. Each call walks up the parents again, so a parent's new size
// shows at once.
Rect RectTransform::rect() const {
  Rect pr = parentRect();
  Vector2 size{pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
               pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The point in the parent's space from which anchoredPosition is measured. When the anchors are
// apart, the pivot picks the place between them.
Vector2 RectTransform::AnchorReference(const Rect& pr) const {
  Vector2 a = Lerp2(anchorMin_, anchorMax_, pivot_);
  return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

// A RectTransform that replaced a Transform starts from that Transform's local position: its
// anchoredPosition is derived on first use, against the parent rectangle of that moment.
void RectTransform::EnsureInit() const {
  if (inited_) return;
  inited_ = true;
  lastParent_ = parent();
  Vector3 local = localPosition();
  Vector2 ref = AnchorReference(parentRect());
  anchoredPosition_ = {local.x - ref.x, local.y - ref.y};
  lastLocal_ = {local.x, local.y};
}

// Must run before this rectangle changes. Say the parent is 100 wide with pivot 0.5 and a child
// anchored to its left edge is at local x -40: its anchored x is 10. Derived only after the parent
// grew to 200, it would be 60, and the child would not follow the edge.
void RectTransform::PrepareChildren() const {
  for (int32_t i = 0; i < childCount(); ++i) {
    if (auto* c = ComponentCast<RectTransform>(GetChild(i))) c->EnsureInit();
  }
}

Vector2 RectTransform::anchoredPosition() const {
  EnsureInit();
  return anchoredPosition_;
}

Vector3 RectTransform::anchoredPosition3D() const {
  Vector2 a = anchoredPosition();
  return {a.x, a.y, localPosition().z};
}

void RectTransform::WriteLocalPosition() {
  Vector2 ref = AnchorReference(parentRect());
  Vector3 local = localPosition();
  Vector3 wanted{ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, local.z};
  // Recorded even when nothing needs writing, so that Changed does not take this position for an
  // outside move.
  lastLocal_ = {wanted.x, wanted.y};
  if (wanted.x == local.x && wanted.y == local.y) return;
  // While this is set, Changed returns at once, so the write is not read back into
  // anchoredPosition_.
  writing_ = true;
  SetLocalPosition(wanted);
  writing_ = false;
}

// Children are told even if this position stayed the same, because the size may have changed. The
// recursion passes through RectTransform children and stops at a plain Transform.
void RectTransform::Apply() {
  WriteLocalPosition();
  for (int32_t i = 0; i < childCount(); ++i) {
    if (auto* c = ComponentCast<RectTransform>(GetChild(i))) c->ParentRectChanged();
  }
}

void RectTransform::ParentRectChanged() {
  EnsureInit();
  PrepareChildren();
  Apply();
}

void RectTransform::SetAnchorMin(Vector2 v) {
  EnsureInit();
  PrepareChildren();
  anchorMin_ = v;
  Apply();
}

void RectTransform::SetAnchorMax(Vector2 v) {
  EnsureInit();
  PrepareChildren();
  anchorMax_ = v;
  Apply();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  EnsureInit();
  PrepareChildren();
  anchorMin_ = min;
  anchorMax_ = max;
  Apply();
}

void RectTransform::SetPivot(Vector2 v) {
  EnsureInit();
  PrepareChildren();
  pivot_ = v;
  Apply();
}

// Moving leaves the size and pivot alone, so the children's reference points hold and neither
// PrepareChildren nor Apply is needed.
void RectTransform::SetAnchoredPosition(Vector2 v) {
  EnsureInit();
  anchoredPosition_ = v;
  WriteLocalPosition();
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
  EnsureInit();
  anchoredPosition_ = {v.x, v.y};
  Vector3 local = localPosition();
  // z is stored first because WriteLocalPosition carries over whatever z it finds.
  if (local.z != v.z) {
    writing_ = true;
    SetLocalPosition({local.x, local.y, v.z});
    writing_ = false;
  }
  WriteLocalPosition();
}

void RectTransform::SetSizeDelta(Vector2 v) {
  EnsureInit();
  PrepareChildren();
  sizeDelta_ = v;
  Apply();
}

Vector2 RectTransform::offsetMin() const {
  Vector2 a = anchoredPosition();
  return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
  Vector2 a = anchoredPosition();
  return {a.x + sizeDelta_.x * (1.0f - pivot_.x), a.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

// Moves the lower-left corner and keeps the upper-right one. With size 100, pivot 0.5 and position
// 0, offsetMin is -50; setting -30 gives size 80 and position 10, so offsetMax remains 50.
void RectTransform::SetOffsetMin(Vector2 v) {
  EnsureInit();
  PrepareChildren();
  Vector2 offset = v - offsetMin();
  sizeDelta_ -= offset;
  anchoredPosition_ += Vector2(offset.x * (1.0f - pivot_.x), offset.y * (1.0f - pivot_.y));
  Apply();
}

// The mirror case: growth is weighted by the pivot itself, which keeps the lower-left corner in
// place.
void RectTransform::SetOffsetMax(Vector2 v) {
  EnsureInit();
  PrepareChildren();
  Vector2 offset = v - offsetMax();
  sizeDelta_ += offset;
  anchoredPosition_ += Vector2(offset.x * pivot_.x, offset.y * pivot_.y);
  Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Vector2 d = sizeDelta_;
  Vector2 ps = parentRect().size();
  // Takes off the part the anchors already supply: for size 300 in a parent 400 wide with anchors
  // 0.25 to 0.75, sizeDelta becomes 100.
  d[i] = size - ps[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(d);
}

// Collapses both anchors onto the edge on one axis and leaves the other axis alone. Right edge,
// inset 10, size 100 and pivot 0.5 give position -60, so the far side ends 10 inside the parent.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  EnsureInit();
  PrepareChildren();
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool end = edge == Edge::Top || edge == Edge::Right;
  float anchor = end ? 1.0f : 0.0f;
  anchorMin_[axis] = anchor;
  anchorMax_[axis] = anchor;
  sizeDelta_[axis] = size;
  anchoredPosition_[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
  Apply();
}

// The order is lower left, upper left, upper right, lower right.
void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
  Rect r = rect();
  corners[0] = {r.xMin(), r.yMin(), 0.0f};
  corners[1] = {r.xMin(), r.yMax(), 0.0f};
  corners[2] = {r.xMax(), r.yMax(), 0.0f};
  corners[3] = {r.xMax(), r.yMin(), 0.0f};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
  GetLocalCorners(corners);
  for (auto& c : corners) c = TransformPoint(c);
}

void RectTransform::ParentChanged() {}

void RectTransform::Changed() {
  if (writing_) return;
  bool wasInited = inited_;
  EnsureInit();
  // The first call has just derived the anchored position from the current local one, so there is
  // no difference left to handle.
  if (!wasInited) return;
  Vector3 local = localPosition();
  // The parent is compared separately because a reparent may leave the local position untouched
  // and still change the reference point.
  bool reparented = parent() != lastParent_;
  if (reparented) lastParent_ = parent();
  if (local.x != lastLocal_.x || local.y != lastLocal_.y) {
    // Moved through the Transform (or reparented keeping the world position): the anchored
    // position follows the new local position.
    Vector2 ref = AnchorReference(parentRect());
    anchoredPosition_ = {local.x - ref.x, local.y - ref.y};
    lastLocal_ = {local.x, local.y};
  }
  if (reparented) {
    // Reparented keeping local values: the anchored position stays, the local position follows
    // the new parent's rectangle, and so do the children.
    PrepareChildren();
    Apply();
  }
}

RectTransform::RectTransform() = default;
RectTransform::~RectTransform() = default;

void RectTransform::DeclareFields(FieldList<RectTransform>& f) {
  f.Base(&Transform::DeclareFields);
  f.Kept("anchorMin", &RectTransform::anchorMin_);
  f.Kept("anchorMax", &RectTransform::anchorMax_);
  f.Kept("pivot", &RectTransform::pivot_);
  f.Kept("sizeDelta", &RectTransform::sizeDelta_);
  // Re-derived from the copied local position under the copy's parent.
  f.Kept("anchoredPosition", &RectTransform::anchoredPosition, [](RectTransform& copy, Vector2 v) {
    copy.anchoredPosition_ = v;
    copy.inited_ = false;
  });
}

ENGINE_COMPONENT_FIELDS(RectTransform, nullptr, &RectTransform::DeclareFields);
ENGINE_LINK_ANCHOR(RectTransform);

}  // namespace engine
