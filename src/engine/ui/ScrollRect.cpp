/*
 * Moves a content rectangle in answer to drags, the wheel and its own velocity. Nearly all of it
 * works on two cached boxes in the view's local space, viewBounds_ and contentBounds_, which
 * UpdateBounds must refresh before CalculateOffset or the normalized positions read them. Input
 * handlers place the content at once and set flags; LateUpdate then does the spring, inertia and
 * clamping, measures the drag velocity, and compares with the values saved by UpdatePrevData to
 * decide whether to raise onValueChanged_.
 */
#include "engine/ui/ScrollRect.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Mathf.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

ScrollRect::ScrollRect() = default;
ScrollRect::~ScrollRect() = default;

// What templates read and copies keep; the content and the viewport are links within the tree.
ENGINE_COMPONENT_FIELDS(ScrollRect, "ScrollRect", [](FieldList<ScrollRect>& f) {
  f.Link("content", &ScrollRect::content, &ScrollRect::SetContent);
  f.Link("viewport", &ScrollRect::viewport, &ScrollRect::SetViewport);
  f.Value("horizontal", &ScrollRect::horizontal, &ScrollRect::SetHorizontal);
  f.Value("vertical", &ScrollRect::vertical, &ScrollRect::SetVertical);
  f.Value("movementType", &ScrollRect::movementType, &ScrollRect::SetMovementType);
  f.Value("elasticity", &ScrollRect::elasticity, &ScrollRect::SetElasticity);
  f.Value("inertia", &ScrollRect::inertia, &ScrollRect::SetInertia);
  f.Value("decelerationRate", &ScrollRect::decelerationRate, &ScrollRect::SetDecelerationRate);
  f.Value("scrollSensitivity", &ScrollRect::scrollSensitivity, &ScrollRect::SetScrollSensitivity);
});
ENGINE_LINK_ANCHOR(ScrollRect);

namespace {
bool SameBounds(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport_.Get()) return v;
  return rectTransform();
}

// Takes the content's world corners into the view's local space, so a scaled or rotated content is
// measured by its axis-aligned box there. Without content the result is a default Bounds.
Bounds ScrollRect::GetBounds() const {
  RectTransform* c = content_.Get();
  if (!c) return Bounds();
  std::array<Vector3, 4> corners;
  c->GetWorldCorners(corners);
  RectTransform* view = viewRect();
  Vector3 mn{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
  Vector3 mx{Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
  for (auto& w : corners) {
    Vector3 p = view->InverseTransformPoint(w);
    mn = Vector3::Min(p, mn);
    mx = Vector3::Max(p, mx);
  }
  Bounds b(mn, Vector3::zero);
  b.Encapsulate(mx);
  return b;
}

// Value 0 lines up the minimum edges and value 1 the maximum edges. With a view from -50 to 50 and
// a content 300 long, value 1 gives hidden = 200 and contentMin = -250, so the content ends at 50.
// The distance from the present minimum edge is then added to the anchored coordinate.
std::optional<float> ScrollRect::NormalizedContentCoordinate(const Bounds& viewBounds, const Bounds& contentBounds,
                                                             float anchored, float value, int axis) {
  float hidden = contentBounds.size()[axis] - viewBounds.size()[axis];
  float contentMin = viewBounds.min()[axis] - value * hidden;
  float newPos = anchored + contentMin - contentBounds.min()[axis];
  if (Mathf::Abs(anchored - newPos) <= 0.01f) return std::nullopt;
  return newPos;
}

// Shifting the center by the pivot keeps the pivot's side in place. For a view 100 high, a content
// 60 high and pivot.y 1, the excess is 40 and the center drops by 20, so the top edge stays where
// it was.
void ScrollRect::AdjustBounds(const Bounds& viewBounds, Vector2 contentPivot, Bounds& contentBounds) {
  Vector3 size = contentBounds.size();
  Vector3 center = contentBounds.center;
  Vector3 excess = viewBounds.size() - size;
  if (excess.x > 0.0f) {
    center.x -= excess.x * (contentPivot.x - 0.5f);
    size.x = viewBounds.size().x;
  }
  if (excess.y > 0.0f) {
    center.y -= excess.y * (contentPivot.y - 0.5f);
    size.y = viewBounds.size().y;
  }
  contentBounds.SetSize(size);
  contentBounds.SetCenter(center);
}

// Const because the position getters call it too; the boxes it writes are mutable caches. The view
// box is refreshed even when there is no content.
void ScrollRect::UpdateBounds() const {
  Rect vr = viewRect()->rect();
  viewBounds_ = Bounds(Vector3(vr.center()), Vector3(vr.size()));
  contentBounds_ = GetBounds();
  RectTransform* c = content_.Get();
  if (!c) return;
  AdjustBounds(viewBounds_, c->pivot(), contentBounds_);
}

// Returns the correction that closes a gap between content and view after a tentative move by
// delta. With the view from -50 to 50 and the content from -50 to 250, delta.x = 10 opens a gap on
// the left and gives offset.x = -10. AdjustBounds has made the content at least as large as the
// view, so an axis has a gap on one side at most.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset = Vector2::zero;
  if (movementType_ == MovementType::Unrestricted) return offset;
  Vector2 mn{contentBounds_.min().x, contentBounds_.min().y};
  Vector2 mx{contentBounds_.max().x, contentBounds_.max().y};
  if (horizontal_) {
    mn.x += delta.x;
    mx.x += delta.x;
    float maxOffset = viewBounds_.max().x - mx.x;
    float minOffset = viewBounds_.min().x - mn.x;
    if (minOffset < -0.001f) offset.x = minOffset;
    else if (maxOffset > 0.001f) offset.x = maxOffset;
  }
  if (vertical_) {
    mn.y += delta.y;
    mx.y += delta.y;
    float maxOffset = viewBounds_.max().y - mx.y;
    float minOffset = viewBounds_.min().y - mn.y;
    if (maxOffset > 0.001f) offset.y = maxOffset;
    else if (minOffset < -0.001f) offset.y = minOffset;
  }
  return offset;
}

// Grows ever more slowly and stays below viewSize: a stretch of 100 in a view of 100 gives about
// 35.5. The sign follows overStretching, and viewSize is a divisor.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  return (1.0f - (1.0f / ((Mathf::Abs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize *
         Mathf::Sign(overStretching);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content_.Get();
  if (!c) return;
  Vector2 current = c->anchoredPosition();
  // A locked axis keeps its current coordinate, whatever the caller computed for it.
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (!position.Equals(current)) {
    c->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  velocity_ = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !IsActive() || !content_) return;
  UpdateBounds();
  pointerStartLocalCursor_ = Vector2::zero;
  RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(),
                                                           pointerStartLocalCursor_);
  // OnDrag places the content from these two starting points instead of adding up steps, so
  // rounding does not build up over a long drag.
  contentStartPosition_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.button != PointerEventData::InputButton::Left || !IsActive() || !content_) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(), local)) return;
  UpdateBounds();
  Vector2 pointerDelta = local - pointerStartLocalCursor_;
  Vector2 position = contentStartPosition_ + pointerDelta;
  // contentBounds_ describes the content where it stands now, so the wanted position is passed as
  // a distance from the current one, not from the start of the drag.
  Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
  position += offset;
  // The position has just been pulled back to the edge; subtracting the damped offset lets it out
  // again by less. Pulled 100 too far in a view of 100, offset is -100 and the content ends about
  // 35.5 past the edge.
  if (movementType_ == MovementType::Elastic) {
    if (offset.x != 0.0f) position.x = position.x - RubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0.0f) position.y = position.y - RubberDelta(offset.y, viewBounds_.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!IsActive() || !content_) return;
  UpdateBounds();
  Vector2 delta = e.scrollDelta;
  // Wheel down is positive, content up is positive.
  delta.y *= -1.0f;
  // With a single scrolling axis, the stronger wheel direction drives it, so a sideways wheel can
  // still move a vertical list.
  if (vertical_ && !horizontal_) {
    if (Mathf::Abs(delta.x) > Mathf::Abs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  }
  if (horizontal_ && !vertical_) {
    if (Mathf::Abs(delta.y) > Mathf::Abs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  if (e.IsScrolling()) scrolling_ = true;
  Vector2 position = content_->anchoredPosition();
  position += delta * scrollSensitivity_;
  // Only a clamped content is stopped here; an elastic one may overshoot and is brought back by
  // LateUpdate.
  if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content_.Get();
  if (!c) return;
  UpdateBounds();
  float dt = Time::unscaledDeltaTime();
  // With no delta, this is how far out of bounds the content already is.
  Vector2 offset = CalculateOffset(Vector2::zero);
  // A zero time step would divide by zero in the drag velocity below, so motion is skipped, while
  // changes are still reported.
  if (dt > 0.0f) {
    if (!dragging_ && (!(offset == Vector2::zero) || !(velocity_ == Vector2::zero))) {
      Vector2 position = c->anchoredPosition();
      for (int axis = 0; axis < 2; ++axis) {
        if (movementType_ == MovementType::Elastic && offset[axis] != 0.0f) {
          float speed = velocity_[axis];
          float smoothTime = elasticity_;
          // A content pushed out by the wheel springs back more slowly.
          if (scrolling_) smoothTime *= 3.0f;
          position[axis] = Mathf::SmoothDamp(c->anchoredPosition()[axis], c->anchoredPosition()[axis] + offset[axis], speed,
                                             smoothTime, Mathf::Infinity, dt);
          // Cutting off small speeds lets the motion come to rest instead of creeping on.
          if (Mathf::Abs(speed) < 1.0f) speed = 0.0f;
          velocity_[axis] = speed;
        } else if (inertia_) {
          // The power of dt makes the decay independent of frame rate: at a rate of 0.135, a
          // velocity of 100 is down to 13.5 after one second.
          velocity_[axis] *= Mathf::Pow(decelerationRate_, dt);
          if (Mathf::Abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
          position[axis] += velocity_[axis] * dt;
        } else {
          velocity_[axis] = 0.0f;
        }
      }
      if (movementType_ == MovementType::Clamped) {
        offset = CalculateOffset(position - c->anchoredPosition());
        position += offset;
      }
      SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_) {
      // prevPosition_ must still hold the last saved position here, so this runs before
      // UpdatePrevData. At dt = 0.02 the velocity moves a fifth of the way to the new one, which
      // smooths jerky input into the release speed.
      Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
      velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
    }
  }
  if (!SameBounds(viewBounds_, prevViewBounds_) || !SameBounds(contentBounds_, prevContentBounds_) ||
      !(c->anchoredPosition() == prevPosition_)) {
    onValueChanged_.Invoke(normalizedPosition());
    // Saved after the listeners have run, so a move they make through SetNormalizedPosition is not
    // reported again on the next frame.
    UpdatePrevData();
  }
  scrolling_ = false;
}

void ScrollRect::UpdatePrevData() {
  prevPosition_ = content_ ? content_->anchoredPosition() : Vector2::zero;
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
}

float ScrollRect::horizontalNormalizedPosition() const {
  UpdateBounds();
  float cs = contentBounds_.size().x, vs = viewBounds_.size().x;
  // Nothing is hidden, and the division below would be by zero or negative, so the result is one
  // of the two ends.
  if (cs <= vs || Mathf::Approximately(cs, vs)) return viewBounds_.min().x > contentBounds_.min().x ? 1.0f : 0.0f;
  return (viewBounds_.min().x - contentBounds_.min().x) / (cs - vs);
}

float ScrollRect::verticalNormalizedPosition() const {
  UpdateBounds();
  float cs = contentBounds_.size().y, vs = viewBounds_.size().y;
  if (cs <= vs || Mathf::Approximately(cs, vs)) return viewBounds_.min().y > contentBounds_.min().y ? 1.0f : 0.0f;
  return (viewBounds_.min().y - contentBounds_.min().y) / (cs - vs);
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
  SetNormalizedPositionOnAxis(v.x, 0);
  SetNormalizedPositionOnAxis(v.y, 1);
}

// Writes the content directly, so it also works on an axis whose scrolling is switched off.
// Clearing the velocity keeps earlier inertia from carrying the content away, and the next
// LateUpdate reports the change.
void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
  RectTransform* c = content_.Get();
  if (!c) return;
  UpdateBounds();
  Vector2 a = c->anchoredPosition();
  if (auto newPos = NormalizedContentCoordinate(viewBounds_, contentBounds_, a[axis], value, axis)) {
    a[axis] = *newPos;
    c->SetAnchoredPosition(a);
    velocity_[axis] = 0.0f;
    UpdateBounds();
  }
}

// Takes the current state as the baseline, so enabling alone does not count as a change.
void ScrollRect::OnEnable() {
  UpdateBounds();
  UpdatePrevData();
}

// Drops any gesture in progress: later OnDrag calls are ignored until a new OnBeginDrag.
void ScrollRect::OnDisable() {
  dragging_ = false;
  scrolling_ = false;
  velocity_ = Vector2::zero;
}


}  // namespace engine
