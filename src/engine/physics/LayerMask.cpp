/*
 * Translates between layer names and slot numbers through one shared table, which lookups and mask
 * building read and SetLayerName changes.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "runtime/core/StaticState.h"

namespace engine {

namespace {
struct LayerNames {
  // An empty string marks an unnamed slot; the slots after the listed ones start empty too.
  std::array<std::string, LayerMask::kLayerCount> names{
      "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "Nothing"};
};
LayerNames& Names() { return sys::Singleton<LayerNames>::I(); }
}  // namespace

int32_t LayerMask::NameToLayer(const std::string& name) {
  // Without this, an empty name would match the first unnamed slot, 3.
  if (name.empty()) return -1;
  const auto& names = Names().names;
  // When two slots share a name, the lowest one wins.
  for (int32_t i = 0; i < kLayerCount; ++i)
    if (names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int32_t layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names().names[static_cast<size_t>(layer)];
}

void LayerMask::SetLayerName(int32_t layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) return;
  Names().names[static_cast<size_t>(layer)] = std::move(name);
}

int32_t LayerMask::GetMask(std::initializer_list<std::string> names) {
  uint32_t mask = 0;
  for (const std::string& n : names) {
    int32_t l = NameToLayer(n);
    // The unsigned shift keeps slot 31 well defined. "Default" and "UI" give 1 | 32 = 33.
    if (l >= 0) mask |= 1u << l;
  }
  return static_cast<int32_t>(mask);
}

}  // namespace engine
