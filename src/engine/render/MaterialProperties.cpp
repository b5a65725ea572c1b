/*
 * Looks up values by property id and returns them as copies, with nullopt telling "never set"
 * apart from a stored default.
 */
#include "engine/render/MaterialProperties.h"

namespace engine {

std::optional<Color> MaterialProperties::FindColor(int32_t id) const {
  auto it = colors_.find(id);
  if (it == colors_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> MaterialProperties::FindTexture(int32_t id) const {
  auto it = textures_.find(id);
  if (it == textures_.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
