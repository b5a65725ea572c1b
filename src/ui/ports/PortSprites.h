#pragma once
// Sprites of the port screens' own atlas, which loads on first use: the image takes its sprite
// when the atlas is there, unless it was destroyed meanwhile. An empty name leaves it unchanged.
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace Marovia {

class AssetsManager;

struct PortSprites {
  static void SetInvest(AssetsManager& assets, const engine::Ref<engine::Image>& image, const std::string& name);
};

}  // namespace Marovia
