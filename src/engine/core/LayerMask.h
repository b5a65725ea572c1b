#pragma once
// Named layers: 32 slots, the engine's built-in names in slots 0, 1, 2, 4 and 5, the others empty
// until named. A world reset restores the built-in names.
#include <cstdint>
#include <string>

namespace engine {

class LayerMask {
 public:
  // The slot of a name, -1 when no slot has it.
  static int32_t NameToLayer(const std::string& layerName);
  // The name of a slot; empty for an unnamed or invalid slot.
  static std::string LayerToName(int32_t layer);
  // Names a slot (the project's layer settings); ignored outside 0..31.
  static void SetLayerName(int32_t layer, std::string name);
};

}  // namespace engine
