// The restaurant kinds' orders: waiter choice by mark, cached orders, hand tips, the check points
// of building 102001, the take-food views a newly hired waiter finds, a tip event's diner, and the
// western restaurant's poses.
#include <gtest/gtest.h>

#include "data/assets/BuiltInTables.h"
#include "facilities/kinds/RestaurantTestFixture.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "people/visitors/states/VisitorFSMMsg.h"

namespace restauranttest {
namespace {

using M = VisitorFSMMsg;

// Orders reach a restaurant's staff in two ways here: directly through the building's
// implementation, or by diners brought in with Send and served by taps. What cannot be handed out
// at once stays in a cache or an open view, and freeing a point, accepting an order or hiring a
// waiter moves it on. This test covers the choice of waiter: a dish follows the mark of its food
// point, while an order takes an idle waiter.
TEST_F(RestaurantTest, TakeFoodGoesToTheWaiterOfThePointsMarkOrdersToTheFirstIdle) {
  Building* b = MakeRestaurant(B::Restaurant, 102501, {4, 2, 2, 1});
  auto* first = Hire<RestaurantWaiter>(b, EmployeeType::Waiter, 1, 1);
  auto* second = Hire<RestaurantWaiter>(b, EmployeeType::Waiter, 2, 2);
  first->Data->Id = 1;
  second->Data->Id = 2;
  auto chair = std::make_shared<FacilityInfo>();
  chair->Type = FacilityType::DiningChair;
  chair->CustomId = "102501_chair0";
  // Food point 1 asks for the waiter of mark 2.
  Impl(b).AddWaiterTakeFoodTask(FacilityType::FoodPoint, "102501_food1", chair, 5);
  ASSERT_FALSE(second->Data->TaskInfos.empty());
  EXPECT_EQ(second->Data->TaskInfos.front()->FsmStateName, "TakeFood");
  // The first waiter is idle too and was hired earlier, so only the mark can have sent the dish to
  // the second.
  EXPECT_TRUE(first->Data->TaskInfos.empty());
  Visitor* v = MakeDiner(6);
  Impl(b).AddWaiterOrderTask(v, FacilityType::DiningChair, "102501_chair1");
  ASSERT_FALSE(first->Data->TaskInfos.empty());
  EXPECT_EQ(first->Data->TaskInfos.front()->FsmStateName, "OrderFood");
}

TEST_F(RestaurantTest, OrdersWaitWithoutAFreeFoodPointThenOneViewOpens) {
  Building* b = MakeRestaurant(B::Restaurant, 102601, {4, 3, 1, 1});
  // With the food point busy a finished dish would have nowhere to go, so the orders below must
  // wait without opening a view.
  b->FindFacilityData(FacilityType::FoodPoint, "102601_food0")->Status = FacilityStatus::Busy;
  Impl(b).AddChefCookTask(1, FacilityType::DiningChair, "102601_chair0", true);
  Impl(b).AddChefCookTask(2, FacilityType::DiningChair, "102601_chair1", true);
  Impl(b).AddChefCookTask(2, FacilityType::DiningChair, "102601_chair1", true);  // the same chair: once
  EXPECT_TRUE(Views(b, OperationType::Cook).empty());
  // Three calls leave two orders, because the repeated one for chair1 is not added.
  EXPECT_EQ(Impl(b).ChefCacheTasks().size(), 2u);
  b->FindFacilityData(FacilityType::FoodPoint, "102601_food0")->SetIdle();
  Impl(b).ChefAcceptOrder();
  EXPECT_EQ(Views(b, OperationType::Cook).size(), 1u);
  // Accepting again while the first view is still open changes nothing: one view and one cached
  // order remain of the two.
  Impl(b).ChefAcceptOrder();
  EXPECT_EQ(Views(b, OperationType::Cook).size(), 1u);
  EXPECT_EQ(Impl(b).ChefCacheTasks().size(), 1u);
}

TEST_F(RestaurantTest, TheHandPointsAtTheHigherTypeAfterAboutTwoRealSeconds) {
  Restaurant* b = MakeRestaurant(B::Restaurant, 102701, {4, 2, 1, 1});
  auto* hand = engine::GameObject::Create("hand", b->transform())->AddComponent<HandCtrl2D>();
  b->handCtrl2D = hand;
  Visitor* v = MakeDiner(1);
  // The wait is tied to a transform on the visitor, which this diner has to be given by hand.
  v->TimeOutPoint = engine::GameObject::Create("timeOut", v->transform())->transform();
  Send(b, v);  // waits with its order bubble
  Impl(b).AddChefCookTask(2, FacilityType::DiningChair, "102701_chair1", true);  // a cook view waits too
  ASSERT_EQ(Views(b, OperationType::Cook).size(), 1u);
  // The hand is hidden after 1.5 seconds and shown after 3, so its delay lies between the two.
  Run(1.5f);
  EXPECT_FALSE(hand->Playing());
  Run(1.5f);
  ASSERT_TRUE(hand->Playing());
  // An order bubble and a cook view are both waiting by now, and the hand picks the cook view.
  EXPECT_EQ(Impl(b).CurTimeOutType(), OperationTimeOutType::Cook);
  // Starting the operation it points at hides it and restarts every wait.
  ASSERT_TRUE(TapView(b, OperationType::Cook));
  EXPECT_FALSE(hand->Playing());
  for (const auto& d : Impl(b).TimeOutDatas()) EXPECT_EQ(d.Timer, 0.0f);
}

TEST_F(RestaurantTest, OnlyBuilding102001DropsItsCheckPointsMarkedOne) {
  struct Case {
    bool western;
    int32_t id;
    size_t checkPoints;
  };
  for (const Case& c : {Case{false, 102001, 1u}, Case{true, 102002, 2u}, Case{false, 102003, 2u}}) {
    SCOPED_TRACE(c.id);
    BuildingConfig row;
    row.Id = c.id;
    row.Floor = 1;
    Assets().BuiltIn().BuildingInfoDic.Set(c.id, std::make_shared<const BuildingConfig>(row));
    auto* obj = engine::GameObject::Create("R");
    // Both branches yield a Restaurant pointer, so the same set-up serves the western kind.
    Restaurant* b = c.western ? obj->AddComponent<WesternRestaurant>() : obj->AddComponent<Restaurant>();
    b->bId = c.id;
    b->SetLifeScope(scope.get());
    AddPoint(b, "c0", BuildingItemPoint::CheckPoint, {0, 0, 0});
    // c1 carries mark 1 and c0 keeps the default, so a count of 1 for building 102001 means that
    // only c1 went.
    AddPoint(b, "c1", BuildingItemPoint::CheckPoint, {1, 0, 0})->FMark = 1;
    b->Init();
    b->SetSaveData(std::make_shared<BuildingSaveData>(c.id, c.western ? B::WestrnRestaurant : B::Restaurant), nullptr);
    EXPECT_EQ(b->CheckPointTriggers.size(), c.checkPoints);
  }
}

TEST_F(RestaurantTest, AWaiterHiredWhileTakeFoodViewsAreOpenServesEachDishOnce) {
  Building* b = MakeRestaurant(B::Restaurant, 102801, {4, 2, 2, 1});
  std::vector<Visitor*> diners;
  for (int32_t i = 0; i < 2; ++i) {
    Visitor* v = MakeDiner(40 + i);
    Send(b, v);
    v->SendToMachine(static_cast<int32_t>(M::OrderProgress), {});
    diners.push_back(v);
  }
  // Both orders are taken in this stretch; the dishes are then cooked one after the other, each
  // with its own tap and wait.
  Run(4.2f);
  for (int32_t i = 0; i < 2; ++i) {
    ASSERT_TRUE(TapView(b, OperationType::Cook));
    Run(4.2f);
  }
  ASSERT_EQ(Views(b, OperationType::TakeFood).size(), 2u);
  // Hiring alone is not relied on to clear the views; ContinueToRun on the next line hands the
  // open ones to the waiter.
  Hire<RestaurantWaiter>(b, EmployeeType::Waiter, 1, 1);
  b->FsmImpl->ContinueToRun();  // as after an upgrade
  EXPECT_TRUE(Views(b, OperationType::TakeFood).empty());
  EXPECT_TRUE(Impl(b).WaiterCacheTasks().empty());
  // Both diners are eating before any time runs, so no dish is left in a view or in the cache to
  // be served a second time.
  for (Visitor* v : diners) EXPECT_EQ(State(v), "Eat");
  Run(30.0f);
  // Each diner ate once and went on to pay, none pulled back to eat again.
  for (Visitor* v : diners) EXPECT_NE(State(v), "Eat");
}

TEST_F(RestaurantTest, ATipEventDinerEatsOnlyAfterTheTip) {
  auto& tips = *scope->events;
  // Set before the diner arrives, so the tip's continuation is kept in heldTips instead of running
  // at once.
  tips.holdTips = true;
  Building* b = MakeRestaurant(B::Restaurant, 102901);
  Visitor* v = MakeDiner(1);
  Send(b, v);
  ServeByTaps(b, v);
  ASSERT_EQ(State(v), "Eat");
  ASSERT_EQ(tips.heldTips.size(), 1u);
  Run(20.0f);
  EXPECT_EQ(State(v), "Eat");  // still at the table: the wait has not begun
  // Runs the held continuation, which starts the meal's wait; 4.2 seconds are then enough, though
  // 20 were not before it.
  tips.heldTips.front()();
  Run(4.2f);
  EXPECT_NE(State(v), "Eat");
}

TEST_F(RestaurantTest, WesternRestaurantPosesFollowTheChairsMark) {
  struct Case {
    int32_t mark;
    VisitorAnimState seated, eating;
    bool flipped;
  };
  int32_t id = 103900;
  for (const Case& c : {Case{1, VisitorAnimState::Back_sit, VisitorAnimState::Back_food, false},
                        Case{0, VisitorAnimState::Front_sit, VisitorAnimState::Front_food, true}}) {
    SCOPED_TRACE(c.mark);
    Building* b = MakeRestaurant<WesternRestaurant>(B::WestrnRestaurant, ++id, {4, 1, 1, 1});
    // The mark has to be set before the diner sits down, since the seated pose is checked straight
    // after Send.
    b->FindTrigger(std::to_string(id) + "_chair0")->FMark = c.mark;
    Visitor* v = MakeDiner(id);
    auto* animCon = engine::GameObject::Create("animCon", v->transform());
    v->animCon = animCon->transform();
    // The skeleton hangs under animCon, so mirroring animCon's x scale turns the figure without
    // touching the visitor's own transform.
    auto* sk = engine::GameObject::Create("Spine", animCon->transform())->AddComponent<engine::skeleton::SkeletonAnimation>();
    auto look = engine::Addressables::LoadAssetAsync<engine::SkeletonDataAsset>(
        "MaroviaCore/Spine/VisitorSpine/Backpacker/Visitor_400005.asset");
    sk->SetSkeletonDataAsset(look.WaitForCompletion());
    // The asset is loaded and assigned first, because the skeleton is built from it here.
    sk->Initialize(true);
    v->PersonSk = sk;
    Send(b, v);
    EXPECT_EQ(v->CurPlayerState(), c.seated);
    // A negative x scale is the flip. Mark 1 shows the back poses unflipped, mark 0 the front
    // poses flipped, and the same flip must hold once the diner eats.
    EXPECT_EQ(animCon->transform()->localScale().x < 0.0f, c.flipped);
    ServeByTaps(b, v);
    ASSERT_EQ(State(v), "Eat");
    EXPECT_EQ(v->CurPlayerState(), c.eating);
    EXPECT_EQ(animCon->transform()->localScale().x < 0.0f, c.flipped);
  }
}

}  // namespace
}  // namespace restauranttest
