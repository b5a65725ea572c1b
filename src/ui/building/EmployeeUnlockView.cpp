/*
 * Draws the hire button for one staff slot and turns a tap into a request to the building panel.
 * Init stores the employee id, which both the drawing and the tap then read. The button does no
 * hiring itself: it sends the id through the panel's executor.
 */
#include "ui/building/EmployeeUnlockView.h"

#include <stdexcept>

#include "data/assets/AssetsManager.h"
#include "data/config/records/StaffConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/Send.h"
#include "game/scene/SpriteMeshRenderer.h"
#include "framework/scope/GameScopeType.h"
#include "data/services/IMissions.h"
#include "runtime/core/Args.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/building/ScaleButton2D.h"

namespace Marovia {

EmployeeUnlockView::~EmployeeUnlockView() = default;

std::type_index EmployeeUnlockView::LifeScopeType() const { return Vosk::GameScopeType(); }

// Can be called again for another slot. The id is stored first, because ShowTagTip looks up the
// staff row with it.
void EmployeeUnlockView::Init(int32_t id) {
  employeeId = id;
  if (ScaleButton2D* b = btn.Get()) {
    engine::Ref<EmployeeUnlockView> self(this);
    b->Init([self] {
      if (EmployeeUnlockView* v = self.Get()) v->UnlockEmployee();
    });
  }
  if (engine::GameObject* tip = TagTip.Get()) tip->SetActive(false);
  ShowTagTip();
}

void EmployeeUnlockView::ShowTagTip() {
  auto* assets = ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
  const EmployeeUpgradeConfig* row = nullptr;
  try {
    // The lookup returns a reference and reports a missing id by throwing, so the pointer stays
    // null in that case.
    if (assets) row = &assets->GetEmployeeUpgradeConfig(employeeId);
  } catch (const std::out_of_range&) {
    row = nullptr;  // a slot without a staff row: no mark, the plain icon
  }
  const bool manager = row && row->EType == EmployeeType::Manager;
  if (SpriteMeshRenderer* icon = iconMeshRenderer.Get()) icon->SetTexture(manager ? managerSp : employeeSp);
  auto* missions = ThisScope() ? IMissions::In(ThisScope(), false) : nullptr;
  bool show = row && !row->Upgrades.empty() && missions && missions->CanShowRedTips();
  // The first upgrade entry holds the cost of hiring; the emptiness test above keeps front()
  // valid.
  if (show) show = BuildingManager::I().IsEmployeeUpgradeResEnough(row->Upgrades.front().Consumption).first;
  if (engine::GameObject* tip = TagTip.Get()) tip->SetActive(show);
}

// The id is read at the time of the tap, so it is the one from the latest Init.
void EmployeeUnlockView::UnlockEmployee() {
  auto* diy = ThisScope() ? ThisScope()->Get<DiyUIExecutor>(false) : nullptr;
  Send(diy, DiyUIMsg::UnlockEmployee, employeeId);
}

ENGINE_COMPONENT_FIELDS(EmployeeUnlockView, "EmployeeUnlockView", [](engine::FieldList<EmployeeUnlockView>& f) {
  f.Link("btn", &EmployeeUnlockView::btn);
  f.Link("TutPoint", &EmployeeUnlockView::TutPoint);
  f.Link("TagTip", &EmployeeUnlockView::TagTip);
  f.Link("iconMeshRenderer", &EmployeeUnlockView::iconMeshRenderer);
  f.Value("employeeSp", &EmployeeUnlockView::employeeSp);
  f.Value("managerSp", &EmployeeUnlockView::managerSp);
});

}  // namespace Marovia
