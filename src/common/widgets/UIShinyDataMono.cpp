/*
 * Fills the inherited shine settings with a fixed look when the component starts, then plays. Only
 * isLoop and duration come from the component, and they are copied here, so a later setter call
 * leaves effectPlayer unchanged.
 */
#include "common/widgets/UIShinyDataMono.h"

#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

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
  // With the default duration of 0.8, one sweep begins every 2.8 s.
  effectPlayer.loopDelay = 2.0f;
  Play(true);
}

ENGINE_COMPONENT_FIELDS(UIShinyDataMono, "UIShinyDataMono", [](engine::FieldList<UIShinyDataMono>& f) {
  f.Value("isLoop", &UIShinyDataMono::isLoop);
  f.Value("duration", &UIShinyDataMono::duration);
});

}  // namespace Marovia
