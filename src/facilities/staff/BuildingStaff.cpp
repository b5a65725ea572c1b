// The staff side of a building: its employee slots, who is hired and saved, the revenue the staff
// adds to every payment, level-ups and the automation rewards.
#include <algorithm>
#include <stdexcept>

#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/services/MainPanelMsg.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "framework/scope/Send.h"
#include "framework/ui/UIExecutor.h"
#include "game/state/MaroviaManager.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/building/EmployeeUnlockView.h"
#include "data/services/IMissions.h"
#include "data/services/IAnalytics.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "framework/scope/ILifeScope.h"
#include "game/floor/FloorManager.h"
#include "people/fsm/FSMSystem.h"
#include "people/staff/Employee.h"
#include "runtime/text/Formatter.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/staff/EmployeeAutomationExecutor.h"

namespace Marovia {

namespace {

// Keeps two views of a building's staff in step: the saved records in BuildingEmployeeSaveData and
// the placed scene employees in UnlockEmployeeDic. InitEmployee maps the triggers, loads or
// creates the records and then places the employees; this order matters because placing looks
// employees up through the triggers. Later hires go through UnlockNewEmployee and level-ups
// through EmployeeUpgrade, which both save and recalculate the revenue. IsFullStaff and
// AllEmployeeMaxLv watch the records and move two rewards from None to Receive, and separate calls
// mark them Received.
const EmployeeUpgradeConfig* UpgradeRow(const AssetsManager* assets, int32_t eId) {
  if (!assets) return nullptr;
  try {
    return &assets->GetEmployeeUpgradeConfig(eId);
  } catch (const std::out_of_range&) {
    return nullptr;  // a missing row is skipped
  }
}

// The level of an employee's last upgrade row; 0 without rows.
int32_t LastLv(const EmployeeUpgradeConfig* row) {
  return row && !row->Upgrades.empty() ? row->Upgrades.back().Lv : 0;
}

// These types join the building through Join when activated, and have their walk cancelled and
// join again when reset.
bool WalksOnGrid(EmployeeType type) {
  return type == EmployeeType::Waiter || type == EmployeeType::Cleaner || type == EmployeeType::Performer ||
         type == EmployeeType::Engineer;
}

constexpr int32_t MsgBackToWork = 10002;

// Does nothing without a scope or when the scope yields no executor.
void ShowAutomation(Vosk::ILifeScope* scope, Building* b) {
  if (auto* ui = scope ? scope->Get<EmployeeAutomationExecutor>(false) : nullptr) ui->Show(sys::MakeArgs(b, true));
}

void RefreshAutomation(Vosk::ILifeScope* scope) {
  if (auto* diy = scope ? scope->Get<DiyUIExecutor>(false) : nullptr) {
    Send(diy, DiyUIMsg::RefreshAutomation);
  }
}

// Home: under the trigger's first extra object, else the built content, at the trigger's home position.
void PlaceAtHome(Building& b, BITrigger* trigger, Employee* employee) {
  engine::Transform* parent = !trigger->ExtraObjs.empty() && trigger->ExtraObjs.front()
                                  ? trigger->ExtraObjs.front()->transform()
                                  : (b.buildingContainer ? b.buildingContainer->transform() : b.transform());
  // The parent comes first, because the home position is local to it.
  employee->transform()->SetParent(parent, false);
  employee->transform()->SetLocalPosition(trigger->EmployeeOriLocPos);
}

}  // namespace

// Service counters are left out, since their post belongs to the floor's lobby manager. Both
// trigger maps are cleared first, so a second call starts afresh instead of keeping old triggers.
void Building::InitEmployee() {
  if (!EmployeeConfig && assetsManager_) EmployeeConfig = assetsManager_->GetEmployeeConfig(bId);
  if (!EmployeeConfig || (Config && Config->Tag == BuildingTag::ServiceCounter)) return;
  EmployeeTriggerDic.Clear();
  EmployeeUnlockTriggerDic.Clear();
  auto isRow = [this](int32_t id) {
    return std::any_of(EmployeeConfig->Employees.begin(), EmployeeConfig->Employees.end(),
                       [id](const EmployeeInfo& e) { return e.EId == id; });
  };
  for (BITrigger* t : gameObject()->GetComponentsInChildren<BITrigger>(true)) {
    if (!isRow(t->EmployeeID)) continue;
    if (t->BIType == BuildingItemType::EmployeeUnlock) {
      // The first trigger found for an employee wins; later ones with the same id are ignored.
      if (!EmployeeUnlockTriggerDic.ContainsKey(t->EmployeeID)) EmployeeUnlockTriggerDic.Add(t->EmployeeID, t);
    } else if (t->BIType == BuildingItemType::Employee) {
      // Posts start hidden, and ActivateEmployee switches on those of hired staff. Hiding comes
      // before the duplicate check, so a second trigger for the same id stays hidden too.
      t->gameObject()->SetActive(false);
      if (!EmployeeTriggerDic.ContainsKey(t->EmployeeID)) EmployeeTriggerDic.Add(t->EmployeeID, t);
    }
  }
  BuildingEmployeeSaveData = saveModel_ ? saveModel_->LoadBuildingEmployeeData(bId) : nullptr;
  // No record means no staff was saved for this building yet. The default staff is only recorded
  // here; the call below places it together with any loaded staff.
  if (!BuildingEmployeeSaveData) UnlockDefaultEmployee();
  ActivateEmployees();
}

void Building::UnlockDefaultEmployee() {
  if (!EmployeeConfig || (Config && Config->Tag == BuildingTag::ServiceCounter)) return;
  if (!BuildingEmployeeSaveData) BuildingEmployeeSaveData = std::make_shared<Marovia::BuildingEmployeeSaveData>(bId);
  for (const EmployeeInfo& e : EmployeeConfig->Employees) {
    // Posts that need no recruiting are filled for free. An employee already on record is skipped
    // inside the call, so running this again adds no duplicates.
    if (!e.Recruit) UnlockNewEmployee(e.EId, true, true);
  }
  // Default hires do not save themselves, so one save after the loop covers them.
  SaveEmployeeData();
}

void Building::ActivateEmployees() {
  if (!BuildingEmployeeSaveData) return;
  for (const auto& [id, eData] : BuildingEmployeeSaveData->EmployeeDatas) ActivateEmployee(eData, true);
  // Catches a staff that is already at top level when the building loads, without opening the
  // reward panel.
  AllEmployeeMaxLv(false);
}

// Without a trigger both parts are null; a trigger with no employee below it comes back with a
// null employee. Testing the employee is therefore enough to know that both exist.
std::pair<BITrigger*, Employee*> Building::FindEmployee(int32_t eId) const {
  BITrigger* const* t = EmployeeTriggerDic.Find(eId);
  if (!t || !*t) return {nullptr, nullptr};
  return {*t, (*t)->gameObject()->GetComponentInChildren<Employee>(true)};
}

// Brings a recorded employee into the scene. It can run again for someone already placed: the
// setup is repeated, but the employee is entered in UnlockEmployeeDic once. An employee without a
// trigger or scene object keeps its record and is not placed.
void Building::ActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, bool showEmployee) {
  if (!eData) return;
  auto [trigger, employee] = FindEmployee(eData->EId);
  if (!employee) return;
  const auto type = static_cast<int32_t>(Data ? Data->Type : MaroviaCommon::BuildingType::None);
  employee->Init(eData, std::make_shared<PersonData>(type, bId, trigger->EmployeeMark),
                 buildingContainer ? buildingContainer->transform() : transform());
  if (WalksOnGrid(eData->EmployeeType)) employee->Join(bId);
  PlaceAtHome(*this, trigger, employee);
  trigger->gameObject()->SetActive(true);
  employee->gameObject()->SetActive(true);
  employee->ShowContent(showEmployee);
  SubActivateEmployee(eData, employee);
  SetCollectCoinViewCapacity(employee);
  // The entry must exist before the sum is taken, because CalcEmployeeRevenue adds up this
  // dictionary.
  if (!UnlockEmployeeDic.ContainsKey(eData->EId)) {
    UnlockEmployeeDic.Add(eData->EId, engine::Ref<Employee>(employee));
    CalcEmployeeRevenue();
  }
  // Items tied to the post open with the employee: their ids move from the locked set to the
  // unlocked one before the triggers are handled again. Entries without an id are passed over.
  if (!trigger->Relates.empty()) {
    for (const auto& r : trigger->Relates) {
      if (!r || r->CustomId.empty()) continue;
      UnlockCustomIds.insert(r->CustomId);
      LockCustomIds.erase(r->CustomId);
    }
    HandleTriggersByLevel(false, false);
  }
}

// Does nothing if the employee is already on record. With isDefault true it only adds the record
// and its side effects; placing and the final save are left to the caller. It neither checks nor
// takes the hiring cost.
void Building::UnlockNewEmployee(int32_t employeeId, bool isDefault, bool showEmployee) {
  if (!BuildingEmployeeSaveData || BuildingEmployeeSaveData->IsUnlock(employeeId)) return;
  const EmployeeUpgradeConfig* row = UpgradeRow(assetsManager_, employeeId);
  // Without an upgrade row the employee is recorded as a waiter.
  auto record = std::make_shared<EmployeeSaveData>(row ? row->EType : EmployeeType::Waiter, employeeId);
  BuildingEmployeeSaveData->EmployeeDatas.Add(employeeId, record);
  if (record->EmployeeType == EmployeeType::Manager) {
    // Reaches the staff placed so far. The new manager is not among them, as ActivateEmployee runs
    // further down.
    for (const auto& [id, e] : UnlockEmployeeDic) {
      if (Employee* p = e.Get(); p && p->Fsm()) p->Fsm()->HandleMessage(MsgBackToWork, {});
    }
  } else if (record->EmployeeType == EmployeeType::Cashier && Data) {
    // The new cashier starts taking payments at once.
    Data->StoreCoinCount = 0;
    SaveData();
  }
  if (!isDefault) {
    BuildingManager& bm = BuildingManager::I();
    // The hire bubble of this employee goes back to the manager. The loop must end right after the
    // erase, which invalidates the iterator.
    for (auto it = _employeeUnlockViews.begin(); it != _employeeUnlockViews.end(); ++it) {
      EmployeeUnlockView* view = it->Get();
      if (!view || view->employeeId != employeeId) continue;
      bm.PushEmployeeUnlockView(view);
      _employeeUnlockViews.erase(it);
      break;
    }
    ActivateEmployee(record, showEmployee);
    SaveEmployeeData();
    if (MaroviaManager::I().CurDiyMode() != DIYMode::None) RefreshEmployeeUpgradeBtns();
    Vosk::ILifeScope* scope = ThisScope();
    if (auto* missions = scope ? IMissions::In(scope, false) : nullptr) missions->RefreshAllItems();
    if (auto* track = scope ? IAnalytics::In(scope, false) : nullptr)
      track->EmployeeUnlockOrLvUp(record->EmployeeType, employeeId, record->Lv, true, false);
  }
  // Comes last so that the new record is counted; filling the last post opens the reward panel.
  IsFullStaff(true);
}

// Raises the level by one and does nothing at the top level. The price is neither checked nor
// taken here, so that is up to the caller.
void Building::EmployeeUpgrade(int32_t employeeId) {
  if (!BuildingEmployeeSaveData) return;
  auto eData = BuildingEmployeeSaveData->GetEmployeeData(employeeId);
  if (!eData || IsEmployeeMaxLv(*eData)) return;
  eData->Lv += 1;
  SaveEmployeeData();
  Vosk::ILifeScope* scope = ThisScope();
  if (auto* missions = scope ? IMissions::In(scope, false) : nullptr) missions->RefreshAllItems();
  // An employee that is on record but not placed gets the level without touching the revenue. For
  // a placed one the new record is handed over first, because CalcEmployeeRevenue reads its
  // figures from the employee and not from the record.
  if (auto [trigger, employee] = FindEmployee(employeeId); employee && UnlockEmployeeDic.ContainsKey(employeeId)) {
    employee->SetEmployeeSaveData(eData);
    SetCollectCoinViewCapacity(employee);
    CalcEmployeeRevenue();
  }
  if (auto* track = scope ? IAnalytics::In(scope, false) : nullptr)
    track->EmployeeUnlockOrLvUp(eData->EmployeeType, employeeId, eData->Lv, false, IsEmployeeMaxLv(*eData));
  // Checked after the raise, since this may have been the last level missing in the building.
  AllEmployeeMaxLv(true);
}

// Tester tools: every hired employee straight to its top level, without the per-level report.
void Building::EmployeeUpgradeToMax() {
  if (!BuildingEmployeeSaveData) return;
  for (const auto& [eId, eData] : BuildingEmployeeSaveData->EmployeeDatas) {
    if (!eData || IsEmployeeMaxLv(*eData)) continue;
    const EmployeeUpgradeConfig* row = UpgradeRow(assetsManager_, eData->EId);
    eData->Lv = row ? row->MaxLv() : eData->Lv;
    if (auto [trigger, employee] = FindEmployee(eId); employee && UnlockEmployeeDic.ContainsKey(eId)) {
      employee->SetEmployeeSaveData(eData);
      SetCollectCoinViewCapacity(employee);
      CalcEmployeeRevenue();
    }
  }
  SaveEmployeeData();
  Vosk::ILifeScope* scope = ThisScope();
  if (auto* missions = scope ? IMissions::In(scope, false) : nullptr) missions->RefreshAllItems();
}

// Without an upgrade row the top level is taken as 0, so such an employee counts as finished and
// is not levelled.
bool Building::IsEmployeeMaxLv(const EmployeeSaveData& eData) const {
  const EmployeeUpgradeConfig* row = UpgradeRow(assetsManager_, eData.EId);
  return eData.Lv >= (row ? row->MaxLv() : 0);
}

// Sums from zero over the placed staff, so repeated calls do not pile up. A manager adds its flat
// revenue like the others and also sets the percentage as a fraction: 25 becomes 0.25. With nobody
// placed the old figures stay.
void Building::CalcEmployeeRevenue() {
  if (UnlockEmployeeDic.Count() == 0) return;
  EmployeeRevenue = 0;
  for (const auto& [id, e] : UnlockEmployeeDic) {
    const Employee* p = e.Get();
    if (!p) continue;
    EmployeeRevenue += p->BuildingRevenue;
    if (p->EData && p->EData->EmployeeType == EmployeeType::Manager)
      ManagerRevenuePer = static_cast<float>(p->BuildingRevenuePer) / 100.0f;
  }
}

std::string Building::ManagerRevenue() const {
  // Looks at placed staff, while HadManager looks at the saved records; a manager who is recorded
  // but not placed gives "0" here.
  for (const auto& [id, e] : UnlockEmployeeDic) {
    const Employee* p = e.Get();
    if (p && p->EData && p->EData->EmployeeType == EmployeeType::Manager)
      return sys::Format("<color=#13A814>+{0}%</color>", p->BuildingRevenuePer);
  }
  return "0";
}

bool Building::HadManager() {
  if (!BuildingEmployeeSaveData) return false;
  // Only a positive answer is remembered, so a manager hired later is still found.
  if (_hadManager) return true;
  for (const auto& [id, e] : BuildingEmployeeSaveData->EmployeeDatas) {
    if (e && e->EmployeeType == EmployeeType::Manager) {
      _hadManager = true;
      return true;
    }
  }
  return false;
}

// Tells whether the posts other than the manager's are filled. Once true the answer is kept and
// the work below is not repeated. The lower hold takes no part in the automation rewards and gives
// false.
bool Building::IsFullStaff(bool ShowRewardPanel) {
  if (_isFullStaff) return true;
  if (!BuildingEmployeeSaveData || !EmployeeConfig) return false;
  if (Config && Config->Floor == FloorManager::LowerHoldFloorId) return false;
  auto posts = static_cast<int32_t>(EmployeeConfig->Employees.size());
  // One manager is taken off both sides. With five posts including a manager, four must be filled:
  // a manager plus three others gives 3 < 4 and false, while four others pass with or without the
  // manager.
  if (EmployeeConfig->HadManager()) posts -= 1;
  int32_t hired = BuildingEmployeeSaveData->EmployeeDatas.Count();
  for (const auto& [id, e] : BuildingEmployeeSaveData->EmployeeDatas) {
    if (e && e->EmployeeType == EmployeeType::Manager) {
      hired -= 1;
      break;
    }
  }
  if (hired < posts) return false;
  // Runs for the first time the staff is complete. A building loaded with the reward already
  // waiting or collected skips this, so the panel does not open again.
  if (BuildingEmployeeSaveData->unLockReward == UnLockAutomatedReward::None) {
    BuildingEmployeeSaveData->unLockReward = UnLockAutomatedReward::Receive;
    if (thisScope_) {
      Send(MainPanelIn(thisScope_), MainPanelMsg::RebuildAllActivityBtnCon);
    }
    if (ShowRewardPanel) ShowAutomation(thisScope_, this);
    SaveEmployeeData();
  }
  _isFullStaff = true;
  return true;
}

// Offers the second reward once the staff is complete and everyone on record has reached the level
// of their last upgrade row. A manager is not required, but one who is hired must be at the top as
// well.
void Building::AllEmployeeMaxLv(bool ShowRewardPanel) {
  if (!BuildingEmployeeSaveData) return;
  if (Config && Config->Floor == FloorManager::LowerHoldFloorId) return;
  if (!IsFullStaff(false)) return;
  for (const auto& [id, e] : BuildingEmployeeSaveData->EmployeeDatas) {
    if (!e || e->Lv != LastLv(UpgradeRow(assetsManager_, e->EId))) return;
  }
  // Anything but None means the reward was already offered or collected, so it is offered once.
  if (BuildingEmployeeSaveData->maxLvReward != MaxLvAutomatedReward::None) return;
  BuildingEmployeeSaveData->maxLvReward = MaxLvAutomatedReward::Receive;
  if (ShowRewardPanel) ShowAutomation(thisScope_, this);
  SaveEmployeeData();
}

// Progress in two stages, managers left out. Until the staffing reward is collected it is filled
// posts over posts: 3 of 4 gives 0.75. Afterwards it is the sum of levels over the sum of top
// levels: levels 2, 5 and 5 with a top of 10 each give 12 / 30 = 0.4. The value can therefore drop
// when the reward is collected.
float Building::AutomateProgree() const {
  if (!BuildingEmployeeSaveData) return 0.0f;
  // Reads the remembered answer only, so this stays const and offers no reward; IsFullStaff must
  // have run before the second stage can begin.
  const bool full = _isFullStaff;
  if (full && BuildingEmployeeSaveData->unLockReward == UnLockAutomatedReward::Received) {
    int64_t lv = 0, maxLv = 0;
    for (const auto& [id, e] : BuildingEmployeeSaveData->EmployeeDatas) {
      if (!e || e->EmployeeType == EmployeeType::Manager) continue;
      lv += e->Lv;
      maxLv += LastLv(UpgradeRow(assetsManager_, e->EId));
    }
    // Nothing left to level counts as complete.
    return maxLv == 0 ? 1.0f : static_cast<float>(lv) / static_cast<float>(maxLv);
  }
  int32_t hired = 0, posts = 0;
  for (const auto& [id, e] : BuildingEmployeeSaveData->EmployeeDatas)
    if (e && e->EmployeeType != EmployeeType::Manager) ++hired;
  if (EmployeeConfig) {
    for (const EmployeeInfo& e : EmployeeConfig->Employees)
      if (e.EType != EmployeeType::Manager) ++posts;
  }
  // A building without posts to fill counts as complete, which also avoids dividing by zero.
  return posts == 0 ? 1.0f : static_cast<float>(hired) / static_cast<float>(posts);
}

// True while at least one of the two rewards is waiting to be collected.
bool Building::AutomateState() const {
  return BuildingEmployeeSaveData && (BuildingEmployeeSaveData->unLockReward == UnLockAutomatedReward::Receive ||
                                      BuildingEmployeeSaveData->maxLvReward == MaxLvAutomatedReward::Receive);
}

// Marks the staffing reward as collected; despite the name it locks nothing and hands out nothing.
// The state changes before the refresh goes out, and AutomateProgree counts levels from then on.
void Building::LockEmployeeSaveData() {
  if (!BuildingEmployeeSaveData) return;
  BuildingEmployeeSaveData->unLockReward = UnLockAutomatedReward::Received;
  RefreshAutomation(thisScope_);
  SaveEmployeeData();
}

// The counterpart for the top-level reward, with the same order of state, refresh and save.
void Building::AllEmployeeMaxLvSaveData() {
  if (!BuildingEmployeeSaveData) return;
  BuildingEmployeeSaveData->maxLvReward = MaxLvAutomatedReward::Received;
  RefreshAutomation(thisScope_);
  SaveEmployeeData();
}

void Building::SaveEmployeeData() {
  if (saveModel_ && BuildingEmployeeSaveData) saveModel_->SaveBuildingEmployeeData(BuildingEmployeeSaveData);
}

// Hires with the content hidden, then shows the employee in a puff of smoke once the camera view
// has called back. Without an option view the reveal happens at once.
void Building::UnlockManagerAnim(int32_t eId) {
  UnlockNewEmployee(eId, false, false);
  // The callback may run after the building is gone, so it holds a checked reference instead of
  // this and looks the employee up again when it runs.
  engine::Ref<Building> self(this);
  auto reveal = [self, eId] {
    Building* b = self.Get();
    if (!b) return;
    auto [trigger, employee] = b->FindEmployee(eId);
    if (!employee) return;
    employee->ShowContent(true);
    BuildingManager::I().PlaySmogAnim(employee->transform(), 1.0f);
  };
  BuildingOptionView* view = MaroviaManager::I().GetBuildingOptionView(bId);
  if (view) view->Focus(reveal);
  else reveal();
}

void Building::RefreshTagTip(int32_t employeeId) {
  // The in-scene upgrade buttons carry no hint mark; the panels ask for it all the same.
  (void)employeeId;
}

// Engineers and employees without a trigger get no upgrade button.
std::vector<int32_t> Building::EmployeeUpgradeBtnIds() const {
  std::vector<int32_t> ids;
  if (!BuildingEmployeeSaveData) return ids;
  for (const auto& [id, e] : BuildingEmployeeSaveData->EmployeeDatas) {
    if (e && EmployeeTriggerDic.ContainsKey(id) && e->EmployeeType != EmployeeType::Engineer) ids.push_back(id);
  }
  return ids;
}

// Sends an employee back to its post. The walk is cancelled before the employee is put in place,
// and the animation and idle state start once it stands there.
void Building::ResetEmployee(Employee* employee) {
  if (!employee) return;
  employee->ResetStatus();
  if (employee->EData && WalksOnGrid(employee->EData->EmployeeType)) {
    employee->CancelWalk();
    employee->Join(bId);
  }
  if (BITrigger* trigger = employee->Trigger()) PlaceAtHome(*this, trigger, employee);
  employee->PlayOriAnim();
  employee->SwitchIdleState();
}

// A reference in the dictionary can outlive its employee, so it is checked before use; SpeedUp
// does the same.
void Building::Pause(bool isPause) {
  for (const auto& [id, ref] : UnlockEmployeeDic)
    if (Employee* e = ref.Get()) e->PauseAnim(isPause);
}

void Building::SpeedUp(float speed) {
  for (const auto& [id, ref] : UnlockEmployeeDic)
    if (Employee* e = ref.Get()) e->AnimSpeed(speed);
}

}  // namespace Marovia
