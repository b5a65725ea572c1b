#pragma once
// Draws a sprite; headless, it only knows the sprite's box and its sorting values. `bounds()` is
// the world-space box of the sprite as placed by the object's transform.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  // The sprite's box in the object's local space (centre relative to the pivot, and size).
  Bounds spriteBounds() const { return spriteBounds_; }
  void SetSpriteBounds(Bounds b) { spriteBounds_ = b; }
  // Axis-aligned world box enclosing the transformed sprite box.
  Bounds bounds() const;

  // The drawn size of a sliced or tiled sprite (what world-space bars set directly).
  Vector2 size() const { return size_; }
  void SetSize(Vector2 v) { size_ = v; }

  // The tint (white by default).
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }

  int32_t sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int32_t order) { sortingOrder_ = order; }
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }

  SpriteRenderer();
  ~SpriteRenderer() override;

 private:
  Bounds spriteBounds_;
  Vector2 size_ = Vector2::one;
  Color color_ = Color::white;
  int32_t sortingOrder_ = 0;
  std::string sortingLayerName_ = "Default";
};

}  // namespace engine
