// The buffet fixture's bodies, compiled once for the buffet's tests.
#include "facilities/kinds/BuffetWorld.h"

#include <memory>
#include <utility>

#include "data/assets/BuiltInTables.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace restauranttest {

// Builds in a fixed order: the config row, the building and its children, Init, the save data,
// then the registration. The id must be new within a test, because it is appended to the model's
// list without a check for duplicates.
Buffet* BuffetTest::MakeBuffet(int32_t id, const Layout& layout) {
  BuildingConfig row;
  row.Id = id;
  row.Floor = 1;
  row.BType = B::Buffet;
  row.Tag = BuildingTag::ConsumptionPlace;
  Assets().BuiltIn().BuildingInfoDic.Set(id, std::make_shared<const BuildingConfig>(row));
  Buffet* b = engine::GameObject::Create("Buffet" + std::to_string(id))->AddComponent<Buffet>();
  b->bId = id;
  b->SetLifeScope(scope.get());
  AddPoint(b, "check", BuildingItemPoint::CheckPoint, {0, 0, 0});
  AddPoint(b, "entrance", BuildingItemPoint::EntrancePoint, {0, 1, 0});
  for (int32_t i = 0; i < layout.queuePoints; ++i)
    AddPoint(b, "queue" + std::to_string(i), BuildingItemPoint::LineUpPoint, {float(i), 2, 0});
  AddPoint(b, "payQueue", BuildingItemPoint::PayLineUpPoint, {0, 3, 0});
  AddSlot(b, "PayPoint", F::PayPoint);
  for (int32_t i = 0; i < layout.chairs; ++i) {
    BITrigger* chair = AddSlot(b, "chair" + std::to_string(i), F::BuffetChair);
    chair->FMark = i;
    chair->transform()->SetLocalPosition({float(i), 4, 0});
    chair->StandDirA = PersonDir::RigthDown;
    // The two stand points differ in offset and facing, so a test can tell from the cleaner's
    // target and pose which one was used.
    chair->StandOffsetA = {0.2f, -0.2f};
    // The first chairs get the second point: with 2 chairs and secondStandChairs 1, chair0 has it
    // and chair1 does not.
    if (i < layout.secondStandChairs) {
      chair->SecondStand = true;
      chair->StandOffsetB = {-0.3f, 0.3f};
      chair->StandDirB = PersonDir::LeftUp;
    }
    auto* seat = engine::GameObject::Create("seat", chair->transform())->AddComponent<BITrigger>();
    seat->StandDirA = PersonDir::RigthUp;
    chair->Relates.emplace_back(seat);
    chair->ExtraObjs.emplace_back(engine::GameObject::Create("plate", chair->transform()));
    // The plate starts hidden, so seeing it active means that the visit showed it.
    chair->ExtraObjs.back()->SetActive(false);
  }
  for (size_t i = 0; i < layout.counters.size(); ++i) {
    BITrigger* counter = AddSlot(b, "counter" + std::to_string(i), layout.counters[i]);
    counter->FMark = static_cast<int32_t>(i);
    counter->StandDirA = PersonDir::LeftDown;
  }
  // These carry just a name for FindTrigger; position and facing are left to the test that needs
  // them.
  for (const char* named : {"IceCreamMachine", "BeverageMachine", "F_IceCream1", "F_IceCream2", "F_Drinks1", "F_Drinks2",
                            "Seat4"}) {
    auto* t = engine::GameObject::Create(named, b->transform())->AddComponent<BITrigger>();
    t->CustomId = named;
  }
  auto* exit = engine::GameObject::Create("exit", b->transform())->AddComponent<BITrigger>();
  exit->CustomId = "exit";
  b->ExitTrigger = exit;
  // Comes after all the children are made, so that Init finds the building complete.
  b->Init();
  auto data = std::make_shared<BuildingSaveData>(id, B::Buffet);
  data->CompleteBuild = true;
  // The amount a diner's payment adds to the coins in the tests.
  data->Buff().Earning = 10;
  b->SetSaveData(data, nullptr);
  BuildingManager::I().RegisterBuilding(b, B::Buffet, id);
  auto& list = Model().BuildingListSaveData->AllBuildingDic;
  // A test may make several buffets: the first adds the key, later ones append to the same list.
  if (!list.ContainsKey(B::Buffet)) list.Add(B::Buffet, {});
  list[B::Buffet].push_back(id);
  return b;
}

// A speed of 1 adds no skill at all, so the default cleaner runs on the unmodified speed. The cast
// is unchecked and relies on Hire creating a Walker.
Walker<Cleaner>* BuffetTest::HireCleaner(Building* b, float workingSpeed) {
  std::vector<EmployeeSkillInfo> skills;
  if (workingSpeed != 1.0f) skills.push_back({EmployeeSkill::WorkingSpeed, workingSpeed});
  auto* c = static_cast<Walker<Cleaner>*>(Hire<Cleaner>(b, EmployeeType::Cleaner, 301102, 1, std::move(skills)));
  // A fixed home lets WalksTo count the walks home among the recorded targets.
  c->Trigger()->EmployeeOriLocPos = Home;
  // The tests read the facing from the sign of this transform's x scale.
  c->animCon = engine::Ref<engine::Transform>(engine::GameObject::Create("anim", c->transform())->transform());
  return c;
}

// Skips the visit itself: the chair is taken for id 900, then its cleaning is requested as if from
// the eating state. With no cleaner this opens a clean view; with one, the first chair goes to the
// cleaner and further ones wait, so three calls leave two cached.
void BuffetTest::Dirty(Building* b, const std::string& chair) {
  b->FindFacilityData(F::BuffetChair, chair)->VisitorUse(900);
  BuffetImpl(b).SetCleanerTask(std::make_shared<TaskInfo>(VisitorStateName(VisitorFSMState::BuffetEat), 0, b->bId,
                                                          F::BuffetChair, chair));
}

// Looks among the chairs alone, and the id must name an existing one, as the result is read
// without a null check.
bool BuffetTest::Idle(Building* b, const std::string& id) {
  return b->FindFacilityData(F::BuffetChair, id)->Status == FacilityStatus::Idle;
}

}  // namespace restauranttest
