#pragma once
// Colour and texture values by shader property id, as a material and a property block hold them.
// Textures are kept by name: nothing is drawn, so a texture only has to be recognisable.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/math/Color.h"

namespace engine {

class MaterialProperties {
 public:
  void SetColor(int32_t id, Color value) { colors_[id] = value; }
  void SetTexture(int32_t id, std::string textureName) { textures_[id] = std::move(textureName); }
  std::optional<Color> FindColor(int32_t id) const;
  std::optional<std::string> FindTexture(int32_t id) const;
  bool empty() const { return colors_.empty() && textures_.empty(); }
  void Clear() {
    colors_.clear();
    textures_.clear();
  }

 private:
  std::map<int32_t, Color> colors_;
  std::map<int32_t, std::string> textures_;
};

}  // namespace engine
