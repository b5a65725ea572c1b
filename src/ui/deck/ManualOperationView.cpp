/*
 * Runs one timed operation from pop-in to shrink-away, driven by a few flags. Init resets
 * everything for the next use and pops the button in, OnClick swaps the button for the progress
 * bar and starts the clock, and OnUpdate advances the clock and reports the end to the controller.
 * canClick_ admits one start per Init, while ready_ lets OnUpdate count only between the start and
 * the end. The tweens are only for show: the operation's length depends on the seconds passed to
 * OnUpdate.
 */
#include "ui/deck/ManualOperationView.h"

#include "data/services/ITutorialGuide.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "engine/tween/TransformShortcuts.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "game/scene/SpriteMeshRenderer.h"
#include "framework/scope/ScopeService.h"
#include "game/state/MaroviaManager.h"
#include "ui/building/ScaleButton2D.h"
#include "ui/deck/DeckViewCommon.h"
#include "ui/deck/PopUpProgressCurve.h"

namespace Marovia {

ManualOperationView::~ManualOperationView() = default;

std::shared_ptr<engine::Sprite> ManualOperationView::IconOf(Marovia::OperationType type) const {
  using O = Marovia::OperationType;
  // Cook has no case of its own: it shares the default with None and any type not listed.
  switch (type) {
    case O::Drink: return drinkSp;
    case O::Clean: return cleanSp;
    case O::Deal: return dealSp;
    case O::Yoga: return yogaSp;
    case O::Chiropractic: return chiropracticSp;
    case O::TakeFood: return takeFoodSp;
    default: return cookSp;
  }
}

// Must run before each use, since it undoes what the last run left behind: OnClick shrinks the
// button to zero and switches it off, and the end of a run leaves the whole view at scale zero.
// The controller is kept as a raw pointer, so it has to stay alive until Close or the next Init.
void ManualOperationView::Init(Marovia::OperationType operationType, float costTime, BuildingFsmImpl* fsmImpl,
                               std::shared_ptr<TaskInfo> task) {
  OperationType = operationType;
  CostTime = costTime;
  FsmImpl = fsmImpl;
  Task = std::move(task);
  closed = false;
  ready_ = false;
  IsWorking = false;
  timer_ = 0.0f;
  tarTime_ = 0.0f;
  if (ScaleButton2D* b = manualBtn.Get()) {
    b->transform()->SetLocalScale(engine::Vector3::one);
    b->gameObject()->SetActive(true);
    engine::Ref<ManualOperationView> self(this);
    b->Init([self] {
      if (ManualOperationView* v = self.Get()) v->OnClick();
    });
  }
  if (engine::Transform* p = progressView.Get()) p->gameObject()->SetActive(false);
  canClick_ = true;
  const auto icon = IconOf(operationType);
  if (SpriteMeshRenderer* r = oIconRenderer.Get()) r->SetTexture(icon);
  if (SpriteMeshRenderer* r = mIconRenderer.Get()) r->SetTexture(icon);
  // A hide tween from the previous use may still be running; left alone, it would fight the pop-in
  // over the same scale.
  engine::TweenKill(transform());
  transform()->SetLocalScale(engine::Vector3::zero);
  const PopUpProgressCurve& curve = PopUpProgressCurve::Shared();
  engine::TweenScale(transform(), 1.0f, curve.ShowDua)->SetEase(curve.Curve);
}

void ManualOperationView::OnClick() {
  if (!canClick_) return;
  canClick_ = false;
  engine::Vector3 p = transform()->localPosition();
  transform()->SetLocalPosition({p.x, p.y, -1.0f});
  if (BtnSequence_C) BtnSequence_C->Kill();
  // Timeline in seconds: the button shrinks from 0 to 0.1 and is then switched off. At 0.03 the
  // bar is emptied and shown at scale 0.3, and it grows to full size by 0.13, so the two overlap
  // briefly.
  auto seq = engine::Tweens::Sequence();
  BtnSequence_C = seq;
  if (ScaleButton2D* b = manualBtn.Get()) {
    engine::Ref<ScaleButton2D> btn(b);
    seq->Append(engine::TweenScale(b->transform(), 0.0f, 0.1f));
    seq->AppendCallback([btn] {
      if (ScaleButton2D* x = btn.Get()) x->gameObject()->SetActive(false);
    });
  }
  if (engine::Transform* pv = progressView.Get()) {
    engine::Ref<engine::Transform> view(pv);
    engine::Ref<engine::SpriteRenderer> bar(progressBar);
    seq->InsertCallback(0.03f, [view, bar] {
      DeckViewCommon::SetBarWidth(bar.Get(), 0.0f);
      if (engine::Transform* v = view.Get()) {
        v->SetLocalScale(engine::Vector3(0.3f, 0.3f, 0.3f));
        v->gameObject()->SetActive(true);
      }
    });
    seq->Insert(0.03f, engine::Tweens::To([] { return 0.0f; },
                                          [view](float t) {
                                            // Maps t from 0..1 to a scale of 0.3..1: halfway, at t
                                            // = 0.5, the scale is 0.65.
                                            const float k = 0.3f + 0.7f * t;
                                            if (engine::Transform* v = view.Get()) v->SetLocalScale(engine::Vector3(k, k, k));
                                          },
                                          1.0f, 0.1f));
  }
  auto* tutorial = ITutorialGuide::In(MaroviaManager::I().Scope());
  if (tutorial && tutorial->IsManualOperationMode()) CostTime = 1.0f;
  timer_ = 0.0f;
  // The clock is set before StartOperation, so a controller that asks for Progress() in that call
  // gets 0 for any positive cost, not a value from the last run. IsWorking is still false at that
  // point.
  tarTime_ = CostTime;
  if (FsmImpl) FsmImpl->StartOperation(this);
  ready_ = true;
  IsWorking = true;
}

// With a target of 2 s, a timer at 0.5 draws a quarter of the bar. The end needs the timer to be
// strictly past the target: at exactly 2 s the bar is full but the operation ends on a later
// update. A zero target shows a full bar and ends on the first update with a positive delta.
void ManualOperationView::OnUpdate(float deltaTime) {
  if (!ready_) return;
  timer_ += deltaTime;
  DeckViewCommon::SetBarWidth(progressBar.Get(), Progress());
  if (timer_ <= tarTime_) return;
  // Lowered before the controller is called, so the completion is reported once even if updates
  // keep coming during the shrink.
  ready_ = false;
  // Shrinks away; the pool takes the object itself later.
  const PopUpProgressCurve& curve = PopUpProgressCurve::Shared();
  engine::TweenKill(transform());
  engine::Ref<engine::Transform> view(progressView);
  engine::TweenScale(transform(), 0.0f, curve.HideDua)->SetEase(curve.HideEase)->OnComplete([view] {
    if (engine::Transform* v = view.Get()) v->gameObject()->SetActive(false);
  });
  // IsWorking still reads true while the controller handles the completion.
  if (BuildingFsmImpl* impl = FsmImpl) impl->OnOperationComplete(this, true);
  IsWorking = false;
}

void ManualOperationView::Close() {
  closed = true;
  // Dropping the pointer and the ready flag together means a late OnUpdate neither counts nor
  // reaches the controller.
  FsmImpl = nullptr;
  ready_ = false;
  IsWorking = false;
}

ENGINE_COMPONENT_FIELDS(ManualOperationView, "ManualOperationView", [](engine::FieldList<ManualOperationView>& f) {
  f.Value("cookSp", &ManualOperationView::cookSp);
  f.Value("drinkSp", &ManualOperationView::drinkSp);
  f.Value("cleanSp", &ManualOperationView::cleanSp);
  f.Value("dealSp", &ManualOperationView::dealSp);
  f.Value("yogaSp", &ManualOperationView::yogaSp);
  f.Value("chiropracticSp", &ManualOperationView::chiropracticSp);
  f.Value("takeFoodSp", &ManualOperationView::takeFoodSp);
  f.Link("manualBtn", &ManualOperationView::manualBtn);
  f.Link("progressView", &ManualOperationView::progressView);
  f.Link("progressBar", &ManualOperationView::progressBar);
  f.Link("oIconRenderer", &ManualOperationView::oIconRenderer);
  f.Link("mIconRenderer", &ManualOperationView::mIconRenderer);
  f.Link("TutPoint", &ManualOperationView::TutPoint);
});

}  // namespace Marovia
