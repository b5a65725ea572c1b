#pragma once
// The hire button over a staff slot not hired yet: its icon tells a manager from other staff, its
// red mark shows while hint marks are on and the hire is affordable, and a tap asks the building
// panel to hire that member of staff.
#include <cstdint>
#include <memory>
#include <typeindex>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace Marovia {

class ScaleButton2D;
class SpriteMeshRenderer;

class EmployeeUnlockView : public Vosk::MonoBase {
  SYS_TYPE(EmployeeUnlockView, "Marovia.EmployeeUnlockView", Vosk::MonoBase)
 public:
  ~EmployeeUnlockView() override;
  std::type_index LifeScopeType() const override;

  // Binds the tap to hiring `employeeId` and draws the icon and the red mark for it.
  void Init(int32_t employeeId);
  void ShowTagTip();
  void UnlockEmployee();

  engine::Ref<ScaleButton2D> btn;
  engine::Ref<engine::Transform> TutPoint;
  engine::Ref<engine::GameObject> TagTip;
  engine::Ref<SpriteMeshRenderer> iconMeshRenderer;
  std::shared_ptr<engine::Sprite> employeeSp, managerSp;

  int32_t employeeId = 0;
};

}  // namespace Marovia
