#include "ui/hud/common/RubbishTween.h"

#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Marovia {

RubbishTween::~RubbishTween() {
  if (_fade) _fade->Kill();
}

void RubbishTween::Play(std::function<void()> complete) {
  if (_fade) _fade->Kill();
  engine::SpriteRenderer* layer = tileLayer.Get();
  if (!layer) {
    if (complete) complete();
    return;
  }
  layer->SetColor(engine::Color::white);
  engine::Ref<engine::SpriteRenderer> target(layer);
  _fade = engine::Tweens::To([target] { return target ? target->color().a : 0.0f; },
                             [target](float a) {
                               if (target) target->SetColor(engine::Color(1.0f, 1.0f, 1.0f, a));
                             },
                             0.0f, FadeDuration);
  _fade->SetLink(gameObject())->OnComplete([complete] {
    if (complete) complete();
  });
}

void RubbishTween::OnDestroy() {
  if (_fade) _fade->Kill();
  _fade.reset();
}

void RubbishTween::ReadFields(const engine::ComponentFields& fields) { fields.Reference("tileLayer", tileLayer); }

ENGINE_TEMPLATE_COMPONENT(RubbishTween, "RubbishTween");

}  // namespace Marovia
