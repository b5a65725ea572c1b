#include "engine/physics/LayerMask.h"

#include <array>

namespace engine {

namespace {
constexpr std::array<const char*, LayerMask::kLayerCount> kNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "Nothing"};
}  // namespace

int32_t LayerMask::NameToLayer(const std::string& name) {
  if (name.empty()) return -1;
  for (int32_t i = 0; i < kLayerCount; ++i)
    if (kNames[static_cast<size_t>(i)] && name == kNames[static_cast<size_t>(i)]) return i;
  return -1;
}

std::string LayerMask::LayerToName(int32_t layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  const char* n = kNames[static_cast<size_t>(layer)];
  return n ? n : "";
}

int32_t LayerMask::GetMask(std::initializer_list<std::string> names) {
  uint32_t mask = 0;
  for (const std::string& n : names) {
    int32_t l = NameToLayer(n);
    if (l >= 0) mask |= 1u << l;
  }
  return static_cast<int32_t>(mask);
}

}  // namespace engine
