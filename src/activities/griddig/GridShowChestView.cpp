/*
 * Plays one chest's opening from blank view to the caller's continuation. A caller first runs
 * chestSKTran, which dresses the skeleton and resets _canOpenChest and isClick, and then
 * StartAnim, which leaves those two flags alone. StartAnim fades the view in and starts the jump
 * loop; a tap or the jump count leads to OpenChest, and Finish hands control back. Callbacks hold
 * a Ref to the view and look it up again when they run.
 */
#include "activities/griddig/GridShowChestView.h"

#include "activities/module/ActivityLifetimeScope.h"
#include "common/audio/AudioManager.h"
#include "common/utils/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Marovia {

GridShowChestView::~GridShowChestView() = default;

std::type_index GridShowChestView::LifeScopeType() const { return typeid(ActivityLifetimeScope); }

engine::Transform* GridShowChestView::BoxImageAnimaTran() const { return boxImageAnima.Get(); }

// Skins run one ahead of the rank: rank 1 gives "2", rank 4 gives "5", and a rank outside 1 to 4
// gives "1". Returns the skeleton's parent for the caller to move and scale, or null without a
// skeleton.
engine::Transform* GridShowChestView::chestSKTran(int32_t rank) {
  _canOpenChest = false;
  isClick = false;
  if (engine::skeleton::SkeletonGraphic* light = lightAnima.Get()) {
    engine::Color c = light->color();
    c.a = 0.0f;
    light->SetColor(c);
  }
  if (engine::CanvasGroup* group = canvasGroup.Get()) {
    group->gameObject()->SetActive(true);
    group->SetAlpha(0.0f);
  }
  if (engine::RectTransform* con = rankCon.Get()) con->SetLocalScale({0.0f, 0.0f, 0.0f});
  engine::skeleton::SkeletonGraphic* sk = chestSk.Get();
  if (!sk) return nullptr;
  static const char* const skins[] = {"2", "3", "4", "5"};
  sk->SetInitialSkinName(rank >= 1 && rank <= 4 ? skins[rank - 1] : "1");
  // Runs after the skin name is set, so that the rebuilt skeleton starts with it.
  sk->Initialize(true);
  return sk->transform()->parent();
}

void GridShowChestView::StartAnim(int32_t rank, std::function<void()> onComplete) {
  _rank = rank;
  _jumpCount = 0;
  _onComplete = std::move(onComplete);
  openBoxName = rank == 3 || rank == 4 ? "open2" : "open";
  // The view is reused for later chests, so the tap handler is attached on the first run only.
  if (!_wired) {
    _wired = true;
    engine::Ref<GridShowChestView> self(this);
    Utils::OnClick(bgBtn.Get(), [self] {
      if (auto* v = self.Get()) v->OnBgBtnClick();
    });
  }
  if (_sequence) std::exchange(_sequence, nullptr)->Kill();
  _sequence = engine::Tweens::Sequence();
  // Either branch fills one second, so the joined light and rank tweens start at 0 and the jump
  // callback comes at 1 second even without a canvas group.
  if (engine::CanvasGroup* group = canvasGroup.Get())
    _sequence->Append(engine::TweenFade(group, 0.8f, 1.0f)->SetEase(engine::Ease::OutSine));
  else
    _sequence->AppendInterval(1.0f);
  if (engine::skeleton::SkeletonGraphic* light = lightAnima.Get()) _sequence->Join(engine::TweenFade(light, 1.0f, 1.0f));
  if (engine::RectTransform* con = rankCon.Get())
    _sequence->Join(engine::TweenScale(con, 1.0f, 0.3f)->SetEase(engine::Ease::OutBack));
  engine::Ref<GridShowChestView> self(this);
  _sequence->AppendCallback([self] {
    GridShowChestView* v = self.Get();
    if (!v) return;
    engine::skeleton::SkeletonGraphic* sk = v->chestSk.Get();
    v->isClick = true;
    // With no jump to count, the chest opens at once; otherwise nothing but a tap would move the
    // view on.
    if (!sk || !sk->AnimationState() || !sk->HasAnimation("jump")) {
      v->OpenChest();
      return;
    }
    sk->gameObject()->SetActive(true);
    sk->AnimationState()->SetAnimation(0, "jump", true)->Complete.Add([self](engine::skeleton::TrackEntry*) {
      GridShowChestView* view = self.Get();
      // The looping jump reports each finished loop, so loops that end after the opening has begun
      // are ignored.
      if (!view || view->_canOpenChest) return;
      if (++view->_jumpCount >= JumpsBeforeOpening) view->OpenChest();
    });
  });
}

void GridShowChestView::OnBgBtnClick() {
  if (!isClick) return;
  OpenChest();
}

void GridShowChestView::OpenChest() {
  if (_canOpenChest) return;
  // Set before anything plays, so a tap and the sixth jump cannot both open the chest.
  _canOpenChest = true;
  isClick = false;
  AudioManager::PlayOnce("activity_baoxiangdakai");
  engine::skeleton::SkeletonGraphic* sk = chestSk.Get();
  if (sk) sk->Initialize(true);
  // Finish hangs on the closing idle, so if either animation is missing the continuation runs
  // right away.
  if (!sk || !sk->AnimationState() || !sk->HasAnimation(openBoxName) || !sk->HasAnimation("idle_close")) {
    Finish();
    return;
  }
  sk->AnimationState()->SetAnimation(0, openBoxName, false);
  engine::Ref<GridShowChestView> self(this);
  sk->AnimationState()->AddAnimation(0, "idle_close", true, 0.0f)->Complete.Add([self](engine::skeleton::TrackEntry*) {
    if (auto* v = self.Get()) v->Finish();
  });
}

void GridShowChestView::Finish() {
  // Later loops of the closing idle find nothing left to run.
  std::function<void()> next = std::exchange(_onComplete, nullptr);
  if (!next) return;
  next();
  gameObject()->SetActive(false);
}

void GridShowChestView::OnDestroy() {
  if (_sequence) std::exchange(_sequence, nullptr)->Kill();
}

void GridShowChestView::DeclareFields(engine::FieldList<GridShowChestView>& f) {
  f.Link("bgBtn", &GridShowChestView::bgBtn);
  f.Link("chestSk", &GridShowChestView::chestSk);
  f.Link("lightAnima", &GridShowChestView::lightAnima);
  f.Link("canvasGroup", &GridShowChestView::canvasGroup);
  f.Link("boxImageAnima", &GridShowChestView::boxImageAnima);
  f.Link("rankCon", &GridShowChestView::rankCon);
}

ENGINE_COMPONENT_FIELDS(GridShowChestView, "GridShowChestView", &GridShowChestView::DeclareFields);

}  // namespace Marovia
