#pragma once
// A Transform with a rectangle laid out against its parent's rectangle:
//   size     = parent size * (anchorMax - anchorMin) + sizeDelta
//   rect     = (-pivot * size, size), relative to the object's own pivot
//   local xy = parent rect min + parent size * Lerp(anchorMin, anchorMax, pivot) + anchoredPosition
// anchoredPosition is what is kept: when the parent's rectangle changes, local positions follow.
// Setting localPosition (or reparenting with world position kept) re-derives anchoredPosition.
// A parent that is a plain Transform counts as a zero-size rectangle at its origin.
// Add it with GameObject::AddComponent<RectTransform>(), which replaces the Transform.
#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "runtime/core/EnumNames.h"

namespace engine {

class RectTransform : public Transform {
 public:
  SYS_ENUM_IN_CLASS(Axis, int32_t, Horizontal = 0, Vertical = 1)
  SYS_ENUM_IN_CLASS(Edge, int32_t, Left = 0, Right = 1, Top = 2, Bottom = 3)

  RectTransform();

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  // Both anchors at once (one update).
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 pivot() const { return pivot_; }
  // Keeps anchoredPosition: the rectangle moves around the new pivot.
  void SetPivot(Vector2 v);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  Vector3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(Vector3 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);
  // Lower-left and upper-right corners relative to the anchors.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 v);

  // The rectangle in local space (relative to the pivot).
  Rect rect() const;
  // The parent's rectangle (zero when the parent is not a RectTransform or there is none).
  Rect parentRect() const;
  RectTransform* parentRectTransform() const;

  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Corners in the order bottom-left, top-left, top-right, bottom-right.
  void GetLocalCorners(std::array<Vector3, 4>& corners) const;
  void GetWorldCorners(std::array<Vector3, 4>& corners) const;
  void ForceUpdateRectTransforms() {}

  ~RectTransform() override;
  // What a copy keeps; templates place it through the transform readers.
  static void DeclareFields(FieldList<RectTransform>& f);

 protected:
  void Changed() override;
  void ParentChanged() override;

 private:
  friend class Canvas;
  void EnsureInit() const;
  Vector2 AnchorReference(const Rect& parent) const;
  // Recomputes the local position from anchoredPosition and updates the children.
  void Apply();
  void WriteLocalPosition();
  // Children re-derive nothing: their anchoredPosition is kept and their local position follows.
  void ParentRectChanged();
  void PrepareChildren() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  mutable Vector2 anchoredPosition_{0.0f, 0.0f};
  mutable bool inited_ = false;
  mutable Transform* lastParent_ = nullptr;
  mutable Vector2 lastLocal_{0.0f, 0.0f};
  bool writing_ = false;
};

}  // namespace engine
