// The restaurant world's bodies, compiled once for the tests of every kind.
#include "facilities/kinds/RestaurantWorld.h"
#include "data/assets/BuiltInTables.h"

#include <utility>

namespace restauranttest {

// Builds small restaurants, diners and staff from bare game objects and drives them through game
// time. Walker queues the end of a walk in this list instead of moving anybody; Settle runs the
// queued callbacks, and Run alternates engine frames with Settle. The list is one static object
// shared by all walkers, so SetUp and TearDown both empty it. SetUp has to come first, because the
// makers use its scope, tables and managers.
std::vector<std::function<void()>>& PendingWalks() {
  static std::vector<std::function<void()>> walks;
  return walks;
}

void RestaurantWorld::SetUp() {
  FlowWorld::SetUp();
  PendingWalks().clear();
  auto handle = engine::Addressables::LoadAssetAsync<engine::Template>(
      "MaroviaCore/Prefabs/View/ManualOperationView.prefab");
  // The bundled view is put in the prefab table by hand, so that the views that TapView clicks can
  // be created.
  Assets().allViewPrefabPair.Set("ManualOperationView", handle.WaitForCompletion());
  BuildingManager::I().Init(nullptr, scope.get(), nullptr);
  VisitorManager::I().Init(nullptr, scope.get(), nullptr);
  // Deck coordinates are measured in deck 1 of a ship body at the origin.
  auto* bodyObj = engine::GameObject::Create("MaroviaBody");
  body = bodyObj->AddComponent<MaroviaBodyCtrl>();
  body->SetLifeScope(scope.get());
  auto* deck = engine::GameObject::Create("Floor1", bodyObj->transform())->AddComponent<MaroviaFloor>();
  // Key 1 is the deck number that the building rows name in their Floor field.
  body->GetFloorDic().Set(1, engine::Ref<MaroviaFloor>(deck));
  MaroviaManager::I().Init(body, nullptr);
  MaroviaManager::I().LoadReady = true;
  Model().TutorialData->MissionReward = true;
}

void RestaurantWorld::TearDown() {
  // The list outlives the fixture, so a callback left in it could otherwise run in the next test.
  // It is emptied before the world it refers to is torn down.
  PendingWalks().clear();
  MaroviaManager::I().InitServices(nullptr);
  FlowWorld::TearDown();
}

// The order matters: the config row is stored first, the points and slots are attached next, then
// Init runs on the finished hierarchy, and the save data and registration follow. A new child
// trigger belongs before Init.
Building* RestaurantWorld::MakeRestaurantOf(B type, int32_t id, Shape shape, BuildingMaker make) {
  BuildingConfig row;
  row.Id = id;
  row.Floor = 1;
  row.BType = type;
  row.Tag = BuildingTag::ConsumptionPlace;
  Assets().BuiltIn().BuildingInfoDic.Set(id, std::make_shared<const BuildingConfig>(row));
  auto* obj = engine::GameObject::Create("R" + std::to_string(id));
  Building* b = make(obj);
  b->bId = id;
  b->SetLifeScope(scope.get());
  // The id in front keeps trigger names of several restaurants apart; tests rebuild them, for
  // example "102201_food0".
  const std::string p = std::to_string(id) + "_";
  AddPoint(b, p + "check", BuildingItemPoint::CheckPoint, {0, 0, 0});
  AddPoint(b, p + "entrance", BuildingItemPoint::EntrancePoint, {0, 1, 0});
  for (int32_t i = 0; i < shape.queuePoints; ++i)
    AddPoint(b, p + "queue" + std::to_string(i), BuildingItemPoint::LineUpPoint, {float(i), 2, 0});
  AddPoint(b, p + "payQueue", BuildingItemPoint::PayLineUpPoint, {0, 3, 0});
  for (int32_t i = 0; i < shape.payPoints; ++i) AddSlot(b, p + "pay" + std::to_string(i), FacilityType::PayPoint);
  for (int32_t i = 0; i < shape.chairs; ++i) {
    BITrigger* chair = AddSlot(b, p + "chair" + std::to_string(i), FacilityType::DiningChair);
    chair->FMark = i;
    auto* seat = engine::GameObject::Create("seat", chair->transform())->AddComponent<BITrigger>();
    seat->StandDirA = PersonDir::RigthDown;
    chair->Relates.emplace_back(seat);
    // The plate is ExtraObjs[0] of a chair and starts hidden, so a test can see it appear when the
    // diner eats.
    chair->ExtraObjs.emplace_back(engine::GameObject::Create("plate", chair->transform()));
    chair->ExtraObjs.back()->SetActive(false);
  }
  for (int32_t i = 0; i < shape.foodPoints; ++i) {
    BITrigger* food = AddSlot(b, p + "food" + std::to_string(i), FacilityType::FoodPoint);
    food->FMark = i;
    food->PriorityEmployeeMark = i + 1;
    // The order is fixed: the dish is ExtraObjs[0], which the tests watch, and the view point is
    // ExtraObjs[1].
    food->ExtraObjs.emplace_back(engine::GameObject::Create("dish", food->transform()));
    food->ExtraObjs.back()->SetActive(false);
    food->ExtraObjs.emplace_back(engine::GameObject::Create("viewPoint", food->transform()));
  }
  auto* exit = engine::GameObject::Create("exit", b->transform())->AddComponent<BITrigger>();
  exit->CustomId = p + "exit";
  b->ExitTrigger = exit;
  b->Init();
  auto data = std::make_shared<BuildingSaveData>(id, type);
  data->CompleteBuild = true;
  data->Buff().Earning = 10;
  b->SetSaveData(data, nullptr);
  BuildingManager::I().RegisterBuilding(b, type, id);
  auto& list = Model().BuildingListSaveData->AllBuildingDic;
  // Several restaurants of one type may be made in a test, so the entry is created for the first
  // and extended for the others.
  if (!list.ContainsKey(type)) list.Add(type, {});
  list[type].push_back(id);
  return b;
}

// The diner is a Walker, so its walks end at the next Settle. Ids should differ within a test,
// since they key the visitor table and the controller's lookups.
Visitor* RestaurantWorld::MakeDiner(int32_t id, bool tutorialMark) {
  auto* v = engine::GameObject::Create("V" + std::to_string(id))->AddComponent<Walker<Visitor>>();
  v->SetLifeScope(scope.get());
  auto info = std::make_shared<VisitorInfo>();
  info->Id = id;
  info->TutorialMark = tutorialMark;
  v->Init(std::make_shared<PersonData>(id, 1), info);
  auto* manual = engine::GameObject::Create("manualCon", v->transform());
  v->manualCon = manual;
  VisitorManager::I().AllVisitors.Set(id, engine::Ref<Visitor>(v));
  return v;
}

// Stores a config row with a single level that holds the given skills, then creates the trigger
// and the employee on one object and activates it in the building last. The row is set again on
// each hire, so the cashier test can reuse id 3 with a cap of 0, -1 and 2.5.
Employee* RestaurantWorld::HireOf(Building* b, EmployeeType type, int32_t eId, int32_t mark,
                                  std::vector<EmployeeSkillInfo> skills, EmployeeMaker make) {
  EmployeeUpgradeConfig row;
  row.EId = eId;
  row.EType = type;
  EmployeeUpgradeInfo lv;
  lv.Lv = 1;
  lv.Skill = std::move(skills);
  row.Upgrades.push_back(lv);
  Assets().BuiltIn()._employeeUpgradeConfigDic.Set(eId, std::make_shared<const EmployeeUpgradeConfig>(row));
  auto* obj = engine::GameObject::Create("E" + std::to_string(eId), b->transform());
  auto* trigger = obj->AddComponent<BITrigger>();
  trigger->EmployeeMark = mark;
  trigger->EmployeeID = eId;
  Employee* e = make(obj);
  e->SetLifeScope(scope.get());
  auto eData = std::make_shared<EmployeeSaveData>(type, eId);
  e->Init(eData, std::make_shared<PersonData>(static_cast<int32_t>(b->Data->Type), b->bId, mark), b->transform());
  b->SubActivateEmployee(eData, e);
  return e;
}

// The list is moved out before its callbacks run, because a callback may start another walk and
// push to it. Such a walk ends in the next round; the limit of 50 rounds stops walks that keep
// starting new ones.
void RestaurantWorld::Settle() {
  for (int32_t round = 0; round < 50 && !PendingWalks().empty(); ++round) {
    auto walks = std::move(PendingWalks());
    PendingWalks().clear();
    for (auto& w : walks) w();
  }
}

void RestaurantWorld::Run(float seconds, float dt) {
  Settle();
  // The small tolerance absorbs float rounding in the sum: Run(0.1f) makes one frame, not two.
  // With 0 seconds just the first Settle happens.
  for (float t = 0; t < seconds - 1e-4f; t += dt) {
    engine::Engine::Step(dt);
    Settle();
  }
}

void RestaurantWorld::Send(Building* b, Visitor* v) {
  // A failed assertion returns from this helper alone; the calling test is marked as failed but
  // continues.
  ASSERT_TRUE(b->FsmImpl->CanEnter());
  b->FsmImpl->AddVisitor(v);
  Settle();
}

std::string RestaurantWorld::State(Person* p) { return p->Fsm() ? p->Fsm()->CurStateName() : "<none>"; }

std::vector<engine::Ref<ManualOperationView>> RestaurantWorld::Views(Building* b, OperationType type) {
  const auto* list = b->ManualOperationViews.Find(type);
  return list ? *list : std::vector<engine::Ref<ManualOperationView>>{};
}

bool RestaurantWorld::TapView(Building* b, OperationType type) {
  // Views returns a copy, so the click may change the building's own list without touching this
  // one.
  auto views = Views(b, type);
  if (views.empty() || !views.front()) return false;
  views.front()->OnClick();
  return true;
}

}  // namespace restauranttest
