// The visitor-flow world's test kind, buildings and visitors, compiled once for the facility tests.
#include "data/assets/BuiltInTables.h"
#include "facilities/core/FlowWorld.h"

#include <utility>

namespace flowtest {

// Builds the buildings and visitors the flow tests run on, and supplies a building kind whose
// visitor states just record the messages they are sent. As those states carry no walk to its end,
// a test finishes a step itself by calling Arrive. MakeBuilding comes before any admission,
// because it attaches the TestKindFsm that takes visitors in. From there control passes through
// the visitor's task list: admission and consumption append tasks, and First, FirstCustomId and
// FirstState read the head of that list.
RecordingState::RecordingState(Person* owner, std::string name)
    : FSMState(engine::Ref<engine::GameObject>(owner->gameObject())) {
  Name = std::move(name);
}
void RecordingState::OnHandleMessage(int32_t cmd, const sys::Args& args) {
  messages.push_back(cmd);
  lastArgs = args;
}

bool TestKindFsm::CanEnter() { return canEnter; }

// Looks for a chair before touching the visitor, so a failed search returns false with its tasks
// and its building unchanged. On success the list is rebuilt as an optional entrance step followed
// by the walk to the chair, and PerformTask starts it once both are in.
bool TestKindFsm::TryToConsume(Visitor* visitor, bool isLineUp) {
  auto slot = GetBuilding()->FindIdleFacility(FacilityType::DiningChair, false, nullptr);
  if (!slot) return false;
  visitor->CompleteAllTask();
  if (isLineUp) {
    // A visitor called from the queue gets no entrance task; it leaves and joins this same
    // building again instead.
    visitor->Leave();
    visitor->Join(_bId);
  } else {
    visitor->AddTask(EntranceTask(visitor));
  }
  auto serve = std::make_shared<TaskInfo>();
  serve->FsmStateName = VisitorStateName(VisitorFSMState::Walk);
  serve->BId = _bId;
  serve->FacilityType = slot->Type;
  serve->CustomId = slot->Id;
  // The mark sits in the task's VisitorId field so that a test can tell the walk to a chair from
  // other Walk tasks. The visitor's real id goes to the slot below.
  serve->VisitorId = kServiceMark;
  visitor->AddTask(serve);
  slot->VisitorUse(visitor->Data->Id);
  visitor->PerformTask();
  consumed.push_back(visitor->Data->Id);
  return true;
}

// The state machine is started on Walk and handed to the visitor before any task is added, so the
// tasks name states that are already there.
void TestKindFsm::AddVisitor(Visitor* visitor) {
  BuildingFsmImpl::AddVisitor(visitor);
  auto fsm = std::make_shared<FSMSystem>();
  for (auto s : {VisitorFSMState::Walk, VisitorFSMState::ConvertFloor, VisitorFSMState::CommonManual,
                 VisitorFSMState::PayTheBill, VisitorFSMState::Exit, VisitorFSMState::Consult})
    fsm->Add(std::make_shared<RecordingState>(visitor, VisitorStateName(s)));
  fsm->Run(VisitorStateName(VisitorFSMState::Walk));
  visitor->SetFSM(this, std::move(fsm));
  visitor->CompleteAllTask();
  // The floor change goes in ahead of the entering. A visitor on floor 1 admitted to a building on
  // floor 2 gets a ConvertFloor task with TarFloorId 2; one already on floor 2 gets none.
  if (visitor->Data->Floor != FloorId()) {
    auto convert = std::make_shared<TaskInfo>();
    convert->FsmStateName = VisitorStateName(VisitorFSMState::ConvertFloor);
    convert->TarFloorId = FloorId();
    visitor->AddTask(convert);
  }
  EnterIntoBuilding(visitor, enterBuilding);
}

BITrigger* FlowWorld::AddPoint(Building* b, const std::string& id, BuildingItemPoint kind, engine::Vector3 pos) {
  auto* t = engine::GameObject::Create(id, b->transform())->AddComponent<BITrigger>();
  t->BIType = BuildingItemType::Point;
  t->ArrestPoint = kind;
  t->CustomId = id;
  t->transform()->SetPosition(pos);
  return t;
}

BITrigger* FlowWorld::AddSlot(Building* b, const std::string& id, FacilityType type) {
  auto* t = engine::GameObject::Create(id, b->transform())->AddComponent<BITrigger>();
  t->BIType = BuildingItemType::Facility;
  t->FacilityType = type;
  t->CustomId = id;
  return t;
}

Building* FlowWorld::MakeBuilding(B type, int32_t id, int32_t floor, BuildingTag tag, Layout layout,
                                  engine::GameObject* deck) {
  BuildingConfig row;
  row.Id = id;
  row.Floor = floor;
  row.BType = type;
  row.Tag = tag;
  Assets().BuiltIn().BuildingInfoDic.Set(id, std::make_shared<const BuildingConfig>(row));
  auto* obj = engine::GameObject::Create("B" + std::to_string(id), deck ? deck->transform() : nullptr);
  Building* b = obj->AddComponent<Building>();
  b->SetLifeScope(scope.get());
  // Keeps ids apart when a test makes several buildings: building 101001 names its first two check
  // points 101001_check0, at x 0, and 101001_check1, at x 10.
  const std::string p = std::to_string(id) + "_";
  for (int32_t i = 0; i < layout.checkPoints; ++i)
    AddPoint(b, p + "check" + std::to_string(i), BuildingItemPoint::CheckPoint, {float(i) * 10, 0, 0});
  AddPoint(b, p + "entrance", BuildingItemPoint::EntrancePoint, {0, 1, 0});
  for (int32_t i = 0; i < layout.enterQueue; ++i)
    AddPoint(b, p + "queue" + std::to_string(i), BuildingItemPoint::LineUpPoint, {float(i), 2, 0});
  for (int32_t i = 0; i < layout.payQueue; ++i)
    AddPoint(b, p + "payQueue" + std::to_string(i), BuildingItemPoint::PayLineUpPoint, {float(i), 3, 0});
  for (int32_t i = 0; i < layout.payPoints; ++i) AddSlot(b, p + "pay" + std::to_string(i), FacilityType::PayPoint);
  for (int32_t i = 0; i < layout.chairs; ++i) AddSlot(b, p + "chair" + std::to_string(i), FacilityType::DiningChair);
  auto* exit = engine::GameObject::Create("exit", b->transform())->AddComponent<BITrigger>();
  exit->CustomId = p + "exit";
  b->ExitTrigger = exit;
  b->Init();
  auto data = std::make_shared<BuildingSaveData>(id, type);
  // Set before the record is bound, so the binding sees a finished building.
  data->CompleteBuild = true;
  b->SetSaveData(data, nullptr);
  b->FsmImpl = std::make_unique<TestKindFsm>(b);
  BuildingManager::I().RegisterBuilding(b, type, id);
  auto& list = Model().BuildingListSaveData->AllBuildingDic;
  // The empty list is added for the first building of a type only; a second one of that type is
  // appended beside it.
  if (!list.ContainsKey(type)) list.Add(type, {});
  list[type].push_back(id);
  return b;
}

Visitor* FlowWorld::MakeVisitor(int32_t id, int32_t floor, engine::Vector3 pos) {
  Visitor* v = engine::GameObject::Create("V" + std::to_string(id))->AddComponent<Visitor>();
  v->SetLifeScope(scope.get());
  auto info = std::make_shared<VisitorInfo>();
  info->Id = id;
  v->Init(std::make_shared<PersonData>(id, floor), info);
  v->Data->PathID = floor;
  v->transform()->SetPosition(pos);
  VisitorManager::I().AllVisitors.Set(id, engine::Ref<Visitor>(v));
  return v;
}

// Ends the current step as a finished walk would. The local shared pointer keeps the task alive
// past NextTask, so its callback can still run after the list has moved on. A visitor without a
// task fails the test and nothing else happens.
void FlowWorld::Arrive(Visitor* v) {
  auto task = First(v);
  ASSERT_TRUE(task);
  if (task->EnterBuilding) {
    v->Leave();
    v->Join(task->BId >= 0 ? task->BId : v->Data->BuildingID);
  }
  v->NextTask();
  if (task->CompleteCb) task->CompleteCb();
}

std::shared_ptr<TaskInfo> FlowWorld::First(Person* p) {
  return p->Data->TaskInfos.empty() ? nullptr : p->Data->TaskInfos.front();
}

// An empty task list gives a readable placeholder, so a failed comparison prints it and no null
// task is read.
std::string FlowWorld::FirstCustomId(Visitor* v) {
  auto t = First(v);
  return t ? t->CustomId : std::string("<none>");
}

std::string FlowWorld::FirstState(Visitor* v) {
  auto t = First(v);
  return t ? t->FsmStateName : std::string("<none>");
}

}  // namespace flowtest
