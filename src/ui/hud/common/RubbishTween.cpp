/*
 * Runs the scale and fade tweens that clear a locked area and reports their end through callbacks.
 * Only the sprite fade is kept in a member, so that it can be killed on replay or destruction; the
 * other tweens are started and left to finish. Rubbish pieces share two public counters, which
 * decide when the completion action runs.
 */
#include "ui/hud/common/RubbishTween.h"

#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tween/RenderShortcuts.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"

namespace Marovia {

RubbishTween::~RubbishTween() {
  if (_fade) _fade->Kill();
}

void RubbishTween::Play(std::function<void()> complete) {
  // A fade still running would write its own alpha to the same layer as the new one.
  if (_fade) _fade->Kill();
  engine::SpriteRenderer* layer = tileLayer.Get();
  // Without a layer there is nothing to fade, but the caller still gets its completion.
  if (!layer) {
    if (complete) complete();
    return;
  }
  layer->SetColor(engine::Color::white);
  // The tween holds a Ref rather than the raw pointer, so both lambdas can test whether the layer
  // still exists.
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

void RubbishTween::RubbishItemTween(engine::Transform* item, bool isOutCount, std::function<void()> action) {
  if (!item) return;
  engine::Ref<RubbishTween> self(this);
  auto seq = engine::Tweens::Sequence();
  // The peak is worked out from the scale at the time of the call: a piece at 2.0 grows to 2.2,
  // then shrinks to 0, taking 0.6 s in all.
  seq->Append(engine::TweenScale(item, item->localScale() * 1.1f, PieceSeconds)->SetEase(engine::Ease::InQuad));
  seq->Append(engine::TweenScale(item, 0.0f, PieceSeconds)->SetEase(engine::Ease::InQuad));
  seq->OnComplete([self, isOutCount, action] {
    RubbishTween* t = self.Get();
    if (!t || !isOutCount) return;
    // This class only reads animaCount, so the caller sets it to the number of groups. With 2
    // groups, the first counted piece makes endTweenCount 1 and nothing runs; the second makes it
    // 2 and runs its action.
    ++t->endTweenCount;
    if (t->endTweenCount >= t->animaCount && action) action();
  });
}

void RubbishTween::ZhuangShiItemTween(engine::Transform* item, int32_t index, std::function<void()> action) {
  if (!item) return;
  // Shrunk before it is activated, so the piece does not appear at its old scale first.
  item->SetLocalScale(engine::Vector3(0.1f, 0.1f, 0.1f));
  item->gameObject()->SetActive(true);
  // Index 3 waits 0.15 s and is full size 0.45 s after the call.
  engine::TweenScale(item, 1.0f, PieceSeconds)
      ->SetEase(engine::Ease::OutBack)
      ->SetDelay(DecorationStagger * static_cast<float>(index))
      ->OnComplete([action] {
        if (action) action();
      });
}

void RubbishTween::MeshRenderColorTweenZero(engine::Tilemap* item, std::function<void()> action) {
  if (!item) {
    if (action) action();
    return;
  }
  item->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
  item->gameObject()->SetActive(true);
  engine::TweenFade(item, 0.0f, FadeDuration)->SetUpdate(true)->OnComplete([action] {
    if (action) action();
  });
}

void RubbishTween::OnDestroy() {
  if (_fade) _fade->Kill();
  _fade.reset();
}

void RubbishTween::ReadFields(const engine::ComponentFields& fields) { fields.Reference("tileLayer", tileLayer); }

ENGINE_TEMPLATE_COMPONENT(RubbishTween, "RubbishTween");

}  // namespace Marovia
