#pragma once
// The upgrade button over a hired member of staff: a level-up icon with a red mark while hint
// marks are on and the next level is affordable, or the "max" icon (in the player's language) at
// the top level; a tap asks the building panel to upgrade that member of staff.
#include <cstdint>
#include <memory>
#include <typeindex>

#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace Marovia {

class ScaleButton2D;
class SpriteMeshRenderer;
struct EmployeeSaveData;

class EmployeeUpgradeBtn : public Vosk::MonoBase {
  SYS_TYPE(EmployeeUpgradeBtn, "Marovia.EmployeeUpgradeBtn", Vosk::MonoBase)
 public:
  ~EmployeeUpgradeBtn() override;
  std::type_index LifeScopeType() const override;

  void Init(std::shared_ptr<EmployeeSaveData> employeeSaveData);
  // Icon and red mark for the member's level now; also called when the staff panel changes it.
  void ShowTagTip();
  void UpgradeEmployee();

  engine::Ref<ScaleButton2D> btn;
  engine::Ref<engine::GameObject> TagTip;
  engine::Ref<SpriteMeshRenderer> icon;
  std::shared_ptr<engine::Sprite> normalLvUpSp, normalMaxCnSp, normalMaxEnSp, managerLvUpSp, managerMaxCnSp,
      managerMaxEnSp;

  std::shared_ptr<EmployeeSaveData> employeeSaveData;
  bool isManager = false;
};

}  // namespace Marovia
