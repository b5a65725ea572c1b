/*
 * Pops a bubble in and out by scaling its content and hands taps to the callback given to Init.
 * Show and Hide both tween the same content transform, so each kills a tween still running there
 * before it starts its own. The root object is what appears and disappears, while DisplayContent
 * only masks the content and leaves the shown flag alone.
 */
#include "ui/deck/LazinessView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"
#include "framework/scope/GameScopeType.h"
#include "ui/building/ScaleButton2D.h"
#include "ui/deck/DeckViewCommon.h"
#include "ui/deck/PopUpProgressCurve.h"

namespace Marovia {

LazinessView::LazinessView() = default;
LazinessView::~LazinessView() = default;

std::type_index LazinessView::LifeScopeType() const { return Vosk::GameScopeType(); }

void LazinessView::Init(std::function<void()> cb) {
  _cb = std::move(cb);
  if (ScaleButton2D* b = btn.Get()) {
    // The handler holds a Ref, not a bare this, so a tap that comes after the view is gone does
    // nothing.
    engine::Ref<LazinessView> self(this);
    b->Init([self] {
      if (LazinessView* v = self.Get()) v->OnClick();
    });
  }
}

void LazinessView::Show() {
  _shown = true;
  gameObject()->SetActive(true);
  engine::Transform* c = content.Get();
  if (!c) return;
  // A hide still running would switch the object off when it completes.
  engine::TweenKill(c);
  c->SetLocalScale(engine::Vector3::zero);
  engine::TweenScale(c, 1.0f, 0.1f)->SetEase(PopUpProgressCurve::Shared().Curve);
}

void LazinessView::Hide(bool anim) {
  // The flag drops at once, though the object stays active for HideDua seconds when the hide is
  // animated.
  _shown = false;
  engine::Transform* c = content.Get();
  if (c) engine::TweenKill(c);
  if (!anim || !c) {
    gameObject()->SetActive(false);
    return;
  }
  const PopUpProgressCurve& curve = PopUpProgressCurve::Shared();
  engine::Ref<engine::GameObject> go(gameObject());
  engine::TweenScale(c, 0.0f, curve.HideDua)->SetEase(curve.HideEase)->OnComplete([go] {
    if (engine::GameObject* g = go.Get()) g->SetActive(false);
  });
}

void LazinessView::DisplayContent(bool display) {
  if (engine::Transform* c = content.Get()) c->gameObject()->SetActive(display);
  if (ScaleButton2D* b = btn.Get()) {
    if (auto* collider = b->gameObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(display);
  }
}

void LazinessView::PlayCollectCoinAnim() {
  // Without a linked icon the coin starts from the view itself.
  engine::Transform* from = iconTrans ? iconTrans.Get() : transform();
  DeckViewCommon::FlyCoin(thisScope_, from->position(), DeckViewCommon::CoinTarget(thisScope_));
}

void LazinessView::OnClick() {
  if (_cb) _cb();
}

ENGINE_COMPONENT_FIELDS(LazinessView, "LazinessView", [](engine::FieldList<LazinessView>& f) {
  f.Link("btn", &LazinessView::btn);
  f.Link("content", &LazinessView::content);
  f.Link("iconTrans", &LazinessView::iconTrans);
});

}  // namespace Marovia
