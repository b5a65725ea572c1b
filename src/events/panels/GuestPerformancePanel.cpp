/*
 * Holds the game paused while an advert offer is on screen. Show takes the pause and starts
 * listening for advert readiness, which redraws the button through UpdateBtn. A rewarded advert or
 * the close button hides the panel through Executor, and OnHide gives back the pause and the
 * listener. paused_ also serves as the mark that the panel is open, so late advert results can be
 * told apart.
 */
#include "events/panels/GuestPerformancePanel.h"

#include "common/ads/ADJUST_KEY.h"
#include "common/ads/ADManager.h"
#include "common/utils/Utils.h"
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
#include "online/track/TrackManager.h"
#include "ui/UiShown.h"
#include "ui/hud/common/PopupCamera.h"

namespace Marovia {

namespace parts = EventPopupParts;
using Vosk::Service;

GuestPerformancePanel::~GuestPerformancePanel() = default;

void GuestPerformancePanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  // The callbacks hold a Ref and test Get() before each use, because the advert result comes back
  // some time after the click and the panel may have gone by then.
  engine::Ref<GuestPerformancePanel> self(this);
  Utils::OnClick(adBtn.Get(), [self] {
    GuestPerformancePanel* p = self.Get();
    auto* ads = p ? Service<ADManager>(p->ThisScope) : nullptr;
    if (!ads) return;
    ads->ShowIncentiveVideo(Placement, [self](bool rewarded) {
      if (GuestPerformancePanel* panel = self.Get()) panel->OnAdResult(rewarded);
    });
  });
}

void GuestPerformancePanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  // A second Show without a hide between them must not take the pause twice, since OnHide releases
  // it once.
  if (!paused_) parts::Pause(ThisScope, gameObject()->name());
  paused_ = true;
  engine::Ref<GuestPerformancePanel> self(this);
  Utils::OnClick(closeBtn.Get(), [self] {
    if (GuestPerformancePanel* p = self.Get()) p->CloseBtnClick();
  });
  Listen(true);
  SetActive(adDataMono, false);
  ShowAnim(true, nullptr, true);
}

void GuestPerformancePanel::UpdateBtn(bool ready) {
  parts::DrawAdButton(ThisScope, adBtnImg.Get(), adDataMono.Get(), tipIcon.Get(), Placement, ready);
}

void GuestPerformancePanel::Listen(bool on) {
  auto* ads = Service<ADManager>(ThisScope);
  // Repeated calls with the same value do nothing. Without the advert service listening_ keeps its
  // old value, so a later call can still subscribe or unsubscribe.
  if (!ads || on == listening_) return;
  listening_ = on;
  if (!on) {
    // The owner and name pair must match the one used in AddIncentiveListener below, as it
    // identifies the listener.
    ads->RemoveIncentiveListener({this, "GuestPerformancePanel"});
    return;
  }
  engine::Ref<GuestPerformancePanel> self(this);
  ads->AddIncentiveListener({this, "GuestPerformancePanel"}, [self](bool ready) {
    if (GuestPerformancePanel* p = self.Get()) p->UpdateBtn(ready);
  });
}

void GuestPerformancePanel::OnAdResult(bool rewarded) {
  // An advert that earned no reward leaves the pop-up open for another try. A result that arrives
  // after OnHide finds paused_ false and is neither tracked nor acted on.
  if (!rewarded || !paused_) return;
  if (auto* track = Service<TrackManager>(ThisScope)) {
    if (_eventDetail) track->SpecialEventAD(_eventDetail->Id);
    track->AdjustEvent(ADJUST_KEY::video_end_cash);
  }
  if (Executor) Executor->Hide(true);
}

void GuestPerformancePanel::CloseBtnClick() {
  if (auto* track = Service<TrackManager>(ThisScope); track && _eventDetail) track->SpecialEventClose(_eventDetail->Id);
  if (auto* events = Service<EventManager>(ThisScope)) events->CloseCurEvent();
  if (Executor) Executor->Hide(true);
}

void GuestPerformancePanel::OnHide() {
  CommonPopUpPanel::OnHide();
  // The pause is held under the object's name, so the release has to use the same name as Show
  // did.
  if (paused_) PopupCamera::Resume(ThisScope, gameObject()->name());
  paused_ = false;
  Listen(false);
}

ENGINE_COMPONENT_FIELDS(GuestPerformancePanel, "GuestPerformancePanel", [](engine::FieldList<GuestPerformancePanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("tipIcon", &GuestPerformancePanel::tipIcon);
  f.Link("adDataMono", &GuestPerformancePanel::adDataMono);
  f.Link("adBtn", &GuestPerformancePanel::adBtn);
  f.Link("closeBtn", &GuestPerformancePanel::closeBtn);
  f.Link("adBtnImg", &GuestPerformancePanel::adBtnImg);
  f.Link("descrText", &GuestPerformancePanel::descrText);
});

}  // namespace Marovia
