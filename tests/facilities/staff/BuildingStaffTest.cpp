// The staff of a building: who is hired by default, full staff, the revenue the staff adds, a new
// cashier, upgrade buttons, the staff views by building-panel mode and the automation progress
// and rewards.
#include <gtest/gtest.h>

#include "data/assets/BuiltInTables.h"
#include "data/assets/GeneralTables.h"
#include "data/config/records/StaffConfigRecords.h"
#include "engine/assets/Addressables.h"
#include "engine/templates/Template.h"
#include "facilities/core/FlowWorld.h"
#include "game/state/MaroviaManager.h"
#include "people/staff/Cashier.h"
#include "people/staff/Employee.h"
#include "ui/building/EmployeeUnlockView.h"
#include "ui/building/EmployeeUpgradeBtn.h"
#include "ui/deck/ResidentView.h"

namespace {

using namespace flowtest;

// One employee's place in the building. The length of revenueByLevel is the number of levels: {4,
// 6} means two levels, worth 4 at level 1 and 6 at level 2.
struct Post {
  int32_t id;
  EmployeeType type;
  bool recruit;
  std::vector<int32_t> revenueByLevel;  // one upgrade row per level
};

// Staff writes the config tables and remembers the posts; Start then makes a building from them
// and runs the staff set-up, so Staff has to come first. The tests change the staff through the
// building's own calls and compare its fields with the saved data that the model loads.
class BuildingStaffTest : public FlowWorld {
 protected:
  static constexpr int32_t kBId = 101001;

  // The staff row, the upgrade rows and one slot with its employee per post.
  void Staff(const std::vector<Post>& posts) {
    staffRow = std::make_shared<EmployeeConfig>();
    staffRow->BId = kBId;
    staffRow->ServiceFrequency = 3;
    for (const Post& p : posts) {
      staffRow->Employees.push_back(EmployeeInfo{p.id, p.type, 0, p.recruit});
      EmployeeUpgradeConfig up;
      up.EId = p.id;
      up.EType = p.type;
      for (size_t lv = 0; lv < p.revenueByLevel.size(); ++lv) {
        EmployeeUpgradeInfo info;
        // Levels count from 1 while the vector counts from 0.
        info.Lv = static_cast<int32_t>(lv) + 1;
        info.Skill = {EmployeeSkillInfo{EmployeeSkill::BuildingRevenue, static_cast<float>(p.revenueByLevel[lv])}};
        // A manager also carries a percentage, which the revenue test reads back as 0.2 and as
        // "+20%".
        if (p.type == EmployeeType::Manager)
          info.Skill.push_back(EmployeeSkillInfo{EmployeeSkill::BuildingRevenuePer, 20});
        up.Upgrades.push_back(info);
      }
      // Upgrade rows are stored by employee id, the staff row below by building id.
      Assets().BuiltIn()._employeeUpgradeConfigDic.Set(p.id, std::make_shared<const EmployeeUpgradeConfig>(up));
    }
    Assets().General().EmployeeConfigDic.Set(kBId, staffRow);
    // The parameter hides the member of the same name, hence this->.
    this->posts = posts;
  }
  // A (re)start of the building: its slots with their employees, then the staff set-up.
  Building* Start() {
    // Each call makes a new building under the same id, so a second Start in one test works as a
    // restart over the staff saved by the first.
    Building* b = MakeBuilding(B::Restaurant, kBId, 1, BuildingTag::ConsumptionPlace);
    for (const Post& p : posts) {
      auto* slot = engine::GameObject::Create("slot" + std::to_string(p.id), b->transform())->AddComponent<BITrigger>();
      slot->BIType = BuildingItemType::Employee;
      slot->EmployeeID = p.id;
      slot->EmployeeOriLocPos = {1, 2, 0};
      // The employee stands on its slot's object.
      engine::GameObject* body = slot->gameObject();
      // Only the cashier needs a class of its own here; every other post gets a plain Employee.
      Employee* e = p.type == EmployeeType::Cashier ? body->AddComponent<Cashier>() : body->AddComponent<Employee>();
      e->SetLifeScope(scope.get());
    }
    // Runs once all slots and employees hang under the building, since it hires and places them.
    b->InitEmployee();
    return b;
  }
  std::vector<int32_t> Hired(Building* b) const {
    std::vector<int32_t> ids;
    // Without staff data the list is empty, just as it is with data that holds nobody. A test that
    // must tell the two apart checks the pointer first.
    if (b->BuildingEmployeeSaveData)
      for (const auto& [id, e] : b->BuildingEmployeeSaveData->EmployeeDatas) ids.push_back(id);
    return ids;
  }

  std::shared_ptr<EmployeeConfig> staffRow;
  std::vector<Post> posts;
};

TEST_F(BuildingStaffTest, PostsThatNeedNoRecruitingAreHiredAndPlacedAtTheStart) {
  Staff({{1, EmployeeType::Waiter, false, {3}}, {2, EmployeeType::Chef, true, {4}}, {3, EmployeeType::Cashier, false, {5}}});
  Building* b = Start();
  // Post 2 must be recruited, so only 1 and 3 are in.
  EXPECT_EQ(Hired(b), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(b->UnlockEmployeeDic.Count(), 2);
  auto [slot, waiter] = b->FindEmployee(1);
  ASSERT_TRUE(waiter);
  // This is the slot's EmployeeOriLocPos, which Start set to the same numbers.
  EXPECT_EQ(waiter->transform()->localPosition(), (engine::Vector3{1, 2, 0}));
  EXPECT_EQ(waiter->Data->PathID, kBId);  // waiters walk on the building's grid
  // The default hires are saved as well, not only held by the building.
  EXPECT_TRUE(Model().LoadBuildingEmployeeData(kBId));
}

TEST_F(BuildingStaffTest, ABuildingWhosePostsAllNeedRecruitingStartsWithAnEmptyStaff) {
  Staff({{1, EmployeeType::Waiter, true, {3}}, {2, EmployeeType::Chef, true, {4}}});
  Building* b = Start();
  // The record exists even with nobody in it, and the lines below rely on that.
  ASSERT_TRUE(b->BuildingEmployeeSaveData);
  EXPECT_TRUE(Hired(b).empty());
  EXPECT_EQ(b->UnlockEmployeeDic.Count(), 0);
  EXPECT_EQ(b->EmployeeRevenue, 0);
}

TEST_F(BuildingStaffTest, TheStaffIsFullWithoutTheManagerAndTheRewardWaitsUntilClaimed) {
  Staff({{1, EmployeeType::Waiter, false, {1}}, {2, EmployeeType::Chef, false, {1}}, {3, EmployeeType::Cleaner, true, {1}},
         {4, EmployeeType::Cashier, true, {1}}, {5, EmployeeType::Manager, true, {1}}});
  Building* b = Start();
  EXPECT_FALSE(b->IsFullStaff(false));
  // Two of four are hired, which gives 0.5. The manager's post is left out of the division; with
  // it the result would be 0.4.
  EXPECT_FLOAT_EQ(b->AutomateProgree(), 0.5f);
  b->UnlockNewEmployee(3, false, true);
  b->UnlockNewEmployee(4, false, true);
  // Four of four, with the manager still missing.
  EXPECT_TRUE(b->IsFullStaff(false));
  EXPECT_FALSE(b->HadManager());
  EXPECT_EQ(b->BuildingEmployeeSaveData->unLockReward, UnLockAutomatedReward::Receive);
  EXPECT_TRUE(b->AutomateState());
  EXPECT_EQ(scope->hud->Count(133), 1);
  EXPECT_FLOAT_EQ(b->AutomateProgree(), 1.0f);  // hired over posts until the reward is claimed
  // Claims the first reward: the state goes from Receive to Received, both in the building and in
  // what the model loads.
  b->LockEmployeeSaveData();
  EXPECT_EQ(b->BuildingEmployeeSaveData->unLockReward, UnLockAutomatedReward::Received);
  EXPECT_EQ(Model().LoadBuildingEmployeeData(kBId)->unLockReward, UnLockAutomatedReward::Received);
  // Every one of the four at level 1 of 1: the level progress is complete and its reward waits.
  EXPECT_FLOAT_EQ(b->AutomateProgree(), 1.0f);
  // Everyone is at the last level, so the second reward becomes ready here and is claimed two
  // lines further on.
  b->AllEmployeeMaxLv(false);
  EXPECT_EQ(b->BuildingEmployeeSaveData->maxLvReward, MaxLvAutomatedReward::Receive);
  b->AllEmployeeMaxLvSaveData();
  // False only now, with both rewards claimed; it was true while the first one waited.
  EXPECT_FALSE(b->AutomateState());
  // The manager is hired last, after both rewards have been settled without one.
  b->UnlockNewEmployee(5, false, true);
  EXPECT_TRUE(b->HadManager());
}

TEST_F(BuildingStaffTest, RevenueIsTheSumOverTheHiredStaffAfterARestartAndALevelUp) {
  Staff({{1, EmployeeType::Waiter, false, {3}}, {2, EmployeeType::Chef, false, {4, 6}}, {3, EmployeeType::Cashier, false, {5}},
         {4, EmployeeType::Manager, true, {0}}});
  // 3 + 4 + 5 = 12. The manager has to be recruited and adds nothing yet.
  EXPECT_EQ(Start()->EmployeeRevenue, 12);
  Building* again = Start();
  // Still 12 and not 24: the restart does not add the saved staff a second time.
  EXPECT_EQ(again->EmployeeRevenue, 12);
  again->EmployeeUpgrade(2);
  // The chef goes from 4 to 6, so the sum becomes 12 - 4 + 6 = 14.
  EXPECT_EQ(again->EmployeeRevenue, 14);
  again->EmployeeUpgrade(2);  // at its last level: nothing changes
  EXPECT_EQ(Model().LoadBuildingEmployeeData(kBId)->GetEmployeeData(2)->Lv, 2);
  // Without a manager the text is a plain zero; after the hire it is the coloured percentage.
  EXPECT_EQ(again->ManagerRevenue(), "0");
  again->UnlockNewEmployee(4, false, true);
  EXPECT_FLOAT_EQ(again->ManagerRevenuePer, 0.2f);
  EXPECT_EQ(again->ManagerRevenue(), "<color=#13A814>+20%</color>");
}

TEST_F(BuildingStaffTest, ANewCashierEmptiesTheCountOfStoredPayments) {
  Staff({{1, EmployeeType::Waiter, false, {1}}, {2, EmployeeType::Cashier, true, {1}}});
  Building* b = Start();
  // Set directly, so the hire below has a count to clear.
  b->Data->StoreCoinCount = 3;
  b->UnlockNewEmployee(2, false, true);
  // The count is cleared in the building's data and in the data the model loads.
  EXPECT_EQ(b->Data->StoreCoinCount, 0);
  EXPECT_EQ(Model().LoadBuildingData(kBId)->StoreCoinCount, 0);
}

TEST_F(BuildingStaffTest, EngineersGetNoUpgradeButton) {
  Staff({{1, EmployeeType::Waiter, false, {1}}, {2, EmployeeType::Engineer, false, {1}}, {3, EmployeeType::Chef, false, {1}}});
  // Post 2 is hired like the others but is an engineer, so its id is missing. The rest keep the
  // order of the posts.
  EXPECT_EQ(Start()->EmployeeUpgradeBtnIds(), (std::vector<int32_t>{1, 3}));
}

TEST_F(BuildingStaffTest, AStaffOfOnlyAManagerPostCountsAsAutomatedRatherThanDividingByZero) {
  Staff({{1, EmployeeType::Manager, true, {1}}});
  Building* b = Start();
  // With the manager left out there are no posts to divide by, and the answer is 1.
  EXPECT_FLOAT_EQ(b->AutomateProgree(), 1.0f);
  EmployeeConfig none;
  // A row with no employees at all takes the same way out.
  b->EmployeeConfig = &none;
  EXPECT_FLOAT_EQ(b->AutomateProgree(), 1.0f);
}

// The staff's views in the building panel's modes: unlock markers over free slots, upgrade
// buttons over hired staff but engineers, each made once, hidden in other modes and returned in
// None, where the staff's own markers come back.
class BuildingStaffViewsTest : public BuildingStaffTest {
 protected:
  // The view templates are loaded before any test asks a building for its views, and the building
  // manager is given the parking object's transform. Views given back end up under that object,
  // where the first test counts them.
  void SetUp() override {
    BuildingStaffTest::SetUp();
    auto label = engine::Addressables::LoadAssetsAsync<engine::Template>("ViewPrefabs");
    Assets().OnViewPrefabsLoaded(label.WaitForCompletion());
    parking = engine::GameObject::Create("Parking");
    BuildingManager::I().Init(nullptr, scope.get(), parking->transform());
  }
  // Adds the point over which the marker for a free post is shown. The id has to be that of the
  // post, since it links the marker to the employee to be hired.
  void AddUnlockSlot(Building* b, int32_t eId) {
    auto* t = engine::GameObject::Create("unlock" + std::to_string(eId), b->transform())->AddComponent<BITrigger>();
    t->BIType = BuildingItemType::EmployeeUnlock;
    t->EmployeeID = eId;
    t->transform()->SetPosition({2, 3, 0});
  }
  // Skips empty entries, so a list with released views can be counted as well.
  static int Active(const auto& views) {
    int n = 0;
    for (const auto& v : views)
      if (v && v->gameObject()->activeSelf()) ++n;
    return n;
  }
  // The same count for the upgrade buttons, which sit in a dictionary by employee id rather than
  // in a list.
  static int ActiveButtons(Building* b) {
    int n = 0;
    for (const auto& [id, v] : b->_employeeUpgradeBtns)
      if (v && v->gameObject()->activeSelf()) ++n;
    return n;
  }
  engine::GameObject* parking = nullptr;
};

TEST_F(BuildingStaffViewsTest, UpgradeModeShowsUnlockMarkersAndUpgradeButtonsOnceAndNoneGivesThemBack) {
  Staff({{1, EmployeeType::Waiter, false, {1}}, {2, EmployeeType::Chef, true, {1}}, {3, EmployeeType::Engineer, false, {1}},
         {4, EmployeeType::Cleaner, true, {1}}});
  // Start is not used here, because the unlock slots must be under the building before
  // InitEmployee runs.
  Building* b = MakeBuilding(B::Restaurant, kBId, 1, BuildingTag::ConsumptionPlace);
  for (const Post& p : posts) {
    auto* slot = engine::GameObject::Create("slot" + std::to_string(p.id), b->transform())->AddComponent<BITrigger>();
    slot->BIType = BuildingItemType::Employee;
    slot->EmployeeID = p.id;
    slot->gameObject()->AddComponent<Employee>()->SetLifeScope(scope.get());
  }
  // Posts 2 and 4 are the two that need recruiting, so two markers are expected.
  AddUnlockSlot(b, 2);
  AddUnlockSlot(b, 4);
  b->InitEmployee();
  ASSERT_EQ(Hired(b), (std::vector<int32_t>{1, 3}));

  b->ControlEmployeeOperateView(DIYMode::Upgrade);
  b->ControlEmployeeOperateView(DIYMode::Upgrade);  // a second pass makes nothing new
  EXPECT_EQ(b->_employeeUnlockViews.size(), 2u);
  EXPECT_EQ(Active(b->_employeeUnlockViews), 2);
  EXPECT_EQ(b->_employeeUpgradeBtns.Count(), 1u);  // the waiter; the engineer gets none
  EXPECT_TRUE(b->_employeeUpgradeBtns.ContainsKey(1));
  EXPECT_FALSE(b->_residentView);  // not a guest room

  // Another mode only hides the views. Going back to Upgrade shows the same numbers again: two
  // markers and one button.
  b->ControlEmployeeOperateView(DIYMode::DIY);
  EXPECT_EQ(Active(b->_employeeUnlockViews), 0);
  EXPECT_EQ(ActiveButtons(b), 0);
  b->ControlEmployeeOperateView(DIYMode::Upgrade);
  EXPECT_EQ(Active(b->_employeeUnlockViews), 2);
  EXPECT_EQ(ActiveButtons(b), 1);

  // None empties both collections, where DIY left the views in them.
  b->ControlEmployeeOperateView(DIYMode::None);
  EXPECT_TRUE(b->_employeeUnlockViews.empty());
  EXPECT_EQ(b->_employeeUpgradeBtns.Count(), 0u);
  int parked = 0;
  for (int i = 0; i < parking->transform()->childCount(); ++i)
    if (!parking->transform()->GetChild(i)->gameObject()->activeSelf()) ++parked;
  // Two markers and one upgrade button, each inactive under the parking object.
  EXPECT_EQ(parked, 3);
}

TEST_F(BuildingStaffViewsTest, AHireGivesBackItsMarkerTellsTheMissionsAndAnalyticsAndALevelUpToo) {
  Staff({{1, EmployeeType::Waiter, false, {1, 2}}, {2, EmployeeType::Chef, true, {1, 2}},
         {4, EmployeeType::Cleaner, true, {1}}});
  // Built by hand for the same reason as in the test above: the unlock slots come before the staff
  // set-up.
  Building* b = MakeBuilding(B::Restaurant, kBId, 1, BuildingTag::ConsumptionPlace);
  for (const Post& p : posts) {
    auto* slot = engine::GameObject::Create("slot" + std::to_string(p.id), b->transform())->AddComponent<BITrigger>();
    slot->BIType = BuildingItemType::Employee;
    slot->EmployeeID = p.id;
    slot->gameObject()->AddComponent<Employee>()->SetLifeScope(scope.get());
  }
  AddUnlockSlot(b, 2);
  AddUnlockSlot(b, 4);
  b->InitEmployee();
  // The mode is set in the manager as well as passed to the building, as the hire further down is
  // not given a mode.
  MaroviaManager::I().SetCurDiyMode(DIYMode::Upgrade);
  b->ControlEmployeeOperateView(DIYMode::Upgrade);
  ASSERT_EQ(b->_employeeUnlockViews.size(), 2u);
  // Both counts are taken before the hire, so the checks below measure only what the hire and the
  // level-up change.
  const int32_t upgradeButtons = static_cast<int32_t>(b->_employeeUpgradeBtns.Count());
  const int32_t recounts = scope->missions->itemRefreshes;

  // One hire has four effects checked here: the chef's marker goes, the chef's button comes, the
  // missions recount once, and one staff entry is tracked.
  b->UnlockNewEmployee(2, false, true);
  ASSERT_EQ(b->_employeeUnlockViews.size(), 1u) << "the chef's marker goes back to its pool";
  // The cleaner is still unhired, so its marker is the one that stays.
  EXPECT_EQ(b->_employeeUnlockViews[0]->employeeId, 4);
  EXPECT_EQ(static_cast<int32_t>(b->_employeeUpgradeBtns.Count()), upgradeButtons + 1) << "the chef's button shows";
  EXPECT_EQ(scope->missions->itemRefreshes, recounts + 1);
  ASSERT_EQ(scope->track->staff.size(), 1u);
  EXPECT_EQ(scope->track->staff[0].eId, 2);
  EXPECT_TRUE(scope->track->staff[0].isUnlock);
  EXPECT_EQ(scope->track->staff[0].level, 1);

  b->EmployeeUpgrade(2);
  // Counted from the same baseline: one recount for the hire and one for the level-up.
  EXPECT_EQ(scope->missions->itemRefreshes, recounts + 2);
  // Stops the test before the second entry is read, which would be out of range if the level-up
  // had not been tracked.
  ASSERT_EQ(scope->track->staff.size(), 2u);
  EXPECT_FALSE(scope->track->staff[1].isUnlock);
  EXPECT_EQ(scope->track->staff[1].level, 2);
  EXPECT_TRUE(scope->track->staff[1].isMaxLv) << "two rows: level 2 is the last";
  // The mode lives in the shared manager rather than in this building, so the test puts it back
  // itself.
  MaroviaManager::I().SetCurDiyMode(DIYMode::None);
}

TEST_F(BuildingStaffViewsTest, AGuestRoomGetsItsResidentButtonAtItsResidentPoint) {
  Staff({{1, EmployeeType::Cleaner, false, {1}}});
  // The guest room type is what brings the resident view; the restaurant in the first of these
  // tests gets none in the same mode.
  Building* b = MakeBuilding(B::GuestRoomLv1, kBId, 1, BuildingTag::ConsumptionPlace);
  auto* point = engine::GameObject::Create("ResidentPoint", b->transform());
  point->transform()->SetLocalPosition({1, 2, 0});
  // Assigned before the views are asked for, since the view takes its place from this point.
  b->ResidentPoint = point->transform();
  b->InitEmployee();
  b->ControlEmployeeOperateView(DIYMode::Upgrade);
  ASSERT_TRUE(b->_residentView);
  EXPECT_EQ(b->_residentView->BId, kBId);
  // Both positions are read in world space, so the check holds wherever the building stands. Only
  // x and y are compared.
  EXPECT_FLOAT_EQ(b->_residentView->transform()->position().x, point->transform()->position().x);
  EXPECT_FLOAT_EQ(b->_residentView->transform()->position().y, point->transform()->position().y);
  b->ControlEmployeeOperateView(DIYMode::None);
  // Leaving Upgrade for None takes the resident view away along with the staff's views.
  EXPECT_FALSE(b->_residentView);
}

}  // namespace
