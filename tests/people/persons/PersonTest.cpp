// The person: its records, the task queue run through its machine, the facing rule, walking on
// a deck grid and the animation speed under the pause.
#include "people/persons/Person.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/SkeletonDataAsset.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/body/ShipSceneWorld.h"
#include "people/fsm/FSMState.h"
#include "people/fsm/FSMSystem.h"
#include "runtime/core/Exceptions.h"
#include "runtime/json/JsonConvert.h"

namespace Marovia {
namespace {

using D = PersonDir;

// Records what the person's hooks and states see.
class ProbePerson : public Person {
 public:
  // Both hooks replace the base versions and only note the facing, so walking can be tested
  // without a skeleton on the person.
  void ChangePlayerAnimation(PersonDir dir) override { log.push_back("walk " + sys::EnumToString(dir)); }
  void StopAnimation(PersonDir dir) override { log.push_back("stand " + sys::EnumToString(dir)); }
  std::vector<std::string> log;
};

class ProbeState : public FSMState {
 public:
  ProbeState(std::string name, std::vector<std::string>* log) : FSMState(nullptr), log_(log) { Name = std::move(name); }
  void OnEnter() override { log_->push_back("enter " + Name); }
  void OnExit() override { log_->push_back("exit " + Name); }
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override {
    // The first argument is read as the task only when there is one, so a message sent by hand
    // logs "B got 5" and a queued one "B got 0 for B". The base is not called; messages are only
    // recorded.
    auto task = datas.empty() ? nullptr : sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
    log_->push_back(Name + " got " + std::to_string(cmd) + (task ? " for " + task->FsmStateName : ""));
  }

 private:
  std::vector<std::string>* log_;
};

TEST(PersonRecordsTest, Constructors) {
  // All arguments are integers, so their number alone picks the constructor: three make a staff
  // record (type, building, mark) and two a visitor (id, floor).
  PersonData staff(9, 101001, 3);
  EXPECT_EQ(staff.BuildingType, 9);
  EXPECT_EQ(staff.BuildingID, 101001);
  EXPECT_EQ(staff.EmployeeMark, 3);
  EXPECT_EQ(staff.LineUpMark, -1);
  EXPECT_EQ(staff.PayLineUpMark, -1);
  EXPECT_EQ(staff.Floor, 0);
  PersonData visitor(42, 2);
  EXPECT_EQ(visitor.Id, 42);
  EXPECT_EQ(visitor.Floor, 2);
  // A visitor's PathID starts equal to its floor, here 2, while both building fields stay at -1
  // for "in no building".
  EXPECT_EQ(visitor.PathID, 2);
  EXPECT_EQ(visitor.BuildingType, -1);
  EXPECT_EQ(visitor.BuildingID, -1);
  EXPECT_EQ(visitor.MarkValue, PersonMarkValue::None);

  struct Case {
    const char* name;
    TaskInfo task;
    int32_t bId;
    FacilityType type;
    std::string customId;
    bool useDeck, enter;
    PersonDir dir;
  };
  const engine::Vector3 p{1, 2, 3};
  // Only the task built without arguments has a BId of 0; the others that name no slot have -1, so
  // code that tests for "no building" meets both values.
  std::vector<Case> cases{
      {"none", TaskInfo(), 0, FacilityType::None, "", false, false, D::None},
      {"name and message", TaskInfo("Walk", 0), -1, FacilityType::None, "", false, false, D::None},
      {"with a target", TaskInfo("Walk", 0, p), -1, FacilityType::None, "", false, false, D::None},
      {"in deck coordinates", TaskInfo("Walk", 0, true, p, true, D::Left), -1, FacilityType::None, "", true, true,
       D::Left},
      {"a slot", TaskInfo("Eat", 0, 101001, FacilityType::DiningChair, "chair1"), 101001, FacilityType::DiningChair,
       "chair1", false, false, D::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.task.BId, c.bId);
    EXPECT_EQ(c.task.FacilityType, c.type);
    EXPECT_EQ(c.task.CustomId, c.customId);
    EXPECT_EQ(c.task.UseDeckCoord, c.useDeck);
    EXPECT_EQ(c.task.EnterBuilding, c.enter);
    EXPECT_EQ(c.task.Dir, c.dir);
    EXPECT_TRUE(c.task.WalkStopAnim);
  }
  // Only these two rows pass a target, so the position is checked outside the loop.
  EXPECT_EQ(cases[2].task.TarPos, p);
  EXPECT_EQ(cases[3].task.TarPos, p);
}

// Leaving a building resets what belongs to the visit, such as the tasks, the counters, the
// reserved room and the pay queue place, and keeps what the test's name lists.
TEST(PersonRecordsTest, ExitBuildingKeepsTheEnterQueuePlaceMarkSlotAndHistory) {
  PersonData d(1, 1);
  d.EnterBuilding(MaroviaCommon::BuildingType::Restaurant, 101001);
  // Entering the same type a second time must not add a second entry; the history size of 1 below
  // depends on it.
  d.EnterBuilding(MaroviaCommon::BuildingType::Restaurant, 101001);
  // The fields get values other than their defaults, so a reset can be told from a field that was
  // never touched.
  d.LineUpMark = 2;
  d.PayLineUpMark = 1;
  d.GameCount = 2;
  d.AtCount = 1;
  d.ReserveCustomId = "room";
  d.UsingFacilityId = "chair";
  d.MarkValue = PersonMarkValue::ClothingShopPickUp;
  d.AddDone("Sleep");
  d.TaskInfos.push_back(std::make_shared<TaskInfo>("Walk", 0));
  d.ExitBuilding();
  EXPECT_EQ(d.BuildingType, -1);
  EXPECT_EQ(d.BuildingID, -1);
  // The two queue places differ: the pay queue mark goes back to -1, while LineUpMark keeps its 2.
  EXPECT_EQ(d.PayLineUpMark, -1);
  EXPECT_EQ(d.GameCount, 0);
  EXPECT_EQ(d.AtCount, 0);
  EXPECT_EQ(d.ReserveCustomId, "");
  EXPECT_TRUE(d.TaskInfos.empty());
  EXPECT_FALSE(d.HadDone("Sleep"));
  EXPECT_EQ(d.LineUpMark, 2);
  EXPECT_EQ(d.UsingFacilityId, "chair");
  EXPECT_EQ(d.MarkValue, PersonMarkValue::ClothingShopPickUp);
  EXPECT_TRUE(d.HadEnterBuilding(MaroviaCommon::BuildingType::Restaurant));
  EXPECT_EQ(d.EnterBuildingHistory.size(), 1u);
  d.ConsumeCount = 3;
  // Only this call forgets the visited types, and it sets ConsumeCount back from 3 to 0 as well.
  d.CleanBuildingHistory();
  EXPECT_EQ(d.ConsumeCount, 0);
  EXPECT_FALSE(d.HadEnterBuilding(MaroviaCommon::BuildingType::Restaurant));
}

// From a diagonal facing, a straight step changes one half and keeps the other: LeftUp stepping
// Right gives RigthUp, and RigthUp stepping Down gives RigthDown. From a straight facing the
// result is the step itself. From None each step has a fixed diagonal, for instance LeftDown for
// Left and LeftUp for Up.
TEST(PersonFacingTest, TheFullRule) {
  // The order matters: the rows below are read by position against this list, so a facing moved
  // here must be moved in all four rows.
  const std::vector<D> currents{D::None, D::LeftUp, D::RigthUp, D::LeftDown, D::RigthDown,
                                D::Left, D::Right,  D::Up,      D::Down};
  // Rows: steps Left, Right, Up, Down; columns: the current facings above.
  const std::vector<std::pair<D, std::vector<D>>> table{
      {D::Left, {D::LeftDown, D::LeftUp, D::LeftUp, D::LeftDown, D::LeftDown, D::Left, D::Left, D::Left, D::Left}},
      {D::Right,
       {D::RigthDown, D::RigthUp, D::RigthUp, D::RigthDown, D::RigthDown, D::Right, D::Right, D::Right, D::Right}},
      {D::Up, {D::LeftUp, D::LeftUp, D::RigthUp, D::LeftUp, D::RigthUp, D::Up, D::Up, D::Up, D::Up}},
      {D::Down, {D::RigthDown, D::LeftDown, D::RigthDown, D::LeftDown, D::RigthDown, D::Down, D::Down, D::Down, D::Down}},
  };
  for (const auto& [step, row] : table)
    for (size_t i = 0; i < currents.size(); ++i)
      EXPECT_EQ(Person::Facing(currents[i], step), row[i])
          << sys::EnumToString(currents[i]) << " stepping " << sys::EnumToString(step);
  // A step that is itself diagonal, or None, is returned as it is, whatever the current facing.
  for (D diagonal : {D::LeftUp, D::RigthUp, D::LeftDown, D::RigthDown, D::None})
    for (D current : currents) EXPECT_EQ(Person::Facing(current, diagonal), diagonal);
}

class PersonTest : public shiptest::ShipSceneWorld {
 protected:
  void SetUp() override {
    // The base goes first because it provides the scope handed to the person below.
    ShipSceneWorld::SetUp();
    person = engine::GameObject::Create("person")->AddComponent<ProbePerson>();
    person->SetLifeScope(scope.get());
    person->Init(std::make_shared<PersonData>(1, 1));
    fsm = std::make_shared<FSMSystem>();
    fsm->Add(std::make_shared<ProbeState>("A", &log));
    fsm->Add(std::make_shared<ProbeState>("B", &log));
    person->SetFSM(nullptr, fsm);
    fsm->Run("A");
    // Run() has just logged "enter A"; clearing it lets each test start with an empty log while
    // the machine is in A. This log is for the states; the person's own log holds the animation
    // calls.
    log.clear();
  }
  std::shared_ptr<TaskInfo> Task(const std::string& state) { return std::make_shared<TaskInfo>(state, 0); }
  ProbePerson* person = nullptr;
  std::shared_ptr<FSMSystem> fsm;
  std::vector<std::string> log;
};

TEST_F(PersonTest, TheTaskQueue) {
  // A reference to the live queue, so later size checks see each change the person makes.
  auto& queue = person->Data->TaskInfos;
  // Reading the first task of an empty queue throws, while performing it does nothing, so callers
  // of FirstTask() must know that the queue has one.
  EXPECT_THROW(person->FirstTask(), sys::InvalidOperationException);
  person->PerformTask();  // an empty queue starts nothing
  EXPECT_TRUE(log.empty());

  // AddTask() appends, giving three tasks; AddNewTask() then drops them all and leaves only its
  // own.
  for (const char* s : {"A", "B", "A"}) person->AddTask(Task(s));
  person->AddNewTask(Task("B"));
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(person->FirstTask()->FsmStateName, "B");

  // The first task switches the machine, then gets its message; it stays first.
  person->PerformTask();
  EXPECT_EQ(log, (std::vector<std::string>{"exit A", "enter B", "B got 0 for B"}));
  EXPECT_EQ(queue.size(), 1u);
  // Already in the task's state: only the message.
  log.clear();
  person->AddTask(Task("B"));
  // Removes the finished first task and performs the one behind it. That one also names B, so
  // there is no exit or enter.
  person->NextTask();
  EXPECT_EQ(log, (std::vector<std::string>{"B got 0 for B"}));
  // The last task done: the queue is empty and nothing starts.
  log.clear();
  person->NextTask();
  EXPECT_TRUE(queue.empty());
  EXPECT_TRUE(log.empty());
  // Completing a task when the queue is already empty must be accepted without an exception.
  person->CompleteTask();

  // Switching by hand re-enters even the current state; the queue is not touched.
  person->SwitchFsmState("B", 5, {});
  EXPECT_EQ(log, (std::vector<std::string>{"exit B", "enter B", "B got 5"}));
  log.clear();
  // Sends two messages to the current state, 100011 first and then 10000, the number that cancels
  // a delay.
  person->CancelFsmDelay();
  EXPECT_EQ(log, (std::vector<std::string>{"B got 100011", "B got 10000"}));
  // A task naming no state of the machine goes to the current one and stays first.
  log.clear();
  // A name the machine lacks causes no switch, so B receives a message meant for another state,
  // and the task waits in the queue until it is completed.
  person->AddTask(Task("Nowhere"));
  person->PerformTask();
  EXPECT_EQ(log, (std::vector<std::string>{"B got 0 for Nowhere"}));
  EXPECT_EQ(queue.size(), 1u);
  person->CompleteAllTask();
  EXPECT_TRUE(queue.empty());
}

TEST_F(PersonTest, WalkTurnsByTheFacingRuleAndEndsWithOrWithoutStanding) {
  // The level is set before the body is built, and the grids are baked only after it, so that the
  // walk has a finished deck to find its path on.
  save->PropertySaveData->Lv = 5;
  InitBody();
  jps->BakeAll();
  for (bool stand : {true, false}) {
    SCOPED_TRACE(stand);
    person->log.clear();
    // The second pass uses the same person, so its facing is reset. A facing left over from the
    // first walk would change the first logged entry.
    person->curDir = D::None;
    person->Join(1);
    person->transform()->SetLocalPosition({-3, 0, 0});
    int arrived = 0;
    // The path leads from x = -3 to x = -1. With no facing yet, a step to the right gives
    // RigthDown by the facing table. LeftUp is the facing to stand in at the end, used only when
    // stand is true.
    person->Walk({-1, 0, 0}, [&arrived] { ++arrived; }, D::LeftUp, stand);
    // At most 30 steps of 0.1 s, or 3 s of time, so a walk that does not arrive fails the check
    // below instead of looping forever.
    for (int i = 0; i < 30 && !arrived; ++i) engine::Engine::Step(0.1f);
    EXPECT_EQ(arrived, 1);
    ASSERT_FALSE(person->log.empty());
    EXPECT_EQ(person->log.front(), "walk RigthDown");
    // With standing, the last call is the stop in the requested facing; without it, the walking
    // animation stays the last call.
    EXPECT_EQ(person->log.back(), stand ? "stand LeftUp" : "walk RigthDown");
    EXPECT_NEAR(person->transform()->localPosition().x, -1.0f, 1e-3f);
    // Undoes Join(1), so the second pass can join again from the same starting point.
    person->Leave();
  }
}

TEST_F(PersonTest, AnimationSpeedFollowsTheGameUnlessPaused) {
  std::string error;
  // The component gets a raw pointer to this asset, so data has to stay in scope until the test is
  // done with the skeleton.
  auto data = engine::SkeletonDataAsset::FromJson(
      sys::Json::parse(R"({"animations": [{"name": "idle", "duration": 1.0}], "skins": ["default"], "bones": ["root"]})"),
      "visitor", error);
  ASSERT_TRUE(data) << error;
  auto* sk = engine::GameObject::Create("sk", person->transform())->AddComponent<engine::skeleton::SkeletonAnimation>();
  sk->SetSkeletonDataAsset(data.get());
  sk->Initialize();
  person->PersonSk = sk;

  MaroviaManager& m = MaroviaManager::I();
  m.PauseMark = true;
  person->PauseAnim(true);
  // A speed asked for during the pause must not start the animation: the time scale stays 0
  // although 2 was passed.
  person->AnimSpeed(2.0f);
  EXPECT_EQ(sk->timeScale(), 0.0f);
  // The pause mark is cleared and the speed set before PauseAnim(false), so that resuming finds
  // the game running at 2.
  m.PauseMark = false;
  m.GameSpeed = 2.0f;
  person->PauseAnim(false);
  EXPECT_EQ(sk->timeScale(), 2.0f);
  // Once unpaused, the argument is used as it is: the scale becomes 1 although GameSpeed is still
  // 2.
  person->AnimSpeed(1.0f);
  EXPECT_EQ(sk->timeScale(), 1.0f);
}

}  // namespace
}  // namespace Marovia
