/*
 * Pays out a visitor's tip, either as it stands or multiplied after a rewarded advert. Show works
 * out the amount, pauses and starts listening for advert readiness. Both payment paths end in
 * ShowRewardUI, which marks the tip paid and hides the executor, and OnHide then takes back what
 * Show set up and reports to the opener. Three flags hold this together: paused_ means shown and
 * not yet torn down, paid_ blocks a second payment, and listening_ keeps the advert listener to
 * one registration.
 */
#include "events/panels/VisitorTipEventPanel.h"

#include <memory>
#include <utility>

#include "common/ads/ADJUST_KEY.h"
#include "common/ads/ADManager.h"
#include "common/bignum/BigNum.h"
#include "common/records/ConfigRows.h"
#include "common/records/RewardRecords.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventManager.h"
#include "events/panels/EventPopupParts.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UIExecutor.h"
#include "online/track/TrackManager.h"
#include "people/visitors/Visitor.h"
#include "runtime/text/Formatter.h"
#include "ui/UiShown.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;
namespace parts = EventPopupParts;
using Vosk::Service;

VisitorTipEventPanel::~VisitorTipEventPanel() = default;

void VisitorTipEventPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  // The click handlers hold a Ref and look the panel up at click time, so a click that outlives
  // the panel does nothing.
  engine::Ref<VisitorTipEventPanel> self(this);
  Utils::OnClick(takeBtn.Get(), [self] {
    if (VisitorTipEventPanel* p = self.Get()) p->TakeBtnClick();
  });
  Utils::OnClick(AdBtn.Get(), [self] {
    if (VisitorTipEventPanel* p = self.Get()) p->AdBtnClick();
  });
}

void VisitorTipEventPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  paid_ = false;
  // A second Show without an OnHide in between must not pause again, because OnHide resumes only
  // once.
  if (!paused_) parts::Pause(ThisScope, gameObject()->name());
  paused_ = true;
  visitor = sys::ArgAt<engine::Ref<Visitor>>(args, 0);
  _sailingEventType = sys::ArgAt<SailingEventType>(args, 1);
  // The callback may be left out or passed as an empty value. ArgAt is reached only when the third
  // argument holds something.
  _action = args.size() > 2 && args[2].has_value() ? sys::ArgAt<std::function<void()>>(args, 2) : nullptr;
  _adId = Placement;
  auto* assets = Service<AssetsManager>(ThisScope);
  auto* events = Service<EventManager>(ThisScope);
  // Without a row, detail stays null: the multiplier then counts as 0 and the SpecialEventAD
  // report is skipped.
  detail = assets ? assets->GetEventControlDetail(_sailingEventType) : nullptr;
  Visitor* v = visitor.Get();
  const mc::RoleType role = v && v->Info ? v->Info->RoleType : mc::RoleType::None;
  if (engine::Image* head = headPortrait.Get(); head && assets) head->SetSprite(assets->GetVisitorPopHeadSprite(role));
  _rewardCoin = events ? events->GetVisitorTipReward(v, detail) : 0;
  SetText(coinText, parts::PlusAmount(_rewardCoin));
  const RoleCollectionConfig* collection = assets ? assets->GetRoleCollectionConfig(role) : nullptr;
  const int32_t level = collection ? collection->Level : 0;
  parts::ShowStars(starLevel.Get(), level);
  if (engine::Image* badge = visitorStar.Get(); badge && assets) badge->SetSprite(assets->GetCommonSprite(parts::LevelBadge(level)));
  const float benefits = assets && role != mc::RoleType::None ? assets->GetVisitorConfig(role).AdditionalBenefits : 0.0f;
  // The bonus is worked out from the base tip and only then added to _rewardCoin, so coinText
  // keeps the base amount while both payments use the raised one. With a base of 100 and a bonus
  // of 20, the two texts are given 100 and 20, and taking the tip pays 120.
  if (benefits > 0.0f) {
    if (engine::Text* text = bonusCoinText.Get()) SetActive(text->transform()->parent()->gameObject(), true);
    const int32_t bonus = parts::RoleBonus(benefits, _rewardCoin);
    _rewardCoin += bonus;
    SetText(bonusCoinText, parts::BigAmount(bonus));
  }
  const float multiplier = detail ? detail->RewardMultiplier : 0.0f;
  // This product is for display only; OnAdResult works out the paid amount itself. A raised tip of
  // 120 with a multiplier of 3 multiplies out to 360.
  SetText(adCoinText, sys::Format("+{0}", (BigNum(_rewardCoin) * multiplier).ToString()));
  SetText(multipleText, parts::MultiplierText(multiplier));
  // UpdateBtn reads _adId, so listening starts only after that has been set.
  Listen(true);
  ShowAnim(true, nullptr, true);
}

void VisitorTipEventPanel::UpdateBtn(bool ready) {
  parts::DrawAdButton(ThisScope, nullptr, adDataMono.Get(), nullptr, _adId, ready);
  if (engine::Button* ad = AdBtn.Get())
    if (auto* img = ad->GetComponent<engine::Image>(); img)
      if (auto* assets = Service<AssetsManager>(ThisScope))
        img->SetSprite(assets->GetCommonSprite(ready ? parts::YellowBtn : parts::BlackBtn));
}

// Safe to call repeatedly: a call that asks for the current state returns early. Without an
// ADManager the flag is left alone, so it records only registrations that were really made.
// Removal uses the same owner and name pair as the registration, and the two must stay equal.
void VisitorTipEventPanel::Listen(bool on) {
  auto* ads = Service<ADManager>(ThisScope);
  if (!ads || on == listening_) return;
  listening_ = on;
  if (!on) {
    ads->RemoveIncentiveListener({this, "VisitorTipEventPanel"});
    return;
  }
  engine::Ref<VisitorTipEventPanel> self(this);
  ads->AddIncentiveListener({this, "VisitorTipEventPanel"}, [self](bool ready) {
    if (VisitorTipEventPanel* p = self.Get()) p->UpdateBtn(ready);
  });
}

// Adds the coins first and then calls ShowRewardUI, which sets paid_, so a second tap or a late
// advert result pays nothing more.
void VisitorTipEventPanel::TakeBtnClick() {
  if (paid_) return;
  if (auto* save = Service<MaroviaSaveModel>(ThisScope)) save->AddCoin(_rewardCoin, mc::AddPropertyType::tip, false, "");
  ShowRewardUI(mc::GoodsType::coin, _rewardCoin);
}

// paid_ is not set here, since the outcome is known only in the callback. A video that ends
// without a reward therefore leaves both buttons usable.
void VisitorTipEventPanel::AdBtnClick() {
  if (paid_) return;
  auto* ads = Service<ADManager>(ThisScope);
  if (!ads) return;
  engine::Ref<VisitorTipEventPanel> self(this);
  ads->ShowIncentiveVideo(_adId, [self](bool rewarded) {
    if (VisitorTipEventPanel* p = self.Get()) p->OnAdResult(rewarded);
  });
}

void VisitorTipEventPanel::OnAdResult(bool rewarded) {
  // The result can arrive after the panel was hidden or the tip was taken. paused_ is false after
  // OnHide and paid_ is true after a payment, so either case ends here without coins.
  if (!rewarded || !paused_ || paid_) return;
  if (auto* track = Service<TrackManager>(ThisScope)) {
    if (detail) track->SpecialEventAD(detail->Id);
    track->AdjustEvent(ADJUST_KEY::video_end_cash);
  }
  // _rewardCoin already contains the role's bonus, so the bonus is multiplied too.
  const int32_t coins = parts::Multiplied(detail ? detail->RewardMultiplier : 0.0f, _rewardCoin);
  if (auto* save = Service<MaroviaSaveModel>(ThisScope)) save->AddCoin(coins, mc::AddPropertyType::tip, false, "");
  ShowRewardUI(mc::GoodsType::coin, coins);
}

// Adds no coins itself: both callers have done so, and `value` is only what the reward pop-up is
// given. paid_ is set before anything else is called, so the payment is already closed when the
// reward pop-up and Hide run.
void VisitorTipEventPanel::ShowRewardUI(mc::GoodsType goods, int32_t value) {
  paid_ = true;
  if (auto* popup = Service<GetRewardUIExecutor>(ThisScope)) {
    auto info = std::make_shared<GetRewardInfo>();
    info->RewardInfos.push_back(std::make_shared<RewardInfo>(goods, value));
    popup->Show(sys::MakeArgs(info));
  }
  if (Executor) Executor->Hide(true);
}

// The paused_ test makes the teardown run once per showing, even if OnHide is called again. The
// callback is moved out of _action before it runs, so a callback that shows this panel again can
// store a new one without it being cleared afterwards.
void VisitorTipEventPanel::OnHide() {
  CommonPopUpPanel::OnHide();
  Listen(false);
  if (!paused_) return;
  paused_ = false;
  if (Visitor* v = visitor.Get()) v->HideEventTip();
  if (auto* events = Service<EventManager>(ThisScope)) events->CloseVisitorTipEvent();
  // The name must be the one Show gave to Pause, so that the resume matches that pause.
  PopupCamera::Resume(ThisScope, gameObject()->name());
  // Once, whatever closed the pop-up.
  if (std::function<void()> done = std::exchange(_action, nullptr)) done();
}

// Base brings in the fields declared by CommonPopUpPanel; the links below add this panel's own.
ENGINE_COMPONENT_FIELDS(VisitorTipEventPanel, "VisitorTipEventPanel", [](engine::FieldList<VisitorTipEventPanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("takeBtn", &VisitorTipEventPanel::takeBtn);
  f.Link("AdBtn", &VisitorTipEventPanel::AdBtn);
  f.Link("headPortrait", &VisitorTipEventPanel::headPortrait);
  f.Link("visitorStar", &VisitorTipEventPanel::visitorStar);
  f.Link("coinText", &VisitorTipEventPanel::coinText);
  f.Link("adCoinText", &VisitorTipEventPanel::adCoinText);
  f.Link("bonusCoinText", &VisitorTipEventPanel::bonusCoinText);
  f.Link("multipleText", &VisitorTipEventPanel::multipleText);
  f.Link("starLevel", &VisitorTipEventPanel::starLevel);
  f.Link("adDataMono", &VisitorTipEventPanel::adDataMono);
});

}  // namespace Marovia
