#pragma once
// One price row of the staff panel: the cost as a big number with its currency icon, in the
// warning colour while the player holds less than the cost (or for a currency the panel does
// not charge).
#include <string>
#include <typeindex>

#include "data/config/records/StaffConfigRecords.h"
#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Marovia {

class AssetsManager;
class MaroviaSaveModel;

class EmployeeUpgradeCostView : public Vosk::MonoBase {
  SYS_TYPE(EmployeeUpgradeCostView, "Marovia.EmployeeUpgradeCostView", Vosk::MonoBase)
 public:
  static constexpr const char* WarningColor = "FF6262";

  ~EmployeeUpgradeCostView() override;
  std::type_index LifeScopeType() const override;

  void Init(const EmployeeUpgradeConsumption& consumption);
  void Refresh();

  const EmployeeUpgradeConsumption& Consumption() const { return consumption_; }
  // What the row shows: the icon's sprite name ("" for none) and whether it warns.
  const std::string& IconName() const { return iconName_; }
  bool Warning() const { return warning_; }

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> costText;

 private:
  AssetsManager* assets_ = nullptr;
  MaroviaSaveModel* save_ = nullptr;
  EmployeeUpgradeConsumption consumption_;
  std::string iconName_;
  bool warning_ = false;
};

}  // namespace Marovia
