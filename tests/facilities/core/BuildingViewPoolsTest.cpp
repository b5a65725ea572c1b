// The pools of small views over buildings: first in first out, depths by sibling rank, and
// operation views placed in the world.
#include <gtest/gtest.h>

#include "engine/templates/Template.h"
#include "facilities/core/BuildingScopeWorld.h"
#include "ui/building/BuildingEngineer.h"
#include "ui/building/DIYOptionView.h"
#include "ui/building/EmployeeUnlockView.h"
#include "ui/building/EmployeeUpgradeBtn.h"
#include "ui/deck/ManualOperationView.h"
#include "ui/deck/ResidentView.h"

namespace {

using namespace Marovia;
using B = MaroviaCommon::BuildingType;

// Exercises the manager's view pools: Pop takes a view, places it under a parent and fills it in,
// and Push hides it and returns it for reuse. SetUp loads the view prefabs first and then
// initialises the manager again with a parking transform, so Pop has something to build from and
// Push has a place to keep returned views. The last test reaches the same pool through a building,
// which keeps its own lists of the views it holds.
class BuildingViewPoolsTest : public buildingtest::BuildingScopeWorld {
 protected:
  void SetUp() override {
    BuildingScopeWorld::SetUp();
    auto label = engine::Addressables::LoadAssetsAsync<engine::Template>("ViewPrefabs");
    // WaitForCompletion blocks until the load is done, so the prefabs are in place before any test
    // asks for a view.
    assets->OnViewPrefabsLoaded(label.WaitForCompletion());
    parking = engine::GameObject::Create("Parking");
    building = engine::GameObject::Create("Building");
    // A parent away from the origin makes world and local positions differ, so mixing them up
    // shows in the results.
    building->transform()->SetPosition({3, 4, 5});
    // The base set-up passed no parking transform, so this second Init supplies it.
    bm().Init(nullptr, scope.get(), parking->transform());
  }
  static BuildingManager& bm() { return BuildingManager::I(); }
  engine::GameObject* parking = nullptr;
  engine::GameObject* building = nullptr;
};

TEST_F(BuildingViewPoolsTest, SiblingViewsStepTheirDepthFromTheirBase) {
  engine::Transform* parent = building->transform();
  for (int32_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    DIYOptionView* option = bm().PopDIYOption(i, B::Restaurant, "Lamp", "Lamp_1", parent, {1, 2, 9}, true);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->transform()->parent(), parent);
    EXPECT_FLOAT_EQ(option->transform()->localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(option->transform()->localPosition().y, 2.0f);
    // The z of 9 passed in is dropped; depth starts at -1 and falls by 0.00001 for each rank,
    // giving -1.00002 for the third. The rank is counted per kind: by the third round the parent
    // already holds six views, yet the step is still 2.
    EXPECT_FLOAT_EQ(option->transform()->localPosition().z, -1.0f - 0.00001f * i);
    EXPECT_EQ(option->CustomId, "Lamp");
    EmployeeUnlockView* unlock = bm().PopEmployeeUnlockView({0, 1, 0}, i, parent, 7);
    ASSERT_NE(unlock, nullptr);
    EXPECT_FLOAT_EQ(unlock->transform()->localPosition().z, -6.0f - 0.00001f * i);
    EXPECT_TRUE(unlock->gameObject()->activeSelf());
    EmployeeUpgradeBtn* upgrade = bm().PopEmployeeUpgradeBtn(nullptr, i, {0, 1, 0}, parent);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_FLOAT_EQ(upgrade->transform()->localPosition().z, -6.0f - 0.00001f * i);
  }
  ResidentView* resident = bm().PopResidentView(101001, {1, 1, 4}, parent);
  ASSERT_NE(resident, nullptr);
  // A resident view also ignores the z it is given, here 4, and lies at local depth 0 with no
  // step.
  EXPECT_FLOAT_EQ(resident->transform()->localPosition().z, 0.0f);
  EXPECT_EQ(resident->BId, 101001);
}

TEST_F(BuildingViewPoolsTest, AViewGivenBackIsTheFirstTakenAgainAndWaitsParked) {
  engine::Transform* parent = building->transform();
  EmployeeUnlockView* first = bm().PopEmployeeUnlockView({}, 0, parent, 1);
  EmployeeUnlockView* second = bm().PopEmployeeUnlockView({}, 1, parent, 2);
  ASSERT_NE(first, second);
  // The second view goes back first and must come out first. A stack would hand out the other one,
  // so this order tells the two apart.
  bm().PushEmployeeUnlockView(second);
  bm().PushEmployeeUnlockView(first);
  EXPECT_FALSE(second->gameObject()->activeSelf());
  EXPECT_EQ(second->transform()->parent(), parking->transform());
  EXPECT_EQ(bm().PopEmployeeUnlockView({}, 0, parent, 3), second);
  EXPECT_EQ(bm().PopEmployeeUnlockView({}, 0, parent, 4), first);
  // Both returned views are out again and the pool is empty, so a new one has to be made.
  EmployeeUnlockView* fresh = bm().PopEmployeeUnlockView({}, 0, parent, 5);
  EXPECT_NE(fresh, first);
  EXPECT_NE(fresh, second);

  Building* site = Make(101001, B::Restaurant, false);
  BuildingEngineer* engineer = bm().PopBuildingEngineer(site, BuildingState::Building, parent, true);
  ASSERT_NE(engineer, nullptr);
  EXPECT_EQ(engineer->Target.Get(), site);
  EXPECT_TRUE(engineer->FlipX);
  bm().PushBuildingEngineer(engineer);
  // The same engineer comes back for another state and flip, so Pop has to set every such field
  // anew instead of trusting what the last use left.
  EXPECT_EQ(bm().PopBuildingEngineer(site, BuildingState::Upgrading, parent, false), engineer);
}

TEST_F(BuildingViewPoolsTest, AnOperationViewKeepsItsWorldPlaceAtLocalDepthTwoAndClosesWhenGivenBack) {
  ManualOperationView* view =
      bm().PopOperationView(OperationType::Cook, building->transform(), {10, 20, 30}, 2.5f, nullptr, nullptr);
  ASSERT_NE(view, nullptr);
  // x and y keep the world values 10 and 20 although the parent stands at 3, 4. The world z of 30
  // is dropped for local -2, which puts the view just in front of its parent whatever depth was
  // asked for.
  EXPECT_FLOAT_EQ(view->transform()->position().x, 10.0f);
  EXPECT_FLOAT_EQ(view->transform()->position().y, 20.0f);
  EXPECT_FLOAT_EQ(view->transform()->localPosition().z, -2.0f);
  EXPECT_EQ(view->OperationType, OperationType::Cook);
  EXPECT_FLOAT_EQ(view->CostTime, 2.5f);
  bm().PushOperationView(view);
  EXPECT_TRUE(view->closed);
  EXPECT_FALSE(view->gameObject()->activeSelf());
}

}  // namespace

namespace {

TEST_F(BuildingViewPoolsTest, ABuildingKeepsItsOperationViewsByTypeAndGivesThemBack) {
  buildingtest::CountingKind* b = Make(101001, B::Restaurant, true);
  ManualOperationView* cook = b->AddOperationView(OperationType::Cook, 1.0f, {1, 1, 0}, nullptr, nullptr);
  ManualOperationView* cook2 = b->AddOperationView(OperationType::Cook, 1.0f, {2, 1, 0}, nullptr, nullptr);
  ManualOperationView* clean = b->AddOperationView(OperationType::Clean, 1.0f, {3, 1, 0}, nullptr, nullptr);
  ASSERT_TRUE(cook && cook2 && clean);
  // Views hang under the container rather than the building's root object.
  EXPECT_EQ(cook->transform()->parent(), b->buildingContainer->transform());
  EXPECT_EQ(b->ManualOperationViews.At(OperationType::Cook).size(), 2u);
  // Hiding leaves the views in the building's lists, so they can still be removed and returned
  // afterwards.
  b->ShowAllOperationViews(false);
  EXPECT_FALSE(clean->gameObject()->activeSelf());
  // This view goes back before the others, which makes it the oldest in the pool for the check at
  // the end.
  b->RemoveOperationView(cook);
  EXPECT_TRUE(cook->closed);
  EXPECT_EQ(b->ManualOperationViews.At(OperationType::Cook).size(), 1u);
  // The lists are emptied but their keys remain, so At still works for each type afterwards.
  b->RemoveAllOperationViews();
  EXPECT_TRUE(cook2->closed && clean->closed);
  EXPECT_TRUE(b->ManualOperationViews.At(OperationType::Clean).empty());
  EXPECT_TRUE(b->ManualOperationViews.At(OperationType::None).empty());  // every type has a list
  // The pool hands the oldest returned view out first.
  EXPECT_EQ(b->AddOperationView(OperationType::Pay, 1.0f, {}, nullptr, nullptr), cook);
}

}  // namespace
