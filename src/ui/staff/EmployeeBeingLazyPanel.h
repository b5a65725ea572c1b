#pragma once
// The laziness pop-up: a staff member of a facility without a manager idles. The player can go to
// it (its deck, the camera on it) or hire the facility's manager for diamonds, which ends
// laziness there for good. The buy button shows only when the facility's staff row has a manager
// whose first level is priced in diamonds. The game and the camera wait while it is open.
#include <cstdint>
#include <string>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Marovia {

class Employee;

class EmployeeBeingLazyPanel : public CommonPopUpPanel {
  SYS_TYPE(EmployeeBeingLazyPanel, "Marovia.EmployeeBeingLazyPanel", CommonPopUpPanel)
 public:

  ~EmployeeBeingLazyPanel() override;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;

  void OnWakeUpClick();
  void OnBuyClick();

  int32_t ManagerId() const { return managerId; }
  int32_t DiamondCost() const { return diamondCost; }

  engine::Ref<engine::Button> bgBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> wakeUpBtn;
  engine::Ref<engine::Button> buyBtn;
  engine::Ref<engine::Image> headIcon;
  engine::Ref<engine::Text> descrText;
  engine::Ref<engine::Text> diamondText;

 private:
  void Close();
  std::string LockId() const;

  engine::Ref<Employee> employee;
  int32_t managerId = 0;
  int32_t diamondCost = 0;
  bool paused_ = false;
};

}  // namespace Marovia
