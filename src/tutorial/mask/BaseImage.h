#pragma once
// A UI graphic that holds a sprite and an override sprite; the override, while set, is the one
// drawn. Without either the graphic draws in the plain white texture.
#include <memory>

#include "engine/math/Vector4.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/VertexHelper.h"

namespace Marovia {

class BaseImage : public engine::Graphic, public engine::MeshedGraphic {
 public:
  static void DeclareFields(engine::FieldList<BaseImage>& f);

  std::shared_ptr<engine::Sprite> m_Sprite;
  std::shared_ptr<engine::Sprite> m_OverrideSprite;
  // Sprites hold no texture size yet, so a sprite maps the whole of its texture.
  const std::shared_ptr<engine::Sprite>& overrideSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }
  // The drawn sprite's outer texture coordinates (uMin, vMin, uMax, vMax); zero without a sprite.
  engine::Vector4 OuterUV() const {
    const auto& s = overrideSprite();
    return s ? engine::SpriteOuterUV(s->rect) : engine::Vector4{};
  }
};

}  // namespace Marovia
