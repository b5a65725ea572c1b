/*
 * Drives the offer to bring an extra passenger aboard, from the opener's arguments to one of two
 * endings. Show stores the kind and the leave callback, pauses the game, dresses the pop-up and
 * starts listening for advert readiness, which redraws the advert button. Close runs the callback
 * and hides, while a rewarded advert drops the callback and lets the visitor in. Both endings go
 * through the executor's Hide, and OnHide undoes the pause and the listener.
 */
#include "events/panels/ExtraVisitorPanel.h"

#include "common/ads/ADJUST_KEY.h"
#include "common/ads/ADManager.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventManager.h"
#include "events/panels/EventPopupParts.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UIExecutor.h"
#include "game/floor/FloorManager.h"
#include "online/track/TrackManager.h"
#include "people/visitors/VisitorManager.h"
#include "ui/UiShown.h"
#include "ui/hud/common/PopupCamera.h"

namespace Marovia {

namespace parts = EventPopupParts;
using Vosk::Service;

ExtraVisitorPanel::~ExtraVisitorPanel() = default;

// Kinds other than the balloon and the helicopter give an empty key.
std::string ExtraVisitorPanel::TitleKeyOf(SailingEventType type) {
  if (type == SailingEventType::New_Hot_Air_Balloon) return "Event_des_balloon";
  if (type == SailingEventType::Helicopter) return "Event_des_invite";
  return {};
}

void ExtraVisitorPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  engine::Ref<ExtraVisitorPanel> self(this);
  Utils::OnClick(CloseBtn.Get(), [self] {
    if (ExtraVisitorPanel* p = self.Get()) p->Close();
  });
  Utils::OnClick(AdBtn.Get(), [self] {
    ExtraVisitorPanel* p = self.Get();
    auto* ads = p ? Service<ADManager>(p->ThisScope) : nullptr;
    if (!ads) return;
    // The result can arrive after the panel is gone, so the callback looks the panel up again
    // through its Ref.
    ads->ShowIncentiveVideo(p->adId, [self](bool rewarded) {
      if (ExtraVisitorPanel* panel = self.Get()) panel->OnAdResult(rewarded);
    });
  });
}

void ExtraVisitorPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  sailingEventType = sys::ArgAt<SailingEventType>(args, 0);
  // The second argument may be absent or empty; both leave action null, and Close then only hides.
  action = args.size() > 1 && args[1].has_value() ? sys::ArgAt<std::function<void()>>(args, 1) : nullptr;
  // Set before Listen, because UpdateBtn draws the button for this id.
  adId = Placement;
  // Pausing is guarded so that a second Show without a hide between takes no second pause; OnHide
  // resumes once under the same object name.
  if (!paused_) parts::Pause(ThisScope, gameObject()->name());
  paused_ = true;
  auto* assets = Service<AssetsManager>(ThisScope);
  detail = assets ? assets->GetEventControlDetail(sailingEventType) : nullptr;
  if (engine::Image* title = TitleImage.Get(); title && assets && detail)
    title->SetSprite(assets->GetNewEventSprite(detail->EventTexture + "_mission"));
  SetText(desText, parts::Text(TitleKeyOf(sailingEventType)));
  engine::RectTransform* body = TweenTarget.Get();
  // These two kinds replace the row's sprite with a fixed one and set their own layout: a balloon
  // puts the title at y 368 and the body at y -77.28, a helicopter at 337 and -24.62.
  if (sailingEventType == SailingEventType::New_Hot_Air_Balloon || sailingEventType == SailingEventType::Helicopter) {
    const bool balloon = sailingEventType == SailingEventType::New_Hot_Air_Balloon;
    SetText(TitleText, parts::Text(balloon ? "Event_title_balloon" : "Event_title_invite"));
    if (engine::Image* title = TitleImage.Get()) {
      if (assets) title->SetSprite(assets->GetNewEventSprite(balloon ? img_event_extra_tourist_ballon : img_event_extra_tourist_helicopter));
      title->transform()->SetLocalPosition({0.0f, balloon ? 368.0f : 337.0f, 0.0f});
    }
    if (body) body->SetLocalPosition({0.0f, balloon ? -77.28f : -24.62f, 0.0f});
  }
  // Comes after the last sprite change, since the native size follows the sprite in place.
  if (engine::Image* title = TitleImage.Get()) title->SetNativeSize();
  Listen(true);
  ShowAnim(true, nullptr, true);
}

void ExtraVisitorPanel::UpdateBtn(bool ready) {
  parts::DrawAdButton(ThisScope, adBtnImg.Get(), adDataMono.Get(), nullptr, adId, ready);
}

// Adds or removes the listener only on a change of state, so repeated calls cannot register it
// twice. The same owner and name pair must be used for both calls.
void ExtraVisitorPanel::Listen(bool on) {
  auto* ads = Service<ADManager>(ThisScope);
  if (!ads || on == listening_) return;
  listening_ = on;
  if (!on) {
    ads->RemoveIncentiveListener({this, "ExtraVisitorPanel"});
    return;
  }
  engine::Ref<ExtraVisitorPanel> self(this);
  ads->AddIncentiveListener({this, "ExtraVisitorPanel"}, [self](bool ready) {
    if (ExtraVisitorPanel* p = self.Get()) p->UpdateBtn(ready);
  });
}

// The callback is taken out of action before it runs, so closing again, even from inside the
// callback, cannot run it twice.
void ExtraVisitorPanel::Close() {
  // The opener's callback sends the aircraft away without passengers.
  if (std::function<void()> leave = std::exchange(action, nullptr)) leave();
  if (Executor) Executor->Hide(true);
}

void ExtraVisitorPanel::Invoke(int32_t msgID, const sys::Args&) {
  if (msgID == static_cast<int32_t>(ExtraVisitorPanelMsg::InvokeHidePanel)) Close();
}

// Acts only on a completed advert while the pop-up is still shown, for which paused_ is the mark.
void ExtraVisitorPanel::OnAdResult(bool rewarded) {
  if (!rewarded || !paused_) return;
  auto* track = Service<TrackManager>(ThisScope);
  if (track) track->AdjustEvent(ADJUST_KEY::video_end_cash);
  // Dropped so that a later Close cannot send the aircraft away after the reward.
  action = nullptr;
  const int32_t rowId = detail ? detail->Id : 0;
  // The scope and row id are read before Hide, so the steps after it do not depend on the panel's
  // own fields.
  Vosk::ILifeScope* scope = ThisScope;
  if (Executor) Executor->Hide(true);
  FloorManager::ChangeFloor(1, true);
  VisitorManager::I().ReplenishRichMan();
  if (auto* events = Service<EventManager>(scope)) events->CloseCurEvent();
  if (track) track->SpecialEventManual(rowId);
}

void ExtraVisitorPanel::OnHide() {
  CommonPopUpPanel::OnHide();
  if (paused_) PopupCamera::Resume(ThisScope, gameObject()->name());
  paused_ = false;
  Listen(false);
}

ENGINE_COMPONENT_FIELDS(ExtraVisitorPanel, "ExtraVisitorPanel", [](engine::FieldList<ExtraVisitorPanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("AdBtn", &ExtraVisitorPanel::AdBtn);
  f.Link("CloseBtn", &ExtraVisitorPanel::CloseBtn);
  f.Link("TitleImage", &ExtraVisitorPanel::TitleImage);
  f.Link("adBtnImg", &ExtraVisitorPanel::adBtnImg);
  f.Link("adDataMono", &ExtraVisitorPanel::adDataMono);
  f.Link("desText", &ExtraVisitorPanel::desText);
  f.Link("TitleText", &ExtraVisitorPanel::TitleText);
});

}  // namespace Marovia
