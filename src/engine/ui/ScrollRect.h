#pragma once
// Scrolls its content rectangle inside a viewport (its own rectangle when none) by dragging and
// by the scroll wheel. Each LateUpdate (unscaled time): an elastic content that is out of bounds
// springs back with SmoothDamp (smooth time = elasticity); otherwise with inertia the velocity
// decays by decelerationRate ^ dt and moves the content; a clamped content is kept inside; while
// dragging the velocity follows the content's movement. onValueChanged reports the normalized
// position whenever the content, its size or the view changed. The drag and scroll handlers are
// virtual so a subclass can take over a gesture.
#include <optional>

#include "engine/core/Ref.h"
#include "engine/input/EventInterfaces.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UiEvent.h"
#include "runtime/core/EnumNames.h"

namespace engine {

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IEndDragHandler,
                   public IDragHandler,
                   public IScrollHandler {
 public:
  ScrollRect();
  ~ScrollRect() override;

  SYS_ENUM_IN_CLASS(MovementType, int32_t, Unrestricted = 0, Elastic = 1, Clamped = 2)
  using ScrollRectEvent = UiEvent<Vector2>;

  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* c) { content_ = c; }
  RectTransform* viewport() const { return viewport_.Get(); }
  void SetViewport(RectTransform* v) { viewport_ = v; }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool v) { horizontal_ = v; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool v) { vertical_ = v; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType m) { movementType_ = m; }
  float elasticity() const { return elasticity_; }
  void SetElasticity(float v) { elasticity_ = v; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool v) { inertia_ = v; }
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float v) { decelerationRate_ = v; }
  float scrollSensitivity() const { return scrollSensitivity_; }
  void SetScrollSensitivity(float v) { scrollSensitivity_ = v; }
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  ScrollRectEvent& onValueChanged() { return onValueChanged_; }
  bool dragging() const { return dragging_; }

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 v);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 0); }
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 1); }
  void StopMovement() { velocity_ = Vector2::zero; }
  RectTransform* viewRect() const;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 public:
  // A content smaller than the view counts as the view's size, grown away from its pivot, so
  // that it cannot be scrolled. Shared by every scrolling view.
  static void AdjustBounds(const Bounds& viewBounds, Vector2 contentPivot, Bounds& contentBounds);
  // The content's anchored coordinate on `axis` (0 x, 1 y) that shows the normalized position
  // `value`, given its current one; nothing when that moves it by 0.01 or less. Every scrolling
  // view sets its normalized position through it.
  static std::optional<float> NormalizedContentCoordinate(const Bounds& viewBounds, const Bounds& contentBounds,
                                                          float anchored, float value, int axis);
  // How far an elastic content moves for a drag `overStretching` past its edge.
  static float RubberDelta(float overStretching, float viewSize);

 protected:
  virtual void SetContentAnchoredPosition(Vector2 position);
  void UpdateBounds() const;
  Vector2 CalculateOffset(Vector2 delta) const;
  void UpdatePrevData();

  mutable Bounds contentBounds_;
  mutable Bounds viewBounds_;

 private:
  void SetNormalizedPositionOnAxis(float value, int axis);
  Bounds GetBounds() const;

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 1.0f;
  ScrollRectEvent onValueChanged_;

  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  Vector2 velocity_;
  bool dragging_ = false;
  bool scrolling_ = false;
  Vector2 prevPosition_;
  Bounds prevContentBounds_;
  Bounds prevViewBounds_;
};

}  // namespace engine
