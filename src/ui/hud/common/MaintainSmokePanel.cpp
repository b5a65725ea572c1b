/*
 * Shows a pop-up whose advert button follows the readiness of the incentive adverts. Show pauses
 * camera and game and registers a listener with the advert manager, each report goes to UpdateBtn,
 * and OnHide undoes both. Without a manager the panel still opens, but no report reaches the
 * button.
 */
#include "ui/hud/common/MaintainSmokePanel.h"

#include "common/ads/ADManager.h"
#include "common/utils/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "data/services/IAnalytics.h"
#include "ui/UiShown.h"
#include "ui/hud/common/MaintainSmokePanelExecutor.h"
#include "ui/hud/common/PopupCamera.h"

namespace Marovia {

MaintainSmokePanel::~MaintainSmokePanel() = default;

void MaintainSmokePanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  Utils::OnClick(adBtn.Get(), [] {});
  Utils::OnClick(getBtn.Get(), [] {});
  engine::Ref<MaintainSmokePanel> self(this);
  Utils::OnClick(closeBtn.Get(), [self] {
    MaintainSmokePanel* p = self.Get();
    if (p && p->Executor) p->Executor->Hide(true, true);
  });
}

void MaintainSmokePanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  PopupCamera::Pause(ThisScope, true, PanelName);
  PopupCamera::PauseGame(PanelName);
  if (auto* ads = ThisScope ? ThisScope->Get<ADManager>(false) : nullptr) {
    // Remembers that a listener was registered, so that OnHide removes one only if there is one.
    _listening = true;
    engine::Ref<MaintainSmokePanel> self(this);
    // The pair of panel and name identifies the listener; OnHide must pass the same pair to remove
    // it.
    ads->AddIncentiveListener({this, PanelName}, [self](bool ready) {
      if (MaintainSmokePanel* p = self.Get()) p->UpdateBtn(ready);
    });
  }
  SetActive(adShine, false);
  ShowAnim(true, nullptr, true);
}

// The yellow and the black background are opposites, so one replaces the other. Every call also
// reports the button to analytics, so one show can produce several reports as readiness changes.
void MaintainSmokePanel::UpdateBtn(bool ready) {
  SetActive(adYellowBg, ready);
  SetActive(adBlackBg, !ready);
  SetActive(adShine, ready);
  SetActive(adTipIcon, ready);
  if (auto* track = ThisScope ? IAnalytics::In(ThisScope, false) : nullptr) track->ADBtnShow(Placement, ready);
}

void MaintainSmokePanel::OnHide() {
  PopupCamera::Resume(ThisScope, PanelName);
  if (_listening) {
    if (auto* ads = ThisScope ? ThisScope->Get<ADManager>(false) : nullptr) ads->RemoveIncentiveListener({this, PanelName});
    // Cleared even when the manager is no longer found, so a later hide does not try again.
    _listening = false;
  }
  CommonPopUpPanel::OnHide();
}

// Declares the base pop-up's fields first, then links each template field name to its member.
ENGINE_COMPONENT_FIELDS(MaintainSmokePanel, "MaintainSmokePanel", [](engine::FieldList<MaintainSmokePanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("adBtn", &MaintainSmokePanel::adBtn);
  f.Link("getBtn", &MaintainSmokePanel::getBtn);
  f.Link("closeBtn", &MaintainSmokePanel::closeBtn);
  f.Link("adYellowBg", &MaintainSmokePanel::adYellowBg);
  f.Link("adBlackBg", &MaintainSmokePanel::adBlackBg);
  f.Link("adShine", &MaintainSmokePanel::adShine);
  f.Link("adTipIcon", &MaintainSmokePanel::adTipIcon);
});

MaintainSmokePanelExecutor::~MaintainSmokePanelExecutor() = default;
const sys::TypeInfo& MaintainSmokePanelExecutor::PanelType() const { return sys::TypeOf<MaintainSmokePanel>(); }

}  // namespace Marovia
