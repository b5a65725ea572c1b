#include "ui/staff/EmployeeManagementPanel.h"

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/StaffOverviewRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "facilities/core/BuildingManager.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/state/MaroviaManager.h"
#include "ui/UiShown.h"
#include "ui/hud/UICommon.h"
#include "ui/staff/EmployeeManagementCell.h"
#include "ui/staff/EmployeeManagementFloorToggle.h"
#include "ui/staff/EmployeeManagementItem.h"
#include "ui/staff/EmployeeManagementUIExecutor.h"
#include "ui/staff/StaffUi.h"

namespace Marovia {

using StaffUi::Service;

EmployeeManagementPanel::~EmployeeManagementPanel() = default;

ENGINE_COMPONENT_FIELDS(EmployeeManagementPanel, "EmployeeManagementPanel", [](engine::FieldList<EmployeeManagementPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("tmpCon", &EmployeeManagementPanel::tmpCon);
  f.Link("scrollViewCon", &EmployeeManagementPanel::scrollViewCon);
  f.Link("leftCon", &EmployeeManagementPanel::leftCon);
  f.Link("rightCon", &EmployeeManagementPanel::rightCon);
  f.Link("topCon", &EmployeeManagementPanel::topCon);
  f.Link("cellObj", &EmployeeManagementPanel::cellObj);
  f.Link("managerItemObj", &EmployeeManagementPanel::managerItemObj);
  f.Link("employeeItemObj", &EmployeeManagementPanel::employeeItemObj);
  f.Link("floor1Toggle", &EmployeeManagementPanel::floor1Toggle);
  f.Link("floor2Toggle", &EmployeeManagementPanel::floor2Toggle);
  f.Link("floor3Toggle", &EmployeeManagementPanel::floor3Toggle);
  f.Link("closeBtn", &EmployeeManagementPanel::closeBtn);
  f.Link("scrollRectPro", &EmployeeManagementPanel::scrollRectPro);
  f.Link("bgImg", &EmployeeManagementPanel::bgImg);
});

void EmployeeManagementPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  toggles.clear();
  for (const auto& t : {floor1Toggle, floor2Toggle, floor3Toggle}) {
    if (t) toggles.push_back(t.Get());
  }
  engine::Ref<EmployeeManagementPanel> self(this);
  Utils::OnClick(closeBtn.Get(), [self] {
    if (auto* p = self.Get()) p->HideAnim();
  });
  SetActive(cellObj, false);
  SetActive(managerItemObj, false);
  SetActive(employeeItemObj, false);
}

void EmployeeManagementPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  closing_ = false;
  BuildingManager& buildings = BuildingManager::I();
  buildings.RefreshEmployeeManagementInfo(true);
  engine::Ref<EmployeeManagementPanel> self(this);
  for (EmployeeManagementFloorToggle* tab : toggles) {
    if (!tab->ThisScope()) tab->SetLifeScope(ThisScope);
    const auto* detail = buildings.EmployeeManagementDetailDic.Find(tab->FloorId);
    tab->Init(detail ? *detail : nullptr, [self](EmployeeManagementFloorToggle* t) {
      if (auto* p = self.Get()) p->OnToggleClickOn(t);
    });
  }
  MaroviaManager::I().Pause(LockId);
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(true, LockId, false);
  paused_ = true;
  curFloorId = 0;
  for (EmployeeManagementFloorToggle* tab : toggles) {
    if (tab->FloorId == 1) OnToggleClickOn(tab);
  }
  // The entry ends at once; the cells then point the staff-hiring tutorial at their buttons.
  FinishEntry();
}

void EmployeeManagementPanel::FinishEntry() {
  isTweenEnd = true;
  for (EmployeeManagementCell* cell : playAnimCells) cell->RecruitEmployeeTut();
}

void EmployeeManagementPanel::OnToggleClickOn(EmployeeManagementFloorToggle* tab) {
  if (!tab || tab->FloorId == curFloorId) return;
  for (EmployeeManagementFloorToggle* t : toggles) {
    t->IsSelected = t == tab;
    t->Refresh();
  }
  curFloorId = tab->FloorId;
  ShowFloorCells(curFloorId);
}

template <class T>
T* EmployeeManagementPanel::Pop(std::vector<T*>& pool, T* original, engine::RectTransform* parent) {
  T* item = nullptr;
  if (!pool.empty()) {
    item = pool.back();
    pool.pop_back();
  } else if (original) {
    item = engine::Instantiate(original, parent);
  }
  if (!item) return nullptr;
  if (parent) item->transform()->SetParent(parent, false);
  item->transform()->SetLocalScale(engine::Vector3::one);
  item->gameObject()->SetActive(true);
  // Activation looks the game scope up; outside the game the panel's own scope serves.
  if (!item->ThisScope()) item->SetLifeScope(ThisScope);
  return item;
}

template <class T>
void EmployeeManagementPanel::Park(T* item) {
  item->gameObject()->SetActive(false);
  if (tmpCon) item->transform()->SetParent(tmpCon.Get(), false);
}

void EmployeeManagementPanel::ShowFloorCells(int32_t floorId) {
  const auto* found = BuildingManager::I().EmployeeManagementDetailDic.Find(floorId);
  if (!found || !*found) return;
  ++cellBuilds_;
  for (EmployeeManagementCell* cell : shownCells_) {
    Park(cell);
    cellPool_.push_back(cell);
  }
  shownCells_.clear();
  playAnimCells.clear();
  for (EmployeeManagementItem* item : managerItems) {
    Park(item);
    managerPool_.push_back(item);
  }
  for (EmployeeManagementItem* item : employeeItems) {
    Park(item);
    employeePool_.push_back(item);
  }
  managerItems.clear();
  employeeItems.clear();
  if (engine::ScrollRect* scroll = scrollRectPro.Get()) scroll->SetHorizontalNormalizedPosition(0.0f);
  const auto& details = (*found)->BDetails;
  for (size_t i = 0; i < details.size(); ++i) {
    if (!details[i] || !details[i]->IsShowBuilding) continue;
    EmployeeManagementCell* cell = Pop(cellPool_, cellObj.Get(), scrollViewCon.Get());
    if (!cell) break;
    cell->Init(details[i], this);
    shownCells_.push_back(cell);
    // Positions count hidden facilities too.
    if (i < static_cast<size_t>(PlayAnimCellCount)) playAnimCells.push_back(cell);
  }
}

void EmployeeManagementPanel::Invoke(int32_t msgID, const sys::Args&) {
  if (msgID == InvokeHidePanel) HideAnim();
}

std::any EmployeeManagementPanel::InvokeReturn(int32_t msgID, const sys::Args& args) {
  if (msgID == PopManagerItemCMD || msgID == PopEmployeeItemCMD) {
    const bool manager = msgID == PopManagerItemCMD;
    EmployeeManagementItem* item = manager ? Pop(managerPool_, managerItemObj.Get(), tmpCon.Get())
                                           : Pop(employeePool_, employeeItemObj.Get(), tmpCon.Get());
    if (item) (manager ? managerItems : employeeItems).push_back(item);
    return engine::Ref<EmployeeManagementItem>(item);
  }
  return UIPanel::InvokeReturn(msgID, args);
}

void EmployeeManagementPanel::HideAnim() {
  if (closing_) return;
  closing_ = true;
  engine::Ref<EmployeeManagementPanel> self(this);
  auto hide = [self] {
    auto* p = self.Get();
    if (!p) return;
    if (p->Executor) {
      p->Executor->Hide(true, true);
    } else {
      p->OnHide();
    }
  };
  engine::Image* bg = bgImg.Get();
  if (!bg) {
    hide();
    return;
  }
  engine::Tweens::Sequence()->Append(engine::TweenFade(bg, 0.0f, 0.25f))->OnComplete(hide);
}

void EmployeeManagementPanel::OnHide() {
  if (paused_) {
    paused_ = false;
    MaroviaManager::I().Resume(LockId);
    if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(false, LockId, false);
    if (auto* assets = Service<AssetsManager>(ThisScope)) assets->ReleaseEmployeeHeadAtlas();
  }
  UIPanel::OnHide();
}

EmployeeManagementUIExecutor::EmployeeManagementUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncEmployeeManagementPath;
}
EmployeeManagementUIExecutor::~EmployeeManagementUIExecutor() = default;
const sys::TypeInfo& EmployeeManagementUIExecutor::PanelType() const { return sys::TypeOf<EmployeeManagementPanel>(); }

bool EmployeeManagementUIExecutor::Escape() {
  if (!StaffUi::TutorialRuns(ThisScope())) Hide(true, true);
  return true;
}

}  // namespace Marovia
