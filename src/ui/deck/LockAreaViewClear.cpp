/*
 * Clears a locked area in stages that hand over by callback, and can also point the camera at the
 * area. A tap records the area as cleared and sends the rubbish pieces off. Their finish callback
 * loads the slots and fades the cover, and the end of the fade refreshes the slots, reports the
 * unlock and destroys the view. With no tween object or no pieces, the animation is skipped but
 * the later stages still run, so the unlock completes either way.
 */
#include "ui/deck/LockAreaView.h"
#include "ui/deck/LockAreaViewParts.h"

#include <string>

#include "common/i18n/I18n.h"
#include "data/assets/AssetsManager.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/tilemap/Tilemap.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/deck/DeckJPSUtility.h"
#include "game/floor/FloorManager.h"
#include "game/state/MaroviaManager.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/hud/common/RubbishTween.h"
#include "data/records/ProfileRecords.h"
#include "data/services/ITutorialGuide.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace Marovia {

// The flag goes up on the first tap and is not lowered here, because the view ends by destroying
// itself. A second tap would otherwise raise animaCount again and schedule the same pieces twice.
void LockAreaView::OnClearBtnClick() {
  if (clearing_) return;
  clearing_ = true;
  auto* save = thisScope_ ? thisScope_->Get<MaroviaSaveModel>(false) : nullptr;
  if (save && save->TutorialData && !save->TutorialData->ClearArea)
    if (auto* tutorial = ITutorialGuide::In(thisScope_, false)) tutorial->ClearAreaStep4();
  // Saved before any animation: a quit half-way still finds the area cleared.
  if (save) save->SetLockRubbishAreaId(areaId);
  if (engine::Transform* spine = SpineTrans.Get()) spine->gameObject()->SetActive(true);
  if (engine::Transform* btn = OptionBtn.Get()) btn->gameObject()->SetActive(false);
  RubbishTween* tween = rubbishTween_.Get();
  // The lists are filled before any piece moves, so the indexes and the last-piece flag below stay
  // fixed even if the hierarchy changes meanwhile.
  const std::vector<std::vector<engine::Ref<engine::Transform>>> groups = {
      ChildrenOf(leftTweenItems.Get()), ChildrenOf(rightTweenItems.Get()), rubbishList};
  for (const auto& g : groups) {
    // Adds one per non-empty group, matching the one piece per group flagged as last below: groups
    // of 3, 0 and 2 pieces add 2 and flag indexes 2 and 1.
    if (!g.empty() && tween) ++tween->animaCount;
  }
  // Nothing to bounce away: the area opens at once.
  if (!tween || tween->animaCount == 0) {
    HideLockAreaView();
    return;
  }
  engine::Ref<LockAreaView> self(this);
  engine::Ref<RubbishTween> tweenRef(tween);
  for (const auto& g : groups) {
    const size_t n = g.size();
    for (size_t i = 0; i < n; ++i) {
      engine::Ref<engine::Transform> piece = g[i];
      const bool last = i + 1 == n;
      auto wait = engine::Tweens::Sequence();
      // The index restarts in each group, so the groups run side by side: the first piece of each
      // has no wait, the fourth waits three staggers.
      wait->AppendInterval(PieceStagger * static_cast<float>(i));
      wait->AppendCallback([self, tweenRef, piece, last] {
        RubbishTween* t = tweenRef.Get();
        if (!t || !piece) return;
        t->RubbishItemTween(piece.Get(), last, [self] {
          if (LockAreaView* v = self.Get()) v->HideLockAreaView();
        });
      });
    }
  }
}

void LockAreaView::HideLockAreaView() {
  if (engine::Transform* spine = SpineTrans.Get()) spine->gameObject()->SetActive(false);
  // The slots' pictures load behind the cover.
  for (auto& v : optionViews) {
    if (!v) continue;
    v->LoadAndShowPlaceholder();
    v->HidePlaceholder(false);
  }
  engine::Tilemap* cover = nullptr;
  if (engine::Transform* f = floor1.Get()) cover = f->gameObject()->GetComponent<engine::Tilemap>();
  engine::Ref<LockAreaView> self(this);
  auto then = [self] {
    if (LockAreaView* v = self.Get()) v->CompleteUnlock();
  };
  if (RubbishTween* t = rubbishTween_.Get()) {
    t->MeshRenderColorTweenZero(cover, then);
  } else {
    then();
  }
}

void LockAreaView::CompleteUnlock() {
  for (auto& v : optionViews) {
    if (v) v->Refresh();
  }
  // Also when the area covers no slot: the area must not stay on screen while saved as cleared.
  RubbishTween* tween = rubbishTween_.Get();
  // Null entries keep their place in the numbering: with only entries 0 and 2 set, the tween
  // receives 0 and 2.
  for (size_t j = 0; j < zhuangshi.size(); ++j) {
    engine::Transform* d = zhuangshi[j].Get();
    if (d && tween) tween->ZhuangShiItemTween(d, static_cast<int32_t>(j), nullptr);
  }
  gameObject()->SetActive(false);
  // The area leaves DeckJPSUtility before onUnlock runs, so the handler already finds it removed
  // there. Destroy stays last because the steps above still use members.
  if (auto* jps = thisScope_ ? thisScope_->Get<DeckJPSUtility>(false) : nullptr) jps->RemoveLockArea(this);
  if (onUnlock) onUnlock(areaId);
  FloorManager::RemoveListenFloorChange(this);
  Destroy(this);
}

// An inactive view or a locked floor ends the call without counting it and without running the
// callback. Floor 1 passes without being looked up.
void LockAreaView::Focus(std::function<void()> callback) {
  if (!gameObject()->activeInHierarchy()) return;
  if (floor_ != 1 && !FloorManager::IsFloorUnlock(floor_)) return;
  ++focusCount_;
  FloorManager::ChangeFloor(floor_, true);
  auto* camera = thisScope_ ? thisScope_->Get<SceneViewCtrl>(false) : nullptr;
  // Without a camera controller there is nothing to glide: the view counts as arrived.
  if (!camera) {
    if (callback) callback();
    return;
  }
  engine::Transform* target = OptionBtn ? OptionBtn.Get() : transform();
  camera->Focus(target->position(), camera->GetCurSizeMax(), std::move(callback));
}

}  // namespace Marovia
