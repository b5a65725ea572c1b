/*
 * Shows a timed task's progress over a person and pops in or shrinks away by scale tweens. Init
 * stores the tap callback, picks the icon and records the full scale; SetWorkProgress then feeds
 * the bar and opens the view by itself when needed. _shown holds what was last asked for, while
 * the object's active state lags behind it during a hiding tween, so both are consulted. The coin
 * methods start their effects from linked points, or from the view itself when a point is not
 * linked.
 */
#include "ui/deck/WorkProgressView.h"

#include <algorithm>

#include "common/bignum/BigNum.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "engine/tween/TransformShortcuts.h"
#include "game/scene/SpriteMeshRenderer.h"
#include "framework/scope/GameScopeType.h"
#include "game/state/MaroviaManager.h"
#include "ui/building/ScaleButton2D.h"
#include "ui/deck/DeckViewCommon.h"
#include "ui/deck/EventAddResView.h"
#include "ui/deck/PopUpProgressCurve.h"
#include "ui/hud/common/NumMeshRenderer.h"

namespace Marovia {

WorkProgressView::WorkProgressView() = default;
WorkProgressView::~WorkProgressView() = default;

std::type_index WorkProgressView::LifeScopeType() const { return Vosk::GameScopeType(); }

void WorkProgressView::Init(engine::Transform* c, Marovia::OperationType operationType, std::function<void()> onClick) {
  container = engine::Ref<engine::Transform>(c);
  _onClick = std::move(onClick);
  // The button is bound on the first Init alone. A later Init still changes what a tap does,
  // because the binding goes through OnClick, which reads the current _onClick.
  if (ScaleButton2D* b = btn.Get(); b && !_initialised) {
    engine::Ref<WorkProgressView> self(this);
    b->Init([self] {
      if (WorkProgressView* v = self.Get()) v->OnClick();
    });
  }
  _initialised = true;
  SetOperationType(operationType);
  // This is the scale pop-ups grow to, so Init must run while the view stands at full size; in the
  // middle of a tween it would record a smaller one.
  viewOriScale = transform()->localScale();
}

bool WorkProgressView::IsCoinMode(Marovia::OperationType type) {
  return type == Marovia::OperationType::Cash || type == Marovia::OperationType::Pay;
}

void WorkProgressView::SetOperationType(Marovia::OperationType type) {
  _operationType = type;
  using O = Marovia::OperationType;
  std::shared_ptr<engine::Sprite> icon;
  switch (type) {
    case O::Drink: icon = drinkSp; break;
    case O::Clean: icon = cleanSp; break;
    case O::Deal: icon = dealSp; break;
    case O::Yoga: icon = yogaSp; break;
    case O::Cash: icon = cashSp; break;
    case O::Sing: icon = singSp; break;
    case O::Order: icon = orderSp; break;
    case O::Consult: icon = consultSp; break;
    case O::Pay: icon = coinSp; break;
    case O::Chiropractic: icon = chiropractSp; break;
    // Cooking is also the fallback: None and any kind without a case of its own get the cook icon.
    default: icon = cookSp; break;
  }
  // Coin display and work icon exclude each other. For Cash and Pay the icon's sprite is still
  // set, but its object is inactive.
  const bool coinMode = IsCoinMode(type);
  if (engine::GameObject* c = coinIcon.Get()) c->SetActive(coinMode);
  if (NumMeshRenderer* t = coinText.Get()) t->gameObject()->SetActive(coinMode);
  if (SpriteMeshRenderer* r = iconRenderer.Get()) {
    r->gameObject()->SetActive(!coinMode);
    r->SetTexture(icon);
  }
}

void WorkProgressView::ShowWorkProgress(bool anim) {
  _shown = true;
  // Empties the bar, so a fill has to be set after showing and not before.
  ShowProgressCon(true);
  // A hiding tween may still be running; left alive, it would fight the new scale and switch the
  // view off at its end.
  engine::TweenKill(transform());
  if (anim) {
    // Zero scale comes before activation, so the view does not appear at full size ahead of the
    // pop-up.
    transform()->SetLocalScale(engine::Vector3::zero);
    gameObject()->SetActive(true);
    engine::TweenScale(transform(), viewOriScale, 0.1f)->SetEase(PopUpProgressCurve::Shared().Curve);
  } else {
    transform()->SetLocalScale(viewOriScale);
    gameObject()->SetActive(true);
  }
}

void WorkProgressView::HideProgress(bool anim) {
  // Cleared at once although the object stays active until the tween ends. A SetWorkProgress in
  // that time sees the view as hidden and opens it again.
  _shown = false;
  engine::TweenKill(transform());
  if (!anim) {
    gameObject()->SetActive(false);
    return;
  }
  const PopUpProgressCurve& curve = PopUpProgressCurve::Shared();
  engine::Ref<engine::GameObject> go(gameObject());
  engine::TweenScale(transform(), 0.0f, curve.HideDua)->SetEase(curve.HideEase)->OnComplete([go] {
    if (engine::GameObject* g = go.Get()) g->SetActive(false);
  });
}

// The fill goes back to 0 whether the container is shown or hidden.
void WorkProgressView::ShowProgressCon(bool show) {
  if (engine::GameObject* c = progressCon.Get()) c->SetActive(show);
  _progress = 0.0f;
  DeckViewCommon::SetBarWidth(progressBar.Get(), 0.0f);
}

void WorkProgressView::SetWorkProgress(float progress) {
  // Showing comes first because it resets the fill: 0.4 on a hidden view opens it at 0 and then
  // sets 0.4. Only the upper end is capped: 1.3 is kept as 1, and a value below 0 passes
  // unchanged.
  if (!gameObject()->activeSelf() || !_shown) ShowWorkProgress(true);
  _progress = std::min(progress, 1.0f);
  DeckViewCommon::SetBarWidth(progressBar.Get(), _progress);
}

void WorkProgressView::SetCoin(int32_t coin) {
  _coin = coin;
  if (NumMeshRenderer* t = coinText.Get()) {
    t->SetText(BigNum(coin).ToString());
    // Switches the amount on in any mode; a later SetOperationType with a kind other than Cash or
    // Pay switches it off again.
    t->gameObject()->SetActive(true);
  }
}

void WorkProgressView::PlayAddCoinAnim(int32_t coin) {
  engine::Transform* parent = container.Get();
  if (!parent) parent = transform();
  engine::Transform* start = addCoinPos ? addCoinPos.Get() : transform();
  // The text is placed in its parent's space, so the world position of the start point is
  // converted first. Without a container the view itself is the parent.
  const engine::Vector3 local = parent->InverseTransformPoint(start->position());
  // When the pool gives no text view, the effect is left out.
  if (EventAddResView* text = MaroviaManager::I().PopEventAddResView()) text->Play(coin, parent, local);
}

void WorkProgressView::PlayCollectCoinAnim() {
  engine::Transform* from = iconTrans ? iconTrans.Get() : transform();
  DeckViewCommon::FlyCoin(thisScope_, from->position(), DeckViewCommon::CoinTarget(thisScope_));
}

void WorkProgressView::OnClick() {
  if (_onClick) _onClick();
}

// Sprite pointers are declared with Value and Ref members with Link; a new linked member needs its
// entry here as well as in the class.
ENGINE_COMPONENT_FIELDS(WorkProgressView, "WorkProgressView", [](engine::FieldList<WorkProgressView>& f) {
  f.Value("cookSp", &WorkProgressView::cookSp);
  f.Value("drinkSp", &WorkProgressView::drinkSp);
  f.Value("cleanSp", &WorkProgressView::cleanSp);
  f.Value("dealSp", &WorkProgressView::dealSp);
  f.Value("yogaSp", &WorkProgressView::yogaSp);
  f.Value("cashSp", &WorkProgressView::cashSp);
  f.Value("singSp", &WorkProgressView::singSp);
  f.Value("orderSp", &WorkProgressView::orderSp);
  f.Value("consultSp", &WorkProgressView::consultSp);
  f.Value("coinSp", &WorkProgressView::coinSp);
  f.Value("chiropractSp", &WorkProgressView::chiropractSp);
  f.Link("iconRenderer", &WorkProgressView::iconRenderer);
  f.Link("btn", &WorkProgressView::btn);
  f.Link("progressView", &WorkProgressView::progressView);
  f.Link("progressCon", &WorkProgressView::progressCon);
  f.Link("iconTrans", &WorkProgressView::iconTrans);
  f.Link("addCoinPos", &WorkProgressView::addCoinPos);
  f.Link("coinIcon", &WorkProgressView::coinIcon);
  f.Link("progressBar", &WorkProgressView::progressBar);
  f.Link("coinText", &WorkProgressView::coinText);
  f.Link("TutPoint", &WorkProgressView::TutPoint);
});

}  // namespace Marovia
