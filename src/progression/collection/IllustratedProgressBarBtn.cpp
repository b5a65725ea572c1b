/*
 * Places and draws one milestone chest and runs its reward bubble. Init fixes whether it is the
 * large last chest and must precede RefreshProgressBtn, which takes new data, shuts the bubble,
 * positions the chest and picks its text, scale and picture. A tap pays nothing here: it asks the
 * book to close the other bubbles, then toggles its own. One sequence scales the bubble and
 * another times its automatic closing; a refresh or destruction kills both.
 */
#include "progression/collection/IllustratedProgressBarBtn.h"

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "progression/collection/IllustratedBtnScaleAnim.h"
#include "progression/collection/IllustratedPanelMsg.h"
#include "progression/collection/IllustratedPanelUIExecutor.h"
#include "progression/collection/ProgressBarData.h"
#include "progression/collection/RoleUiText.h"
#include "runtime/text/Formatter.h"
#include "ui/UiShown.h"
#include "ui/building/CustomScaleButton.h"

namespace Marovia {

IllustratedProgressBarBtn::~IllustratedProgressBarBtn() = default;

ENGINE_COMPONENT_FIELDS(IllustratedProgressBarBtn, "IllustratedProgressBarBtn", [](engine::FieldList<IllustratedProgressBarBtn>& f) {
  f.Link("bubbleTipTransform", &IllustratedProgressBarBtn::bubbleTipTransform);
  f.Link("barBtn", &IllustratedProgressBarBtn::barBtn);
  f.Link("textTipStr", &IllustratedProgressBarBtn::textTipStr);
  f.Link("textDiamond", &IllustratedProgressBarBtn::textDiamond);
  f.Link("textMoney", &IllustratedProgressBarBtn::textMoney);
  f.Link("diamondLine", &IllustratedProgressBarBtn::diamondLine);
  f.Link("coinLine", &IllustratedProgressBarBtn::coinLine);
  f.Link("rewardGroup", &IllustratedProgressBarBtn::rewardGroup);
});

void IllustratedProgressBarBtn::Init(bool isLastOne) {
  isTheLastOne = isLastOne;
  engine::Ref<IllustratedProgressBarBtn> self(this);
  Utils::OnClick(barBtn.Get(), [self] {
    if (auto* p = self.Get()) p->OnClickGetGiftBtn();
  });
}

// Still true while the bubble shrinks, since its object is switched off only when that tween ends.
// A tap during the shrinking therefore closes it again instead of reopening it.
bool IllustratedProgressBarBtn::BubbleShown() const {
  const engine::RectTransform* bubble = bubbleTipTransform.Get();
  return bubble && bubble->gameObject()->activeSelf();
}

bool IllustratedProgressBarBtn::Pulsing() const {
  const CustomScaleButton* b = barBtn.Get();
  const auto* pulse = b ? b->GetComponent<IllustratedBtnScaleAnim>() : nullptr;
  return pulse && pulse->enabled();
}

void IllustratedProgressBarBtn::RefreshProgressBtn(IllustratedType tempType, std::shared_ptr<ProgressBarGift> gift,
                                                   int32_t tempReachedNum) {
  mineType = tempType;
  barGiftBtnData = std::move(gift);
  curReachedNum = tempReachedNum;
  // Both sequences are stopped before the bubble is hidden, so no earlier tween or timer goes on
  // acting on it. This closing is immediate, without the shrink, and happens even when the new
  // gift is null.
  CancelAutoClose();
  if (bubbleSeq_) bubbleSeq_->Kill();
  SetActive(bubbleTipTransform, false);
  if (!barGiftBtnData) return;
  if (auto* parent = dynamic_cast<engine::RectTransform*>(transform()->parent())) {
    const engine::Rect r = parent->rect();
    // giftBtnPos is a fraction of the parent's width, measured from its left edge. With a width of
    // 1000 and xMin of -500, a position of 0.25 gives x = -250.
    transform()->SetLocalPosition({r.width * barGiftBtnData->giftBtnPos + r.xMin(), 0.0f, 0.0f});
  }
  if (CustomScaleButton* b = barBtn.Get()) {
    auto* rect = static_cast<engine::RectTransform*>(b->transform());
    rect->SetSizeDelta(isTheLastOne ? BigSize : SmallSize);
    Rebuild(rect);
  }
  SetGetGiftBtnState();
}

// Needs barGiftBtnData to be set; the refresh checks that before it gets here. With amounts false,
// the lines are shown or hidden but the two numbers keep their previous text.
void IllustratedProgressBarBtn::SetLines(bool amounts) {
  const ProgressBarGift& g = *barGiftBtnData;
  SetActive(diamondLine, g.DiamondReward > 0);
  SetActive(coinLine, g.CoinReward > 0);
  SetActive(rewardGroup, g.DiamondReward > 0 || g.CoinReward > 0);
  if (!amounts) return;
  SetText(textDiamond, sys::FormatArgs("x{0}", sys::MakeArgs(g.DiamondReward)));
  SetText(textMoney, sys::FormatArgs("x{0}", sys::MakeArgs(g.CoinReward)));
}

// Taken and waiting both require isCanPickedUp, so a chest without that flag is drawn as locked
// whatever isPickUped says. A locked chest's text gets the number still missing: a target of 20
// with 14 reached gives 6.
void IllustratedProgressBarBtn::SetGetGiftBtnState() {
  const ProgressBarGift& g = *barGiftBtnData;
  const bool waiting = g.isCanPickedUp && !g.isPickUped;
  float scale = scaleSmall;
  if (g.isCanPickedUp && g.isPickUped) {
    SetText(textTipStr, RoleUiText::Localised("Portrait_des_received"));
    SetLines(false);
  } else if (waiting) {
    scale = static_cast<float>(scaleBig);
    SetText(textTipStr, RoleUiText::Localised("Portrait_des_get"));
    SetLines(true);
  } else {
    SetText(textTipStr, RoleUiText::LocalisedFormat("Portrait_des_lackof", sys::MakeArgs(g.targetValue - curReachedNum)));
    SetLines(true);
  }
  const char* state = g.isCanPickedUp ? (g.isPickUped ? "own" : "unlocked") : "locked";
  // For example, a waiting last chest uses img_collected_progress_chest_big_unlocked.
  const std::string name = std::string("img_collected_progress_chest_") + (isTheLastOne ? "big_" : "small_") + state;
  engine::Ref<IllustratedProgressBarBtn> self(this);
  // The name and the waiting flag are captured by value because the button may run this later,
  // when the locals are gone. The Ref covers a chest destroyed in the meantime.
  auto draw = [self, name, waiting] {
    IllustratedProgressBarBtn* p = self.Get();
    if (!p) return;
    p->picture_ = name;
    CustomScaleButton* b = p->barBtn.Get();
    if (!b) return;
    auto* assets = Vosk::Service<AssetsManager>(p->ThisScope());
    if (auto* img = b->GetComponent<engine::Image>(); img && assets) img->SetSprite(assets->GetIllustratedPanelSprite(name));
    if (auto* pulse = b->GetComponent<IllustratedBtnScaleAnim>()) pulse->SetEnabled(waiting);
  };
  CustomScaleButton* b = barBtn.Get();
  if (b && b->gameObject()->activeInHierarchy()) {
    b->SetNomalScaleValue(scale, draw);
    return;
  }
  // A hidden button runs no tween (waking resets it to its resting scale): drawn at once.
  if (b) b->SetNomalScaleValue(scale, nullptr);
  draw();
}

void IllustratedProgressBarBtn::OnClickGetGiftBtn() {
  // Sends this chest's own gift so that the page closes the other bubbles and spares this one,
  // leaving the toggle below to decide its state.
  Send(Vosk::Service<IllustratedPanelUIExecutor>(ThisScope()), IllustratedPanelMsg::CloseCurShowPageOtherBtnTip,
       barGiftBtnData.get());
  SetBubbleTipActive(!BubbleShown());
  // Has to follow the toggle, which cancels the timer. An opening bubble is already active at
  // scale zero, so it passes the BubbleShown check and gets its 3 s.
  AutoCloseTips();
}

void IllustratedProgressBarBtn::CancelAutoClose() {
  if (_showTipsSeq) _showTipsSeq->Kill();
  _showTipsSeq.reset();
}

void IllustratedProgressBarBtn::SetBubbleTipActive(bool isActive) {
  CancelAutoClose();
  engine::RectTransform* bubble = bubbleTipTransform.Get();
  if (!bubble) return;
  // The running tween is killed first, so that opening and closing never scale the bubble at the
  // same time.
  if (bubbleSeq_) bubbleSeq_->Kill();
  bubbleSeq_ = engine::Tweens::Sequence();
  if (isActive) {
    bubble->SetLocalScale(engine::Vector3::zero);
    bubble->gameObject()->SetActive(true);
    bubbleSeq_->Append(engine::TweenScale(bubble, 1.0f, ScaleTime)->SetEase(engine::Ease::OutBack));
  } else {
    if (!bubble->gameObject()->activeSelf()) return;
    // Shrinks to 0.3 rather than zero, then the callback hides it. If the sequence is killed
    // before that, the bubble stays active.
    bubbleSeq_->Append(engine::TweenScale(bubble, 0.3f, ScaleTime)->SetEase(engine::Ease::InBack));
    engine::Ref<engine::RectTransform> ref(bubble);
    bubbleSeq_->AppendCallback([ref] { SetActive(ref, false); });
  }
}

void IllustratedProgressBarBtn::AutoCloseTips() {
  if (!BubbleShown()) return;
  CancelAutoClose();
  engine::Ref<IllustratedProgressBarBtn> self(this);
  _showTipsSeq = engine::Tweens::Sequence();
  _showTipsSeq->AppendInterval(AutoCloseTime);
  _showTipsSeq->AppendCallback([self] {
    IllustratedProgressBarBtn* p = self.Get();
    // Checked again because the bubble may have been closed while the timer ran.
    if (p && p->BubbleShown()) p->SetBubbleTipActive(false);
  });
}

// The bubble is still active right after closing starts, so a timer is set here too; 3 s later it
// finds the bubble hidden and does nothing.
void IllustratedProgressBarBtn::CloseBubbleTips() {
  SetBubbleTipActive(false);
  AutoCloseTips();
}

// Stops both sequences so that neither goes on running for a destroyed chest.
void IllustratedProgressBarBtn::OnDestroy() {
  CancelAutoClose();
  if (bubbleSeq_) bubbleSeq_->Kill();
}

}  // namespace Marovia
