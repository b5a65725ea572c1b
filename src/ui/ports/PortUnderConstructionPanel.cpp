/*
 * Sells the immediate end of one port's build, for diamonds or for a watched advert. Show looks up
 * the build, fixes the price, pauses the camera and the game, and binds the buttons. Both ways of
 * paying meet in EndBuild, which closes the pop-up and then has PortBuildingManager finish the
 * build. The close button, the back key and EndBuild share Close, and OnHide releases what Show
 * registered under LockId, so both must keep using the same key.
 */
#include "ui/ports/PortUnderConstructionPanel.h"

#include <functional>

#include "common/ads/ADManager.h"
#include "common/enums/GameEnums.h"
#include "common/utils/Utils.h"
#include "common/time/TimeSystem.h"
#include "data/records/PortRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/settings/GlobalSettings.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/state/MaroviaManager.h"
#include "data/services/IAnalytics.h"
#include "runtime/core/Event.h"
#include "ui/hud/common/PopupCamera.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "ui/ports/PortUnderConstructionExecutor.h"
#include "voyage/ports/PortBuildingManager.h"
#include "data/services/ITutorialGuide.h"

namespace Marovia {

using Vosk::Service;

namespace mc = MaroviaCommon;

namespace {

}  // namespace

PortUnderConstructionPanel::~PortUnderConstructionPanel() = default;

ENGINE_COMPONENT_FIELDS(PortUnderConstructionPanel, "PortUnderConstructionPanel",
                        [](engine::FieldList<PortUnderConstructionPanel>& f) {
                          // The base list taken here is UIPanel's, not CommonPopUpPanel's, so the
                          // pop-up base's bgImg is linked separately below.
                          f.Base(&Vosk::UIPanel::DeclareFields);
                          // The pop-up base's background, which its entrance fades in.
                          f.Link("bgImg", &CommonPopUpPanel::bgImg);
                          f.Link("ADBuyBtn", &PortUnderConstructionPanel::ADBuyBtn);
                          f.Link("DiamondBuyBtn", &PortUnderConstructionPanel::DiamondBuyBtn);
                          f.Link("closeBtn", &PortUnderConstructionPanel::closeBtn);
                          f.Link("DiamondText", &PortUnderConstructionPanel::DiamondText);
                        });

int32_t PortUnderConstructionPanel::Price(double remainingSeconds, int32_t perMinute) {
  if (remainingSeconds <= 0.0) return 0;
  return BuildingManager::SpeedUpCost(remainingSeconds, perMinute);
}

void PortUnderConstructionPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  _portType = static_cast<PortType>(sys::ArgAt<int32_t>(args, 0));
  // The flag stays set after a close, so a panel that is shown again must clear it or Close would
  // return at once.
  _closing = false;
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  const PortBuildInfo* build = nullptr;
  if (save && save->PortBuildingData) {
    if (const auto* found = save->PortBuildingData->PortBuildData.Find(_portType)) build = found->get();
  }
  // Without a save or an entry for the port, build stays null: the id and the remaining time
  // become 0 and the pop-up opens with a price of 0.
  buildID = build ? build->BuildId : 0;
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(true, LockId, false);
  MaroviaManager::I().Pause(LockId);
  const double remaining =
      build && build->dateTime ? (build->dateTime->DateTime() - TimeSystem::GetLocalTime()).TotalSeconds() : 0.0;
  auto* assets = Service<AssetsManager>(ThisScope);
  const int32_t perMinute = assets && assets->GlobalSettings ? assets->GlobalSettings->BuildSpeedUpMinute : 0;
  diamondNum = Price(remaining, perMinute);
  // A price of 10 still offers the advert and 11 does not. A build that is due costs 0, so it
  // passes on either test.
  _adShown = remaining <= 0.0 || diamondNum < MaxAdPrice;
  if (engine::GameObject* ad = ADBuyBtn.Get()) ad->SetActive(_adShown);
  if (engine::Text* text = DiamondText.Get()) text->SetText(std::to_string(diamondNum));
  // Bound at each opening: a binding replaces the button's earlier one.
  engine::Ref<PortUnderConstructionPanel> panel(this);
  auto bind = [](const engine::Ref<engine::GameObject>& go, std::function<void()> action) {
    if (engine::GameObject* g = go.Get()) Utils::OnClick(g->GetComponent<engine::Button>(), std::move(action));
  };
  bind(closeBtn, [panel] {
    if (PortUnderConstructionPanel* p = panel.Get()) p->Close();
  });
  bind(DiamondBuyBtn, [panel] {
    if (PortUnderConstructionPanel* p = panel.Get()) p->OnDiamondBuyBtnClick();
  });
  bind(ADBuyBtn, [panel] {
    if (PortUnderConstructionPanel* p = panel.Get()) p->OnADBuyBtnClick();
  });
  if (auto* ads = Service<ADManager>(ThisScope)) {
    engine::Ref<PortUnderConstructionPanel> self(this);
    // The listener can fire after the panel is gone, hence the Ref. Its last report decides
    // whether OnADBuyBtnClick does anything; the key must match the one OnHide removes.
    ads->AddIncentiveListener(sys::EventKey{this, LockId}, [self](bool ready) {
      PortUnderConstructionPanel* p = self.Get();
      if (!p) return;
      p->_adReady = ready;
      p->_adBtnBg = ready ? yellowBtnBg : blackBtnBg;
      if (auto* track = IAnalytics::In(p->ThisScope)) track->ADBtnShow(AdId, ready);
    });
  }
  ShowAnim(true, nullptr, true);
}

// Reached only after payment or a rewarded advert. The pop-up closes even when there is no manager
// to end the build.
void PortUnderConstructionPanel::EndBuild() {
  PortBuildingManager* manager = Service<PortBuildingManager>(ThisScope);
  Close();
  if (manager) manager->EndPortBuildTime(_portType);
}

void PortUnderConstructionPanel::OnDiamondBuyBtnClick() {
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  if (!save) return;
  const int32_t diamonds = save->GetDiamond();
  // Charges the price fixed by Show, not a fresh one. With a price of 8 and 5 diamonds held,
  // nothing is taken and the shortage pop-up is asked for the missing 3; this pop-up stays open.
  if (diamonds < diamondNum) {
    if (auto* shortage = Service<NotEnoughDiamondExecutor>(ThisScope)) shortage->Show(sys::MakeArgs(2, diamondNum - diamonds));
    return;
  }
  save->ReduceDiamond(diamondNum);
  if (auto* track = IAnalytics::In(ThisScope))
    track->ResUse(mc::PropertyType::Diamond, mc::UsePropertyType::portbuild, diamondNum, 0, 0);
  EndBuild();
}

void PortUnderConstructionPanel::OnADBuyBtnClick() {
  if (!_adShown || !_adReady) return;
  auto* ads = Service<ADManager>(ThisScope);
  if (!ads) return;
  engine::Ref<PortUnderConstructionPanel> self(this);
  // The video may outlast the panel, so the result comes back through a Ref. An unrewarded viewing
  // leaves the pop-up open and the build running.
  ads->ShowIncentiveVideo(AdId, [self](bool rewarded) {
    if (PortUnderConstructionPanel* p = self.Get(); p && rewarded) p->EndBuild();
  });
}

void PortUnderConstructionPanel::Close() {
  // Makes repeated closes harmless, such as the back key pressed while the panel is already on its
  // way out.
  if (_closing) return;
  _closing = true;
  if (uiSystem && Executor) {
    uiSystem->HidePanel(Executor, true, true);
  } else {
    // With no UI system or executor to hide the panel, the clean-up has to be run directly, or the
    // pause and the advert listener would remain.
    OnHide();
  }
}

void PortUnderConstructionPanel::OnHide() {
  if (auto* ads = Service<ADManager>(ThisScope)) ads->RemoveIncentiveListener(sys::EventKey{this, LockId});
  PopupCamera::Resume(ThisScope, LockId);
  CommonPopUpPanel::OnHide();
}

PortUnderConstructionExecutor::~PortUnderConstructionExecutor() = default;
const sys::TypeInfo& PortUnderConstructionExecutor::PanelType() const { return sys::TypeOf<PortUnderConstructionPanel>(); }

bool PortUnderConstructionExecutor::Escape() {
  if (ITutorialGuide::Runs(ThisScope())) return true;
  // The cast gives null when no panel exists, and the key still counts as handled.
  if (auto* panel = dynamic_cast<PortUnderConstructionPanel*>(GetPanel())) panel->Close();
  return true;
}

}  // namespace Marovia
