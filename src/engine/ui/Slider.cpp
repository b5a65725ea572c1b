/*
 * Keeps one stored number in step with its limits, with two rectangles' anchors and with
 * listeners. The setters and the pointer handlers end in Set, which clamps, stores, redraws and
 * then notifies; a drag gets there through UpdateDrag and SetNormalizedValue. UpdateVisuals reads
 * the number back through normalizedValue, so value_ has to be stored before it runs.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Mathf.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

float Slider::ClampValue(float v) const {
  float c = Mathf::Clamp(v, minValue_, maxValue_);
  if (wholeNumbers_) c = Mathf::Round(c);
  return c;
}

// DeclareFields binds value_ directly, so rounding on read also covers a number that has not
// passed through ClampValue.
float Slider::value() const { return wholeNumbers_ ? Mathf::Round(value_) : value_; }

void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
  // Set returns early when the value still fits, yet its share of the range has changed: 0.5 in
  // 0..1 is drawn at 0.5, in 0..2 at 0.25.
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
  return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::Set(float v, bool sendCallback) {
  float n = ClampValue(v);
  if (value_ == n) return;
  value_ = n;
  // Anchors are updated before the callback, so a listener sees the new value already shown.
  UpdateVisuals();
  if (sendCallback) onValueChanged_.Invoke(n);
}

void Slider::UpdateVisuals() {
  int a = axis();
  float n = normalizedValue();
  if (RectTransform* fill = fillRect_.Get()) {
    Vector2 mn = Vector2::zero, mx = Vector2::one;
    if (reverse()) mn[a] = 1.0f - n;
    else mx[a] = n;
    fill->SetAnchors(mn, mx);
  }
  if (RectTransform* handle = handleRect_.Get()) {
    Vector2 mn = Vector2::zero, mx = Vector2::one;
    // Equal anchors pin the handle to one point on the axis, while the other axis stays stretched.
    // For n = 0.25 reversed, the handle sits at 0.75 and the fill spans 0.75 to 1.
    mn[a] = mx[a] = reverse() ? 1.0f - n : n;
    handle->SetAnchors(mn, mx);
  }
}

bool Slider::MayDrag(const PointerEventData& e) const {
  return IsActive() && IsInteractable() && e.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& e) {
  RectTransform* clickRect = nullptr;
  // The track is the handle's parent, since the handle itself moves with the value; the fill's
  // parent and then the slider's own rectangle stand in for it.
  if (RectTransform* h = handleRect_.Get()) clickRect = h->parentRectTransform();
  if (!clickRect) {
    if (RectTransform* f = fillRect_.Get()) clickRect = f->parentRectTransform();
  }
  if (!clickRect) clickRect = rectTransform();
  int a = axis();
  Rect r = clickRect->rect();
  if (r.size()[a] <= 0.0f) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(clickRect, e.position, e.pressEventCamera(), local)) return;
  // With a track starting at -100 and 200 long, local 50 gives 150 / 200 = 0.75, or 0.25 when
  // reversed.
  float v = Mathf::Clamp01((local[a] - r.position()[a]) / r.size()[a]);
  SetNormalizedValue(reverse() ? 1.0f - v : v);
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (!MayDrag(e)) return;
  Selectable::OnPointerDown(e);
  UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
  // Checked on each event, so a slider made non-interactable in mid-drag stops following the
  // pointer.
  if (!MayDrag(e)) return;
  UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnEnable() {
  Selectable::OnEnable();
  Set(value_, false);
  // Needed even after Set, which skips the redraw when the stored value is already valid.
  UpdateVisuals();
}

Slider::~Slider() = default;

void Slider::DeclareFields(FieldList<Slider>& f) {
  f.Base(&Selectable::DeclareFields);
  f.Link("fillRect", &Slider::fillRect_);
  f.Link("handleRect", &Slider::handleRect_);
  f.Value("minValue", &Slider::minValue_);
  f.Value("maxValue", &Slider::maxValue_);
  f.Value("wholeNumbers", &Slider::wholeNumbers_);
  f.Value("value", &Slider::value_);
  f.Value("direction", &Slider::direction_);
}

ENGINE_COMPONENT_FIELDS(Slider, "Slider", &Slider::DeclareFields);
ENGINE_LINK_ANCHOR(Slider);

}  // namespace engine
