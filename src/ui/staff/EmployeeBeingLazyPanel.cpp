/*
 * Runs a pop-up about one idle staff member, together with the executor that opens it. Show pauses
 * the camera and the game under one lock id, finds the staff member's facility and stores the id
 * and diamond price of its manager, which the buy button later relies on. The dismiss buttons, the
 * wake-up button and a completed purchase all end in Close, which hides the panel through its
 * executor. OnHide then gives the pause back, so whatever closes the panel has to reach it.
 */
#include "ui/staff/EmployeeBeingLazyPanel.h"
#include "framework/scope/Send.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/staff/EmployeeBeingLazyPanelMsg.h"

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "facilities/core/Building.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/floor/FloorManager.h"
#include "game/state/MaroviaManager.h"
#include "data/services/IAnalytics.h"
#include "people/staff/Employee.h"
#include "store/shop/NotEnoughType.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "ui/UiShown.h"
#include "ui/hud/UICommon.h"
#include "ui/staff/EmployeeBeingLazyUIExecutor.h"
#include "ui/staff/StaffUi.h"
#include "data/services/ITutorialGuide.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using StaffUi::Service;

EmployeeBeingLazyPanel::~EmployeeBeingLazyPanel() = default;

ENGINE_COMPONENT_FIELDS(EmployeeBeingLazyPanel, "EmployeeBeingLazyPanel", [](engine::FieldList<EmployeeBeingLazyPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  // The base call above registers UIPanel's fields and not CommonPopUpPanel's, so these two fields
  // inherited from CommonPopUpPanel are listed here by hand.
  f.Value("showAnimDua", &CommonPopUpPanel::showAnimDua);
  f.Link("bgImg", &CommonPopUpPanel::bgImg);
  f.Link("bgBtn", &EmployeeBeingLazyPanel::bgBtn);
  f.Link("closeBtn", &EmployeeBeingLazyPanel::closeBtn);
  f.Link("wakeUpBtn", &EmployeeBeingLazyPanel::wakeUpBtn);
  f.Link("buyBtn", &EmployeeBeingLazyPanel::buyBtn);
  f.Link("headIcon", &EmployeeBeingLazyPanel::headIcon);
  f.Link("descrText", &EmployeeBeingLazyPanel::descrText);
  f.Link("diamondText", &EmployeeBeingLazyPanel::diamondText);
});

// The id is worked out afresh for each call, so the object's name must stay the same from Show to
// OnHide; otherwise the resume would name a different lock than the pause.
std::string EmployeeBeingLazyPanel::LockId() const { return gameObject()->name(); }

void EmployeeBeingLazyPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  // The handlers hold a Ref and test it on each click instead of capturing a raw pointer, so a
  // click that arrives after the panel is gone does nothing.
  engine::Ref<EmployeeBeingLazyPanel> self(this);
  for (engine::Button* b : {bgBtn.Get(), closeBtn.Get()}) {
    Utils::OnClick(b, [self] {
      if (auto* p = self.Get()) p->Close();
    });
  }
  Utils::OnClick(wakeUpBtn.Get(), [self] {
    if (auto* p = self.Get()) p->OnWakeUpClick();
  });
  Utils::OnClick(buyBtn.Get(), [self] {
    if (auto* p = self.Get()) p->OnBuyClick();
  });
}

void EmployeeBeingLazyPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  ShowAnim(true, nullptr, true);
  employee = engine::Ref<Employee>(sys::ArgAt<Employee*>(args, 0));
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(true, LockId(), false);
  MaroviaManager::I().Pause(LockId());
  // Records that this panel holds a pause, so that OnHide gives it back once and a repeated OnHide
  // skips it.
  paused_ = true;
  auto* assets = Service<AssetsManager>(ThisScope);
  Employee* e = employee.Get();
  Building* facility = e ? e->GetBuilding() : nullptr;
  if (engine::Image* head = headIcon.Get(); head && assets && e) head->SetSprite(assets->GetEmployeeHeadSprite(e->CurHeadSpName()));
  const std::string facilityName = facility && facility->Config ? facility->Config->DisplayName() : std::string();
  if (engine::Text* t = descrText.Get()) {
    t->SetText(StaffUi::LocalisedFormat("Event_des_belazy", sys::MakeArgs(facilityName, e ? e->DisplayName() : std::string())));
  }
  // An id of 0 stands for no manager; the price lookup below and OnBuyClick both test for it.
  managerId = facility && assets ? assets->GetBuildingManagerEID(facility->bId) : 0;
  diamondCost = 0;
  bool priced = false;
  if (managerId != 0) {
    if (const EmployeeUpgradeConfig* cfg = StaffUi::UpgradeConfig(assets, managerId); cfg && !cfg->Upgrades.empty()) {
      // Only the first upgrade row counts, and in it the first diamond entry. If that row lists
      // another currency at 500 and then diamonds at 30, diamondCost becomes 30; if diamonds
      // appear only in the second row, the panel stays unpriced.
      for (const EmployeeUpgradeConsumption& c : cfg->Upgrades.front().Consumption) {
        if (c.PayType == PayType::Diamond) {
          diamondCost = c.Cost;
          priced = true;
          break;
        }
      }
    }
  }
  // Without a manager priced in diamonds there is nothing to buy.
  SetActive(buyBtn, priced);
  if (engine::Text* t = diamondText.Get()) t->SetText("-" + std::to_string(diamondCost));
}

void EmployeeBeingLazyPanel::Invoke(int32_t msgID, const sys::Args&) {
  const auto msg = static_cast<EmployeeBeingLazyPanelMsg>(msgID);
  if (msg == EmployeeBeingLazyPanelMsg::InvokeHidePanel) Close();
}

void EmployeeBeingLazyPanel::OnWakeUpClick() {
  Employee* e = employee.Get();
  Building* facility = e ? e->GetBuilding() : nullptr;
  // The position, facility and scope are copied into locals before Close, because hiding can tear
  // the panel down; no member is read after that call. The floor is changed before the camera is
  // sent to the position.
  const engine::Vector3 at = e ? e->transform()->position() : engine::Vector3::zero;
  Vosk::ILifeScope* scope = ThisScope;
  Close();
  if (facility && facility->Config) FloorManager::ChangeFloor(facility->Config->Floor, true);
  if (auto* camera = Service<SceneViewCtrl>(scope)) camera->Focus(at, 5.0f, nullptr);
}

void EmployeeBeingLazyPanel::OnBuyClick() {
  Employee* e = employee.Get();
  Building* facility = e ? e->GetBuilding() : nullptr;
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  // A missing manager or a price of 0 ends here, so nothing can be unlocked without a payment.
  if (!facility || !save || managerId == 0 || diamondCost <= 0) return;
  // A balance equal to the price is enough: 30 diamonds pay a cost of 30, while 29 open the
  // shortage pop-up. In that case nothing is spent and this panel stays open.
  if (save->GetDiamond() < diamondCost) {
    if (auto* shortage = Service<NotEnoughDiamondExecutor>(ThisScope)) shortage->Show(sys::MakeArgs(NotEnoughType::Diamond, diamondCost));
    return;
  }
  save->ReduceDiamond(diamondCost);
  if (auto* track = IAnalytics::In(ThisScope)) {
    track->ResUse(mc::PropertyType::Diamond, mc::UsePropertyType::buy_build_manager, diamondCost, 0, 0);
  }
  // Comes before Close because it still reads managerId from the panel.
  facility->UnlockManagerAnim(managerId);
  Close();
}

void EmployeeBeingLazyPanel::Close() {
  if (Executor) {
    Executor->Hide(true, true);
  } else {
    // With no executor to hide the panel, OnHide is called directly so that the pause is still
    // released.
    OnHide();
  }
}

void EmployeeBeingLazyPanel::OnHide() {
  if (paused_) {
    paused_ = false;
    PopupCamera::Resume(ThisScope, LockId());
  }
  CommonPopUpPanel::OnHide();
}

EmployeeBeingLazyUIExecutor::EmployeeBeingLazyUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
EmployeeBeingLazyUIExecutor::~EmployeeBeingLazyUIExecutor() = default;
const sys::TypeInfo& EmployeeBeingLazyUIExecutor::PanelType() const { return sys::TypeOf<EmployeeBeingLazyPanel>(); }

bool EmployeeBeingLazyUIExecutor::Escape() {
  // The back key sends the same message that Invoke turns into Close, so it releases the pause
  // just as the close button does.
  if (!ITutorialGuide::Runs(ThisScope())) Send(this, EmployeeBeingLazyPanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
