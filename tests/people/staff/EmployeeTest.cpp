// The staff base: level skills and working speed, a broken saved level, the idle state of each
// kind, the manager's one pose, the missing-animation log and the laziness cycle of a chef.
#include <gtest/gtest.h>

#include "data/assets/BuiltInTables.h"
#include "data/assets/GeneralTables.h"
#include "data/config/records/StaffConfigRecords.h"
#include "common/utils/Utils.h"
#include "engine/core/Debug.h"
#include "engine/random/Random.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "facilities/kinds/RestaurantWorld.h"
#include "people/fsm/CommonFSMMsg.h"
#include "people/staff/EmployeeManager.h"
#include "ui/hud/MainPanelMsg.h"

namespace restauranttest {
namespace {

using Skill = EmployeeSkillInfo;

// Fixture for staff tests: Levels puts a two-level upgrade row into the built-in table, then Place
// or Hire puts an employee of that id into a restaurant. The row has to be in the table first,
// because the skills are expected to be in force as soon as the employee is set up.
class EmployeeTest : public RestaurantWorld {
 protected:
  // Two levels of `eId` with the given skills.
  void Levels(int32_t eId, EmployeeType type, std::vector<Skill> lv1, std::vector<Skill> lv2, std::string sk = {}) {
    EmployeeUpgradeConfig row;
    row.EId = eId;
    row.EType = type;
    for (auto* skills : {&lv1, &lv2}) {
      EmployeeUpgradeInfo lv;
      // The number is taken before the push, so the two entries become levels 1 and 2.
      lv.Lv = static_cast<int32_t>(row.Upgrades.size()) + 1;
      lv.Skill = *skills;
      lv.SkName = sk;
      row.Upgrades.push_back(lv);
    }
    Assets().BuiltIn()._employeeUpgradeConfigDic.Set(eId, std::make_shared<const EmployeeUpgradeConfig>(row));
  }
  // Builds the employee by hand: a trigger and the Walker on one object, the skeleton on a child.
  // The level goes into the save data unchecked, so a test can ask for one the row does not have.
  template <class T>
  T* Place(Building* b, EmployeeType type, int32_t eId, int32_t lv = 1) {
    auto* obj = engine::GameObject::Create("E" + std::to_string(eId), b->transform());
    obj->AddComponent<BITrigger>();
    T* e = obj->template AddComponent<Walker<T>>();
    auto* sk = engine::GameObject::Create("Spine", obj->transform())->AddComponent<engine::skeleton::SkeletonAnimation>();
    // The skeleton and the life scope are set before Init, so that Init already finds both in
    // place.
    e->PersonSk = sk;
    e->SetLifeScope(scope.get());
    auto eData = std::make_shared<EmployeeSaveData>(type, eId);
    eData->Lv = lv;
    e->Init(eData, std::make_shared<PersonData>(static_cast<int32_t>(b->Data->Type), b->bId, 0), b->transform());
    return e;
  }
};

TEST_F(EmployeeTest, LevelSkillsSetSpeedCapAndRevenueKeepingWhatALevelOmits) {
  Building* b = MakeRestaurant(B::Restaurant, 103001);
  struct Case {
    const char* what;
    std::vector<Skill> lv1, lv2;
    int32_t lv;
    float speed;
    int32_t cap, revenue, revenuePer;
  };
  // An employee without a WorkingSpeed skill works at 1, and one without CoinCapacity reports -1.
  // Fractions round to the nearest whole number and exact halves to the even one: 2.5 gives 2, 3.5
  // gives 4. In the second case level 2 lists only a capacity, so the speed 2 of level 1 stays
  // while the cap goes from -1 to 1.
  const std::vector<Case> cases = {
      {"speed 2", {{EmployeeSkill::WorkingSpeed, 2.0f}}, {}, 1, 2.0f, -1, 0, 0},
      {"a level without speed keeps it", {{EmployeeSkill::WorkingSpeed, 2.0f}}, {{EmployeeSkill::CoinCapacity, 1.0f}}, 2, 2.0f, 1, 0, 0},
      {"halves to even, down", {{EmployeeSkill::CoinCapacity, 2.5f}, {EmployeeSkill::BuildingRevenue, 2.5f}}, {}, 1, 1.0f, 2, 2, 0},
      {"halves to even, up", {{EmployeeSkill::CoinCapacity, 3.5f}, {EmployeeSkill::BuildingRevenuePer, 3.5f}}, {}, 1, 1.0f, 4, 0, 4},
      {"a later skill of a type wins", {{EmployeeSkill::WorkingSpeed, 2.0f}, {EmployeeSkill::WorkingSpeed, 4.0f}}, {}, 1, 4.0f, -1, 0, 0},
  };
  int32_t eId = 500;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The id grows before use, so the cases run on 501 to 505 and none reads the row of another.
    Levels(++eId, EmployeeType::Cashier, c.lv1, c.lv2);
    auto* e = Place<Cashier>(b, EmployeeType::Cashier, eId);
    if (c.lv == 2) {
      // The new level is put on a copy of the save data and handed to the same employee. A newly
      // placed one would have no level 1 speed to keep.
      auto next = std::make_shared<EmployeeSaveData>(*e->EData);
      next->Lv = 2;
      e->SetEmployeeSaveData(next);
    }
    EXPECT_EQ(e->WorkingSpeed(), c.speed);
    EXPECT_EQ(e->StoreCoinCount(), c.cap);
    EXPECT_EQ(e->BuildingRevenue, c.revenue);
    EXPECT_EQ(e->BuildingRevenuePer, c.revenuePer);
    // A behaviour id without a row lasts 4 s of work, over the working speed.
    EXPECT_FLOAT_EQ(e->CalcBehaviorTime(987654), 4.0f / c.speed);
    // A higher speed shortens the work: at speed 4, 6 s become 1.5 s and the default 4 s become 1
    // s.
    EXPECT_FLOAT_EQ(e->CalcBehaviorTimeByWorkTime(6.0f), 6.0f / c.speed);
  }
}

// Level 9 against a row of two levels uses the last one, hence the capacity 7. The save data still
// says 9, so the clamp must not be written back.
TEST_F(EmployeeTest, ASavedLevelPastTheRowsIsClampedForTheRunOnly) {
  Building* b = MakeRestaurant(B::Restaurant, 103002);
  Levels(601, EmployeeType::Cashier, {{EmployeeSkill::CoinCapacity, 1.0f}}, {{EmployeeSkill::CoinCapacity, 7.0f}});
  auto* e = Place<Cashier>(b, EmployeeType::Cashier, 601, 9);
  EXPECT_EQ(e->StoreCoinCount(), 7);
  EXPECT_EQ(e->EData->Lv, 9);
  // An employee without a row of the building's staff table works but never idles.
  EXPECT_EQ(e->Info, nullptr);
}

TEST_F(EmployeeTest, SwitchIdleStateTakesEachKindToItsIdleMessage) {
  Building* b = MakeRestaurant(B::Restaurant, 103003);
  Levels(701, EmployeeType::Waiter, {}, {});
  auto* waiter = Hire<RestaurantWaiter>(b, EmployeeType::Waiter, 701, 1);
  // A running task and a status other than 0 are set up first. Otherwise the empty task list and
  // the status 0 checked below would prove nothing.
  waiter->AddNewTask(std::make_shared<TaskInfo>("Walk", 6));
  waiter->PerformTask();
  waiter->Data->Status = 1;
  waiter->SwitchIdleState();
  EXPECT_EQ(State(waiter), "Idle");
  EXPECT_EQ(waiter->Data->Status, 0);
  EXPECT_TRUE(waiter->Data->TaskInfos.empty());
  // A kind without an idle state stays as it is.
  Levels(702, EmployeeType::Manager, {}, {});
  auto* manager = Place<EmployeeManager>(b, EmployeeType::Manager, 702);
  manager->SwitchIdleState();
  // A placed manager has no state machine, so SwitchIdleState has to cope with a null one and must
  // not create it.
  EXPECT_EQ(manager->Fsm(), nullptr);
}

TEST_F(EmployeeTest, TheManagerPlaysItsOnePoseAndAMissingNameIsLogged) {
  Building* b = MakeRestaurant(B::Restaurant, 103004);
  Levels(801, EmployeeType::Manager, {}, {}, "Employee_Manager_1");
  Levels(802, EmployeeType::Waiter, {}, {}, "Employee_Waiter_1");
  auto* manager = Place<EmployeeManager>(b, EmployeeType::Manager, 801);
  auto* waiter = Place<RestaurantWaiter>(b, EmployeeType::Waiter, 802);
  // The skeletons may need some frames before they are valid, so up to 10 steps of 0.02 s are run,
  // and fewer once both are ready. Poses are requested after that.
  for (int32_t i = 0; i < 10 && !(manager->PersonSk->valid() && waiter->PersonSk->valid()); ++i) engine::Engine::Step(0.02f);
  ASSERT_TRUE(manager->PersonSk->valid());
  // The manager is asked for a walk and still shows front_idle: the requested name is ignored for
  // this kind.
  manager->PlayAnimation("back_walk", true, true);
  EXPECT_EQ(manager->CurAnimName(), "front_idle");
  // An unknown pose leaves the current name empty and logs the prefix followed by the pose. The
  // employee is not stuck afterwards, since the next valid pose plays.
  waiter->SetAnimation("no_such_pose", true, nullptr);
  EXPECT_EQ(waiter->CurAnimName(), "");
  EXPECT_TRUE(engine::Debug::CapturedContains(std::string(Employee::MissingAnimLog) + "no_such_pose"));
  waiter->PlayAnimation(WaiterAnimState::Front_walk, true, true);
  EXPECT_EQ(waiter->CurAnimName(), "front_walk");
}

TEST_F(EmployeeTest, AChefIdlesOnceTheTriggerIsRaisedAndTheIconWakesIt) {
  Building* b = MakeRestaurant(B::Restaurant, 103005);
  EmployeeConfig staff;
  staff.BId = 103005;
  // With a frequency of 2 the first payment leaves the trigger down and the second raises it.
  staff.ServiceFrequency = 2;
  staff.Employees = {{901, EmployeeType::Chef, 100, false}, {902, EmployeeType::Manager, 0, true}};
  Assets().General().EmployeeConfigDic.Set(103005, std::make_shared<const EmployeeConfig>(staff));
  // The restaurant was made before this staff row was in the table, so the config is handed to it
  // here. It must be there before the chef is hired, whose Info is checked right after.
  b->EmployeeConfig = Assets().GetEmployeeConfig(103005);
  Levels(901, EmployeeType::Chef, {}, {});
  auto* chef = Hire<Chef>(b, EmployeeType::Chef, 901);
  ASSERT_NE(chef->Info, nullptr);
  // Two settled payments raise the trigger.
  Visitor* payer = MakeDiner(3);
  Impl(b).SettleAccounts(payer, 10, false);
  EXPECT_FALSE(b->Data->TriggerLaziness);
  Impl(b).SettleAccounts(payer, 10, false);
  ASSERT_TRUE(b->Data->TriggerLaziness);
  // The cook task is what uses up the trigger: the chef turns lazy, its id is noted in the
  // BuildingManager, the flag drops again and the HUD is told exactly once.
  Impl(b).AddChefCookTask(3, FacilityType::DiningChair, "103005_chair0", false);
  EXPECT_TRUE(chef->LazyMark);
  EXPECT_TRUE(chef->LazinessIconShown());
  EXPECT_FALSE(b->Data->TriggerLaziness);
  EXPECT_EQ(BuildingManager::I().BeingLazyEId, 901);
  EXPECT_EQ(scope->hud->Count(static_cast<int32_t>(MainPanelMsg::RefreshShowEmployeeRestUI)), 1);
  // Ten seconds do not finish the dish while the chef is lazy, yet 4.2 s are enough after the
  // click. Cooking therefore does not progress during the idle spell.
  Run(10.0f);
  EXPECT_EQ(State(chef), "Cook");  // holds its order
  chef->OnLazinessViewClick();
  EXPECT_FALSE(chef->LazyMark);
  EXPECT_EQ(BuildingManager::I().BeingLazyEId, -1);
  Run(4.2f);
  EXPECT_EQ(State(chef), "Idle");
  EXPECT_EQ(b->FindIdleFacilitiesCount(FacilityType::FoodPoint), 0);  // the dish is out
}

TEST_F(EmployeeTest, ProbabilityZeroStillIdlesOneTimeInAHundredAndOne) {
  int32_t lazy = 0;
  engine::Random::InitState(42);
  // A chance of 1 in 101 gives about 100 hits in 10100 draws, with a standard deviation near 10.
  // The limits 60 and 150 leave at least four deviations on either side, and the fixed seed makes
  // the run repeatable.
  for (int32_t i = 0; i < 10100; ++i) lazy += Utils::JudgeProbability(0) ? 1 : 0;
  EXPECT_GT(lazy, 60);
  EXPECT_LT(lazy, 150);
  for (int32_t i = 0; i < 100; ++i) EXPECT_TRUE(Utils::JudgeProbability(100));
}

TEST_F(EmployeeTest, HiringAManagerWakesTheIdlingStaffAndEndsTheCount) {
  Building* b = MakeRestaurant(B::Restaurant, 103005);
  EmployeeConfig staff;
  staff.BId = 103005;
  // With a frequency of 1 a single payment is enough to raise the trigger.
  staff.ServiceFrequency = 1;
  staff.Employees = {{901, EmployeeType::Chef, 100, false}, {902, EmployeeType::Manager, 0, true}};
  Assets().General().EmployeeConfigDic.Set(103005, std::make_shared<const EmployeeConfig>(staff));
  b->EmployeeConfig = Assets().GetEmployeeConfig(103005);
  Levels(901, EmployeeType::Chef, {}, {});
  Levels(902, EmployeeType::Manager, {}, {});
  // The chef's post needs no recruiting: the building's staff set-up hires and places it, so the
  // chef is one of the building's hired staff.
  auto* slot = engine::GameObject::Create("E901", b->transform())->AddComponent<BITrigger>();
  slot->BIType = BuildingItemType::Employee;
  // This id has to match the chef in the staff row and in the level table, since InitEmployee is
  // expected to list 901 among the hired. The slot and the Walker must exist before that call.
  slot->EmployeeID = 901;
  auto* chef = slot->gameObject()->AddComponent<Walker<Chef>>();
  chef->SetLifeScope(scope.get());
  b->InitEmployee();
  ASSERT_TRUE(b->UnlockEmployeeDic.ContainsKey(901));
  Visitor* payer = MakeDiner(3);
  Impl(b).SettleAccounts(payer, 10, false);
  Impl(b).AddChefCookTask(3, FacilityType::DiningChair, "103005_chair0", false);
  ASSERT_TRUE(chef->LazyMark);
  // Nobody clicks the icon here: the hiring itself clears the lazy mark and resets the noted id to
  // -1.
  b->UnlockNewEmployee(902, false, false);
  EXPECT_FALSE(chef->LazyMark);
  EXPECT_EQ(BuildingManager::I().BeingLazyEId, -1);
  // With the manager aboard, services no longer count towards laziness.
  const int32_t count = b->Data->LazinessServiceCount;
  Impl(b).SettleAccounts(payer, 10, false);
  EXPECT_EQ(b->Data->LazinessServiceCount, count);
}

}  // namespace
}  // namespace restauranttest
