/*
 * Chains the panel's animation steps, each started by a callback at the end of the one before.
 * StartAnim leads to ShowLevel, which then waits for a tap; PlayLevelDismissAnim,
 * PlayGetRewardAnim and PlayProgressBarAnim follow, and a second tap closes the panel.
 * _levelUpState decides which taps count. Where a linked object is missing, most steps put in an
 * interval of the same length, so the chain keeps its timing and still reaches the end.
 */
#include "ui/UiShown.h"
#include "framework/scope/Send.h"
#include "runtime/core/BoxRead.h"
#include "ui/hud/levelup/LevelUpdatePanel.h"
#include "ui/hud/levelup/LevelUpdatePanelParts.h"

#include <any>

#include "common/audio/AudioManager.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/ui/UISystem.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/levelup/LevelUpItem.h"
#include "ui/hud/levelup/LevelUpProgressBar.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"

// The panel's tweened steps, from the title's entrance to the rewards flying to the HUD.
namespace Marovia {

namespace {

// Asks the HUD for the place of one of its elements; null when the reply holds no TransformRef.
engine::Transform* HudTarget(MainUIExecutor* hud, MainPanelQuery query) {
  return sys::UnboxOr<TransformRef>(SendReturn(hud, query), nullptr).Get();
}

}  // namespace

// Puts everything into its starting pose, then darkens the background to 0.7 and opens the title
// from half to full width.
void LevelUpdatePanel::StartAnim() {
  // The cards stay hidden until PlayGetRewardAnim turns their container on.
  SetActive(centerCon.Get(), false);
  if (engine::Image* bg = bgImg.Get()) bg->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  if (engine::CanvasGroup* hint = continueText.Get()) hint->SetAlpha(0.0f);
  if (engine::RectTransform* badge = levelCon.Get()) badge->SetLocalScale({0.0f, 0.0f, 0.0f});
  if (engine::RectTransform* stars = starCon.Get()) {
    stars->SetLocalScale({0.2f, 0.2f, 0.2f});
    stars->gameObject()->SetActive(false);
  }
  engine::CanvasGroup* title = titleCanvasGroup.Get();
  engine::RectTransform* titleRect = RectOf(title);
  if (title) {
    // The full width has to be read before it is halved, since the tween below returns to it: 600
    // becomes 300 and grows back to 600.
    _titleWidth = titleRect->sizeDelta().x;
    titleRect->SetSizeDelta({_titleWidth / 2.0f, titleRect->sizeDelta().y});
    title->SetAlpha(0.5f);
    title->gameObject()->SetActive(false);
  }
  engine::Ref<LevelUpdatePanel> self(this);
  _startSeq = engine::Tweens::Sequence();
  if (engine::Image* bg = bgImg.Get()) _startSeq->Append(engine::TweenFade(bg, 0.7f, _animBgDua));
  else _startSeq->AppendInterval(_animBgDua);
  // The title is switched on after the background fade, otherwise it would be seen waiting at half
  // width and half alpha.
  _startSeq->AppendCallback([self] {
    LevelUpdatePanel* p = self.Get();
    if (engine::CanvasGroup* t = p ? p->titleCanvasGroup.Get() : nullptr) t->gameObject()->SetActive(true);
  });
  if (title) {
    _startSeq->Append(engine::TweenFade(title, 1.0f, _animTitleDua));
    _startSeq->Join(engine::TweenSizeDelta(titleRect, {_titleWidth, titleRect->sizeDelta().y}, _animTitleDua));
  } else {
    _startSeq->AppendInterval(_animTitleDua);
  }
  _startSeq->AppendCallback([self] {
    if (LevelUpdatePanel* p = self.Get()) p->ShowLevel();
  });
}

// Scales in the badge, then the stars, then fades in the continue hint. Taps start to count once
// all three are done.
void LevelUpdatePanel::ShowLevel() {
  AudioManager::PlayOnce("se_LevelUp");
  engine::Ref<LevelUpdatePanel> self(this);
  _lvUpSeq = engine::Tweens::Sequence();
  if (engine::RectTransform* badge = levelCon.Get())
    _lvUpSeq->Append(engine::TweenScale(badge, 1.0f, 0.35f)->SetEase(levelScaleCurve));
  else
    _lvUpSeq->AppendInterval(0.35f);
  _lvUpSeq->AppendCallback([self] {
    LevelUpdatePanel* p = self.Get();
    if (engine::RectTransform* stars = p ? p->starCon.Get() : nullptr) stars->gameObject()->SetActive(true);
  });
  if (engine::RectTransform* stars = starCon.Get())
    _lvUpSeq->Append(engine::TweenScale(stars, 1.0f, 0.35f)->SetEase(levelScaleCurve));
  else
    _lvUpSeq->AppendInterval(0.35f);
  if (engine::CanvasGroup* hint = continueText.Get()) _lvUpSeq->Append(engine::TweenFade(hint, 1.0f, _animContinueTextDua));
  else _lvUpSeq->AppendInterval(_animContinueTextDua);
  _lvUpSeq->AppendCallback([self] {
    if (LevelUpdatePanel* p = self.Get()) p->_levelUpState = LevelUpState::LvUpEnd;
  });
}

// Handles both taps. LvUpEnd leads to the cards and ShowRewardsEnd to closing; in the other states
// an animation is running or the panel is already closing, so the tap is dropped.
void LevelUpdatePanel::OnContinueBtnClick() {
  if (_levelUpState == LevelUpState::LvUpEnd) {
    // Changed before the animation starts, so a quick second tap cannot start it twice.
    _levelUpState = LevelUpState::WaitRewardsEnd;
    PlayLevelDismissAnim();
    return;
  }
  if (_levelUpState != LevelUpState::ShowRewardsEnd) return;
  _levelUpState = LevelUpState::End;

  auto* coins = Service<CoinAnimUIExecutor>(ThisScope);
  // Oil flies when this show made an oil card and the HUD gives a target; otherwise closing goes
  // on without it.
  if (_oilItem && coins) {
    if (engine::Transform* target = HudTarget(_mainUI, MainPanelQuery::GetOilRect))
      coins->Show(sys::MakeArgs(_oilItem->transform()->position(), TransformRef(target), mc::GoodsType::Oil));
  }
  engine::Ref<LevelUpdatePanel> self(this);
  _hideSeq = engine::Tweens::Sequence();
  if (engine::CanvasGroup* all = allConCanvasGroup.Get()) _hideSeq->Append(engine::TweenFade(all, 0.0f, 0.25f));
  else _hideSeq->AppendInterval(0.25f);
  LevelUpItem* card = nullptr;
  MainPanelQuery query = MainPanelQuery::GetSignDay;
  // Picks the card whose icon flies and the HUD button it flies to. With no feature the card stays
  // null, and the query's initial value is not used.
  switch (_mainPanelSystemItem) {
    case MainPanelSystemItem::SignDay: card = FindLevelUpItem(T::Signin); query = MainPanelQuery::GetSignDay; break;
    case MainPanelSystemItem::RewardWheel: card = FindLevelUpItem(T::Turntable); query = MainPanelQuery::GetTurnTable; break;
    case MainPanelSystemItem::GuestLottery:
      card = FindLevelUpItem(T::DrawUnlock);
      query = MainPanelQuery::GetGuestLotteryBtnRect;
      break;
    default: break;
  }
  engine::RectTransform* icon = card ? card->RewardIconRect() : nullptr;
  if (icon) {
    // Out of the fading content, so it stays seen on its way to the HUD.
    icon->SetParent(transform(), true);
    engine::Transform* target = HudTarget(_mainUI, query);
    // Without a HUD target the icon stays where it is and just shrinks.
    const engine::Vector3 to = target ? target->position() : icon->position();
    // Joined to the fade, so both start together and the flight outlasts it.
    _hideSeq->Join(engine::TweenMove(icon, to, 1.4f));
    engine::Ref<engine::RectTransform> iconRef(icon);
    _hideSeq->Join(engine::TweenSizeDelta(icon, {100.0f, 100.0f}, 1.4f)->OnComplete([self, iconRef] {
      // The icon is hidden on arrival and the HUD is told to refresh its buttons.
      if (engine::RectTransform* i = iconRef.Get()) i->gameObject()->SetActive(false);
      LevelUpdatePanel* p = self.Get();
      if (p && p->_mainUI) Send(p->_mainUI, MainPanelMsg::RefreshLimitBtn);
    }));
    // With a flying icon the panel hides 1.4 + 0.5 = 1.9 seconds after the tap; without one it
    // hides after the 0.25 second fade.
    _hideSeq->AppendInterval(0.5f);
  }
  _hideSeq->AppendCallback([self] {
    LevelUpdatePanel* p = self.Get();
    if (p && p->uiSystem && p->Executor) p->uiSystem->HidePanel(p->Executor, true, true);
  });
}

// The badge swells to 1.2 while the hint fades, then shrinks to nothing; after 0.55 seconds the
// cards take over.
void LevelUpdatePanel::PlayLevelDismissAnim() {
  engine::Ref<LevelUpdatePanel> self(this);
  _levelDismissSeq = engine::Tweens::Sequence();
  engine::RectTransform* badge = levelCon.Get();
  if (badge) _levelDismissSeq->Append(engine::TweenScale(badge, 1.2f, 0.2f));
  else _levelDismissSeq->AppendInterval(0.2f);
  if (engine::CanvasGroup* hint = continueText.Get()) _levelDismissSeq->Join(engine::TweenFade(hint, 0.0f, 0.2f));
  if (badge) _levelDismissSeq->Append(engine::TweenScale(badge, 0.0f, 0.35f));
  else _levelDismissSeq->AppendInterval(0.35f);
  _levelDismissSeq->AppendCallback([self] {
    if (LevelUpdatePanel* p = self.Get()) p->PlayGetRewardAnim();
  });
}

void LevelUpdatePanel::PlayGetRewardAnim() {
  if (engine::CanvasGroup* strip = progressBarCanvasGroup.Get()) {
    engine::RectTransform* rect = RectOf(strip);
    // The strip is moved down by its own height and made transparent before the container is
    // shown, ready for PlayProgressBarAnim to raise it.
    rect->SetAnchoredPosition({rect->anchoredPosition().x, -rect->rect().height});
    strip->SetAlpha(0.0f);
  }
  SetActive(centerCon.Get(), true);
  engine::Ref<LevelUpdatePanel> self(this);
  _showRewardItemSeq = engine::Tweens::Sequence();
  for (size_t i = 0; i < _levelUpItems.size(); ++i) {
    // Each card starts 0.1 seconds after the one before: the third starts at 0.2 and lands at
    // 0.75.
    const float at = 0.1f * static_cast<float>(i);
    _showRewardItemSeq->Insert(at, engine::TweenAnchorPosY(RectOf(_levelUpItems[i]), 0.0f, 0.55f)->SetEase(engine::Ease::OutBack));
    if (engine::CanvasGroup* g = _levelUpItems[i]->canvasGroup.Get()) _showRewardItemSeq->Insert(at, engine::TweenFade(g, 1.0f, 0.55f));
  }
  // Comes after the last card has landed, or at once when there are no cards.
  _showRewardItemSeq->AppendCallback([self] {
    if (LevelUpdatePanel* p = self.Get()) p->PlayProgressBarAnim();
  });
}

// Raises the strip, lets the bar fill and pop its star, then brings the hint back. The nested
// callbacks each check the Ref again, because the panel may have gone in the meantime.
void LevelUpdatePanel::PlayProgressBarAnim() {
  engine::Ref<LevelUpdatePanel> self(this);
  _playProgressBarSeq = engine::Tweens::Sequence();
  if (engine::CanvasGroup* strip = progressBarCanvasGroup.Get()) {
    _playProgressBarSeq->Append(engine::TweenAnchorPosY(RectOf(strip), 0.0f, 0.5f)->SetEase(engine::Ease::OutBack));
    _playProgressBarSeq->Join(engine::TweenFade(strip, 1.0f, 0.5f));
  } else {
    _playProgressBarSeq->AppendInterval(0.5f);
  }
  _playProgressBarSeq->AppendCallback([self] {
    LevelUpdatePanel* p = self.Get();
    if (!p) return;
    auto shown = [self] {
      LevelUpdatePanel* q = self.Get();
      if (!q) return;
      auto end = [self] {
        LevelUpdatePanel* r = self.Get();
        if (!r) return;
        // From here the next tap closes the panel.
        r->_levelUpState = LevelUpState::ShowRewardsEnd;
        if (r->_mainUI)
          Send(r->_mainUI, MainPanelMsg::RefreshSystemItemWithoutCon, r->_mainPanelSystemItem);
      };
      if (engine::CanvasGroup* hint = q->continueText.Get()) {
        // This tween is not one of the stored sequences, so KillSequences does not reach it.
        engine::TweenFade(hint, 1.0f, q->_animContinueTextDua)->OnComplete(end);
      } else {
        end();
      }
    };
    // PlayAnim calls shown when it is done; without a bar it is called directly, so the panel can
    // still be closed.
    if (LevelUpProgressBar* bar = p->progressBar.Get()) bar->PlayAnim(shown);
    else shown();
  });
}

}  // namespace Marovia
