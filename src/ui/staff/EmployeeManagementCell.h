#pragma once
// One facility of the staff overview: a finished facility lists its staff (items handed out by
// the panel), an unfinished one shows the ship level it needs and, once that is reached, its
// build button.
#include <memory>
#include <typeindex>

#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class EmployeeManagementPanel;
struct EmployeeManagementBuildingDetail;

class EmployeeManagementCell : public Vosk::MonoBase {
  SYS_TYPE(EmployeeManagementCell, "Marovia.EmployeeManagementCell", Vosk::MonoBase)
 public:
  // The staff member whose hire button the staff-hiring tutorial points at.
  static constexpr int32_t TutorialEmployeeId = 300002;

  ~EmployeeManagementCell() override;
  std::type_index LifeScopeType() const override;

  void Init(std::shared_ptr<EmployeeManagementBuildingDetail> detail, EmployeeManagementPanel* panel);
  void OnUnlockBtnClick();
  // At the end of the entry: tells the staff-hiring tutorial where the hire button is.
  void RecruitEmployeeTut();

  const std::shared_ptr<EmployeeManagementBuildingDetail>& Detail() const { return detail_; }

  engine::Ref<engine::RectTransform> lockTopCon;
  engine::Ref<engine::RectTransform> lockCon;
  engine::Ref<engine::RectTransform> unLockTopCon;
  engine::Ref<engine::RectTransform> unlockCon;
  engine::Ref<engine::RectTransform> lvUnReachStar;
  engine::Ref<engine::RectTransform> lvReachStar;
  engine::Ref<engine::RectTransform> unlockBtnTips;
  engine::Ref<engine::Text> buildingNameText;
  engine::Ref<engine::Text> lvLimitText;
  engine::Ref<engine::Text> lockLvText;
  engine::Ref<engine::Text> canUnlockText;
  engine::Ref<engine::Text> employeeNumText;
  engine::Ref<engine::Button> UnlockBtn;
  engine::Ref<engine::RectTransform> scrollViewCon;

 private:
  std::shared_ptr<EmployeeManagementBuildingDetail> detail_;
  engine::Ref<EmployeeManagementPanel> panel_;
  engine::Ref<engine::RectTransform> tutUnlockBtnRect;
};

}  // namespace Marovia
