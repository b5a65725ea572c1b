// The restaurant kinds: admission bounds, the meal by taps and by staff, the cashier's cap and
// its waiting payers (orders and the rest: RestaurantOrdersTest.cpp).
#include <gtest/gtest.h>

#include "facilities/kinds/RestaurantTestFixture.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "people/visitors/states/VisitorFSMMsg.h"

namespace restauranttest {
namespace {

using M = VisitorFSMMsg;

// Drives the restaurant controller through hand-built buildings and reads the results from state
// names, open views, trigger objects and coin counts. A test makes a building, then diners and
// perhaps staff, starts the flow with Send or a direct controller call, and lets game time pass
// with Run or with single engine steps. Without staff, the stages advance by messages to the diner
// and taps on views; with staff, they advance by themselves.
TEST_F(RestaurantTest, CanEnterStaysBelowQueuePointsPlusChairs) {
  struct Case {
    const char* what;
    int32_t queuePoints;
    bool tutorialDone;
    int32_t held;
    bool canEnter;
  };
  const std::vector<Case> cases = {
      {"tutorial pending, 8 held", 4, false, 8, true},  {"tutorial pending, 9 held", 4, false, 9, false},
      {"tutorial done, 9 held", 4, true, 9, true},      {"tutorial done, 10 held", 4, true, 10, false},
      {"six points count four", 6, true, 10, false},
  };
  int32_t id = 102100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before the building is made. With 6 chairs and 4 queue points the limit is 10 once this
    // is true and 9 while it is false; a queue of 6 points still adds just 4, so the tenth diner
    // fills the place.
    Model().TutorialData->ManualOperation = c.tutorialDone;
    Building* b = MakeRestaurant(B::Restaurant, ++id, {c.queuePoints, 6, 1, 1});
    // The qualified call runs the base class's AddVisitor even if a derived class overrides it, so
    // the diners are counted as held without being sent through the restaurant.
    for (int32_t i = 0; i < c.held; ++i) Impl(b).BuildingFsmImpl::AddVisitor(MakeDiner(id * 100 + i));
    EXPECT_EQ(Impl(b).CanEnter(), c.canEnter);
    EXPECT_EQ(Impl(b).Capacity(), 6);
  }
}

TEST_F(RestaurantTest, BeforeTheTutorialOnlyItsOwnDinersSitDown) {
  Model().TutorialData->ManualOperation = false;
  Building* b = MakeRestaurant(B::Restaurant, 102001);
  Visitor* plain = MakeDiner(1);
  Send(b, plain);
  EXPECT_EQ(plain->Data->LineUpMark, 0);  // waits in the queue though chairs are free
  // The guided diner arrives second and still gets a chair, while the plain one keeps the first
  // queue point (mark 0).
  Visitor* guided = MakeDiner(2, true);
  Send(b, guided);
  EXPECT_EQ(State(guided), "CommonManual");  // seated, its order bubble open
  EXPECT_EQ(guided->ManualType(), VisitorManualType::Order);
}

// The whole manual meal: order bubble, cook (or drink) view, take-food view, eating, pay bubble.
TEST_F(RestaurantTest, AMealByTapsUsesTheKindsCookView) {
  struct Case {
    B type;
    OperationType cookView;
  };
  int32_t id = 102200;
  for (const Case& c : {Case{B::Restaurant, OperationType::Cook}, Case{B::FruitJuiceShop, OperationType::Drink}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Building* b = c.type == B::FruitJuiceShop ? static_cast<Building*>(MakeRestaurant<FruitJuiceShop>(c.type, ++id))
                                              : MakeRestaurant(c.type, ++id);
    Visitor* v = MakeDiner(id);
    Send(b, v);
    ASSERT_EQ(State(v), "CommonManual");
    EXPECT_EQ(v->ManualType(), VisitorManualType::Order);
    v->SendToMachine(static_cast<int32_t>(M::OrderProgress), {});
    // About 42 frames of 0.1 s, enough for the order to finish: the tap on the next line fails
    // unless the view is already open. The later waits of 4.2 s serve the other stages in the same
    // way.
    Run(4.2f);
    ASSERT_TRUE(TapView(b, c.cookView));
    EXPECT_TRUE(Views(b, c.cookView == OperationType::Cook ? OperationType::Drink : OperationType::Cook).empty());
    Run(4.2f);
    EXPECT_TRUE(Views(b, c.cookView).empty());
    BITrigger* food = b->FindTrigger(std::to_string(id) + "_food0");
    EXPECT_TRUE(food->ExtraObjs[0]->activeSelf());
    ASSERT_TRUE(TapView(b, OperationType::TakeFood));
    Run(4.2f);
    EXPECT_FALSE(food->ExtraObjs[0]->activeSelf());
    ASSERT_EQ(State(v), "Eat");
    // The last character of the used facility's id is taken as the chair number, which holds while
    // chair numbers have one digit; the default shape has chairs 0 and 1.
    BITrigger* chair = b->FindTrigger(std::to_string(id) + "_chair" + v->Data->UsingFacilityId.substr(v->Data->UsingFacilityId.size() - 1));
    EXPECT_TRUE(chair->ExtraObjs[0]->activeSelf());
    Run(4.2f);
    EXPECT_FALSE(chair->ExtraObjs[0]->activeSelf());
    ASSERT_EQ(State(v), "CommonManual");
    EXPECT_EQ(v->ManualType(), VisitorManualType::Pay);
    // The coins are compared as a difference, since the balance carries over from the first kind
    // to the second. The expected 10 is the Earning that MakeRestaurantOf puts in the save data.
    const int32_t before = Model().GetCoin().ToInt32();
    v->SendToMachine(static_cast<int32_t>(M::PayProgress), {});
    Run(4.2f);
    EXPECT_EQ(Model().GetCoin().ToInt32() - before, 10);
    EXPECT_FALSE(Impl(b).HoldsVisitor(v->Data->Id));
  }
}

TEST_F(RestaurantTest, AMealByStaffStoresTheCoinsAndCarriesThePlateOnlyToTheChair) {
  Building* b = MakeRestaurant(B::Restaurant, 102301);
  // Mark 1 matches the PriorityEmployeeMark of food point 0, which is 0 + 1.
  auto* waiter = Hire<RestaurantWaiter>(b, EmployeeType::Waiter, 1, 1);
  auto* food = engine::GameObject::Create("plate", waiter->transform());
  waiter->foodFollower = food->AddComponent<engine::skeleton::BoneFollower>();
  waiter->ShowFood(false);
  auto* chef = Hire<Chef>(b, EmployeeType::Chef, 2);
  auto* cashier = Hire<Cashier>(b, EmployeeType::Cashier, 3, 0, {{EmployeeSkill::CoinCapacity, -1.0f}});
  Visitor* v = MakeDiner(9);
  b->FsmImpl->AddVisitor(v);
  // Step by step, so the plate can be watched.
  bool sawCarrying = false, carriedOutsideServing = false;
  for (int32_t i = 0; i < 400 && Impl(b).HoldsVisitor(9); ++i) {
    // Steps the engine directly instead of calling Run, so the plate is looked at after the frame
    // but before Settle ends the walks that the frame began. The loop gives up after 400 frames,
    // or 40 s.
    engine::Engine::Step(0.1f);
    if (waiter->FoodShown()) {
      sawCarrying = true;
      if (State(waiter) != "Serving") carriedOutsideServing = true;
    }
    Settle();
  }
  EXPECT_FALSE(Impl(b).HoldsVisitor(9));
  EXPECT_TRUE(sawCarrying);
  EXPECT_FALSE(carriedOutsideServing);
  EXPECT_FALSE(waiter->FoodShown());
  // Counts stored payments, not their worth: one diner gives 1 although the earning is 10.
  EXPECT_EQ(b->Data->StoreCoinCount, 1);
  EXPECT_TRUE(Views(b, OperationType::Cook).empty());
  EXPECT_EQ(chef->Data->Status, 0);
  EXPECT_EQ(cashier->Data->Status, 0);
}

TEST_F(RestaurantTest, CashierCapDecidesBubbleOrStoredPayment) {
  struct Case {
    float cap;
    int32_t payers;
    int32_t stored;
    int32_t bubbles;
  };
  int32_t id = 102400;
  // A cap of 0 stores nothing and leaves a pay bubble, and -1 means no cap. With 2.5 and three
  // payers, two payments are stored and the third becomes a bubble, so the fraction does not admit
  // another one.
  for (const Case& c : {Case{0.0f, 1, 0, 1}, Case{-1.0f, 3, 3, 0}, Case{2.5f, 3, 2, 1}}) {
    SCOPED_TRACE(c.cap);
    Building* b = MakeRestaurant(B::Restaurant, ++id, {4, 3, 1, 3});
    Hire<Cashier>(b, EmployeeType::Cashier, 3, 0, {{EmployeeSkill::CoinCapacity, c.cap}});
    std::vector<Visitor*> payers;
    // All payers are registered and given their controller before the first one is told to pay.
    // The building has three pay points, so no payer has to wait for a place.
    for (int32_t i = 0; i < c.payers; ++i) {
      Visitor* v = MakeDiner(id * 10 + i);
      Impl(b).BuildingFsmImpl::AddVisitor(v);
      v->SetFSM(&Impl(b), nullptr);
      payers.push_back(v);
    }
    // Everyone reaches a pay point at once: the cashier settles one after the other.
    for (Visitor* v : payers) {
      Impl(b).AddVisitor(v);
      Impl(b).VisitorPrepareToPay(v);
    }
    Run(30.0f);
    int32_t bubbles = 0;
    for (Visitor* v : payers) bubbles += State(v) == "CommonManual" ? 1 : 0;
    EXPECT_EQ(b->Data->StoreCoinCount, c.stored);
    EXPECT_EQ(bubbles, c.bubbles);
  }
}

}  // namespace
}  // namespace restauranttest
