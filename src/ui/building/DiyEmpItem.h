#pragma once
// One staff card of the building panel's staff section: a hired employee's head, name and level
// ("Max" at the last level), or an empty seat; a tap opens the staff panel for that employee.
#include <cstdint>
#include <typeindex>

#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class Image;
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace Marovia {

class Building;
struct EmployeeInfo;

class DiyEmpItem : public Vosk::MonoBase {
  SYS_TYPE(DiyEmpItem, "Marovia.DiyEmpItem", Vosk::MonoBase)
 public:
  static constexpr const char* HiredBg = "bg_commodity_small_card";
  static constexpr const char* EmptyBg = "bg_building_staff_head_empty_employee";

  ~DiyEmpItem() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Image> empBg;
  engine::Ref<engine::Image> empIcon;
  engine::Ref<engine::Text> empName;
  engine::Ref<engine::Text> empLv;
  engine::Ref<engine::Button> itemBtn;

  void Init(const EmployeeInfo& employeeInfo, Building* building);

  int32_t EId() const { return _eId; }

  static void DeclareFields(engine::FieldList<DiyEmpItem>& f);

 private:
  int32_t _eId = 0;
};

}  // namespace Marovia
