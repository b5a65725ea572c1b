#include "common/widgets/UIShinyDataMono.h"

#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

ENGINE_TEMPLATE_COMPONENT(UIShinyDataMono, "UIShinyDataMono");

void UIShinyDataMono::Start() {
  effectFactor = 0.0f;
  width = 0.141f;
  rotation = 124.0f;
  softness = 1.0f;
  brightness = 0.317f;
  gloss = 0.366f;
  effectArea = ShineArea::RectTransform;
  effectPlayer.play = true;
  effectPlayer.loop = isLoop;
  effectPlayer.duration = duration;
  effectPlayer.initialPlayDelay = 0.0f;
  effectPlayer.loopDelay = 2.0f;
  Play(true);
}

std::unique_ptr<engine::Component> UIShinyDataMono::Clone() const {
  auto c = std::make_unique<UIShinyDataMono>();
  c->isLoop = isLoop;
  c->duration = duration;
  return c;
}

void UIShinyDataMono::ReadFields(const engine::ComponentFields& fields) {
  isLoop = fields.GetBool("isLoop", isLoop);
  duration = fields.GetFloat("duration", duration);
}

}  // namespace Marovia
