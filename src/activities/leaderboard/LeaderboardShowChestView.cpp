/*
 * Plays a chest ceremony as a chain of tween sequences, each started by the completion of the one
 * before. StartAnim resets the view and runs the rise (`_chestSeq`), whose end starts the flight
 * (`_chestSeq2`), whose end calls Reveal; the end of Reveal's own sequence lets taps through. A
 * tap and the jump counter both lead to OpenChest, and `_canOpenChest` lets the first of them win.
 * The callbacks hold a Ref to the view and stop when it resolves to null.
 */
#include "activities/leaderboard/LeaderboardShowChestView.h"

#include <utility>

#include "activities/module/ActivityAssetsManager.h"
#include "activities/module/ActivityLifetimeScope.h"
#include "common/audio/AudioManager.h"
#include "common/i18n/I18n.h"
#include "common/tween/TweenTools.h"
#include "common/utils/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"

namespace Marovia {

LeaderboardShowChestView::~LeaderboardShowChestView() = default;

std::type_index LeaderboardShowChestView::LifeScopeType() const { return typeid(ActivityLifetimeScope); }

void LeaderboardShowChestView::Start() {
  engine::Ref<LeaderboardShowChestView> self(this);
  Utils::OnClick(bgBtn.Get(), [self] {
    if (auto* v = self.Get()) v->OnBgBtnClick();
  });
}

void LeaderboardShowChestView::StartAnim(int32_t rank, Skeleton* chestSk, std::function<void()> onComplete) {
  if (!_assetsManager && ThisScope()) _assetsManager = ThisScope()->Get<ActivityAssetsManager>(false);
  _rank = rank;
  _onComplete = std::move(onComplete);
  _canOpenChest = false;
  isClick = false;
  _chestSk = engine::Ref<Skeleton>(chestSk);
  if (Skeleton* light = lightAnima.Get()) light->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
  // Ranks count from 0 and sprite names from 1, so rank 0 loads
  // img_active_marovia_race_title_rate_1.
  if (engine::Image* bg = rankTitleBg.Get())
    if (_assetsManager) bg->SetSprite(_assetsManager->GetLeaderboardSprite(RankTitleBgSpName + std::to_string(rank + 1)));
  if (engine::Text* title = rankTitle.Get()) {
    const char* key = rank == 0 ? "Rank_des_first" : rank == 1 ? "Rank_des_second" : "Rank_des_third";
    title->SetText(StagioSDK::I18n::Instance().GetTextOrNull(key).value_or(""));
  }
  // Scale 0 and alpha 0, like the light's alpha above, are the values Reveal tweens up from. They
  // are set before the object is activated, so it does not show the end state of an earlier run.
  if (engine::RectTransform* con = rankCon.Get()) con->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0.0f);
  gameObject()->SetActive(true);
  if (!chestSk) {
    Reveal();
    return;
  }
  engine::Transform* chest = chestSk->transform();
  chest->SetParent(transform(), true);
  chest->SetLocalScale(engine::Vector3(0.64f, 0.64f, 0.64f));

  for (auto* seq : {&_chestSeq, &_chestSeq2, &_chestSeq3, &_delaySeq})
    if (*seq) std::exchange(*seq, nullptr)->Kill();
  // Read after SetParent, because the local position is relative to the new parent; the move ends
  // 100 units above that point.
  const engine::Vector3 rise = chest->localPosition() + engine::Vector3(0.0f, 100.0f, 0.0f);
  // The move takes 0 to 0.3 s while the two inserted scales share that time, 0 to 0.15 and 0.15 to
  // 0.3. The interval then holds the chest until 0.4 s, when the flight starts.
  _chestSeq = engine::Tweens::Sequence();
  _chestSeq->Append(engine::TweenLocalMove(chest, rise, 0.3f)->SetEase(engine::Ease::OutBack));
  _chestSeq->Insert(0.0f, engine::TweenScale(chest, 0.85f, 0.15f));
  _chestSeq->Insert(0.15f, engine::TweenScale(chest, 0.8f, 0.15f));
  _chestSeq->AppendInterval(0.1f);
  _chestSeq->SetEase(engine::Ease::OutSine);
  engine::Ref<LeaderboardShowChestView> self(this);
  _chestSeq->OnComplete([self] {
    LeaderboardShowChestView* v = self.Get();
    Skeleton* sk = v ? v->_chestSk.Get() : nullptr;
    if (!v) return;
    engine::RectTransform* end = v->skEndPos.Get();
    if (!sk || !end) {
      v->Reveal();
      return;
    }
    engine::Transform* c = sk->transform();
    const engine::Vector3 start = c->position();
    const engine::Vector3 target = end->position();
    engine::Vector3 control = TweenTools::I().Point(start, target);
    control.x += 100.0f;
    control.y += 300.0f;
    auto points = TweenTools::I().BezierCurveWithThree(engine::Vector2(start.x, start.y), engine::Vector2(control.x, control.y),
                                                       engine::Vector2(target.x, target.y), 5);
    v->_chestSeq2 = engine::Tweens::Sequence();
    v->_chestSeq2->Append(engine::TweenPath(c, points, 1.0f, engine::PathType::CatmullRom, engine::PathMode::TopDown2D)
                              ->SetEase(engine::Ease::OutQuad));
    // The swell to 1.2 begins 0.2 s before the 1 s path ends, and the return to 1.0 runs to 0.95 +
    // 0.15 = 1.1 s, so Reveal comes 0.1 s after landing.
    v->_chestSeq2->Insert(0.8f, engine::TweenScale(c, 1.2f, 0.15f));
    v->_chestSeq2->Insert(0.95f, engine::TweenScale(c, 1.0f, 0.15f));
    v->_chestSeq2->OnComplete([self] {
      if (auto* view = self.Get()) view->Reveal();
    });
  });
}

void LeaderboardShowChestView::Reveal() {
  _chestSeq3 = engine::Tweens::Sequence();
  if (engine::CanvasGroup* group = canvasGroup.Get()) _chestSeq3->Append(engine::TweenFade(group, 1.0f, AlphaAnimDua));
  if (Skeleton* light = lightAnima.Get())
    _chestSeq3->Join(engine::TweenColor(light, engine::Color::white, AlphaAnimDua)->SetEase(engine::Ease::OutSine));
  if (engine::RectTransform* con = rankCon.Get())
    _chestSeq3->Join(engine::TweenScale(con, 1.0f, 0.3f)->SetEase(engine::Ease::OutBack));
  engine::Ref<LeaderboardShowChestView> self(this);
  _chestSeq3->OnComplete([self] {
    LeaderboardShowChestView* v = self.Get();
    if (!v) return;
    // Taps count from here on. With no chest skeleton the jump counter does not start, and a tap
    // is what moves the ceremony on.
    v->isClick = true;
    Skeleton* sk = v->_chestSk.Get();
    auto entry = sk && sk->AnimationState() ? sk->AnimationState()->SetAnimation(0, "jump", true) : nullptr;
    if (!entry) return;
    // Complete fires at the end of each loop of the looping jump, so the sixth one brings the
    // count to 6 and opens the chest.
    entry->Complete.Add([self](engine::skeleton::TrackEntry*) {
      LeaderboardShowChestView* view = self.Get();
      if (view && ++view->_jumpCount >= AutoOpenJumps) view->OpenChest();
    });
  });
}

void LeaderboardShowChestView::OnBgBtnClick() {
  if (isClick) OpenChest();
}

void LeaderboardShowChestView::OpenChest() {
  // True means the opening has already begun, so a tap and the last jump arriving close together
  // play the sound and run the completion once.
  if (_canOpenChest) return;
  _canOpenChest = true;
  isClick = false;
  AudioManager::PlayOnce("activity_leaderboard_open_chest");
  Skeleton* sk = _chestSk.Get();
  std::shared_ptr<engine::skeleton::TrackEntry> entry;
  if (sk) {
    sk->Initialize(true);
    // The state is fetched after Initialize(true), so "open" goes to the state the skeleton has
    // now, not to one held from before.
    if (auto* state = sk->AnimationState()) {
      entry = state->SetAnimation(0, "open", false);
      state->AddAnimation(0, "idle_close", true, 0.0f);
    }
  }
  engine::Ref<LeaderboardShowChestView> self(this);
  auto finish = [self] {
    LeaderboardShowChestView* v = self.Get();
    if (!v) return;
    // The callback is moved to a local and the view hidden before the call, so a callback that
    // starts the ceremony again can store its own completion and is not hidden afterwards.
    auto done = std::move(v->_onComplete);
    v->gameObject()->SetActive(false);
    if (done) done();
  };
  if (!entry) {
    finish();
    return;
  }
  entry->Complete.Add([finish](engine::skeleton::TrackEntry*) { finish(); });
}

void LeaderboardShowChestView::OnDestroy() {
  // Killing the sequences keeps them from driving their targets after the view is gone; each
  // pointer is cleared before its Kill runs.
  for (auto* seq : {&_chestSeq, &_chestSeq2, &_chestSeq3, &_delaySeq})
    if (*seq) std::exchange(*seq, nullptr)->Kill();
}

void LeaderboardShowChestView::DeclareFields(engine::FieldList<LeaderboardShowChestView>& f) {
  f.Link("bgBtn", &LeaderboardShowChestView::bgBtn);
  f.Link("canvasGroup", &LeaderboardShowChestView::canvasGroup);
  f.Link("continueTextGroup", &LeaderboardShowChestView::continueTextGroup);
  f.Link("rankTitle", &LeaderboardShowChestView::rankTitle);
  f.Link("rankTitleBg", &LeaderboardShowChestView::rankTitleBg);
  f.Link("skEndPos", &LeaderboardShowChestView::skEndPos);
  f.Link("rankCon", &LeaderboardShowChestView::rankCon);
  f.Link("lightAnima", &LeaderboardShowChestView::lightAnima);
}

ENGINE_COMPONENT_FIELDS(LeaderboardShowChestView, "LeaderboardShowChestView", &LeaderboardShowChestView::DeclareFields);

}  // namespace Marovia
