#pragma once
// Base of everything the UI would draw: a colour and whether raycasts can hit it. A graphic is
// hit when it is active and enabled, a raycast target, under an enabled canvas, the point lies in
// its rectangle (shrunk by raycastPadding) and no raycast filter above it (CanvasGroup with
// blocksRaycasts off, a Mask or RectMask2D the point is outside of) rejects the point. The walk up
// stops at a canvas that overrides sorting.
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;
class Canvas;

class Graphic : public UIBehaviour {
 public:
  Graphic();
  ~Graphic() override;

  // The fields subclasses share (see engine/templates/FieldList.h).
  static void DeclareFields(FieldList<Graphic>& f);
  Color color() const { return color_; }
  virtual void SetColor(Color c) { color_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }
  Vector4 raycastPadding() const { return raycastPadding_; }
  void SetRaycastPadding(Vector4 p) { raycastPadding_ = p; }
  // The nearest canvas above (or on) this object; null when none.
  Canvas* canvas() const;
  // Whether every canvas above is enabled (a disabled canvas draws nothing).
  bool IsUnderEnabledCanvas() const;
  // Draw order within its root canvas from the last raycast (-1: not drawn).
  int32_t depth() const { return depth_; }

  // The raycast filters above this graphic accept the point.
  virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

  // Asks the layout system to rebuild the layout this graphic's rectangle belongs to.
  void SetLayoutDirty();
  virtual void SetAllDirty() { SetLayoutDirty(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class GraphicRaycaster;
  Color color_ = Color::white;
  bool raycastTarget_ = true;
  Vector4 raycastPadding_;
  int32_t depth_ = -1;
};

}  // namespace engine
