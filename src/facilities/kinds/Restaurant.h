#pragma once
// The restaurant (building type 1) and the base of the fruit juice shop, the pet house and the
// western restaurant: makes its controller, hands its waiters, chef and cashier to it, shows the
// dishes and the plates, places the cook and take-food views and points the hand tip.
#include <memory>
#include <string>

#include "facilities/core/Building.h"

namespace Marovia {

class HandCtrl2D;
class ManualOperationView;
struct OperationTimeOutData;

class Restaurant : public Building {
  SYS_TYPE(Restaurant, "Marovia.Restaurant", Building)
 public:
  static constexpr int32_t PrunedCheckPointBId = 102001;

  Restaurant();
  ~Restaurant() override;

  // Set in the template; may be absent.
  engine::Ref<HandCtrl2D> handCtrl2D;

  void SetUp() override;
  void SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, Employee* employee) override;
  void ShowAllOperationViews(bool show) override;
  OperationType CookOperationType() const;
  bool ShowHandTips(const OperationTimeOutData& timeOutData);
  void HideHandTips();
  ManualOperationView* AddCookView(const std::shared_ptr<TaskInfo>& taskInfo);
  // Shows the dish of the food point the task names; with `showManualView` also its take-food view.
  ManualOperationView* DisplayFood(const std::shared_ptr<TaskInfo>& taskInfo, bool showManualView);
  void HideFood(const std::string& customId);
  // Hides every dish and plate.
  void HideAllFood();

  void ReadFields(const engine::ComponentFields& f);

 protected:
  // The kinds make their own controller class.
  virtual void MakeFsmImpl();
};

}  // namespace Marovia
