// The flights of a draw's role shreds: from the prize cell, a rise and a grow, then an arc to the
// role item's icon, a bounce on arrival, and the role item's landing and count-up.
#include "common/tween/TweenTools.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/scope/ScopeService.h"
#include "progression/lottery/GuestLotteryPanel.h"
#include "progression/lottery/GuestLotteryRecords.h"

namespace Marovia {

// Sends won shreds flying to their role items and tells the panel when the last count-up is over.
// FlyShred takes an icon from the pool and plays a rise; the rise's callback builds the flight,
// and the flight's end hides the icon and starts the role item's landing dip and count-up. The dip
// restarts from full size whenever another shred lands before it ends. Each sequence goes into
// flightSeqs_ so that KillFlights can stop it, and an icon's active flag alone says whether it is
// in use.
void GuestLotteryRoleItem::PlayXingXingAnima() {
  if (xingSeq_) xingSeq_->Kill();
  engine::Transform* t = transform();
  t->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
  xingSeq_ = engine::Tweens::Sequence();
  xingSeq_->Append(engine::TweenScale(t, 0.8f, 0.1f)->SetEase(engine::Ease::Flash));
  xingSeq_->Append(engine::TweenScale(t, 1.0f, 0.1f)->SetEase(engine::Ease::Flash));
  xingSeq_->SetUpdate(true);
}

// Counts an icon from the start of its rise, whereas flights_ goes up only when the rise is over.
int32_t GuestLotteryPanel::FlyingShreds() const {
  int32_t n = 0;
  for (const auto& icon : _iconPool)
    if (icon && icon->gameObject()->activeSelf()) ++n;
  return n;
}

// Rises and flights share the one list, so both stop. Hiding the icons also returns them to the
// pool, since the callbacks that would have hidden them no longer run.
void GuestLotteryPanel::KillFlights() {
  for (auto& seq : flightSeqs_)
    if (seq) seq->Kill();
  flightSeqs_.clear();
  for (const auto& icon : _iconPool)
    if (icon) icon->gameObject()->SetActive(false);
}

// An inactive icon is a free one, so the caller must activate what it gets before the next call,
// or the same icon is handed out twice. The pool grows by one clone when all are in use; without a
// template the result is null.
engine::RectTransform* GuestLotteryPanel::TakeFlyingIcon() {
  for (const auto& icon : _iconPool)
    if (icon && !icon->gameObject()->activeSelf()) return icon.Get();
  engine::RectTransform* templ = AnimaIcon.Get();
  if (!templ) return nullptr;
  templ->gameObject()->SetActive(false);
  engine::GameObject* go = engine::Instantiate(templ->gameObject(), transform());
  auto* icon = dynamic_cast<engine::RectTransform*>(go->transform());
  if (icon) _iconPool.emplace_back(icon);
  return icon;
}

// `expected` is the number of shreds the draw sends, compared with flights_ at the end.
// RoleItemIndex is 0 by default and the kind of prize is not checked here, so pass only cells that
// hold a role's shreds.
bool GuestLotteryPanel::FlyShred(GuestLotteryCell* cell, int32_t expected) {
  const auto& info = cell ? cell->CellInfo() : nullptr;
  if (!info) return false;
  const int32_t k = info->RoleItemIndex;
  if (k < 0 || static_cast<size_t>(k) >= _roleItems.size()) return false;
  GuestLotteryRoleItem* item = _roleItems[static_cast<size_t>(k)];
  engine::Transform* target = item->roleIcon ? item->roleIcon->transform() : item->transform();
  engine::RectTransform* icon = TakeFlyingIcon();
  if (!icon) return false;

  icon->SetParent(transform(), true);
  icon->gameObject()->SetActive(true);
  if (auto* img = icon->gameObject()->GetComponent<engine::Image>()) {
    if (auto* assets = Service<AssetsManager>(ThisScope, true)) img->SetSprite(assets->GetGuestLotterySprite(ic_tourist_sherd_common_s));
    img->SetNativeSize();
  }
  if (engine::Image* from = cell->resIcon.Get()) {
    engine::Transform* ft = from->transform();
    icon->SetPosition(ft->position());
    icon->SetLocalScale(ft->localScale());
    icon->SetRotation(ft->rotation());
  }

  // The callbacks run long after this call returns, so they hold Refs and look each object up
  // again before using it.
  engine::Ref<GuestLotteryPanel> self(this);
  engine::Ref<engine::RectTransform> iconRef(icon);
  engine::Ref<engine::Transform> targetRef(target);
  engine::Ref<GuestLotteryRoleItem> itemRef(item);
  auto seq = engine::Tweens::Sequence();
  // The rise takes 0.3 s with both scale steps inside it, and the pause 0.2 s, so the callback
  // comes at 0.5 s. The path then takes 1 s and the bounce 0.3 s, which puts the landing at 1.8 s.
  seq->Append(engine::TweenLocalMoveY(icon, icon->localPosition().y + 150.0f, 0.3f)->SetEase(engine::Ease::OutBack));
  seq->Insert(0.0f, engine::TweenScale(icon, 1.7f, 0.15f));
  seq->Insert(0.15f, engine::TweenScale(icon, 1.5f, 0.15f));
  seq->AppendInterval(0.2f);
  // The flight is built here and not up front because its path starts where the rise left the
  // icon.
  seq->AppendCallback([self, iconRef, targetRef, itemRef, expected] {
    GuestLotteryPanel* p = self.Get();
    engine::RectTransform* ic = iconRef.Get();
    if (!p || !ic) return;
    p->flights_ += 1;
    const engine::Vector3 start = ic->position();
    // With the target gone the path ends where it starts, and the icon is still hidden at the end.
    const engine::Vector3 end = targetRef ? targetRef->position() : start;
    const engine::Vector3 c = TweenTools::I().Point(start, end);
    auto path = TweenTools::I().BezierCurveWithThree(engine::Vector2(start.x, start.y), engine::Vector2(c.x - 100.0f, c.y + 300.0f),
                                                     engine::Vector2(end.x, end.y), 5);
    auto flight = engine::Tweens::Sequence();
    flight->Append(engine::TweenPath(ic, path, 1.0f));
    flight->Append(engine::TweenScale(ic, 1.7f, 0.15f));
    flight->Append(engine::TweenScale(ic, 0.9f, 0.075f));
    flight->Append(engine::TweenScale(ic, 1.0f, 0.075f));
    flight->AppendCallback([self, iconRef, itemRef, expected] {
      if (engine::RectTransform* done = iconRef.Get()) done->gameObject()->SetActive(false);
      GuestLotteryPanel* q = self.Get();
      GuestLotteryRoleItem* role = itemRef.Get();
      if (!q || !role) return;
      role->PlayXingXingAnima();
      role->PlayCollectAnim([self, expected] {
        GuestLotteryPanel* r = self.Get();
        // With 3 shreds expected, nothing happens until flights_ is 3. Setting it back to 0 makes
        // any later callback of the same draw fail this test, so the buttons refresh once.
        if (!r || r->flights_ != expected) return;
        r->flights_ = 0;
        r->RefreshBtnUI();
      });
    });
    flight->SetUpdate(true);
    p->flightSeqs_.push_back(flight);
  });
  seq->SetUpdate(true);
  flightSeqs_.push_back(seq);
  return true;
}

}  // namespace Marovia
