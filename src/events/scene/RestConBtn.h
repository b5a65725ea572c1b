#pragma once
// The event bar's rest button: the lazy staff member's head; a tap opens the lazy-employee pop-up.
#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class ComponentFields;
class Image;
}  // namespace engine

namespace Marovia {

class AssetsManager;
class Employee;

class RestConBtn : public Vosk::MonoBase {
 public:
  ~RestConBtn() override;
  std::type_index LifeScopeType() const override;
  void Init();
  void Show(Employee* employee);
  void Hide();
  void ReadFields(const engine::ComponentFields& f);

  engine::Ref<engine::Image> employeeIcon;
  engine::Ref<Employee> employee;

 private:
  AssetsManager* assets_ = nullptr;
};

}  // namespace Marovia
