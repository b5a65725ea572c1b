/*
 * Keeps the table of 32 layer names and looks it up in both directions.
 */
#include "engine/core/LayerMask.h"

#include <array>

#include "runtime/core/StaticState.h"

namespace engine {

namespace {
struct LayerNames {
  std::array<std::string, 32> names{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
};
LayerNames& Names() { return sys::Singleton<LayerNames>::I(); }
}  // namespace

int32_t LayerMask::NameToLayer(const std::string& layerName) {
  // Slots past the initialiser hold empty strings, so without this check an empty name would match
  // an unnamed slot.
  if (layerName.empty()) return -1;
  const auto& names = Names().names;
  // When two slots share a name, the lower one wins.
  for (int32_t i = 0; i < 32; ++i)
    if (names[static_cast<size_t>(i)] == layerName) return i;
  return -1;
}

std::string LayerMask::LayerToName(int32_t layer) {
  if (layer < 0 || layer >= 32) return {};
  return Names().names[static_cast<size_t>(layer)];
}

void LayerMask::SetLayerName(int32_t layer, std::string name) {
  if (layer < 0 || layer >= 32) return;
  Names().names[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace engine
