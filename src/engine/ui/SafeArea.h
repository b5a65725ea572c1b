#pragma once
// Fits its rectangle to the screen's safe area (Screen::safeArea): anchors at the safe area's
// corners as fractions of the screen, offsets zero. Follows changes every frame.
#include "engine/math/Rect.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class SafeArea : public UIBehaviour {
 public:
  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }
  void Apply();
  // The anchors of `area` on a screen of `width` x `height` (zero-size screens give the full area).
  static void AnchorsFor(const Rect& area, float width, float height, Vector2& anchorMin, Vector2& anchorMax);
  ~SafeArea() override;

 private:
  Rect last_{-1.0f, -1.0f, -1.0f, -1.0f};
  Vector2 lastScreen_;
};

}  // namespace engine
