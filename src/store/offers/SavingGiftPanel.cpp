/*
 * Shows the piggy bank and offers its content for sale. Show pauses the game, fills the labels
 * from the first table row and the saved record, and wires the buttons; once the pop-in ends,
 * CountUp runs the gauge from the pot last seen to the current one. A tap on buy only starts the
 * store flow: the diamonds are paid when StoreIAPManager grants the order, and that grant sends
 * HidePanel back here. The first close sets closing_, which blocks further taps until the next
 * Show.
 */
#include "store/offers/SavingGiftPanel.h"

#include <algorithm>
#include <cmath>

#include "common/i18n/I18n.h"
#include "common/tween/TweenTools.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/OfferTables.h"
#include "data/config/records/OfferConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "game/state/MaroviaManager.h"
#include "runtime/text/Formatter.h"
#include "store/offers/GiftManager.h"
#include "store/offers/SavingGiftExecutor.h"
#include "store/offers/SavingGiftPanelMsg.h"
#include "store/offers/StoreIAPManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/common/PopupCamera.h"

namespace Marovia {

SavingGiftPanel::~SavingGiftPanel() = default;

void SavingGiftPanel::DeclareFields(engine::FieldList<SavingGiftPanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("payBtn", &SavingGiftPanel::payBtn);
  f.Link("closeBtn", &SavingGiftPanel::closeBtn);
  f.Link("startText", &SavingGiftPanel::startText);
  f.Link("centerText", &SavingGiftPanel::centerText);
  f.Link("endText", &SavingGiftPanel::endText);
  f.Link("atDiamondText", &SavingGiftPanel::atDiamondText);
  f.Link("priceText", &SavingGiftPanel::priceText);
  f.Link("OffText", &SavingGiftPanel::OffText);
  f.Link("timeText", &SavingGiftPanel::timeText);
  f.Link("giftSlider", &SavingGiftPanel::giftSlider);
  f.Link("PayBtnImage", &SavingGiftPanel::PayBtnImage);
  f.Link("TitleImage", &SavingGiftPanel::TitleImage);
  f.Link("FreeImage", &SavingGiftPanel::FreeImage);
  f.Value("startInt", &SavingGiftPanel::startInt);
}

ENGINE_COMPONENT_FIELDS(SavingGiftPanel, "SavingGiftPanel", &SavingGiftPanel::DeclareFields);

// Below 720 the label stays at 400 and above 1079 at 600; in between it climbs by 50 for every 90
// diamonds. The pot is divided by 180 and moved up to the next half: 720 gives 4.0 and so 450, 810
// gives 4.5 and so 500, 989 gives about 5.49 and so 550, 990 gives 5.5 and so 600.
int32_t SavingGiftPanel::CalculateDiscount(int32_t diamondCount) {
  if (diamondCount < 720) return 400;
  if (diamondCount > 1079) return 600;
  const double x = static_cast<double>(diamondCount) / 180.0;
  const double whole = std::floor(x);
  const double value = x - whole < 0.5 ? (whole + 0.5) * 100.0 : std::ceil(x) * 100.0;
  return std::min(static_cast<int32_t>(value), 600);
}

// Null while the scope has no asset manager or the table is empty, so callers must check. Rows
// after the first are not used.
const PiggyBankConfig* SavingGiftPanel::Row() const {
  auto* assets = ThisScope ? ThisScope->Get<AssetsManager>(false) : nullptr;
  if (!assets || assets->Offers().piggyBankConfig.empty()) return nullptr;
  return assets->Offers().piggyBankConfig.front().get();
}

// The scale is reset first, since a killed pulse can leave the target between two sizes. One round
// is two beats of 0.35 s and a rest of 2 s, repeated without end: the caller must keep the
// sequence and kill it.
engine::SequencePtr SavingGiftPanel::Pulse(engine::Transform* target) const {
  if (!target) return nullptr;
  target->SetLocalScale({1.0f, 1.0f, 1.0f});
  auto seq = engine::Tweens::Sequence();
  for (int i = 0; i < 2; ++i) {
    seq->Append(engine::TweenScale(target, 0.9f, 0.1f));
    seq->Append(engine::TweenScale(target, 1.1f, 0.1f));
    seq->Append(engine::TweenScale(target, 1.0f, 0.15f));
  }
  seq->AppendInterval(2.0f);
  seq->SetLoops(-1);
  return seq;
}

void SavingGiftPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  closing_ = false;
  PopupCamera::Pause(ThisScope, true, gameObject()->name());
  MaroviaManager::I().Pause(gameObject()->name());
  paused_ = true;
  const PiggyBankConfig* row = Row();
  const auto& record = GiftManager::I().giftSaveData;
  // The value label and the buy button go by the real pot, while the gauge and the diamond label
  // start at the pot last seen, which leaves CountUp its way to go. With a pot of 800, 600 seen
  // and a threshold of 720, the button works at once while the gauge still stands at 600.
  const int32_t pot = record ? record->SavingGiftDiamond : 0;
  const int32_t seen = record ? record->LastDiamond : 0;
  const int32_t threshold = row ? row->GoodsValue1 : 0;
  const int32_t cap = row ? row->GoodsValue2 : 0;
  if (engine::Text* t = startText.Get()) t->SetText(std::to_string(startInt));
  if (engine::Text* t = endText.Get()) t->SetText(std::to_string(cap));
  if (engine::Text* t = centerText.Get()) t->SetText(std::to_string(threshold));
  if (engine::Slider* s = giftSlider.Get()) {
    s->SetMinValue(static_cast<float>(startInt));
    s->SetMaxValue(static_cast<float>(cap));
    s->SetValueWithoutNotify(static_cast<float>(seen));
  }
  if (engine::Text* t = OffText.Get()) t->SetText(sys::Format("{0}%", CalculateDiscount(pot)));
  if (engine::Text* t = atDiamondText.Get()) t->SetText(std::to_string(seen));
  if (engine::Text* t = timeText.Get()) t->SetText(GiftManager::I().SetSavingTime());
  const ProductData* product = row ? StoreIAPManager::I().GetProductData(row->PayID) : nullptr;
  if (engine::Text* t = priceText.Get()) t->SetText(product ? product->Price : std::string("Buy"));
  auto* assets = ThisScope ? ThisScope->Get<AssetsManager>(false) : nullptr;
  if (engine::Image* title = TitleImage.Get(); title && assets) {
    title->SetSprite(assets->GetGiftIconSprite(TitleSpritePrefix + StagioSDK::I18n::Instance().CurrentLanguageExtend().Name));
    title->SetNativeSize();
  }
  payEnabled_ = pot >= threshold;
  if (engine::Image* image = PayBtnImage.Get()) {
    if (assets) image->SetSprite(assets->GetCommonSprite(payEnabled_ ? btn_yellow : btn_black));
    image->SetRaycastTarget(payEnabled_);
  }
  // A pulse loops without end, so one left from an earlier Show is killed before its pointer is
  // overwritten.
  if (btnSequence) btnSequence->Kill();
  btnSequence = payEnabled_ && payBtn ? Pulse(payBtn->transform()) : nullptr;
  if (sequence) sequence->Kill();
  sequence = FreeImage ? Pulse(FreeImage->transform()) : nullptr;
  engine::Ref<SavingGiftPanel> self(this);
  Utils::OnClick(payBtn.Get(), [self] {
    if (SavingGiftPanel* p = self.Get()) p->PayBtnClick();
  });
  Utils::OnClick(closeBtn.Get(), [self] {
    if (SavingGiftPanel* p = self.Get()) p->CloseBtnClick();
  });
  ShowAnim(true, [self] {
    if (SavingGiftPanel* p = self.Get()) p->CountUp();
  }, true);
}

void SavingGiftPanel::CountUp() {
  const auto record = GiftManager::I().giftSaveData;
  if (!record) return;
  engine::Ref<SavingGiftPanel> self(this);
  if (countUp_) countUp_->Kill();
  // The pot is marked as seen only at the last step. The record is fetched again there, as the one
  // read at the start may have been replaced or dropped while the count ran.
  countUp_ = TweenTools::ToiL(record->LastDiamond, record->SavingGiftDiamond, CountUpDua, [self](int32_t v, bool done) {
    SavingGiftPanel* p = self.Get();
    if (!p) return;
    if (engine::Slider* s = p->giftSlider.Get()) s->SetValueWithoutNotify(static_cast<float>(v));
    if (engine::Text* t = p->atDiamondText.Get()) t->SetText(std::to_string(v));
    if (!done) return;
    auto& rec = GiftManager::I().giftSaveData;
    if (!rec) return;
    rec->LastDiamond = rec->SavingGiftDiamond;
    GiftManager::I().SaveSavingGiftData();
  });
}

// The row is looked up again at the tap; without one nothing is bought.
void SavingGiftPanel::PayBtnClick() {
  if (!payEnabled_ || closing_) return;
  if (const PiggyBankConfig* row = Row())
    StoreIAPManager::I().OnPurchaseClicked(row->PayID, payBtn ? engine::Ref<engine::Transform>(payBtn->transform()) : nullptr);
}

// A second tap while the panel closes is ignored. Without a UI system or an executor to hide it,
// the panel runs its own clean-up directly.
void SavingGiftPanel::CloseBtnClick() {
  if (closing_) return;
  closing_ = true;
  if (uiSystem && Executor) {
    uiSystem->HidePanel(Executor, true, true);
  } else {
    OnHide();
  }
}

void SavingGiftPanel::Invoke(int32_t msgID, const sys::Args&) {
  switch (static_cast<SavingGiftPanelMsg>(msgID)) {
    case SavingGiftPanelMsg::HidePanel: CloseBtnClick(); break;
    case SavingGiftPanelMsg::RefreshTime:
      if (engine::Text* t = timeText.Get()) t->SetText(GiftManager::I().SetSavingTime());
      break;
    default: break;
  }
}

// The paused_ flag makes the camera release and SecondSail run once per Show, however often this
// is called. The count and both pulses are killed here because they would otherwise go on driving
// a hidden panel.
void SavingGiftPanel::OnHide() {
  if (countUp_) countUp_->Kill();
  if (paused_) {
    paused_ = false;
    PopupCamera::Resume(ThisScope, gameObject()->name());
    if (auto* tutorial = ThisScope ? ThisScope->Get<TutorialManager>(false) : nullptr) tutorial->SecondSail();
  }
  if (sequence) sequence->Kill();
  if (btnSequence) btnSequence->Kill();
  CommonPopUpPanel::OnHide();
}

SavingGiftExecutor::SavingGiftExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = "MaroviaCore/UIPanelsSync/Gift/{0}";
}
SavingGiftExecutor::~SavingGiftExecutor() = default;
const sys::TypeInfo& SavingGiftExecutor::PanelType() const { return sys::TypeOf<SavingGiftPanel>(); }

bool SavingGiftExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Send(this, SavingGiftPanelMsg::HidePanel);
  return true;
}

}  // namespace Marovia
