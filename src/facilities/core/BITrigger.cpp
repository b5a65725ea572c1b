/*
 * Turns a template's field set into a marker's settings and answers questions derived from them:
 * world positions for standing and for the decoration option, and the animation name of an
 * employee's idle pose. ReadFields fills the members first; the position and name methods compute
 * from those members and the current transform on each call, so moving the marker moves its stand
 * points too.
 */
#include "facilities/core/BITrigger.h"

#include <array>

#include "engine/core/Transform.h"
#include "engine/templates/ComponentFields.h"
#include "runtime/json/JsonConvert.h"
#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

BITrigger::BITrigger() = default;
BITrigger::~BITrigger() = default;

namespace {
// The offset is added along the world axes, so the marker's rotation and scale do not affect it,
// and z stays the marker's own. A marker at (2, 3, -1) with offset (0.5, -1) gives (2.5, 2, -1).
engine::Vector3 Offset(const engine::Transform* t, engine::Vector2 o) {
  return t->position() + engine::Vector3{o.x, o.y, 0.0f};
}
}  // namespace

engine::Vector3 BITrigger::StandAPos() const { return Offset(transform(), StandOffsetA); }
engine::Vector3 BITrigger::StandBPos() const { return Offset(transform(), StandOffsetB); }
engine::Vector3 BITrigger::DIYOptionPos() const { return Offset(transform(), diyOptionOffset); }

// The enum value is the index into the table, so the names must keep the order of the enum's
// values. Value 2 gives "front_write"; a negative value, or 9 and above, gives an empty string
// instead of reading past the array.
std::string BITrigger::EmployeeOriAnimName() const {
  static constexpr std::array<const char*, 9> names{"front_idle",     "back_idle",       "front_write",
                                                    "front_records",  "front_standidle", "front_promote",
                                                    "side_idle",      "front_cashregister", "front_click"};
  const auto i = static_cast<int32_t>(EmployeeOriAnim);
  return i >= 0 && i < static_cast<int32_t>(names.size()) ? names[static_cast<size_t>(i)] : "";
}

// Each scalar read passes the member's present value as the fallback, so the defaults set in the
// class stand for fields the template leaves out.
void BITrigger::ReadFields(const engine::ComponentFields& f) {
  BIType = f.GetEnum("BIType", BIType);
  CustomId = f.GetString("CustomId", CustomId);
  RetainRelates = f.GetBool("RetainRelates", RetainRelates);
  StandOffsetA = f.GetVector2("StandOffsetA", StandOffsetA);
  StandDirA = f.GetEnum("StandDirA", StandDirA);
  SecondStand = f.GetBool("SecondStand", SecondStand);
  StandOffsetB = f.GetVector2("StandOffsetB", StandOffsetB);
  StandDirB = f.GetEnum("StandDirB", StandDirB);
  FacilityType = f.GetEnum("FacilityType", FacilityType);
  FMark = f.GetInt("FMark", FMark);
  IsLock = f.GetBool("IsLock", IsLock);
  CanDIY = f.GetBool("CanDIY", CanDIY);
  DefaultDIY = f.GetBool("DefaultDIY", DefaultDIY);
  DIYOrder = f.GetInt("DIYOrder", DIYOrder);
  DIYNameKey = f.GetString("DIYNameKey", DIYNameKey);
  diyOptionOffset = f.GetVector2("diyOptionOffset", diyOptionOffset);
  // A list of [x, y, z] positions; a malformed entry is skipped.
  if (const sys::Json* list = f.Raw("DIYVisitorPosList"); list && list->is_array()) {
    // Cleared only once the field is known to be an array: an absent field keeps the old list,
    // while an empty array empties it. From [[1, 2, 3], [4, 5]] only (1, 2, 3) is kept.
    DIYVisitorPosList.clear();
    for (const auto& p : *list) {
      if (p.is_array() && p.size() == 3 && p[0].is_number() && p[1].is_number() && p[2].is_number())
        DIYVisitorPosList.push_back({p[0].get<float>(), p[1].get<float>(), p[2].get<float>()});
    }
  }
  EmployeeMark = f.GetInt("EmployeeMark", EmployeeMark);
  MergeItemIndex = f.GetInt("MergeItemIndex", MergeItemIndex);
  EmployeeID = f.GetInt("EmployeeID", EmployeeID);
  ArrestPoint = f.GetEnum("ArrestPoint", ArrestPoint);
  PriorityEmployeeMark = f.GetInt("PriorityEmployeeMark", PriorityEmployeeMark);
  EmployeeOriLocPos = f.GetVector3("EmployeeOriLocPos", EmployeeOriLocPos);
  EmployeeOriDir = f.GetEnum("EmployeeOriDir", EmployeeOriDir);
  EmployeeOriAnim = f.GetEnum("EmployeeOriAnim", EmployeeOriAnim);
  EmployeeOriFlipX = f.GetBool("EmployeeOriFlipX", EmployeeOriFlipX);
  f.ReferenceList("Relates", Relates);
  f.ReferenceList("ExtraObjs", ExtraObjs);
}

ENGINE_TEMPLATE_COMPONENT(BITrigger, "BITrigger");

}  // namespace Marovia
