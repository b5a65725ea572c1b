/*
 * Joins a hired person to its saved record, its staff and level rows, its building and its views,
 * and runs the animations of the staff kinds. Init finds the config rows first, then
 * SetEmployeeSaveData applies the level and may start loading a new skeleton. Animation requests
 * made before a skeleton is usable are stored and replayed by ApplySkeleton. PlayStateAnimation
 * adds the check against _curPlayerState that the kinds rely on to avoid restarting a pose.
 */
#include "people/staff/Employee.h"

#include <algorithm>
#include <stdexcept>

#include "common/i18n/I18n.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "game/state/MaroviaManager.h"
#include "people/fsm/CommonFSMMsg.h"
#include "people/fsm/FSMSystem.h"
#include "runtime/math/Math.h"
#include "runtime/text/Formatter.h"
#include "ui/building/LazinessView.h"
#include "ui/building/WorkProgressView.h"

namespace Marovia {

Employee::Employee() = default;
Employee::~Employee() = default;

void Employee::Init(std::shared_ptr<EmployeeSaveData> eData, std::shared_ptr<PersonData> personData,
                    engine::Transform* buildingContainer) {
  // A virtual call, so a kind that overrides only the four-argument form still gets its own
  // version.
  Init(std::move(eData), std::move(personData), buildingContainer, OperationType::None);
}

void Employee::Init(std::shared_ptr<EmployeeSaveData> eData, std::shared_ptr<PersonData> personData,
                    engine::Transform* buildingContainer, OperationType operationType) {
  Person::Init(personData);
  // Cleared first so that a repeated Init whose lookup fails does not keep the rows of the
  // previous employee.
  _employeeUpgradeConfig = nullptr;
  Info = nullptr;
  if (eData && _assetsManager) {
    try {
      _employeeUpgradeConfig = &_assetsManager->GetEmployeeUpgradeConfig(eData->EId);
    } catch (const std::out_of_range&) {
      engine::Debug::LogError(sys::Format("员工升级配置缺失: {0}", eData->EId));
    }
    const int32_t bId = personData ? personData->BuildingID : 0;
    if (const EmployeeConfig* config = _assetsManager->GetEmployeeConfig(bId)) {
      for (const EmployeeInfo& e : config->Employees) {
        if (e.EId == eData->EId) {
          // Points into the config's own list, so the employee does not own the row.
          Info = &e;
          break;
        }
      }
    }
  }
  // This moves eData away, so the lookups by EId must come before it; it also needs the upgrade
  // config found above.
  SetEmployeeSaveData(std::move(eData));
  _building = personData ? BuildingManager::I().GetBuilding(
                               static_cast<MaroviaCommon::BuildingType>(personData->BuildingType),
                               personData->BuildingID, true)
                         : nullptr;
  // The view callbacks hold this reference rather than a raw pointer and test it on each click,
  // since a view may outlive the employee.
  engine::Ref<Employee> self(this);
  if (auto* view = WorkProgressView.Get())
    view->Init(buildingContainer, operationType, [self] {
      if (Employee* e = self.Get()) e->OnWorkProgressViewClick();
    });
  if (auto* view = lazinessView.Get()) {
    view->Init([self] {
      if (Employee* e = self.Get()) e->OnLazinessViewClick();
    });
    view->gameObject()->SetActive(false);
  }
}

void Employee::SetEmployeeSaveData(std::shared_ptr<EmployeeSaveData> eData) {
  EData = std::move(eData);
  _curUpgradeInfo = nullptr;
  // The check for an empty list also protects the clamp below, which needs at least one row.
  if (!EData || !_employeeUpgradeConfig || _employeeUpgradeConfig->Upgrades.empty()) return;
  const auto& levels = _employeeUpgradeConfig->Upgrades;
  const int32_t rows = static_cast<int32_t>(levels.size());
  int32_t lv = EData->Lv;
  if (lv < 1 || lv > rows) {
    // Only a broken save gets here: the level is clamped for this run, the record stays.
    engine::Debug::LogError(sys::Format("员工等级超出配置: {0} Lv {1}", EData->EId, lv));
    lv = std::clamp(lv, 1, rows);
  }
  // Levels count from 1 and rows from 0: with 5 rows, level 3 reads index 2, and a saved level 7
  // is clamped to 5 and reads index 4.
  _curUpgradeInfo = &levels[static_cast<size_t>(lv - 1)];
  for (const EmployeeSkillInfo& skill : _curUpgradeInfo->Skill) {
    switch (skill.Type) {
      // Scaled from the default and not from the current speed, so applying levels repeatedly does
      // not compound.
      case EmployeeSkill::MoveSpeed: MoveSpeed = DefaultMoveSpeed * skill.Value; break;
      case EmployeeSkill::WorkingSpeed: _workingSpeed = skill.Value; break;
      case EmployeeSkill::CoinCapacity: StoreCoinLimit = sys::RoundToInt(skill.Value); break;
      case EmployeeSkill::BuildingRevenue: BuildingRevenue = sys::RoundToInt(skill.Value); break;
      case EmployeeSkill::BuildingRevenuePer: BuildingRevenuePer = sys::RoundToInt(skill.Value); break;
      default: break;
    }
  }
  if (!_curUpgradeInfo->SkName.empty() && _assetsManager)
    (void)RunTask(ChangeSkeleton(EData->EmployeeType, _curUpgradeInfo->SkName));
}

// The name is taken by value because the coroutine may be suspended while the asset loads. A
// skeleton that already has this name is left alone, so a level without a new look does not
// restart the animation.
engine::Task<void> Employee::ChangeSkeleton(EmployeeType type, std::string skName) {
  engine::skeleton::SkeletonAnimation* sk = PersonSk.Get();
  if (!sk) co_return;
  if (sk->skeletonDataAsset() && sk->skeletonDataAsset()->name() == skName) co_return;
  engine::Ref<engine::SkeletonDataAsset> data = co_await _assetsManager->GetEmployeeSkData(type, skName);
  ApplySkeleton(data);
}

void Employee::ApplySkeleton(const engine::Ref<engine::SkeletonDataAsset>& data) {
  // Fetched again because the component may have gone during the load.
  engine::skeleton::SkeletonAnimation* sk = PersonSk.Get();
  if (!sk || !data) return;
  if (sk->skeletonDataAsset() == data.Get()) return;
  // Dropped before the swap so that the old skeleton's events no longer reach the pending
  // callback.
  _completeSub = {};
  sk->SetSkeletonDataAsset(data);
  sk->Initialize(true);
  const MaroviaManager& m = MaroviaManager::I();
  // The new skeleton takes on the current pace at once: 0 while paused, otherwise the game speed.
  sk->SetTimeScale(m.PauseMark ? 0.0f : m.GameSpeed);
  // Replays the last request with its loop flag. A callback that has already run was cleared, so
  // it does not run again.
  if (!_curAnimName.empty()) SetAnimation(_curAnimName, _animLoop, _completeAction);
}

void Employee::SetAnimation(const std::string& animName, bool loop, std::function<void()> aniCb) {
  engine::skeleton::SkeletonAnimation* sk = PersonSk.Get();
  // Without a usable skeleton the name cannot be checked yet, so a missing animation is logged
  // only when the request is replayed.
  if (!sk || !sk->valid()) {
    // The level's skeleton is on its way: it plays the last animation set when it arrives.
    _curAnimName = animName;
    _animLoop = loop;
    _completeAction = std::move(aniCb);
    return;
  }
  if (!sk->HasAnimation(animName)) {
    engine::Debug::LogError(gameObject()->name() + MissingAnimLog + animName);
    return;
  }
  sk->AnimationState()->SetAnimation(0, animName, loop);
  _completeAction = std::move(aniCb);
  _animLoop = loop;
  _curAnimName = animName;
  engine::Ref<Employee> self(this);
  // Assigning the new subscription replaces the previous one, leaving a single handler for this
  // employee.
  _completeSub = sk->AnimationState()->Complete.Subscribe([self](engine::skeleton::TrackEntry*) {
    Employee* e = self.Get();
    if (!e || !e->_completeAction) return;
    // Taken out and cleared before the call: a looping animation that completes again finds
    // nothing to run, and a callback that starts another animation can set a new callback without
    // losing it.
    auto cb = std::move(e->_completeAction);
    e->_completeAction = nullptr;
    cb();
  });
}

void Employee::PlayStateAnimation(int32_t state, const std::string& animName, bool filpX, bool loop) {
  // Done before the state check so that a turn within the same pose still shows.
  FlipX(filpX);
  // SetAnimation does not update _curPlayerState; code that calls it directly must set the state
  // itself, or a later request for the recorded state is skipped here.
  if (state == _curPlayerState) return;
  _curPlayerState = state;
  SetAnimation(animName, loop, nullptr);
}

float Employee::CalcBehaviorTime(int32_t state) const {
  const int32_t configured = _assetsManager ? _assetsManager->GetBehaviorTime(state) : 4;
  // At working speed 2 a configured time of 4 becomes 2; without an assets manager the base is 4.
  return static_cast<float>(configured) / _workingSpeed;
}

float Employee::CalcBehaviorTimeByWorkTime(float workTime) const { return workTime / _workingSpeed; }

void Employee::SwitchIdleState() {
  if (!EData) return;
  struct Idle {
    EmployeeType type;
    int32_t state;
    int32_t msg;
  };
  // Each row must agree with the kind's own enums: the Dealer row's 5000 and 0 are
  // DealerFSMstate::Idle and DealerFSMMsg::Idle. The idle message is 0 for some kinds and 1 for
  // others, so it cannot be a shared constant.
  static constexpr Idle table[] = {
      {EmployeeType::Waiter, 2000, 0},   {EmployeeType::Chef, 3000, 0},    {EmployeeType::Cashier, 7000, 1},
      {EmployeeType::Salesman, 8000, 1}, {EmployeeType::Cleaner, 4000, 1}, {EmployeeType::GymCoach, 3000, 0},
      {EmployeeType::Dealer, 5000, 0},
  };
  for (const Idle& row : table) {
    if (row.type == EData->EmployeeType) {
      SwitchFsmState("Idle", row.msg, {});
      return;
    }
  }
}

void Employee::PlayOriAnim() {
  if (BITrigger* t = Trigger()) PlayAnimation(t->EmployeeOriAnimName(), t->EmployeeOriFlipX, true);
}

// Clears the work in progress but keeps the saved record, level and skills.
void Employee::ResetStatus() {
  if (Data) Data->Status = 0;
  CancelFsmDelay();
  CompleteAllTask();
  HideProgress(false);
  HideLazinessIcon(false);
  LazyMark = false;
}

BITrigger* Employee::Trigger() {
  // The flag caches a failed lookup too, so a BITrigger added after the first call is not found.
  if (!_triggerLooked) {
    _trigger = gameObject()->GetComponent<BITrigger>();
    _triggerLooked = true;
  }
  return _trigger;
}

std::string Employee::DisplayName() const {
  if (!_employeeUpgradeConfig) return {};
  return StagioSDK::I18n::Instance().GetTextOrNull(_employeeUpgradeConfig->NameKey).value_or(std::string());
}

std::string Employee::CurHeadSpName() const { return _curUpgradeInfo ? _curUpgradeInfo->Head : std::string(); }

void Employee::ShowLazinessIcon() {
  // Recorded even when there is no view, so LazinessIconShown reports the request and not what is
  // on screen.
  _lazinessShown = true;
  if (auto* view = lazinessView.Get()) view->Show();
}

void Employee::HideLazinessIcon(bool anim) {
  _lazinessShown = false;
  if (auto* view = lazinessView.Get()) view->Hide(anim);
}

void Employee::DisplayShowLazinessCon(bool display) {
  // Switches only the view's content; _lazinessShown keeps its value.
  if (auto* view = lazinessView.Get()) view->DisplayContent(display);
}

void Employee::OnLazinessViewClick() {
  // The state machine is told to resume work; this handler does not clear LazyMark itself.
  SendToMachine(static_cast<int32_t>(CommonFSMMsg::ContinueWork), {});
  HideLazinessIcon(true);
}

void Employee::DeclareFields(engine::FieldList<Employee>& f) {
  f.Base(&Person::DeclareFields);
  f.Link("UpgradeConPoint", &Employee::UpgradeConPoint);
  f.Link("lazinessView", &Employee::lazinessView);
}

void Employee::ReadFields(const engine::ComponentFields& f) {
  // Built once on the first read and then shared by all employees, as the field list does not
  // depend on the instance.
  static const engine::FieldList<Employee> fields = [] {
    engine::FieldList<Employee> list;
    DeclareFields(list);
    return list;
  }();
  fields.Read(*this, f);
}

}  // namespace Marovia
