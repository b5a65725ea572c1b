#pragma once
// A marker placed in a building template: a queue point, a facility slot, an employee place, a
// decoration slot or a merge item, with where a person stands at it.
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/FacilityRecords.h"
#include "engine/core/MonoBehaviour.h"
#include "runtime/core/TypeName.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "facilities/core/BuildingEnums.h"

namespace engine {
class ComponentFields;
class GameObject;
}

namespace Marovia {

class BITrigger : public engine::MonoBehaviour {
  SYS_TYPE(BITrigger, "Marovia.BITrigger", engine::MonoBehaviour)
 public:
  BITrigger();
  ~BITrigger() override;

  BuildingItemType BIType = BuildingItemType::None;
  std::string CustomId;
  std::vector<engine::Ref<BITrigger>> Relates;  // shown, hidden and slotted with this one
  bool RetainRelates = false;                   // locking this one leaves its relates alone
  engine::Vector2 StandOffsetA;
  PersonDir StandDirA = PersonDir::None;
  bool SecondStand = false;
  engine::Vector2 StandOffsetB;
  PersonDir StandDirB = PersonDir::None;
  Marovia::FacilityType FacilityType = Marovia::FacilityType::None;
  int32_t FMark = 0;  // order among idle slots
  bool IsLock = false;
  int32_t PriorityEmployeeMark = 0;
  bool CanDIY = false;
  bool DefaultDIY = false;
  std::vector<engine::Ref<BITrigger>> VisitorCons;
  engine::Vector2 diyOptionOffset;
  std::string DIYNameKey;
  int32_t DIYOrder = 0;
  std::vector<engine::Vector3> DIYVisitorPosList;
  engine::Vector3 EmployeeOriLocPos;
  PersonDir EmployeeOriDir = PersonDir::None;
  Marovia::EmployeeOriAnim EmployeeOriAnim = Marovia::EmployeeOriAnim::Front_idle;
  bool EmployeeOriFlipX = false;
  int32_t EmployeeMark = 0;
  int32_t MergeItemIndex = 0;
  int32_t EmployeeID = 0;
  BuildingItemPoint ArrestPoint = BuildingItemPoint::CheckPoint;
  std::vector<engine::Ref<engine::GameObject>> ExtraObjs;

  engine::Vector3 StandAPos() const;
  engine::Vector3 StandBPos() const;
  engine::Vector3 DIYOptionPos() const;
  // The idle pose's animation name; empty for an unknown pose.
  std::string EmployeeOriAnimName() const;

  void ReadFields(const engine::ComponentFields& f);
};

}  // namespace Marovia
