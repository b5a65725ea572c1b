/*
 * Scales a nested view's content in with one tween sequence that each ShowAnim call restarts.
 * ReadFields has to bind Content beforehand for the scale to play; without it an empty interval of
 * the same length stands in, so completeCb still runs. A kill from OnDisable or OnDestroy ends the
 * entrance early.
 */
#include "common/popup/CommonPopUpView.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"

namespace Marovia {

ENGINE_TEMPLATE_COMPONENT(CommonPopUpView, "CommonPopUpView");

void CommonPopUpView::ReadFields(const engine::ComponentFields& fields) {
  showAnimDua = fields.GetFloat("showAnimDua", showAnimDua);
  fields.Reference("Content", Content);
}

void CommonPopUpView::ShowAnim(std::function<void()> completeCb) {
  gameObject()->SetActive(true);
  engine::RectTransform* content = Content.Get();
  if (content) content->gameObject()->SetActive(true);
  if (_showSeq) _showSeq->Kill();
  _showSeq = engine::Tweens::Sequence();
  _showSeq->SetAutoKill(false);
  if (content) {
    content->SetLocalScale(engine::Vector3(StartScale, StartScale, StartScale));
    _showSeq->Append(
        engine::TweenScale(content, engine::Vector3(1.0f, 1.0f, 1.0f), showAnimDua)->SetEase(engine::Ease::OutBack));
  } else {
    engine::Debug::LogError("CommonPopUpView: " + gameObject()->name() + " has no content to scale in");
    _showSeq->AppendInterval(showAnimDua);
  }
  engine::Ref<CommonPopUpView> self(this);
  _showSeq->OnComplete([self, completeCb = std::move(completeCb)] {
    // A view that no longer exists drops its callback, since self then tests false.
    if (self && completeCb) completeCb();
  });
}

void CommonPopUpView::OnDisable() {
  if (_showSeq) _showSeq->Kill();
}

void CommonPopUpView::OnDestroy() {
  if (_showSeq) _showSeq->Kill();
  // Comes after the kill, so subclasses release their things with the entrance already stopped.
  OnChildDestroy();
}

}  // namespace Marovia
