// The pub: admission bounds, a drink by the order bubble and by the one waiter (orders served in
// arrival order, bubbles handed to a newly hired waiter, a tapped order dropping the waiter's),
// the positions moved by level and bar counter, the singer's round and the bundled template.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/assets/BuiltInTables.h"
#include "data/records/BuildingRecords.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/templates/Template.h"
#include "facilities/kinds/Pub.h"
#include "facilities/kinds/PubFsmImpl.h"
#include "facilities/kinds/RestaurantWorld.h"
#include "support/WorldTest.h"
#include "people/staff/Singer.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace restauranttest {
namespace {

using M = VisitorFSMMsg;

// Pubs are put together by hand from points, drink places and named objects, then driven through
// their PubFsmImpl. Send brings in a drinker, who shows an order bubble or, with a waiter hired,
// becomes the waiter's current or cached order. Messages sent to the visitor stand in for taps,
// and Run moves the game time on. The tests then read visitor states, the waiter's Status and
// cache, the facility records and the coins.
class PubTest : public RestaurantWorld {
 protected:
  // A pub with drink places "place<i>" (a seat each), queue points, a pay point and the named
  // objects it moves.
  Pub* MakePub(int32_t id, int32_t places, int32_t queuePoints) {
    BuildingConfig row;
    row.Id = id;
    row.Floor = 1;
    row.BType = B::Pub;
    row.Tag = BuildingTag::ConsumptionPlace;
    Assets().BuiltIn().BuildingInfoDic.Set(id, std::make_shared<const BuildingConfig>(row));
    Pub* b = engine::GameObject::Create("Pub" + std::to_string(id))->AddComponent<Pub>();
    b->bId = id;
    b->SetLifeScope(scope.get());
    AddPoint(b, "check", BuildingItemPoint::CheckPoint, {0, 0, 0});
    AddPoint(b, "entrance", BuildingItemPoint::EntrancePoint, {0, 1, 0});
    for (int32_t i = 0; i < queuePoints; ++i)
      AddPoint(b, "queue" + std::to_string(i), BuildingItemPoint::LineUpPoint, {float(i), 2, 0});
    AddPoint(b, "payQueue", BuildingItemPoint::PayLineUpPoint, {0, 3, 0});
    AddSlot(b, "PayPoint", FacilityType::PayPoint);
    for (int32_t i = 0; i < places; ++i) {
      BITrigger* place = AddSlot(b, "place" + std::to_string(i), FacilityType::PubDrink);
      // Each place carries its own index as mark, so no two places of a pub share one.
      place->FMark = i;
      auto* seat = engine::GameObject::Create("seat", place->transform())->AddComponent<BITrigger>();
      seat->StandDirA = PersonDir::RigthUp;
      place->Relates.emplace_back(seat);
    }
    for (const char* named : {"SofaCon1", "SofaBlock1", "SofaBlock2", "DrinkCon4", "DrinkCon5", "DrinkCon6",
                              "F_Drink1", "F_Drink2", "F_Drink3", "F_Drink4", "F_Drink5", "F_Drink6", "BarCounter",
                              "BarCounter-ChiarBlock", "SofaSet"}) {
      // The name doubles as the CustomId, which is the key FindTrigger looks up when the level and
      // counter tests read positions back.
      auto* t = engine::GameObject::Create(named, b->transform())->AddComponent<BITrigger>();
      t->CustomId = named;
    }
    auto* exit = engine::GameObject::Create("exit", b->transform())->AddComponent<BITrigger>();
    exit->CustomId = "exit";
    b->ExitTrigger = exit;
    // Everything the pub is made of exists before Init, and the save data follows Init.
    b->Init();
    auto data = std::make_shared<BuildingSaveData>(id, B::Pub);
    data->CompleteBuild = true;
    // The price of a visit: the payment test expects the coins to rise by exactly this 10.
    data->Buff().Earning = 10;
    b->SetSaveData(data, nullptr);
    BuildingManager::I().RegisterBuilding(b, B::Pub, id);
    auto& list = Model().BuildingListSaveData->AllBuildingDic;
    // The list is added only once, since some tests make several pubs and each appends its id to
    // the same entry.
    if (!list.ContainsKey(B::Pub)) list.Add(B::Pub, {});
    list[B::Pub].push_back(id);
    return b;
  }
  // The cast is unchecked, so it may be used only on a building whose FsmImpl really is a
  // PubFsmImpl.
  static PubFsmImpl& PubImpl(Building* b) { return static_cast<PubFsmImpl&>(*b->FsmImpl); }
  // Needs both the state name and the drink message on the front task. The emptiness test has to
  // stay before front(), which is undefined on an empty list.
  static bool Drinking(Visitor* v) {
    return State(v) == "Drink_Pub" && !v->Data->TaskInfos.empty() &&
           v->Data->TaskInfos.front()->FsmStateMsg == static_cast<int32_t>(M::PubOderDrinkMsg);
  }
};

// Held drinkers stay below the places plus the queue points: with 8 and 2, a tenth is still let
// in (9 held), an eleventh is not (10 held).
TEST_F(PubTest, EightPlacesAndTwoQueuePointsAdmitUpToNineHeld) {
  struct Case {
    int32_t held;
    bool canEnter;
  };
  int32_t id = 102950;
  for (const Case& c : {Case{0, true}, Case{9, true}, Case{10, false}}) {
    SCOPED_TRACE(c.held);
    Pub* b = MakePub(++id, 8, 2);
    EXPECT_EQ(PubImpl(b).Capacity(), 8);
    // The qualified call bypasses any override in PubFsmImpl, so the visitors are only held and
    // the bound is tested apart from ordering and seating.
    for (int32_t i = 0; i < c.held; ++i) PubImpl(b).BuildingFsmImpl::AddVisitor(MakeDiner(id * 100 + i));
    EXPECT_EQ(PubImpl(b).CanEnter(), c.canEnter);
  }
}

// Without a waiter: the order bubble, the drink, the pay bubble and the coins.
TEST_F(PubTest, ADrinkByTapsEndsWithPaymentAndAFreePlace) {
  Pub* b = MakePub(102902, 2, 2);
  Visitor* v = MakeDiner(1);
  Send(b, v);
  ASSERT_EQ(State(v), "CommonManual");
  EXPECT_EQ(v->ManualType(), VisitorManualType::OrderPubDrink);
  // Copied now because the place is checked again after the drink, when the visitor no longer uses
  // it.
  const std::string place = v->Data->UsingFacilityId;
  EXPECT_EQ(b->FindFacilityData(FacilityType::PubDrink, place)->VisitorID, 1);
  // Stands in for the tap on the order bubble; the drink starts within the 4.2 seconds that
  // follow.
  v->SendToMachine(static_cast<int32_t>(M::PubOrderProgress), {});
  Run(4.2f);
  ASSERT_TRUE(Drinking(v));
  Run(4.2f);
  ASSERT_EQ(State(v), "CommonManual");
  EXPECT_EQ(v->ManualType(), VisitorManualType::Pay);
  // The place is free again as soon as the pay bubble shows, before any payment, so another
  // drinker can take it.
  EXPECT_EQ(b->FindFacilityData(FacilityType::PubDrink, place)->Status, FacilityStatus::Idle);
  // Read just before the pay tap, so the difference holds this payment alone.
  const int32_t before = Model().GetCoin().ToInt32();
  v->SendToMachine(static_cast<int32_t>(M::PayProgress), {});
  Run(4.2f);
  EXPECT_EQ(Model().GetCoin().ToInt32() - before, 10);
  // Once paid, the visitor no longer counts among those held, which is what CanEnter's bound works
  // on.
  EXPECT_FALSE(PubImpl(b).HoldsVisitor(1));
}

TEST_F(PubTest, OneWaiterServesThreeOrdersOneAtATimeInArrivalOrder) {
  Pub* b = MakePub(102903, 3, 2);
  auto* waiter = Hire<RestaurantWaiter>(b, EmployeeType::Waiter, 1, 1);
  std::vector<Visitor*> drinkers;
  for (int32_t i = 0; i < 3; ++i) {
    drinkers.push_back(MakeDiner(10 + i));
    Send(b, drinkers.back());
  }
  // Of three orders the waiter holds one, shown by Status 1, and the other two wait in the cache.
  EXPECT_EQ(waiter->Data->Status, 1);
  EXPECT_EQ(PubImpl(b).WaiterCacheTasks().size(), 2u);
  std::vector<int32_t> served;
  // At most 200 steps of 0.1 seconds, about 20 seconds, so a stuck order fails the test instead of
  // hanging it.
  for (int32_t step = 0; step < 200 && served.size() < 3; ++step) {
    Run(0.1f);
    for (Visitor* v : drinkers)
      if (Drinking(v) && std::find(served.begin(), served.end(), v->Data->Id) == served.end()) {
        // Orders served, this one, those cached and the one in the waiter's hands must add up to
        // 3. At the first drink that is 0 + 1 + 1 + 1 if the next order is already taken, or 0 + 1
        // + 2 + 0 if not. At the last drink it is 2 + 1 + 0 + 0.
        EXPECT_EQ(served.size() + 1 + PubImpl(b).WaiterCacheTasks().size() + (waiter->Data->Status == 1 ? 1u : 0u),
                  3u)
            << "more than one order at a time";
        // Recording the id keeps a drinker, who goes on drinking for several steps, from being
        // counted twice.
        served.push_back(v->Data->Id);
      }
  }
  // The extra parentheses are needed: the commas inside the braces would otherwise split the
  // macro's arguments.
  EXPECT_EQ(served, (std::vector<int32_t>{10, 11, 12}));
  // Leaves the waiter time to finish the last order and return to Idle.
  Run(0.5f);
  EXPECT_EQ(waiter->Data->Status, 0);
  EXPECT_EQ(State(waiter), "Idle");
}

TEST_F(PubTest, AWaiterHiredWhileBubblesShowTakesThemOnContinueToRun) {
  Pub* b = MakePub(102904, 2, 2);
  Visitor* first = MakeDiner(1);
  Visitor* second = MakeDiner(2);
  Send(b, first);
  Send(b, second);
  ASSERT_EQ(first->ManualType(), VisitorManualType::OrderPubDrink);
  ASSERT_EQ(second->ManualType(), VisitorManualType::OrderPubDrink);
  // Hired after both bubbles are up, so neither order went to a waiter when it was made.
  // ContinueToRun has to collect them: one goes straight to work and one is cached.
  auto* waiter = Hire<RestaurantWaiter>(b, EmployeeType::Waiter, 1, 1);
  PubImpl(b).ContinueToRun();
  EXPECT_EQ(waiter->Data->Status, 1);
  EXPECT_EQ(PubImpl(b).WaiterCacheTasks().size(), 1u);
  Run(9.0f);
  // After nine seconds the first drinker may already have finished and be showing a bubble again,
  // so either state proves that the order was served.
  EXPECT_TRUE(Drinking(first) || State(first) == "CommonManual");
  EXPECT_TRUE(Drinking(second));
}

TEST_F(PubTest, ATappedOrderDropsTheWaitersOrderForThatPlace) {
  Pub* b = MakePub(102905, 2, 2);
  auto* waiter = Hire<RestaurantWaiter>(b, EmployeeType::Waiter, 1, 1);
  Visitor* first = MakeDiner(1);
  Visitor* second = MakeDiner(2);
  Send(b, first);
  Send(b, second);
  // The first order is being carried out, so the only cached one belongs to the second drinker.
  ASSERT_EQ(PubImpl(b).WaiterCacheTasks().size(), 1u);
  // Calls the handler of a tapped order directly. The cached order must be gone and the drink
  // begun before any time passes, or the waiter would later serve the same place again.
  PubImpl(b).VisitorManualToDrink(second, FacilityType::PubDrink, second->Data->UsingFacilityId);
  EXPECT_TRUE(PubImpl(b).WaiterCacheTasks().empty());
  EXPECT_TRUE(Drinking(second));
  Run(4.2f);
  EXPECT_TRUE(Drinking(first));
  // Nothing left to serve: the waiter walks home instead of serving the second place again.
  Run(0.3f);
  EXPECT_EQ(waiter->Data->Status, 0);
  EXPECT_EQ(State(waiter), "Idle");
}

TEST_F(PubTest, AnOrderWhoseDrinkerLeftIsDroppedAndTheNextServed) {
  Pub* b = MakePub(102906, 2, 2);
  Hire<RestaurantWaiter>(b, EmployeeType::Waiter, 1, 1);
  Visitor* first = MakeDiner(1);
  Visitor* second = MakeDiner(2);
  Send(b, first);
  Send(b, second);
  // The first drinker goes while the waiter walks to it.
  b->FindFacilityData(FacilityType::PubDrink, first->Data->UsingFacilityId)->SetIdle();
  PubImpl(b).VisitorExit(first);
  Run(4.2f);
  EXPECT_FALSE(Drinking(first));
  // The first trip ends without a drink, and this second stretch of the same length is enough for
  // the next order.
  Run(4.2f);
  EXPECT_TRUE(Drinking(second));
}

TEST_F(PubTest, LevelsMoveTheSofaGroupAndTheBarCounterMovesItsSeats) {
  Pub* b = MakePub(102907, 1, 1);
  struct LevelCase {
    int32_t level;
    bool block2;
    engine::Vector3 sofa, drink4;
  };
  // The z of 0.5 is set beforehand so that the cases can show that a level changes only x and y.
  b->FindTrigger("SofaCon1")->transform()->SetLocalPosition({0, 0, 0.5f});
  // Level 7 moves the group, and level 4 brings back the positions of level 6, so the moves are
  // absolute and do not add up.
  for (const LevelCase& c : {LevelCase{6, true, {1.8f, 1.15f, 0.5f}, {1.792f, 2.533f, 0}},
                             LevelCase{7, false, {0.76f, 0.52f, 0.5f}, {0.956f, 1.983f, 0}},
                             LevelCase{4, true, {1.8f, 1.15f, 0.5f}, {1.792f, 2.533f, 0}}}) {
    SCOPED_TRACE(c.level);
    b->AdjustItemPos(c.level);
    EXPECT_EQ(b->FindTrigger("SofaBlock2")->gameObject()->activeSelf(), c.block2);
    EXPECT_EQ(b->FindTrigger("SofaCon1")->transform()->localPosition(), c.sofa);
    // SofaBlock1 ends at the same position as SofaCon1, including the z that the test set only on
    // SofaCon1.
    EXPECT_EQ(b->FindTrigger("SofaBlock1")->transform()->localPosition(), c.sofa);
    EXPECT_EQ(b->FindTrigger("F_Drink4")->transform()->localPosition(), c.drink4);
  }
  EXPECT_EQ(b->FindTrigger("DrinkCon5")->transform()->localPosition(), (engine::Vector3{0.763f, 0.684f, 0.00002f}));
  struct CounterCase {
    int32_t orderId;
    engine::Vector3 block, drink1;
  };
  // Orders 0 and 2 share one layout and order 1 has its own. Going 0, 1, 2 shows the seats moving
  // out and coming back.
  for (const CounterCase& c : {CounterCase{0, {-1.86f, 0.53f, 0}, {-1.246f, -0.353f, 0}},
                               CounterCase{1, {-3.04f, 1.23f, 0}, {-2.01f, 0.25f, 0}},
                               CounterCase{2, {-1.86f, 0.53f, 0}, {-1.246f, -0.353f, 0}}}) {
    SCOPED_TRACE(c.orderId);
    b->DisplayDIYItem(b->FindTrigger("BarCounter"), c.orderId);
    EXPECT_EQ(b->FindTrigger("BarCounter-ChiarBlock")->transform()->localPosition(), c.block);
    EXPECT_EQ(b->FindTrigger("F_Drink1")->transform()->localPosition(), c.drink1);
  }
  // Another slot leaves the counter's seats where they are.
  b->DisplayDIYItem(b->FindTrigger("SofaSet"), 1);
  EXPECT_EQ(b->FindTrigger("F_Drink1")->transform()->localPosition(), (engine::Vector3{-1.246f, -0.353f, 0}));
}

TEST_F(PubTest, TheSingersRoundTakesSixtySecondsAtSpeedOneAndThirtyAtTwo) {
  struct Case {
    float speed, round;
  };
  int32_t id = 102910;
  for (const Case& c : {Case{1.0f, 60.0f}, Case{2.0f, 30.0f}}) {
    SCOPED_TRACE(c.speed);
    // The speed is set before the pub is made and the singer hired, so the whole round runs at it.
    MaroviaManager::I().GameSpeed = c.speed;
    Pub* b = MakePub(++id, 1, 1);
    auto* singer = Hire<Singer>(b, EmployeeType::Singer, id, 0);
    ASSERT_TRUE(PubImpl(b).HadEmployee(EmployeeType::Singer));
    // Real seconds at which each song starts, from hiring on.
    std::vector<std::pair<float, SingerAnimState>> songs{{0.0f, singer->CurPlayerState()}};
    float t = 0.0f;
    // Runs one round, a third more and a second of slack. At speed 1 that is 81 seconds, with
    // changes near 20, 40, 60 and 80; at speed 2 it is 41, with changes near 10, 20, 30 and 40.
    // Either way five songs start.
    while (t < c.round + c.round / 3.0f + 1.0f) {
      Run(0.1f);
      t += 0.1f;
      if (singer->CurPlayerState() != songs.back().second) songs.emplace_back(t, singer->CurPlayerState());
    }
    const std::vector<SingerAnimState> order{SingerAnimState::Front_sing, SingerAnimState::Front_swinging,
                                             SingerAnimState::Front_wave, SingerAnimState::Front_sing,
                                             SingerAnimState::Front_swinging};
    ASSERT_EQ(songs.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
      EXPECT_EQ(songs[i].second, order[i]) << i;
      // The allowance of 0.35 seconds covers the 0.1 second sampling and small drift in the summed
      // time.
      EXPECT_NEAR(songs[i].first, static_cast<float>(i) * c.round / 3.0f, 0.35f) << i;
    }
    // Singing leaves the singer's Status at 0, unlike a waiter's order, which sets it to 1.
    EXPECT_EQ(singer->Data->Status, 0);
  }
  // GameSpeed belongs to a shared manager and would carry over to whatever runs next.
  MaroviaManager::I().GameSpeed = 1.0f;
}

// Needs no restaurant scope, because the template is only instantiated and inspected, never opened
// for visitors.
class PubTemplateTest : public testsupport::WorldTest {};

TEST_F(PubTemplateTest, TheTemplateHoldsWhatThePubReads) {
  // Clears earlier messages, so the check for "has no" near the end sees only what loading and
  // instantiating this template logged.
  engine::Debug::ClearCaptured();
  auto handle = engine::Addressables::LoadAssetAsync<engine::Template>("Building/Prefabs/Pub.prefab");
  engine::Ref<engine::Template> t = handle.WaitForCompletion();
  ASSERT_TRUE(t);
  engine::GameObject* obj = t->Instantiate();
  ASSERT_NE(obj, nullptr);
  ASSERT_NE(obj->GetComponent<Pub>(), nullptr);
  size_t places = 0;
  std::vector<std::string> ids;
  for (BITrigger* tr : obj->GetComponentsInChildren<BITrigger>(true)) {
    ids.push_back(tr->CustomId);
    if (tr->FacilityType == FacilityType::PubDrink) {
      ++places;
      // One seat for each drink place, the same shape that MakePub builds by hand.
      ASSERT_EQ(tr->Relates.size(), 1u);
      EXPECT_TRUE(tr->Relates[0]);
    }
  }
  EXPECT_EQ(places, 6u);
  for (const char* named : {"SofaCon1", "SofaBlock1", "SofaBlock2", "DrinkCon4", "DrinkCon5", "DrinkCon6", "F_Drink1",
                            "F_Drink6", "BarCounter", "BarCounter-ChiarBlock", "PayPoint", "SofaSet"})
    EXPECT_NE(std::find(ids.begin(), ids.end(), named), ids.end()) << named;
  EXPECT_EQ(obj->GetComponentsInChildren<RestaurantWaiter>(true).size(), 1u);
  const auto singers = obj->GetComponentsInChildren<Singer>(true);
  ASSERT_EQ(singers.size(), 1u);
  EXPECT_TRUE(singers[0]->PersonSk);
  EXPECT_FALSE(engine::Debug::CapturedContains("has no"));
  engine::DestroyImmediate(obj);
}

}  // namespace
}  // namespace restauranttest
