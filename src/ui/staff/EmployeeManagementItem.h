#pragma once
// One staff member in a facility cell of the staff overview: hired (level, upgrade or check) or
// not (the hire button); its button leaves the overview for the staff panel, or for the
// lobby-manager pop-ups at a service centre.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

struct EmployeeManagementBuildingDetail;
struct EmployeeManagementEmployeeDetail;

class EmployeeManagementItem : public Vosk::MonoBase {
  SYS_TYPE(EmployeeManagementItem, "Marovia.EmployeeManagementItem", Vosk::MonoBase)
 public:
  static constexpr const char* LvTextBlueColor = "1B82B3";
  static constexpr const char* LvTextGreenColor = "079C03";
  static constexpr const char* LvTextRedColor = "BC3400";
  static constexpr const char* NameTextLockColor = "2D4954";
  static constexpr const char* NameTextUnlockColor = "5D4F34";

  ~EmployeeManagementItem() override;
  std::type_index LifeScopeType() const override;

  void Init(std::shared_ptr<EmployeeManagementBuildingDetail> building,
            std::shared_ptr<EmployeeManagementEmployeeDetail> employee, int32_t index);
  void OnEmployeeBtnClick();

  const std::string& UpgradeBgSpName() const { return upgradeBgSpName_; }
  const std::shared_ptr<EmployeeManagementEmployeeDetail>& Employee() const { return employee_; }

  engine::Ref<engine::RectTransform> lockCon;
  engine::Ref<engine::RectTransform> unlockCon;
  engine::Ref<engine::RectTransform> unlockBtnTips;
  engine::Ref<engine::RectTransform> pointNormal;
  engine::Ref<engine::RectTransform> pointLight;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> lvText;
  engine::Ref<engine::Text> upgradeBtnText;
  engine::Ref<engine::Button> unlockBtn;
  engine::Ref<engine::Button> upgradeBtn;
  engine::Ref<engine::Image> headImg;
  engine::Ref<engine::Image> upgradeBtnBg;
  engine::Ref<engine::RectTransform> unlockBtnShiny;
  engine::Ref<engine::RectTransform> upgradeBtnShiny;
  engine::Ref<engine::RectTransform> lineRect;

 private:
  std::shared_ptr<EmployeeManagementBuildingDetail> building_;
  std::shared_ptr<EmployeeManagementEmployeeDetail> employee_;
  std::string upgradeBgSpName_;
};

}  // namespace Marovia
