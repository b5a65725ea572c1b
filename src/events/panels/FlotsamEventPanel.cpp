/*
 * Offers the contents of a floating container and hands them over after an opening animation. Show
 * derives the reward from the kind and its config row, and either button then leads to
 * OpenContainer, the advert path first multiplying the reward. Two animations play in turn, and
 * only after the second does Grant add the goods to the save, open the reward window, close the
 * event and hide the pop-up. The flag opening_ locks the buttons from the choice until the next
 * hide or Show, and paused_ marks the pop-up as shown.
 */
#include "events/panels/FlotsamEventPanel.h"

#include <memory>
#include <utility>

#include "common/ads/ADJUST_KEY.h"
#include "common/ads/ADManager.h"
#include "common/bignum/BigNum.h"
#include "common/records/RewardRecords.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/TrackEntry.h"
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
#include "runtime/math/Math.h"
#include "runtime/text/Formatter.h"
#include "ui/UiShown.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;
namespace parts = EventPopupParts;
using Vosk::Service;

FlotsamEventPanel::~FlotsamEventPanel() = default;

// One table ties each kind to its goods, sprites and pair of animations, so Show, OpenContainer
// and Grant cannot disagree. Other kinds get a default Content, and callers test known before
// relying on it.
FlotsamEventPanel::Content FlotsamEventPanel::ContentOf(SailingEventType type) {
  switch (type) {
    case SailingEventType::WoodenBox:
      return {mc::GoodsType::coin, true, "ic_common_coin_s", "img_event_cantainer_001", "emerge_01", "open_01"};
    case SailingEventType::SmallContainer:
      return {mc::GoodsType::EmployeeCertificate, true, "img_certificate_pile", "img_event_cantainer_002", "emerge_02", "open_02"};
    case SailingEventType::LargeContainer:
      return {mc::GoodsType::Invest, true, "ic_common_port_invest_coin", "img_event_cantainer_003", "emerge_03", "open_03"};
    default:
      return {};
  }
}

// Handlers reach the panel through a Ref, so a click after its end has no effect.
void FlotsamEventPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  engine::Ref<FlotsamEventPanel> self(this);
  Utils::OnClick(TakeBtn.Get(), [self] {
    if (FlotsamEventPanel* p = self.Get()) p->TakeBtnClick();
  });
  Utils::OnClick(AdBtn.Get(), [self] {
    if (FlotsamEventPanel* p = self.Get()) p->AdBtnClick();
  });
}

void FlotsamEventPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  watchAd = false;
  // Unlocks the buttons for this showing; the animation object is hidden until a choice is made.
  opening_ = false;
  SetActive(FlotsamAnima, false);
  // Pauses once per showing, to match the single Resume in OnHide.
  if (!paused_) parts::Pause(ThisScope, gameObject()->name());
  paused_ = true;
  sailingEventType = sys::ArgAt<SailingEventType>(args, 0);
  auto* assets = Service<AssetsManager>(ThisScope);
  auto* events = Service<EventManager>(ThisScope);
  detail = assets ? assets->GetEventControlDetail(sailingEventType) : nullptr;
  const float multiplier = detail ? detail->RewardMultiplier : 0.0f;
  SetActive(multipleBg, multiplier > 0.0f);
  SetText(multipleText, parts::MultiplierText(multiplier));
  // Reset first, so an unknown kind or a missing row shows 0 and not the amount of an earlier
  // showing.
  reward = 0;
  const Content content = ContentOf(sailingEventType);
  if (content.known && detail) {
    // Each kind has its own source: coins and certificates are worked out by the event manager and
    // fall to 0 without it, while the invest amount is read from the row.
    if (sailingEventType == SailingEventType::WoodenBox) reward = events ? events->GetEventCoinReward(detail, 1.0f) : 0;
    else if (sailingEventType == SailingEventType::SmallContainer) reward = events ? events->GetCertificateReward(detail) : 0;
    else reward = parts::EntryOr0(detail->InvestReward, 0, detail->Id, "InvestReward");
    if (assets) {
      if (engine::Image* icon = coinIcon.Get()) icon->SetSprite(assets->GetCommonSprite(content.icon));
      if (engine::Image* icon = AdCoinIcon.Get()) icon->SetSprite(assets->GetCommonSprite(content.icon));
      if (engine::Image* title = TitleImage.Get()) title->SetSprite(assets->GetNewEventSprite(content.title));
    }
  }
  SetText(coinText, parts::PlusAmount(reward));
  // A preview only: with reward 50 and multiplier 3 it shows 150, while reward stays 50 until an
  // advert is completed.
  SetText(AdCoinText, sys::Format("+{0}", (BigNum(reward) * multiplier).ToString()));
  SetText(TitleText, parts::Text(TitleKey));
  SetText(desText, parts::Text(TitleKey));
  Listen(true);
  ShowAnim(true, nullptr, true);
}

void FlotsamEventPanel::UpdateBtn(bool ready) {
  parts::DrawAdButton(ThisScope, adBtnImg.Get(), adDataMono.Get(), nullptr, Placement, ready);
}

// The listening_ flag keeps add and remove calls in pairs, and without an advert manager it stays
// unchanged. Removal passes the same owner and name as the registration.
void FlotsamEventPanel::Listen(bool on) {
  auto* ads = Service<ADManager>(ThisScope);
  if (!ads || on == listening_) return;
  listening_ = on;
  if (!on) {
    ads->RemoveIncentiveListener({this, "FlotsamEventPanel"});
    return;
  }
  engine::Ref<FlotsamEventPanel> self(this);
  ads->AddIncentiveListener({this, "FlotsamEventPanel"}, [self](bool ready) {
    if (FlotsamEventPanel* p = self.Get()) p->UpdateBtn(ready);
  });
}

// Takes the reward as it stands. The goods are not added here but in Grant, once the container has
// opened.
void FlotsamEventPanel::TakeBtnClick() {
  if (opening_) return;
  if (auto* ads = Service<ADManager>(ThisScope)) ads->ShowInterstitial(parts::InterstitialPlacement);
  if (auto* track = Service<TrackManager>(ThisScope); track && detail) track->SpecialEventOpen(detail->Id);
  OpenContainer();
}

// Only asks for the video; opening_ stays false meanwhile, so the take button still works until a
// result comes.
void FlotsamEventPanel::AdBtnClick() {
  if (opening_) return;
  auto* ads = Service<ADManager>(ThisScope);
  if (!ads) return;
  engine::Ref<FlotsamEventPanel> self(this);
  ads->ShowIncentiveVideo(Placement, [self](bool rewarded) {
    if (FlotsamEventPanel* p = self.Get()) p->OnAdResult(rewarded);
  });
}

// Tests the state again, since the pop-up may have been hidden or the container opened while the
// video ran.
void FlotsamEventPanel::OnAdResult(bool rewarded) {
  if (!rewarded || !paused_ || opening_) return;
  watchAd = true;
  if (auto* track = Service<TrackManager>(ThisScope)) {
    if (detail) track->SpecialEventAD(detail->Id);
    track->AdjustEvent(ADJUST_KEY::video_end_cash);
    track->AdjustEvent(ADJUST_KEY::video_end_total);
  }
  SetActive(TweenTarget, false);
  // The product replaces reward, so Grant pays it without knowing which button was used. The
  // opening_ check above keeps it from being multiplied twice: 50 times 3 gives 150 and can't
  // become 450.
  reward = parts::Multiplied(detail ? detail->RewardMultiplier : 0.0f, reward);
  OpenContainer();
}

// Plays one animation without looping and calls done when it completes. If the graphic, its state
// or the track is missing, done runs at once, so a missing animation can't hold back the reward.
void FlotsamEventPanel::PlayOnce(const std::string& animation, std::function<void()> done) {
  engine::skeleton::SkeletonGraphic* sk = FlotsamAnima.Get();
  if (!sk) {
    done();
    return;
  }
  sk->Initialize(true);
  auto* state = sk->AnimationState();
  auto entry = state ? state->SetAnimation(0, animation, false) : nullptr;
  if (!entry) {
    done();
    return;
  }
  engine::Ref<FlotsamEventPanel> self(this);
  // The callback outlives this call, so it owns done and runs it only while the panel still
  // exists.
  entry->Complete.Add([self, done = std::move(done)](engine::skeleton::TrackEntry*) {
    if (self.Get()) done();
  });
}

// Sets the lock before anything else, so no second press can start another opening and a second
// Grant.
void FlotsamEventPanel::OpenContainer() {
  opening_ = true;
  SetActive(TweenTarget, false);
  SetActive(FlotsamAnima, true);
  const Content content = ContentOf(sailingEventType);
  engine::Ref<FlotsamEventPanel> self(this);
  // The opening animation starts from the first one's completion. Its name is copied into the
  // callback because content is local and is gone by then.
  PlayOnce(content.emerge, [self, open = std::string(content.open)] {
    if (FlotsamEventPanel* p = self.Get())
      p->PlayOnce(open, [self] {
        if (FlotsamEventPanel* panel = self.Get()) panel->Grant();
      });
  });
}

// Hands over the goods at the end of the animations. The kind chooses the save call and ContentOf
// gives the goods type for the reward window, so a new kind needs changes in both places.
void FlotsamEventPanel::Grant() {
  const Content content = ContentOf(sailingEventType);
  if (!content.known) return;
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  if (save) {
    if (sailingEventType == SailingEventType::LargeContainer) save->AddInvest(reward, mc::AddPropertyType::drift, "");
    else if (sailingEventType == SailingEventType::SmallContainer) save->AddEmployeeCertificate(reward, mc::AddPropertyType::drift, "");
    else save->AddCoin(reward, mc::AddPropertyType::drift, true, "");
  }
  Vosk::ILifeScope* scope = ThisScope;
  if (auto* popup = Service<GetRewardUIExecutor>(scope)) {
    auto info = std::make_shared<GetRewardInfo>();
    info->RewardInfos.push_back(std::make_shared<RewardInfo>(content.goods, reward));
    popup->Show(sys::MakeArgs(info));
  }
  if (auto* events = Service<EventManager>(scope)) events->CloseCurEvent();
  if (auto* track = Service<TrackManager>(scope); track && detail) track->SpecialEventManual(detail->Id);
  // Hiding comes last, after the event is closed and tracked; it leads to OnHide, which lifts the
  // pause.
  if (Executor) Executor->Hide(true);
}

// Releases the pause and the listener and unlocks the buttons. Resume depends on paused_, so a
// hide without a Show resumes nothing.
void FlotsamEventPanel::OnHide() {
  CommonPopUpPanel::OnHide();
  if (paused_) PopupCamera::Resume(ThisScope, gameObject()->name());
  paused_ = false;
  opening_ = false;
  Listen(false);
}

ENGINE_COMPONENT_FIELDS(FlotsamEventPanel, "FlotsamEventPanel", [](engine::FieldList<FlotsamEventPanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("TakeBtn", &FlotsamEventPanel::TakeBtn);
  f.Link("AdBtn", &FlotsamEventPanel::AdBtn);
  f.Link("TitleImage", &FlotsamEventPanel::TitleImage);
  f.Link("adBtnImg", &FlotsamEventPanel::adBtnImg);
  f.Link("coinIcon", &FlotsamEventPanel::coinIcon);
  f.Link("AdCoinIcon", &FlotsamEventPanel::AdCoinIcon);
  f.Link("multipleBg", &FlotsamEventPanel::multipleBg);
  f.Link("adDataMono", &FlotsamEventPanel::adDataMono);
  f.Link("AdCoinText", &FlotsamEventPanel::AdCoinText);
  f.Link("multipleText", &FlotsamEventPanel::multipleText);
  f.Link("coinText", &FlotsamEventPanel::coinText);
  f.Link("TitleText", &FlotsamEventPanel::TitleText);
  f.Link("desText", &FlotsamEventPanel::desText);
  f.Link("FlotsamAnima", &FlotsamEventPanel::FlotsamAnima);
});

}  // namespace Marovia
