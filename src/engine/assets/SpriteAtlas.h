#pragma once
// A set of named sprites loaded as one asset. An atlas file reads:
//   {"sprites": [{"name": "Coin", "rect": [0, 0, 64, 64], "pivot": [0.5, 0.5], "border": [0, 0, 0, 0]}, ...]}
// (each entry in the sprite shape of SpriteAsset.h plus its "name"); names are unique in an
// atlas. Sprites are shared: one taken from the atlas stays usable after the atlas is released.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "runtime/json/JsonError.h"

namespace engine {

class SpriteAtlas : public Object {
 public:
  SpriteAtlas() = default;
  // Null with `error` set when the file does not fit the shape above.
  static std::unique_ptr<SpriteAtlas> FromJson(const sys::Json& json, std::string name, std::string& error);

  // The sprite of that name, null when the atlas has none.
  std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
  // Every sprite in file order.
  const std::vector<std::shared_ptr<Sprite>>& GetSprites() const { return sprites_; }
  int32_t spriteCount() const { return static_cast<int32_t>(sprites_.size()); }

  // Adds a sprite (its texture name becomes the atlas's name); false when the name is taken.
  bool AddSprite(std::shared_ptr<Sprite> sprite);

 private:
  std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
