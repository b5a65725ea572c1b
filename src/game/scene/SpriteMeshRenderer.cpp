#include "game/scene/SpriteMeshRenderer.h"

#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Sprite.h"

namespace Marovia {

SpriteMeshRenderer::~SpriteMeshRenderer() = default;

ENGINE_TEMPLATE_COMPONENT(SpriteMeshRenderer, "SpriteMeshRenderer");

}  // namespace Marovia
