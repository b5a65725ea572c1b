// The deck and shop world's bodies, compiled once for their tests.
#include "facilities/kinds/DecksWorld.h"

namespace deckstest {

// Sets up facility places and staff for the deck and shop tests, and reads visitor and facility
// state back for their checks. Place gives a slot and its child seat the same direction and links
// the seat through Relates. Paying and Consulting both need the CommonManual state and differ only
// in the manual type.
BITrigger* DecksWorld::Place(Building* b, const std::string& id, F type, int32_t mark, PersonDir dir) {
  BITrigger* t = AddSlot(b, id, type);
  t->FMark = mark;
  t->StandDirA = dir;
  t->transform()->SetLocalPosition({float(mark), 4, 0});
  auto* seat = engine::GameObject::Create("seat", t->transform())->AddComponent<BITrigger>();
  seat->StandDirA = dir;
  t->Relates.emplace_back(seat);
  return t;
}

ClothingShopSale* DecksWorld::HireSalesman(Building* b, float workingSpeed) {
  return Hire<ClothingShopSale>(b, EmployeeType::Salesman, kSalesman, 0, {{EmployeeSkill::WorkingSpeed, workingSpeed}});
}

bool DecksWorld::Paying(Visitor* v) { return State(v) == "CommonManual" && v->ManualType() == VisitorManualType::Pay; }

bool DecksWorld::Consulting(Visitor* v) {
  return State(v) == "CommonManual" && v->ManualType() == VisitorManualType::Consult;
}

bool DecksWorld::Idle(Building* b, F type, const std::string& id) {
  // The type and id must name a facility the building already has, since the result is
  // dereferenced at once.
  return b->FindFacilityData(type, id)->Status == FacilityStatus::Idle;
}

std::vector<std::string> DecksWorld::Queue(Visitor* v) {
  std::vector<std::string> names;
  for (const auto& t : v->Data->TaskInfos) names.push_back(t->FsmStateName);
  return names;
}

}  // namespace deckstest
