/*
 * Shows a guest room's income as one of two buttons: progress while it builds up, collect once it
 * is ready. Init hands each button its tap action, SetProgress and SetCash update the figures, and
 * Refresh sets the buttons and the visitor's head and stars at once. ShowCollectCon makes the same
 * switch with an animation, keeping its running sequence in switchSeq so that a newer call can
 * stop it.
 */
#include "ui/deck/GuestRoomIncomeView.h"

#include "data/assets/AssetsManager.h"
#include "data/config/records/RoleConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "engine/tween/TransformShortcuts.h"
#include "game/scene/SpriteMeshRenderer.h"
#include "framework/scope/GameScopeType.h"
#include "ui/UiShown.h"
#include "ui/building/ScaleButton2D.h"
#include "ui/deck/DeckViewCommon.h"
#include "ui/hud/common/NumMeshRenderer.h"

namespace Marovia {

namespace {

// Only the child whose index + 1 is the level.
void ShowStars(engine::Transform* con, int32_t level) {
  // Level 2 shows the second child alone; a level of 0, or one above the child count, hides them
  // all.
  if (!con) return;
  for (int32_t i = 0; i < con->childCount(); ++i) con->GetChild(i)->gameObject()->SetActive(i + 1 == level);
}

}  // namespace

GuestRoomIncomeView::~GuestRoomIncomeView() = default;

std::type_index GuestRoomIncomeView::LifeScopeType() const { return Vosk::GameScopeType(); }

void GuestRoomIncomeView::Init(std::function<void()> onCollectClick, std::function<void()> onProgressClick) {
  if (ScaleButton2D* b = collectCoinBtn.Get()) b->Init(std::move(onCollectClick));
  if (ScaleButton2D* b = progressBtn.Get()) b->Init(std::move(onProgressClick));
}

void GuestRoomIncomeView::SetProgress(float progress) {
  // Only the upper end is capped: 1.2 draws as a full bar, while a negative share is passed on as
  // it is.
  DeckViewCommon::SetBarWidth(progressBar.Get(), std::min(progress, 1.0f));
}

void GuestRoomIncomeView::SetCash(const BigNum& cash) {
  if (NumMeshRenderer* t = cashText.Get()) t->SetText(cash.ToString());
}

void GuestRoomIncomeView::Refresh(bool isComplete, MaroviaCommon::RoleType roleType) {
  SetActive(progressBtn, !isComplete);
  SetActive(collectCoinBtn, isComplete);
  // Without a visitor type the collect side shows the coin in place of the head and stars. The
  // progress side's head and stars are not touched.
  if (roleType == MaroviaCommon::RoleType::None) {
    SetActive(collectHeadCon, false);
    SetActive(collectStarCon, false);
    SetActive(coinIcon, true);
    return;
  }
  SetActive(collectHeadCon, true);
  SetActive(collectStarCon, true);
  SetActive(coinIcon, false);
  auto* assets = thisScope_ ? thisScope_->Get<AssetsManager>(false) : nullptr;
  const RoleCollectionConfig* row = assets ? assets->GetRoleCollectionConfig(roleType) : nullptr;
  if (!row) return;  // the previous head and stars stay
  // Both buttons get the same head, so the visitor does not change when one button replaces the
  // other.
  auto head = assets->GetVisitorPopHeadSprite(roleType);
  if (SpriteMeshRenderer* r = progressHeadIcon.Get()) r->SetTexture(head);
  if (SpriteMeshRenderer* r = collectHeadIcon.Get()) r->SetTexture(head);
  ShowStars(progressStarCon.Get(), row->Level);
  ShowStars(collectStarCon.Get(), row->Level);
}

// The anim flag matters only when going back to progress; showing the collect button is animated
// whatever its value.
void GuestRoomIncomeView::ShowCollectCon(bool show, bool anim) {
  // Two running switches would set the same buttons' scales and active flags against each other.
  if (switchSeq) switchSeq->Kill();
  auto seq = engine::Tweens::Sequence();
  switchSeq = seq;
  engine::Ref<GuestRoomIncomeView> self(this);
  // The button that leaves shrinks away; the other one grows from 0.3 starting 0.03 s in.
  auto swap = [&](ScaleButton2D* out, ScaleButton2D* in, bool resetBar) {
    if (out) {
      engine::Ref<ScaleButton2D> outRef(out);
      seq->Append(engine::TweenScale(out->transform(), 0.0f, 0.1f));
      // The button is turned off after its 0.1 s shrink. The bar is emptied at that moment too,
      // when it is out of sight, so the player does not see it drop.
      seq->AppendCallback([outRef, self, resetBar] {
        if (ScaleButton2D* o = outRef.Get()) o->gameObject()->SetActive(false);
        if (GuestRoomIncomeView* v = self.Get(); v && resetBar) v->SetProgress(0.0f);
      });
    }
    if (in) {
      engine::Ref<ScaleButton2D> inRef(in);
      // The start scale is set before the button is turned on, so it does not appear for a moment
      // at an old size. The two buttons overlap from 0.03 s to 0.1 s, and the new one is full size
      // at 0.13 s.
      seq->InsertCallback(0.03f, [inRef] {
        if (ScaleButton2D* i = inRef.Get()) {
          i->transform()->SetLocalScale(engine::Vector3(0.3f, 0.3f, 0.3f));
          i->gameObject()->SetActive(true);
        }
      });
      // From 0.3 to 1 whatever scale the button had when the sequence was built.
      seq->Insert(0.03f, engine::Tweens::To([] { return 0.0f; },
                                            [inRef](float t) {
                                              // Maps 0 to 1 onto 0.3 to 1, so t = 0.5 gives a
                                              // scale of 0.65.
                                              const float k = 0.3f + 0.7f * t;
                                              if (ScaleButton2D* i = inRef.Get())
                                                i->transform()->SetLocalScale(engine::Vector3(k, k, k));
                                            },
                                            1.0f, 0.1f));
    }
  };
  if (show) {
    swap(progressBtn.Get(), collectCoinBtn.Get(), true);
  } else if (anim) {
    swap(collectCoinBtn.Get(), progressBtn.Get(), false);
  } else {
    // Nothing was added to the new sequence on this path, so it is dropped and the buttons are
    // switched directly.
    seq->Kill();
    SetActive(collectCoinBtn, false);
    if (ScaleButton2D* p = progressBtn.Get()) {
      // An earlier animated switch shrank this button to 0, so without the reset it would be
      // active but invisible.
      p->transform()->SetLocalScale(engine::Vector3::one);
      p->gameObject()->SetActive(true);
    }
  }
}

void GuestRoomIncomeView::PlayCollectCoinAnim() {
  // The coin starts at the visitor's head, or at the view itself when no head icon is linked.
  engine::Transform* from = collectHeadIcon ? collectHeadIcon->transform() : transform();
  DeckViewCommon::FlyCoin(thisScope_, from->position(), DeckViewCommon::CoinTarget(thisScope_));
}

ENGINE_COMPONENT_FIELDS(GuestRoomIncomeView, "GuestRoomIncomeView", [](engine::FieldList<GuestRoomIncomeView>& f) {
  f.Link("progressStarCon", &GuestRoomIncomeView::progressStarCon);
  f.Link("collectStarCon", &GuestRoomIncomeView::collectStarCon);
  f.Link("progressBar", &GuestRoomIncomeView::progressBar);
  f.Link("progressBtn", &GuestRoomIncomeView::progressBtn);
  f.Link("collectCoinBtn", &GuestRoomIncomeView::collectCoinBtn);
  f.Link("progressHeadIcon", &GuestRoomIncomeView::progressHeadIcon);
  f.Link("collectHeadIcon", &GuestRoomIncomeView::collectHeadIcon);
  f.Link("TutPoint", &GuestRoomIncomeView::TutPoint);
  f.Link("cashText", &GuestRoomIncomeView::cashText);
  f.Link("coinIcon", &GuestRoomIncomeView::coinIcon);
  f.Link("collectHeadCon", &GuestRoomIncomeView::collectHeadCon);
});

}  // namespace Marovia
