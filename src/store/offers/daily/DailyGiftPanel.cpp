/*
 * Runs the daily offer window from opening to closing. Show gathers the slot and card components
 * once, takes the pauses, fills the widgets and starts the entrance sequence; CloseBtnClick plays
 * that same sequence backwards and hides the panel once it is back at its start. Messages reaching
 * Invoke redraw the rows, rewrite the countdown, launch currency flights or merge a pack's rewards
 * with those of the milestones now reached. The executor at the end supplies the panel's type and
 * asset path and turns Escape into the ordinary close message.
 */
#include "store/offers/daily/DailyGiftPanel.h"

#include "common/module/ModuleMessageTypes.h"
#include "common/records/RewardRecords.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/OfferTables.h"
#include "data/config/records/OfferConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "game/state/MaroviaManager.h"
#include "runtime/json/JsonConvert.h"
#include "store/offers/DailyGiftExecutor.h"
#include "store/offers/DailyGiftPanelMsg.h"
#include "store/offers/GiftManager.h"
#include "store/offers/daily/DailyItems.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/EmpBtn.h"
#include "ui/hud/counters/MoneyBtn.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;

DailyGiftPanel::~DailyGiftPanel() = default;

void DailyGiftPanel::ReadFields(const engine::ComponentFields& f) {
  Vosk::UIPanel::ReadFields(f);
  f.Reference("closeBtn", closeBtn);
  f.Reference("slider", slider);
  f.Reference("timeText", timeText);
  f.Reference("dailyCountTrans", dailyCountTrans);
  f.Reference("dailyPayItemTrans", dailyPayItemTrans);
  f.Reference("EmpBtn", EmpBtn_);
  f.Reference("DiamondBtn", DiamondBtn_);
  f.Reference("MoneyBtn", MoneyBtn_);
  f.Reference("topBg", topBg);
  f.Reference("top", top);
  f.Reference("bottomBg", bottomBg);
  f.Reference("bottomDes", bottomDes);
  showAnimDua = f.GetFloat("showAnimDua", showAnimDua);
  // The curve is optional: without it the linear default from the header stays in use, and one
  // that does not parse is reported as a warning instead of stopping the load.
  if (const sys::Json* raw = f.Raw("showCurve")) {
    std::string error;
    if (!engine::AnimationCurve::TryFromJson(*raw, showCurve, &error)) f.Warn("showCurve", error);
  }
}

ENGINE_TEMPLATE_COMPONENT(DailyGiftPanel, "DailyGiftPanel");

void DailyGiftPanel::Show(const sys::Args& args) {
  Vosk::UIPanel::Show(args);
  closing_ = false;
  // The vectors are appended to, so a second pass would list every slot twice. Child 0 of the
  // count row is skipped and the slots start at child 1, while the pack row is read from child 0.
  if (!slotsCollected_) {
    slotsCollected_ = true;
    if (engine::Transform* counts = dailyCountTrans.Get())
      for (int32_t i = 1; i < counts->childCount(); ++i)
        if (auto* slot = counts->GetChild(i)->gameObject()->GetComponent<DailyCountItem>()) DailyCountItems.push_back(slot);
    if (engine::Transform* packs = dailyPayItemTrans.Get())
      for (int32_t i = 0; i < packs->childCount(); ++i)
        if (auto* card = packs->GetChild(i)->gameObject()->GetComponent<DailyPayItem>()) DailyPayItems.push_back(card);
  }
  // The flag pairs one PopupCamera pause with the one resume in OnHide, even if Show runs again
  // before the panel is hidden. Both calls pass the object's name, so it must not change in
  // between.
  if (!paused_) {
    paused_ = true;
    PopupCamera::Pause(ThisScope, true, gameObject()->name());
    MaroviaManager::I().Pause(gameObject()->name());
  }
  if (EmpBtn* e = EmpBtn_.Get()) e->Init();
  if (DiamondBtn* d = DiamondBtn_.Get()) d->Init(nullptr, true);
  if (MoneyBtn* m = MoneyBtn_.Get()) m->Init(nullptr, true, false);
  RefreshItemInfo();
  if (engine::Text* t = timeText.Get()) t->SetText(GiftManager::I().SetDailyMaxTime());
  engine::Ref<DailyGiftPanel> self(this);
  Utils::OnClick(closeBtn.Get(), [self] {
    if (DailyGiftPanel* p = self.Get()) p->CloseBtnClick();
  });
  PlayEntrance();
}

void DailyGiftPanel::RefreshItemInfo() {
  auto* assets = ThisScope ? ThisScope->Get<AssetsManager>(false) : nullptr;
  if (!assets) return;
  const auto& offers = assets->Offers();
  size_t i = 0;
  // Rows and slots are paired purely by position, in the table's iteration order. With five rows
  // and four slots the fifth row is dropped; with fewer rows the spare slots are not initialised.
  for (const auto& [id, row] : offers.gift_dailyCount) {
    if (i >= DailyCountItems.size()) break;
    DailyCountItems[i++]->Init(row.get());
  }
  i = 0;
  for (const auto& [id, row] : offers.gift_daily) {
    if (i >= DailyPayItems.size()) break;
    DailyPayItems[i++]->Init(row.get());
  }
  if (engine::Slider* s = slider.Get()) {
    const auto count = static_cast<float>(GiftManager::I().GetExpDemand());
    // The value is raised to the slider's minimum: with a minimum of 1, a count of 0 is shown as
    // 1. Setting it without notifying keeps this refresh from looking like a drag by the player.
    s->SetValueWithoutNotify(count < s->minValue() ? s->minValue() : count);
  }
}

void DailyGiftPanel::PlayEntrance() {
  // Built once, because the rest positions are read from the live layout and the code below then
  // moves those same rectangles away. A second pass could record the parked positions as the
  // places to rest.
  if (_showSeq) return;
  engine::Transform* cards = dailyPayItemTrans.Get();
  if (cards && cards->childCount() > 0) {
    auto* first = dynamic_cast<engine::RectTransform*>(cards->GetChild(0));
    _itemY = cards->GetChild(0)->localPosition().y;
    // Cards start two card heights below their rest line. A first card at y 100 with height 300
    // starts at 100 - 600 = -500. Only the first card is measured, so all of them share its height
    // and rest line.
    _itemTweenY = _itemY - 2.0f * (first ? first->rect().height : 0.0f);
    for (int32_t i = 0; i < cards->childCount(); ++i) cards->GetChild(i)->gameObject()->SetActive(false);
    for (int32_t i = 0; i < cards->childCount(); ++i) {
      // Columns are placed by fixed numbers, whatever the layout held: x is -672, -220 and 232 for
      // the first three cards. Only y is animated later, so x is final here.
      cards->GetChild(i)->SetLocalPosition({-672.0f + 452.0f * static_cast<float>(i), _itemTweenY, 0.0f});
      cards->GetChild(i)->gameObject()->SetActive(true);
    }
  }
  const float panelH = RectTransform() ? RectTransform()->rect().height : 0.0f;
  auto park = [&](engine::RectTransform* r, engine::Vector2& rest, bool up) {
    if (!r) return;
    rest = r->anchoredPosition();
    // For a rectangle anchored and pivoted at the centre, this puts it just past the panel's edge:
    // panel 1000 high, strip 200 high, offset 600. Upper pieces go to +600 with x set to 0, lower
    // ones to -600 with their own x.
    const float y = (panelH + r->rect().height) / 2.0f;
    r->SetAnchoredPosition(up ? engine::Vector2{0.0f, y} : engine::Vector2{rest.x, -y});
  };
  for (engine::RectTransform* r : {topBg.Get(), top.Get(), bottomBg.Get()})
    if (r) r->gameObject()->SetActive(true);
  park(topBg.Get(), topBgPos_, true);
  park(top.Get(), topPos_, true);
  park(bottomBg.Get(), bottomBgPos_, false);
  park(bottomDes.Get(), bottomDesPos_, false);
  _showSeq = engine::Tweens::Sequence();
  // A finished sequence would otherwise be discarded, and CloseBtnClick needs it afterwards to
  // play the exit.
  _showSeq->SetAutoKill(false);
  auto slide = [&](engine::RectTransform* r, engine::Vector2 rest, float at) {
    if (r) _showSeq->Insert(at, engine::TweenAnchorPosY(r, rest.y, showAnimDua)->SetEase(showCurve));
  };
  slide(topBg.Get(), topBgPos_, 0.0f);
  slide(bottomBg.Get(), bottomBgPos_, 0.0f);
  slide(top.Get(), topPos_, 0.05f);
  slide(bottomDes.Get(), bottomDesPos_, 0.05f);
  // Each card starts 0.05 s after the one before. With the default 0.3 s duration, the third card
  // starts at 0.15 and lands at 0.45.
  if (cards)
    for (int32_t i = 0; i < cards->childCount(); ++i)
      _showSeq->Insert(0.05f + 0.05f * static_cast<float>(i),
                       engine::TweenLocalMoveY(cards->GetChild(i), _itemY, showAnimDua)->SetEase(engine::Ease::OutBack));
  engine::Ref<DailyGiftPanel> self(this);
  _showSeq->OnComplete([self] {
    if (DailyGiftPanel* p = self.Get()) p->isTweenEnd = true;
  });
}

void DailyGiftPanel::CloseBtnClick() {
  // A second press, or Escape during the exit, must not restart the closing. Show clears the flag
  // for the next opening.
  if (closing_) return;
  closing_ = true;
  engine::Ref<DailyGiftPanel> self(this);
  auto hide = [self] {
    DailyGiftPanel* p = self.Get();
    if (!p) return;
    // Hiding goes through the UI system when the panel is attached to one; otherwise OnHide is
    // called directly so that the pause and the sequence are still released.
    if (p->uiSystem && p->Executor) p->uiSystem->HidePanel(p->Executor, true, true);
    else p->OnHide();
  };
  if (!_showSeq) {
    hide();
    return;
  }
  // The callback is attached only now, so that hiding happens on the way back to the start and not
  // during the entrance.
  _showSeq->OnRewind(hide);
  _showSeq->PlayBackwards();
}

void DailyGiftPanel::Invoke(int32_t msgID, const sys::Args& args) {
  switch (static_cast<DailyGiftPanelMsg>(msgID)) {
    case DailyGiftPanelMsg::HidePanel: CloseBtnClick(); break;
    case DailyGiftPanelMsg::RefreshDailyMaxTime:
      if (engine::Text* t = timeText.Get()) t->SetText(GiftManager::I().SetDailyMaxTime());
      break;
    case DailyGiftPanelMsg::PlayAnima: {
      const auto goods = static_cast<mc::GoodsType>(sys::ArgAt<int32_t>(args, 0));
      auto from = sys::ArgAt<TransformRef>(args, 1);
      // Only goods that have a counter on this panel get a flight. For other types the target
      // stays null and the message does nothing.
      engine::RectTransform* target = nullptr;
      if (goods == mc::GoodsType::coin && MoneyBtn_) target = MoneyBtn_->GetGasIconTween();
      if (goods == mc::GoodsType::diamond && DiamondBtn_) target = DiamondBtn_->GetGasIconTween();
      if (goods == mc::GoodsType::EmployeeCertificate && EmpBtn_) target = EmpBtn_->GetGasIconTween();
      auto* fly = ThisScope ? ThisScope->Get<CoinAnimUIExecutor>(false) : nullptr;
      if (target && from && fly) fly->Show(sys::MakeArgs(from->position(), TransformRef(target), goods));
      break;
    }
    case DailyGiftPanelMsg::RefreshItemInfo: RefreshItemInfo(); break;
    case DailyGiftPanelMsg::RewardAnimation: {
      auto rewards = sys::ArgAt<std::shared_ptr<DailyRewardList>>(args, 0);
      const auto role = static_cast<mc::RoleType>(sys::ArgAt<int32_t>(args, 1));
      DailyRewardList extras;
      // The sender has already raised the pack count, so slots that it now satisfies pay out here
      // and join the same reward window, marked as extras. GetClick also posts RefreshItemInfo;
      // that handler redraws the slots but leaves this vector and their reward lists alone.
      for (DailyCountItem* slot : DailyCountItems) {
        for (const auto& line : slot->GetClick()) {
          line->IsExtra = true;
          extras.push_back(line);
        }
      }
      auto list = rewards ? *rewards : DailyRewardList{};
      list.insert(list.end(), extras.begin(), extras.end());
      auto info = std::make_shared<GetRewardInfo>();
      info->RewardInfos = list;
      info->ShowReplenishRoleType = role;
      if (auto* reward = ThisScope ? ThisScope->Get<GetRewardUIExecutor>(false) : nullptr) reward->Show(sys::MakeArgs(info));
      break;
    }
    default: break;
  }
}

void DailyGiftPanel::OnHide() {
  Vosk::UIPanel::OnHide();
  if (paused_) {
    paused_ = false;
    PopupCamera::Resume(ThisScope, gameObject()->name());
  }
  // With auto-kill off, nothing else in this class ends the sequence, so it is killed by hand.
  if (_showSeq) _showSeq->Kill();
}

DailyGiftExecutor::DailyGiftExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = "MaroviaCore/UIPanelsSync/Gift/{0}";
}
DailyGiftExecutor::~DailyGiftExecutor() = default;
const sys::TypeInfo& DailyGiftExecutor::PanelType() const { return sys::TypeOf<DailyGiftPanel>(); }

bool DailyGiftExecutor::Escape() {
  // Escape takes the same animated route as the close button. While a tutorial runs the press
  // closes nothing, yet true is still returned.
  if (!TutorialManager::Runs(ThisScope())) Vosk::Send(this, DailyGiftPanelMsg::HidePanel);
  return true;
}

}  // namespace Marovia
