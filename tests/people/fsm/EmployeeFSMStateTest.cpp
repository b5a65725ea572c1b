// Staff laziness: a triggered building without a manager may keep its staff member idle, one on
// the whole ship at a time, until ContinueWork wakes it.
#include "people/fsm/EmployeeFSMState.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/support/ScopeFixtures.h"
#include "people/fsm/CommonFSMMsg.h"
#include "people/staff/Employee.h"
#include "support/WorldTest.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/UICommon.h"

namespace Marovia {
namespace {

using B = MaroviaCommon::BuildingType;

// Takes the place of the main UI and only stores each message number with a copy of its arguments,
// in order of arrival, so a test can check what was sent and how often.
class RecordingMainUI : public MainUIExecutor {
 public:
  void Invoke(int32_t msgID, const sys::Args& args) override { sent.push_back({msgID, args}); }
  std::vector<std::pair<int32_t, sys::Args>> sent;
};

// A staff state whose work the test sees.
class WorkState : public EmployeeFSMState {
 public:
  // Arrive() opens the judging step to the test. JudgeWork() then either calls Work(), which
  // raises the count, or leaves the employee idle with the count unchanged.
  explicit WorkState(Marovia::Employee* e) : EmployeeFSMState(e) { Name = "Work"; }
  void Arrive() { JudgeWork(); }
  int worked = 0;

 protected:
  void Work() override {
    // The base runs first, so the override counts the call without replacing what the base does.
    EmployeeFSMState::Work();
    ++worked;
  }
};

class EmployeeFSMStateTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    BuildingManager::I().Init(nullptr, nullptr, nullptr);
    // The scope hands out the same recorder that the tests read through ui, so it must exist
    // before Staff() gives it to an employee.
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Marovia", [this](vosktest::RootScope& s) {
      s.Register<MainUIExecutor>(hud).As<Vosk::IExecutor>();
    });
    // A fixed seed gives the same random draws on each run.
    engine::Random::InitState(27);
  }
  void TearDown() override {
    scope->Dispose();
    WorldTest::TearDown();
  }
  // A building with its laziness trigger set and one employee of id `eId` in it.
  Employee* Staff(int32_t bId, int32_t eId) {
    Building* b = engine::GameObject::Create("B")->AddComponent<Building>();
    b->Data = std::make_shared<BuildingSaveData>(bId, B::Restaurant);
    b->Data->CompleteBuild = true;
    // The trigger is set and the count starts at 5, not 0, so that a test can see both being
    // reset.
    b->Data->TriggerLaziness = true;
    b->Data->LazinessServiceCount = 5;
    // The building is registered under the same type and id that the employee's PersonData carries
    // below; the two must match for the employee to belong to this building.
    BuildingManager::I().RegisterBuilding(b, B::Restaurant, bId);
    // Info is a raw pointer, so the fixture owns the record. Growing the vector moves the
    // unique_ptrs but not the records, and the first employee's pointer stays valid when a second
    // is added.
    infos.push_back(std::make_unique<EmployeeInfo>());
    infos.back()->EId = eId;
    infos.back()->Probability = 100;
    Employee* e = engine::GameObject::Create("E")->AddComponent<Employee>();
    e->SetLifeScope(scope.get());
    e->Info = infos.back().get();
    e->Data = std::make_shared<PersonData>(static_cast<int32_t>(B::Restaurant), bId, 0);
    return e;
  }
  std::shared_ptr<RecordingMainUI> hud = std::make_shared<RecordingMainUI>();
  // Must stay below hud: members are initialised in order of declaration, and this reference binds
  // to the object hud points to.
  RecordingMainUI& ui = *hud;
  std::shared_ptr<vosktest::RootScope> scope;
  std::vector<std::unique_ptr<EmployeeInfo>> infos;
};

TEST_F(EmployeeFSMStateTest, TheFirstTurnsLazyTheSecondConsumesItsTriggerAndWorksUntilWoken) {
  Employee* first = Staff(101001, 7);
  Employee* second = Staff(101002, 8);
  WorkState a(first), b(second);

  // Nobody is lazy yet, so the first employee takes the ship's single place: Work() is held back,
  // the trigger is used up, the count drops from 5 to 0, and message 68 goes out with the employee
  // as its argument.
  a.Arrive();
  EXPECT_EQ(a.worked, 0);
  EXPECT_TRUE(first->LazyMark);
  EXPECT_TRUE(first->LazinessIconShown());
  EXPECT_EQ(BuildingManager::I().BeingLazyEId, 7);
  EXPECT_FALSE(a.Building->Data->TriggerLaziness);
  EXPECT_EQ(a.Building->Data->LazinessServiceCount, 0);
  ASSERT_EQ(ui.sent.size(), 1u);
  EXPECT_EQ(ui.sent[0].first, 68);
  EXPECT_EQ(sys::ArgAt<engine::Ref<Employee>>(ui.sent[0].second, 0).Get(), first);

  // The place is still held by employee 7, so the second one works at once. Its trigger is cleared
  // all the same, and no further message is sent.
  b.Arrive();
  EXPECT_EQ(b.worked, 1);
  EXPECT_FALSE(second->LazyMark);
  EXPECT_FALSE(b.Building->Data->TriggerLaziness);
  EXPECT_EQ(BuildingManager::I().BeingLazyEId, 7);

  // 10002 does nothing to a staff member that is not lazy.
  b.OnHandleMessage(static_cast<int32_t>(CommonFSMMsg::ContinueWork), {});
  EXPECT_EQ(b.worked, 1);

  // Waking runs the work held back earlier, hides the icon, frees the ship's place by setting it
  // to NoEId and sends message 69 without arguments.
  a.OnHandleMessage(static_cast<int32_t>(CommonFSMMsg::ContinueWork), {});
  EXPECT_EQ(a.worked, 1);
  EXPECT_FALSE(first->LazyMark);
  EXPECT_FALSE(first->LazinessIconShown());
  EXPECT_EQ(BuildingManager::I().BeingLazyEId, UICommon::NoEId);
  ASSERT_EQ(ui.sent.size(), 2u);
  EXPECT_EQ(ui.sent[1].first, 69);
  EXPECT_TRUE(ui.sent[1].second.empty());
}

TEST_F(EmployeeFSMStateTest, WithoutATriggerTheWorkStartsAtOnce) {
  Employee* e = Staff(101001, 7);
  WorkState s(e);
  // Staff() sets the trigger, so it is cleared here before Arrive() judges it. No place is taken
  // and the UI hears nothing.
  s.Building->Data->TriggerLaziness = false;
  s.Arrive();
  EXPECT_EQ(s.worked, 1);
  EXPECT_EQ(BuildingManager::I().BeingLazyEId, UICommon::NoEId);
  EXPECT_TRUE(ui.sent.empty());
}

}  // namespace
}  // namespace Marovia
