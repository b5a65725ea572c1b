#pragma once
// A scrollable list of any length that keeps only as many item objects as cover the viewport plus
// one line. Items sit on a grid of lines (m_FixedCount per line) hanging from the content's top
// left corner; the list scrolls along one axis, may wrap around endlessly, can snap to the nearest
// line, animate to an item, and scale items by their distance from the viewport's centre.
//
// Panels set an item template and a count, then fill items from onItemRender(index, transform),
// which runs whenever an item object starts showing a data index (and for all shown items on
// RefreshList). The list is built after the first layout pass in which the viewport has a size,
// or by ResetList.
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "common/scroll/ScrollViewTypes.h"
#include "engine/core/Ref.h"
#include "engine/input/EventInterfaces.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class ComponentFields;
}

namespace Marovia {

class ScrollView : public engine::UIBehaviour,
                   public engine::IInitializePotentialDragHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler,
                   public engine::IScrollHandler {
 public:
  ScrollView();

  // Ignore every drag event (not the wheel or ScrollTo).
  bool cancelTouch = false;

  engine::RectTransform* viewport() const { return m_ViewPort.Get(); }
  void SetViewport(engine::RectTransform* v) { m_ViewPort = v; }
  engine::RectTransform* content() const { return m_Content.Get(); }
  void SetContent(engine::RectTransform* c) { m_Content = c; }
  engine::RectTransform* itemTemplate() const { return m_ItemTemplate.Get(); }
  void SetItemTemplate(engine::RectTransform* t);
  int32_t numItems() const { return m_NumItems; }
  void SetNumItems(int32_t n);
  MotionType motionType() const { return m_MotionType; }
  void SetMotionType(MotionType m) { m_MotionType = m; }
  MovementType movementType() const { return m_MovementType; }
  void SetMovementType(MovementType m) { m_MovementType = m; }
  float elasticity() const { return m_Elasticity; }
  void SetElasticity(float v) { m_Elasticity = v; }
  bool inertia() const { return m_Inertia; }
  void SetInertia(bool v) { m_Inertia = v; }
  float decelerationRate() const { return m_DecelerationRate; }
  void SetDecelerationRate(float v) { m_DecelerationRate = v; }
  float scrollSensitivity() const { return m_ScrollSensitivity; }
  void SetScrollSensitivity(float v) { m_ScrollSensitivity = v; }
  ScrollMargin margin() const { return m_Margin; }
  void SetMargin(ScrollMargin m) { m_Margin = m; }
  int32_t fixedCount() const { return m_FixedCount; }
  // At least one item per line.
  void SetFixedCount(int32_t n) { m_FixedCount = n < 1 ? 1 : n; }
  engine::Vector2 itemSize() const { return m_ItemSize; }
  void SetItemSize(engine::Vector2 s) { m_ItemSize = s; }
  engine::Vector2 space() const { return m_Space; }
  void SetSpace(engine::Vector2 s) { m_Space = s; }
  bool loop() const { return m_Loop; }
  void SetLoop(bool b);
  bool autoAttach() const { return m_AutoAttach; }
  void SetAutoAttach(bool b) { m_AutoAttach = b; }
  AttachSnap attachSnap() const { return m_AttachSnap; }
  void SetAttachSnap(AttachSnap s) { m_AttachSnap = s; }
  bool scaleCurve() const { return m_ScaleCurve; }
  void SetScaleCurve(bool b) { m_ScaleCurve = b; }
  const engine::AnimationCurve& scaleAnimation() const { return m_ScaleAnimation; }
  void SetScaleAnimation(engine::AnimationCurve c) { m_ScaleAnimation = std::move(c); }
  ScrollRectEvent& onValueChanged() { return m_OnValueChanged; }
  ScrollRenderEvent& onItemRender() { return m_OnItemRender; }
  engine::Vector2 velocity() const { return m_Velocity; }
  void SetVelocity(engine::Vector2 v) { m_Velocity = v; }

  engine::Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(engine::Vector2 v);
  float horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 0); }
  float verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 1); }

  // Animates to the line of data item `index` over `duration` unscaled seconds (0: next frame).
  void ScrollTo(int32_t index, float duration);
  void BackTop() { ScrollTo(0, 0.0f); }
  void RefreshList() { UpdatePosition(true); }
  void ResetList();
  void StopMovement() { m_Velocity = engine::Vector2::zero; }

  // Read-outs of the recycling state.
  bool hasInit() const { return m_HasInit; }
  int32_t totalLine() const { return m_TotalLine; }
  int32_t maxInit() const { return m_MaxInit; }
  int32_t curLine() const { return m_CurLine; }
  int32_t startIdx() const { return m_StartIdx; }
  int32_t endIdx() const { return m_EndIdx; }
  const std::vector<ItemInfo>& virtualItems() const { return m_VirtualItems; }
  const AutoScrollState& autoScroll() const { return autoScrollState; }
  bool dragging() const { return m_Dragging; }

  void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnScroll(engine::PointerEventData& eventData) override;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  // Template fields by their serialized names.
  void ReadFields(const engine::ComponentFields& fields);

 private:
  engine::Routine RebuildRoutine();
  void StartRebuildIfReady();
  void CreateItem();
  void SetIndex(ItemInfo& info, int32_t virtualIndex);
  void UpdatePosition(bool force);
  void PlaceItem(ItemInfo& info, int32_t line, int32_t column);
  int32_t FirstLine(float offset) const;
  engine::Vector2 ClosestPosition(int32_t index) const;
  void ScaleItems();

  bool Vertical() const { return m_MotionType == MotionType::Vertical; }
  int Axis() const { return Vertical() ? 1 : 0; }
  float CellX() const { return m_ItemSize.x + m_Space.x; }
  float CellY() const { return m_ItemSize.y + m_Space.y; }
  float AxisCell() const { return Vertical() ? CellY() : CellX(); }
  float ViewSize() const;
  engine::RectTransform* ViewRect() const;

  void UpdateBounds();
  engine::Bounds ContentBounds() const;
  engine::Vector2 CalculateOffset(engine::Vector2 delta) const;
  void SetContentPosition(engine::Vector2 position);
  float NormalizedOnAxis(int axis) const;
  void SetNormalizedOnAxis(float value, int axis);

  engine::Ref<engine::RectTransform> m_ViewPort;
  engine::Ref<engine::RectTransform> m_Content;
  engine::Ref<engine::RectTransform> m_ItemTemplate;
  int32_t m_NumItems = 0;
  MotionType m_MotionType = MotionType::Vertical;
  MovementType m_MovementType = MovementType::Elastic;
  float m_Elasticity = 0.1f;
  bool m_Inertia = true;
  float m_DecelerationRate = 0.135f;
  float m_ScrollSensitivity = 1.0f;
  ScrollMargin m_Margin;
  int32_t m_FixedCount = 1;
  engine::Vector2 m_ItemSize;
  engine::Vector2 m_Space;
  bool m_Loop = false;
  bool m_AutoAttach = false;
  AttachSnap m_AttachSnap;
  bool m_ScaleCurve = false;
  engine::AnimationCurve m_ScaleAnimation;
  ScrollRectEvent m_OnValueChanged;
  ScrollRenderEvent m_OnItemRender;

  engine::Bounds m_ContentBounds;
  engine::Bounds m_ViewBounds;
  engine::Bounds m_PrevContentBounds;
  engine::Bounds m_PrevViewBounds;
  engine::Vector2 m_PrevPosition;
  engine::Vector2 m_Velocity;
  bool m_Dragging = false;
  engine::Vector2 m_PointerStartLocalCursor;
  engine::Vector2 m_ContentStartPosition;
  bool m_HasRebuiltLayout = false;
  bool m_HasInit = false;
  bool m_Rebuilding = false;
  int32_t m_TotalLine = 0;
  int32_t m_MaxInit = 0;
  int32_t m_StartIdx = 0;
  int32_t m_EndIdx = 0;
  int32_t m_CurLine = 0;
  std::vector<ItemInfo> m_VirtualItems;
  AutoScrollState autoScrollState;
  std::unordered_map<int32_t, ItemInfo*> tmpContains;
  std::deque<ItemInfo*> tmpPool;
};

}  // namespace Marovia
