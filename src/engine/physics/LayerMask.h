#pragma once
// Named object layers (GameObject::layer is the index) and masks of them: 32 slots, the engine's
// own layers in slots 0, 1, 2, 4 and 5 and the scene's "Nothing" in slot 8, a layer no scene
// object is put on, so a mask of it lets nothing be hit. The others are empty until named; a world
// reset restores the built-in names.
#include <cstdint>
#include <initializer_list>
#include <string>

namespace engine {

class LayerMask {
 public:
  static constexpr int32_t kLayerCount = 32;

  // The layer index of a name; -1 for an unknown name.
  static int32_t NameToLayer(const std::string& name);
  // The name of a layer index; "" when it has none.
  static std::string LayerToName(int32_t layer);
  // Names a slot (the project's layer settings); ignored outside 0..31.
  static void SetLayerName(int32_t layer, std::string name);
  // The mask of the named layers; unknown names add nothing.
  static int32_t GetMask(std::initializer_list<std::string> names);
  // Whether `layer` is in `mask`.
  static bool Contains(int32_t mask, int32_t layer) {
    return layer >= 0 && layer < kLayerCount && (static_cast<uint32_t>(mask) >> layer & 1u) != 0;
  }
};

}  // namespace engine
