// The presidential suite's visit: the whole programme queued when the visitor is taken in (the
// stair moves with their facings and times, each facility step reserving its facility at once),
// and a second visitor that skips what the first holds and still leaves without the sink.
#include <gtest/gtest.h>

#include "data/assets/BuiltInTables.h"
#include "facilities/kinds/PresidentialSuite.h"
#include "facilities/kinds/RestaurantWorld.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace restauranttest {
namespace {

using F = FacilityType;
using S = VisitorFSMState;
using M = VisitorFSMMsg;

// A queued visitor task is reduced here to the fields that decide what the visitor does, so a
// whole programme can be compared with a hand-written list. The fixture builds and registers a
// suite, the suite's FsmImpl takes a visitor in, and Queue copies the visitor's tasks into steps.
// Stairs supplies the two stair stretches of the expected list, and ExpectQueue compares both
// lists in order. No game time runs in these tests: what they check is already in place when
// AddVisitor returns.
struct Step {
  std::string state;
  int32_t msg;
  std::string customId;  // the facility or stair point
  PersonDir dir = PersonDir::None;
  float seconds = 0.0f;
};

class PresidentialSuiteTest : public RestaurantWorld {
 protected:
  // Sets only an id and a place, with no facility type or point kind, because stair points are
  // reached through the suite's own trigger lists.
  static BITrigger* Plain(Building* b, const std::string& id, engine::Vector3 pos) {
    auto* t = engine::GameObject::Create(id, b->transform())->AddComponent<BITrigger>();
    t->CustomId = id;
    t->transform()->SetPosition(pos);
    return t;
  }
  PresidentialSuite* MakeSuite(int32_t id, int32_t capacity) {
    BuildingConfig row;
    row.Id = id;
    row.Floor = 1;
    row.BType = B::PresidentialSuite;
    row.Tag = BuildingTag::GuestRoom;
    // The row is stored under the same id that bId, the save data and the registration use below.
    Assets().BuiltIn().BuildingInfoDic.Set(id, std::make_shared<const BuildingConfig>(row));
    auto* b = engine::GameObject::Create("Suite")->AddComponent<PresidentialSuite>();
    b->bId = id;
    b->SetLifeScope(scope.get());
    AddPoint(b, "check", BuildingItemPoint::CheckPoint, {0, 0, 0});
    AddPoint(b, "entrance", BuildingItemPoint::EntrancePoint, {0, 1, 0});
    for (int32_t i = 0; i < 3; ++i) {
      // Both lists are in walking order: the up points rise through y 0, 1, 2 at x = 1, and the
      // down points fall through y 2, 1, 0 at x = 2.
      b->StairUpTriggers.emplace_back(Plain(b, "up" + std::to_string(i), {1, float(i), 0}));
      b->StairDownTriggers.emplace_back(Plain(b, "down" + std::to_string(i), {2, float(2 - i), 0}));
    }
    for (auto [name, type] : {std::pair{"sofa", F::VipRoomSofaFacilityPoint}, std::pair{"bed", F::VipRoomBedFacilityPoint},
                              std::pair{"chair", F::VipRoomChairFacilityPoint}, std::pair{"bath", F::VipRoomBathFacilityPoint},
                              std::pair{"maTong", F::VipRoomMaTongFacilityPoint}, std::pair{"sink", F::VipRoomSinkFacilityPoint}}) {
      // The slot names given here are the custom ids that the expected queues and FindTrigger use.
      BITrigger* slot = AddSlot(b, name, type);
      auto* seat = engine::GameObject::Create("seat", slot->transform())->AddComponent<BITrigger>();
      slot->Relates.emplace_back(seat);
    }
    auto* exit = engine::GameObject::Create("exit", static_cast<Building*>(b)->transform())->AddComponent<BITrigger>();
    exit->CustomId = "exit";
    b->ExitTrigger = exit;
    // Points, slots and the exit are attached before Init, and the save data is bound after it, so
    // both steps meet the full layout.
    b->Init();
    auto data = std::make_shared<BuildingSaveData>(id, B::PresidentialSuite);
    data->CompleteBuild = true;
    // Capacity counts visitors, not facilities: with 2, one visitor inside leaves room for a
    // second, and after that CanEnter is false.
    data->Buff().Capacity = capacity;
    b->SetSaveData(data, nullptr);
    BuildingManager::I().RegisterBuilding(b, B::PresidentialSuite, id);
    return b;
  }
  // Copies the values, so a snapshot stays as it was even if the visitor's queue moves on.
  static std::vector<Step> Queue(Visitor* v) {
    std::vector<Step> steps;
    for (const auto& t : v->Data->TaskInfos) {
      steps.push_back({t->FsmStateName, t->FsmStateMsg, t->CustomId, t->Dir, t->TweenCostTime});
    }
    return steps;
  }
};

// The stairs' walks and moves; their targets are the points' own places, so only the moves count.
std::vector<Step> Stairs(bool up) {
  const int32_t climb = static_cast<int32_t>(M::ClimbStairsMsg);
  const std::string walk = VisitorStateName(S::Walk), lift = VisitorStateName(S::Lift);
  // Three stair points make one walk and two lifts. Going up, the longer move of 1.6 seconds comes
  // first and the facing changes between the moves; going down, the times are reversed and both
  // moves face the same way.
  if (up) return {{walk, 0, ""}, {lift, climb, "", PersonDir::RigthUp, 1.6f}, {lift, climb, "", PersonDir::LeftUp, 1.0f}};
  return {{walk, 0, ""}, {lift, climb, "", PersonDir::LeftDown, 1.0f}, {lift, climb, "", PersonDir::LeftDown, 1.6f}};
}

// The size check comes first because the loop indexes both lists by the size of the first. A
// failed ASSERT leaves only this helper, so the calling test still carries on after it.
void ExpectQueue(const std::vector<Step>& got, const std::vector<Step>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "task " << i);
    EXPECT_EQ(got[i].state, want[i].state);
    EXPECT_EQ(got[i].msg, want[i].msg);
    EXPECT_EQ(got[i].customId, want[i].customId);
    EXPECT_EQ(got[i].dir, want[i].dir);
    EXPECT_FLOAT_EQ(got[i].seconds, want[i].seconds);
  }
}

TEST_F(PresidentialSuiteTest, TheProgrammeIsQueuedAtOnceAndReservesItsSixFacilities) {
  PresidentialSuite* suite = MakeSuite(103100, 2);
  Visitor* v = MakeDiner(1);
  ASSERT_TRUE(suite->FsmImpl->CanEnter());
  suite->FsmImpl->AddVisitor(v);
  // Direction and seconds keep their defaults here, so these steps also assert that facility tasks
  // carry no facing and no tween time.
  auto at = [](S s, M m, const char* id) { return Step{VisitorStateName(s), static_cast<int32_t>(m), id}; };
  // The expected programme has 19 steps: this first walk, 3 up the stairs, 6 for three facilities
  // upstairs, 3 down and 6 for the last three. No Exit step follows the sink.
  std::vector<Step> want{{VisitorStateName(S::Walk), 0, ""}};
  for (const Step& s : Stairs(true)) want.push_back(s);
  for (const Step& s : {at(S::Walk, M::Enter, "sofa"), at(S::VipRoomSofaState, M::VipGotoSofaMsg, "sofa"),
                        at(S::Walk, M::Enter, "bed"), at(S::VipRoomSleepState, M::VipSleepMsg, "bed"),
                        at(S::Walk, M::Enter, "chair"), at(S::VipYangTaiSitState, M::VipYangTaiChairMsg, "chair")})
    want.push_back(s);
  for (const Step& s : Stairs(false)) want.push_back(s);
  for (const Step& s : {at(S::Walk, M::Enter, "bath"), at(S::Bathtub_Hydrotherapy, M::Enter, "bath"),
                        at(S::Walk, M::Enter, "maTong"), at(S::VipMaTongState, M::VipMaTongMsg, "maTong"),
                        at(S::Walk, M::Enter, "sink"), at(S::VipWashState, M::VipSinkWashMsg, "sink")})
    want.push_back(s);
  ExpectQueue(Queue(v), want);
  EXPECT_TRUE(v->Data->TaskInfos.front()->EnterBuilding);
  for (const char* id : {"sofa", "bed", "chair", "bath", "maTong", "sink"}) {
    SCOPED_TRACE(id);
    // All six slots must be busy for visitor 1 although the visitor has not yet walked to any of
    // them.
    auto slot = suite->FindFacilityData(suite->FindTrigger(id));
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->Status, FacilityStatus::Busy);
    EXPECT_EQ(slot->VisitorID, 1);
  }
}

TEST_F(PresidentialSuiteTest, ASecondVisitorSkipsWhatTheFirstHoldsAndStillLeaves) {
  struct Case {
    const char* what;
    std::vector<const char*> freed;  // freed by the first visitor before the second comes
    std::vector<const char*> used;   // the second visitor's facility steps
  };
  const Case cases[] = {
      {"everything held: stairs, then out", {}, {}},
      {"the bed freed, the sink still held", {"bed"}, {"bed"}},
      {"the sink freed: it sends the visitor out", {"sink"}, {"sink"}},
  };
  int32_t id = 103200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PresidentialSuite* suite = MakeSuite(++id, 2);
    // Every case gets its own suite and visitor ids: the first uses suite 103201 with visitors
    // 1032010 and 1032011, so nothing held in one case reaches the next.
    suite->FsmImpl->AddVisitor(MakeDiner(id * 10));
    // Idles the slot directly while the first visitor stays counted in the suite, so one place of
    // the capacity remains taken.
    for (const char* f : c.freed) suite->FindFacilityData(suite->FindTrigger(f))->SetIdle();
    ASSERT_TRUE(suite->FsmImpl->CanEnter());
    Visitor* second = MakeDiner(id * 10 + 1);
    suite->FsmImpl->AddVisitor(second);
    EXPECT_FALSE(suite->FsmImpl->CanEnter()) << "capacity 2";
    std::vector<std::string> used;
    // Each facility gives a walk and a use with the same custom id. Dropping the walks, lifts and
    // exit leaves one entry per facility used.
    for (const Step& s : Queue(second))
      if (s.state != VisitorStateName(S::Walk) && s.state != VisitorStateName(S::Lift) && s.state != VisitorStateName(S::Exit))
        used.push_back(s.customId);
    EXPECT_EQ(used, std::vector<std::string>(c.used.begin(), c.used.end()));
    const auto queue = Queue(second);
    // The emptiness test guards back(), and the conversion to std::string compares the text
    // instead of two pointers.
    const bool sink = !c.used.empty() && std::string(c.used.back()) == "sink";
    // With the sink in the programme the washing step is last; without it a separate Exit step has
    // to close the queue.
    EXPECT_EQ(queue.back().state, VisitorStateName(sink ? S::VipWashState : S::Exit)) << "the programme ends by leaving";
  }
}

}  // namespace
}  // namespace restauranttest
