#pragma once
// A single sprite stored in the asset store (a picture file of its own rather than an atlas
// entry). Sprites are shared values (engine/ui/Sprite.h), so the store keeps each in this
// holder; LoadAssetAsync<Sprite> hands out the sprite itself. A sprite file reads:
//   {"rect": [x, y, width, height], "pivot": [0.5, 0.5], "border": [l, b, r, t], "pixelsPerUnit": 100}
// with the pivot relative to the rectangle (0..1); every member but "rect" is optional.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "runtime/json/JsonError.h"

namespace engine {

// Reads the sprite shape above; null with `error` set when it does not fit.
std::shared_ptr<Sprite> SpriteFromJson(const sys::Json& json, const std::string& name, std::string& error);

class SpriteAsset : public Object {
 public:
  SpriteAsset() = default;
  explicit SpriteAsset(std::shared_ptr<Sprite> s) : sprite(std::move(s)) {}
  std::shared_ptr<Sprite> sprite;
};

}  // namespace engine
