// Visitor states that work in deck coordinates: a walk to a stand point given on a deck, and the
// change of deck through the convert points.
#include <gtest/gtest.h>

#include "data/records/BuildingRecords.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "game/body/ShipSceneWorld.h"
#include "game/floor/StrollPoint.h"
#include "people/fsm/FSMSystem.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorConvertFloorState.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "people/visitors/states/VisitorWalkState.h"

namespace Marovia {
namespace {

using S = VisitorFSMState;
using B = MaroviaCommon::BuildingType;

// Keeps the target and the completion of a walk without moving, so the test can check where the
// visitor was sent and then end the walk itself.
class DeckWalkingVisitor : public Visitor {
 public:
  void Walk(engine::Vector3 tarPos, Callback completeCb, PersonDir, bool) override {
    target = tarPos;
    arrive = std::move(completeCb);
  }
  engine::Vector3 target;
  Callback arrive;
};

// Counts its messages and does nothing else with them. A count of 1 means that the following task
// was started exactly once.
class NextState : public TouristFSMState {
 public:
  NextState(Visitor* v, int* got) : TouristFSMState(v), got_(got) { Name = "Next"; }
  void OnHandleMessage(int32_t, const sys::Args&) override { ++*got_; }

 private:
  int* got_;
};

// Sets up a ship scene with its decks and a visitor that belongs to no facility. Each test passes
// the one state it is about to Machine, queues a task and performs it.
class DeckVisitorStatesTest : public shiptest::ShipSceneWorld {
 protected:
  void SetUp() override {
    ShipSceneWorld::SetUp();
    save->PropertySaveData->Lv = 5;
    body = InitBody();
    MaroviaManager::I().Init(body, nullptr);
    visitor = engine::GameObject::Create("visitor")->AddComponent<DeckWalkingVisitor>();
    visitor->SetLifeScope(scope.get());
    // The qualified call runs the Person part alone, so these tests need no VisitorInfo.
    visitor->Person::Init(std::make_shared<PersonData>(3, 1));
  }
  // Runs the given state next to "Next", with no facility logic behind the machine. The state is
  // entered here, before it has a task; the test then queues one and calls PerformTask.
  void Machine(std::shared_ptr<FSMState> state) {
    fsm = std::make_shared<FSMSystem>();
    fsm->Add(state);
    fsm->Add(std::make_shared<NextState>(visitor, &next));
    visitor->SetFSM(nullptr, fsm);
    fsm->Run(state->Name);
  }
  MaroviaBodyCtrl* body = nullptr;
  DeckWalkingVisitor* visitor = nullptr;
  std::shared_ptr<FSMSystem> fsm;
  int next = 0;
};

TEST_F(DeckVisitorStatesTest, AWalkInDeckCoordinatesTakesTheStandPointOnTheTargetDeck) {
  auto* building = engine::GameObject::Create("b")->AddComponent<Building>();
  building->Data = std::make_shared<BuildingSaveData>(103004, B::Cinema);
  building->Data->CompleteBuild = true;
  building->transform()->SetPosition({3, 1, 0});
  BuildingManager::I().RegisterBuilding(building, B::Cinema, 103004);
  auto* p = engine::GameObject::Create("seat", building->transform())->AddComponent<BITrigger>();
  p->CustomId = "seat";
  p->StandOffsetA = {0.25f, 0.0f};
  building->CustomIdTriggerDic.Set("seat", p);
  visitor->Data->EnterBuilding(B::Cinema, 103004);
  Machine(std::make_shared<VisitorWalkState>(visitor));
  auto task = std::make_shared<TaskInfo>(VisitorStateName(S::Walk), 0, 103004, FacilityType::None, "seat");
  // With this flag the same stand point must be given in the coordinates of deck TarFloorId, not
  // in those of the building.
  task->UseDeckCoord = true;
  task->TarFloorId = 2;
  visitor->AddNewTask(task);
  visitor->PerformTask();
  // The expected value takes the stand point's world position into the space of deck 2. The second
  // check makes sure the building's local position is a different one, so a walk that ignored the
  // flag could not pass.
  EXPECT_EQ(visitor->target, body->GetFloor(2)->InverseTransformPoint(p->StandAPos()));
  EXPECT_NE(visitor->target, building->StandALocPos(p));
}

TEST_F(DeckVisitorStatesTest, ChangingDeckStandsAtTheTargetConvertPointKeepingTheDepth) {
  Machine(std::make_shared<VisitorConvertFloorState>(visitor));
  StrollPoint* from = FloorManager::GetConvertPoint(1);
  StrollPoint* to = FloorManager::GetConvertPoint(2);
  ASSERT_TRUE(from && to);
  // If both decks shared one point, the move checked below would prove nothing.
  ASSERT_NE(from, to);
  auto task = std::make_shared<TaskInfo>(VisitorStateName(S::ConvertFloor), 0);
  task->TarFloorId = 2;
  visitor->AddNewTask(task);
  visitor->AddTask(std::make_shared<TaskInfo>("Next", 0));
  // A depth of its own, so that keeping z can be told from copying the z of the target point.
  visitor->transform()->SetLocalPosition({0, 0, -0.5f});
  visitor->PerformTask();
  // The walk first goes to the convert point of deck 1, in the coordinates of deck 1, where the
  // visitor still is.
  EXPECT_EQ(visitor->target, body->GetFloor(1)->InverseTransformPoint(from->transform()->position()));
  // Calling an empty std::function would throw, so the test stops here if no completion was given.
  ASSERT_TRUE(visitor->arrive);
  // The whole change of deck happens in the completion: deck and path id become 2, x and y jump to
  // the other convert point, and the next task starts.
  visitor->arrive();
  const engine::Vector3 there = body->GetFloor(2)->InverseTransformPoint(to->transform()->position());
  EXPECT_EQ(visitor->Data->Floor, 2);
  EXPECT_EQ(visitor->Data->PathID, 2);
  EXPECT_FLOAT_EQ(visitor->transform()->localPosition().x, there.x);
  EXPECT_FLOAT_EQ(visitor->transform()->localPosition().y, there.y);
  EXPECT_FLOAT_EQ(visitor->transform()->localPosition().z, -0.5f);
  EXPECT_EQ(next, 1);
}

}  // namespace
}  // namespace Marovia
