#pragma once
// A hired staff member: a person standing on its building's staff trigger, with its row of the
// building's staff table, its saved record and the skills of its level (walking and working
// speed, a cashier's cap, revenue per payment), the skeleton of its level, behaviour times
// scaled by working speed, its kind's idle state, the reset, and the laziness icon over its head.
// The staff kinds add their animation tables and states.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/config/records/ConfigEnums.h"
#include "engine/routine/Task.h"
#include "runtime/core/Event.h"
#include "facilities/core/BuildingEnums.h"
#include "people/persons/Person.h"

namespace engine {
class SkeletonDataAsset;
}

namespace Marovia {

struct EmployeeInfo;
struct EmployeeSaveData;
struct EmployeeUpgradeConfig;
struct EmployeeUpgradeInfo;
class BITrigger;
class Building;
class LazinessView;

class Employee : public Person {
  SYS_TYPE(Employee, "Marovia.Employee", Person)
 public:
  static constexpr const char* MissingAnimLog = " 找不到对应的动画名: ";

  Employee();
  ~Employee() override;

  // Set in the template.
  engine::Ref<engine::Transform> UpgradeConPoint;
  engine::Ref<Marovia::LazinessView> lazinessView;

  // The building's staff row of this employee (null when the table has none).
  const EmployeeInfo* Info = nullptr;
  // The saved record (`EmployeeSaveData`).
  std::shared_ptr<EmployeeSaveData> EData;
  // The employee idles until the player wakes it.
  bool LazyMark = false;
  int32_t BuildingRevenue = 0;     // coins added to every payment of the building
  int32_t BuildingRevenuePer = 0;  // per cent added by a manager
  int32_t StoreCoinLimit = -1;     // payments a cashier keeps (`StoreCoinCount`); negative: no cap

  // Initialisation by the building when it activates a hired employee: the person's, the rows of
  // the tables, the level's skills and skeleton, the building, the progress and laziness views.
  // Kinds override the four-argument form with their own operation type.
  virtual void Init(std::shared_ptr<EmployeeSaveData> eData, std::shared_ptr<PersonData> personData,
                    engine::Transform* buildingContainer);
  virtual void Init(std::shared_ptr<EmployeeSaveData> eData, std::shared_ptr<PersonData> personData,
                    engine::Transform* buildingContainer, OperationType operationType);
  using Person::Init;
  // Applies a level: skills in list order (a skill the level does not list keeps the previous
  // value) and the level's skeleton when its name changes.
  void SetEmployeeSaveData(std::shared_ptr<EmployeeSaveData> eData);
  // Stops everything and shows the employee as not lazy.
  virtual void ResetStatus();

  // A named animation on track 0; `aniCb` runs once when it completes. A name the skeleton lacks
  // is logged and changes nothing.
  void SetAnimation(const std::string& animName, bool loop, std::function<void()> aniCb);
  const std::string& CurAnimName() const { return _curAnimName; }
  // Seconds of game time: the configured time of the id, or the given time, over working speed.
  float CalcBehaviorTime(int32_t state) const;
  float CalcBehaviorTimeByWorkTime(float workTime) const;
  float WorkingSpeed() const { return _workingSpeed; }
  int32_t StoreCoinCount() const { return StoreCoinLimit; }
  // The kind's idle state with its idle message; other kinds do nothing.
  void SwitchIdleState();
  // The trigger's home animation through the kind's PlayAnimation.
  void PlayOriAnim();

  BITrigger* Trigger();
  Marovia::Building* GetBuilding() const { return _building; }
  const EmployeeUpgradeInfo* CurUpgradeInfo() const { return _curUpgradeInfo; }
  // The localised name, or empty without a text.
  std::string DisplayName() const;
  std::string CurHeadSpName() const;

  void ShowLazinessIcon();
  void HideLazinessIcon(bool anim);
  void DisplayShowLazinessCon(bool display);
  bool LazinessIconShown() const { return _lazinessShown; }
  void OnLazinessViewClick();
  void OnWorkProgressViewClick() {}

  // Person's fields and the employee's own; staff kinds declared with a field list include them.
  static void DeclareFields(engine::FieldList<Employee>& f);
  void ReadFields(const engine::ComponentFields& f);

 protected:
  // Mirrors the skeleton and, when the state changes, plays its animation with no callback.
  void PlayStateAnimation(int32_t state, const std::string& animName, bool filpX, bool loop);
  int32_t _curPlayerState = -1;

 private:
  engine::Task<void> ChangeSkeleton(EmployeeType type, std::string skName);
  void ApplySkeleton(const engine::Ref<engine::SkeletonDataAsset>& data);

  const EmployeeUpgradeConfig* _employeeUpgradeConfig = nullptr;
  const EmployeeUpgradeInfo* _curUpgradeInfo = nullptr;
  Marovia::Building* _building = nullptr;
  BITrigger* _trigger = nullptr;
  bool _triggerLooked = false;
  std::string _curAnimName;
  std::function<void()> _completeAction;
  bool _animLoop = false;
  float _workingSpeed = 1.0f;
  bool _lazinessShown = false;
  sys::Subscription _completeSub;
};

}  // namespace Marovia
