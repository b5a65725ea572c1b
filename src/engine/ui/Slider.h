#pragma once
// A value between minValue and maxValue (whole numbers rounded halves to even when asked), shown
// by the anchors of its fill and handle rectangles and dragged by the pointer along its direction.
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  SYS_ENUM_IN_CLASS(Direction, int32_t, LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3)
  using SliderEvent = UiEvent<float>;

  float minValue() const { return minValue_; }
  void SetMinValue(float v);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool v);
  float value() const;
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // 0..1 between min and max (0 when they are equal).
  float normalizedValue() const;
  void SetNormalizedValue(float v);
  Direction direction() const { return direction_; }
  void SetDirection(Direction d) { direction_ = d; UpdateVisuals(); }
  RectTransform* fillRect() const { return fillRect_.Get(); }
  void SetFillRect(RectTransform* r) { fillRect_ = r; UpdateVisuals(); }
  RectTransform* handleRect() const { return handleRect_.Get(); }
  void SetHandleRect(RectTransform* r) { handleRect_ = r; UpdateVisuals(); }
  SliderEvent& onValueChanged() { return onValueChanged_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnEnable() override;
  ~Slider() override;
  // Every field a copy keeps and a template reads (see engine/templates/FieldList.h).
  static void DeclareFields(FieldList<Slider>& f);

 private:
  float ClampValue(float v) const;
  void Set(float v, bool sendCallback);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  bool MayDrag(const PointerEventData& eventData) const;
  int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
  bool reverse() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
  Direction direction_ = Direction::LeftToRight;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  SliderEvent onValueChanged_;
};

}  // namespace engine
