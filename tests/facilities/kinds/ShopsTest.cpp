// The three shops and their salesman: admission bounds, the consultation by the salesman (its
// working speed, its laziness, one visitor after another) or by the player's bubble, the gift
// store's shopping bound and shelf stops, the clothing shop's shelves, fitting room and level-3
// shortcut, the jewelry store's chair or show case, the sofa upstairs and its wait that the common
// cancel does not stop.
#include <gtest/gtest.h>

#include "data/assets/GeneralTables.h"
#include "facilities/kinds/ClothingShop.h"
#include "facilities/kinds/ClothingShopFsmImpl.h"
#include "facilities/kinds/DecksWorld.h"
#include "facilities/kinds/GiftStore.h"
#include "facilities/kinds/GiftStoreFsmImpl.h"
#include "facilities/kinds/JewelryStore.h"
#include "facilities/kinds/JewelryStoreFsmImpl.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "people/fsm/CommonFSMMsg.h"

namespace deckstest {
namespace {

// Builds small shops from numbered facility points, sends diners in and follows them in simulated
// time through consultation, shopping and payment. A consultation ends either through a hired
// salesman or by a direct ConsultComplete call, which stands in for the player's tap. Progress is
// read from the state name, the queue of remaining tasks and whether a facility is idle.
// Facilities are looked up by an id made of the building id and the point's name, such as
// "1121_shelf0", so tables that build a shop per row give every row a fresh building id.
class ShopsTest : public DecksWorld {
 protected:
  // The lambda receives the id prefix p, and the index goes both into the name and into the point
  // itself. Tests rebuild these names by hand, so a renamed point breaks their lookups.
  GiftStore* MakeGiftStore(int32_t id, int32_t queuePoints, int32_t consultPoints, int32_t shelves) {
    return MakeKind<GiftStore>(B::GiftStore, id, queuePoints, [&](GiftStore* b, const std::string& p) {
      for (int32_t i = 0; i < consultPoints; ++i) Place(b, p + "consult" + std::to_string(i), F::ConsultPoint, i);
      for (int32_t i = 0; i < shelves; ++i) Place(b, p + "shelf" + std::to_string(i), F::GiftStoreGoodsShelf, i);
    });
  }
  // The queue always has 2 points and there is one consult point, so only shelves and fitting
  // rooms vary between tests.
  ClothingShop* MakeClothingShop(int32_t id, int32_t shelves, int32_t rooms = 1) {
    return MakeKind<ClothingShop>(B::ClothingShop, id, 2, [&](ClothingShop* b, const std::string& p) {
      Place(b, p + "consult", F::ConsultPoint);
      for (int32_t i = 0; i < shelves; ++i) Place(b, p + "shelf" + std::to_string(i), F::ClothingPickUp, i);
      for (int32_t i = 0; i < rooms; ++i) Place(b, p + "room" + std::to_string(i), F::ClothingFittingRoom, i);
    });
  }
  JewelryStore* MakeJewelryStore(int32_t id, int32_t sofas) {
    return MakeKind<JewelryStore>(B::JewelryStore, id, 1, [&](JewelryStore* b, const std::string& p) {
      Place(b, p + "consult", F::ConsultPoint);
      Place(b, p + "chair", F::JewelryChairFacilityPoint, 0, PersonDir::LeftUp);
      for (int32_t i = 0; i < sofas; ++i) Place(b, p + "sofa" + std::to_string(i), F::JewelrySofaFacilityPoint, i, PersonDir::LeftDown);
      // Both stair lists run in walking order: up goes through y 5, 6, 7 at x 0, and down through
      // 7, 6, 5 at x 1.
      for (int32_t i = 0; i < 3; ++i) {
        b->StairUpTriggers.emplace_back(AddMarker(b, p + "up" + std::to_string(i), {0, float(5 + i), 0}));
        b->StairDownTriggers.emplace_back(AddMarker(b, p + "down" + std::to_string(i), {1, float(7 - i), 0}));
      }
    });
  }
  // The cast is unchecked, so pass only a building made by MakeGiftStore.
  static GiftStoreFsmImpl& Gift(Building* b) { return static_cast<GiftStoreFsmImpl&>(*b->FsmImpl); }
};

TEST_F(ShopsTest, AdmissionBoundsAndCapacityOfEachShop) {
  struct Case {
    const char* what;
    Building* shop;
    int32_t admitted;
    int32_t capacity;
  };
  // The number admitted and the capacity are separate figures. The clothing shop lets in 2 queue
  // points plus 3 rooms, so 5, with a capacity of 3; the jewelry store lets in 1 queue point plus
  // 1 chair, so 2, with a capacity of 1.
  const Case cases[] = {
      {"gift store: its 4 queue points", MakeGiftStore(1101, 4, 1, 2), 4, 3},
      {"clothing shop: queue points and fitting rooms", MakeClothingShop(401, 2, 3), 5, 3},
      {"jewelry store: queue points, chairs and show cases", MakeJewelryStore(2001, 1), 2, 1},
  };
  int32_t vId = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.shop->FsmImpl->Capacity(), c.capacity);
    for (int32_t i = 0; i < c.admitted; ++i) {
      ASSERT_TRUE(c.shop->FsmImpl->CanEnter()) << i;
      // The qualified name calls the base version directly, past any override in the shop, so the
      // visitor is added without the shop's own handling. Checking CanEnter before every add and
      // once after the last makes the bound exact.
      c.shop->FsmImpl->BuildingFsmImpl::AddVisitor(MakeDiner(++vId));
    }
    EXPECT_FALSE(c.shop->FsmImpl->CanEnter());
  }
}

TEST_F(ShopsTest, TheGiftStoreAdmitsFourButAtMostThreeShopAfterTheirConsultation) {
  // The run below lasts 200 steps of 0.1 s, so 20 s, which is less than the 30 set here. Shoppers
  // therefore stay in the shop while the fourth visitor is waiting.
  SetBehaviorTime(static_cast<int32_t>(S::PickGift), 30);
  SetBehaviorTime(9027, 1);
  // Four consult points let all four visitors consult, and eight shelves would be enough for two
  // stops each. Neither can be what limits the shoppers to three.
  GiftStore* b = MakeGiftStore(1102, 4, 4, 8);
  HireSalesman(b, 10.0f);
  std::vector<Visitor*> shoppers;
  for (int32_t i = 0; i < 4; ++i) {
    shoppers.push_back(MakeDiner(10 + i));
    Send(b, shoppers.back());
  }
  EXPECT_FALSE(b->FsmImpl->CanEnter());
  int32_t most = 0;
  for (int32_t step = 0; step < 200; ++step) {
    Run(0.1f);
    // The peak is kept rather than the final count, so even a brief fourth shopper would show up.
    most = std::max(most, Gift(b).ShoppingVisitorCount());
  }
  EXPECT_EQ(most, 3);
  // Queue moves are walks to the queue points: the waiting visitor stands in the enter queue, not in
  // a state of its own.
  const auto& line = Gift(b).LineUpVisitors;
  ASSERT_EQ(line.size(), 1u);
  // Which of the four is left waiting is not fixed, only that it is one of them.
  EXPECT_NE(std::find(shoppers.begin(), shoppers.end(), line.front().Get()), shoppers.end());
}

TEST_F(ShopsTest, GiftStoreShelfStopsByTheIdleShelves) {
  struct Case {
    const char* what;
    int32_t shelves;
    std::vector<std::string> queue;  // after the consultation
  };
  // Two stops are the maximum, even with three idle shelves. The closing PickUp has no Walk before
  // it: it is not a shelf stop but the task that carries the GotoPay message.
  const Case cases[] = {
      {"one idle shelf: one stop, then pay", 1, {"Walk", "PickUp", "PickUp"}},
      {"two idle shelves: two stops, then pay", 3, {"Walk", "PickUp", "Walk", "PickUp", "PickUp"}},
  };
  int32_t id = 1110;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GiftStore* b = MakeGiftStore(++id, 2, 1, c.shelves);
    Visitor* v = MakeDiner(id);
    Send(b, v);
    ASSERT_TRUE(RunUntil([&] { return Consulting(v); }));
    b->FsmImpl->ConsultComplete(v);
    EXPECT_EQ(Queue(v), c.queue);
    EXPECT_EQ(v->Data->TaskInfos.back()->FsmStateMsg, static_cast<int32_t>(M::GotoPay));
    // The visitor counts as shopping as soon as the consultation ends, before it has walked
    // anywhere, and no longer counts once it is paying.
    EXPECT_EQ(Gift(b).ShoppingVisitorCount(), 1);
    EXPECT_TRUE(RunUntil([&] { return Paying(v); }));
    EXPECT_EQ(Gift(b).ShoppingVisitorCount(), 0);
    for (int32_t i = 0; i < c.shelves; ++i) EXPECT_TRUE(Idle(b, F::GiftStoreGoodsShelf, std::to_string(id) + "_shelf" + std::to_string(i)));
  }
}

TEST_F(ShopsTest, GiftStoreWithoutAnIdleShelfAfterTheConsultationGoesStraightToPay) {
  GiftStore* b = MakeGiftStore(1121, 2, 1, 1);
  Visitor* v = MakeDiner(1);
  Send(b, v);
  ASSERT_TRUE(RunUntil([&] { return Consulting(v); }));
  // Visitor 999 is not part of the test; it merely occupies the only shelf. With no shelf to
  // offer, the consultation must not take up a shopping place, so the count stays at 0.
  b->FindFacilityData(F::GiftStoreGoodsShelf, "1121_shelf0")->VisitorUse(999);
  b->FsmImpl->ConsultComplete(v);
  EXPECT_EQ(Gift(b).ShoppingVisitorCount(), 0);
  EXPECT_TRUE(RunUntil([&] { return Paying(v); }, 5.0f));
}

TEST_F(ShopsTest, ConsultationBySalesmanOrByThePlayersBubble) {
  SetBehaviorTime(9019, 4);
  struct Case {
    const char* what;
    bool salesman;
    float workingSpeed;
    float consultSeconds;  // from the salesman's start to the end of the consultation
  };
  // The time is the 4 set above divided by the working speed: 4 / 1 = 4 s and 4 / 2 = 2 s. The
  // first row never uses its consultSeconds, as it leaves the loop early.
  const Case cases[] = {
      {"no salesman: the bubble waits for the tap", false, 1.0f, 0.0f},
      {"a salesman at speed 1 takes the consult time", true, 1.0f, 4.0f},
      {"a salesman at speed 2 takes half", true, 2.0f, 2.0f},
  };
  int32_t id = 410;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClothingShop* b = MakeClothingShop(++id, 2);
    ClothingShopSale* sale = c.salesman ? HireSalesman(b, c.workingSpeed) : nullptr;
    EXPECT_EQ(b->FsmImpl->HadEmployee(EmployeeType::Salesman), c.salesman);
    Visitor* v = MakeDiner(id);
    Send(b, v);
    if (!sale) {
      ASSERT_TRUE(RunUntil([&] { return Consulting(v); }, 5.0f));
      // 20 s is five times the consult time, so a consultation that ended by itself without a
      // salesman would be noticed.
      Run(20.0f);
      EXPECT_TRUE(Consulting(v)) << "untapped, the bubble stays";
      continue;
    }
    // Timing starts when the salesman turns busy, which keeps the visitor's walk out of the
    // measurement.
    ASSERT_TRUE(RunUntil([&] { return sale->Data->Status == 1; }, 5.0f));
    EXPECT_EQ(State(sale), "Consult");
    EXPECT_EQ(State(v), "Consult");
    // The end is bracketed by 0.3 s on either side: at speed 1 still busy at 3.7 s and done at 4.3
    // s, at speed 2 busy at 1.7 s and done at 2.3 s.
    Run(c.consultSeconds - 0.3f);
    EXPECT_EQ(sale->Data->Status, 1);
    Run(0.6f);
    EXPECT_EQ(sale->Data->Status, 0);
    EXPECT_EQ(State(sale), "Idle");
    EXPECT_NE(State(v), "Consult");
    EXPECT_TRUE(Idle(b, F::ConsultPoint, std::to_string(id) + "_consult"));
  }
}

TEST_F(ShopsTest, ALazySalesmanHoldsTheConsultationUntilWoken) {
  ClothingShop* b = MakeClothingShop(421, 2);
  EmployeeConfig staff;
  staff.BId = 421;
  staff.Employees = {{kSalesman, EmployeeType::Salesman, 100, false}, {9, EmployeeType::Manager, 0, true}};
  Assets().General().EmployeeConfigDic.Set(421, std::make_shared<const EmployeeConfig>(staff));
  // The shop was created before this entry was put in the table, so its config pointer has to be
  // fetched again, and that before the salesman is hired.
  b->EmployeeConfig = Assets().GetEmployeeConfig(421);
  ClothingShopSale* sale = HireSalesman(b);
  b->Data->TriggerLaziness = true;
  Visitor* v = MakeDiner(1);
  Send(b, v);
  ASSERT_TRUE(RunUntil([&] { return sale->LazyMark; }, 5.0f));
  // The visitor already stands in Consult while the salesman idles, so its state alone does not
  // tell whether a consultation is progressing.
  Run(20.0f);
  EXPECT_EQ(State(v), "Consult");
  EXPECT_EQ(sale->Data->Status, 0) << "busy only once it works";
  sale->OnLazinessViewClick();
  // No time passes between the click and this check: waking starts the work within the call
  // itself.
  EXPECT_EQ(sale->Data->Status, 1);
  EXPECT_TRUE(RunUntil([&] { return State(v) != "Consult"; }, 6.0f));
}

TEST_F(ShopsTest, TheSalesmanServesASecondVisitorAfterTheFirst) {
  SetBehaviorTime(9027, 3);
  // Two consult points let both visitors stand in Consult at once, while the single salesman
  // serves one at a time.
  GiftStore* b = MakeGiftStore(1131, 2, 2, 4);
  ClothingShopSale* sale = HireSalesman(b);
  Visitor* first = MakeDiner(1);
  Visitor* second = MakeDiner(2);
  Send(b, first);
  Send(b, second);
  Run(0.5f);
  EXPECT_EQ(State(first), "Consult");
  EXPECT_EQ(State(second), "Consult");
  EXPECT_TRUE(RunUntil([&] { return State(first) != "Consult"; }, 4.0f));
  EXPECT_EQ(State(second), "Consult");
  EXPECT_EQ(sale->Data->Status, 1) << "the second consultation started at once";
  // The limit of 4 s covers one full consultation of 3, so the second must have begun right when
  // the first ended.
  EXPECT_TRUE(RunUntil([&] { return State(second) != "Consult"; }, 4.0f));
}

TEST_F(ShopsTest, ClothingShopHoldsTheFittingRoomFromTheConsultationThenShelvesRoomAndPay) {
  struct Case {
    const char* what;
    int32_t shelves;
    std::vector<std::string> queue;
  };
  const Case cases[] = {
      {"two shelves", 2, {"Walk", "PickUp", "Walk", "PickUp", "Walk", "Wear"}},
      {"one shelf: the missing stop is skipped", 1, {"Walk", "PickUp", "Walk", "Wear"}},
      {"no shelf: straight to the room", 0, {"Walk", "Wear"}},
  };
  int32_t id = 430;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClothingShop* b = MakeClothingShop(++id, c.shelves);
    const std::string room = std::to_string(id) + "_room0";
    Visitor* v = MakeDiner(id);
    Send(b, v);
    // No time has run since Send, so the room is already reserved on admission, well before the
    // consultation. The visitor keeps the room's id, which later leads it there.
    EXPECT_FALSE(Idle(b, F::ClothingFittingRoom, room));
    EXPECT_EQ(v->Data->ReserveCustomId, room);
    ASSERT_TRUE(RunUntil([&] { return Consulting(v); }, 5.0f));
    b->FsmImpl->ConsultComplete(v);
    EXPECT_EQ(Queue(v), c.queue);
    // The mark is set when the consultation ends and must be gone once the visitor is in the
    // fitting room.
    EXPECT_EQ(v->Data->MarkValue, PersonMarkValue::ClothingShopPickUp);
    ASSERT_TRUE(RunUntil([&] { return State(v) == "Wear"; }));
    EXPECT_EQ(v->Data->MarkValue, PersonMarkValue::None);
    EXPECT_TRUE(RunUntil([&] { return Paying(v); }));
    EXPECT_TRUE(Idle(b, F::ClothingFittingRoom, room));
  }
}

TEST_F(ShopsTest, AClothingVisitorWhoseFittingRoomHasGoneFreesBothShelvesAndPays) {
  ClothingShop* b = MakeClothingShop(450, 2);
  Visitor* v = MakeDiner(450);
  Send(b, v);
  ASSERT_TRUE(RunUntil([&] { return Consulting(v); }, 5.0f));
  // No facility has this id, so the search for the reserved room finds nothing. Both shelves must
  // be idle as soon as ConsultComplete returns, or they would stay blocked for a visitor who never
  // comes.
  v->Data->ReserveCustomId = "450_gone";
  b->FsmImpl->ConsultComplete(v);
  EXPECT_TRUE(Idle(b, F::ClothingPickUp, "450_shelf0"));
  EXPECT_TRUE(Idle(b, F::ClothingPickUp, "450_shelf1"));
  EXPECT_TRUE(RunUntil([&] { return Paying(v); }));
}

TEST_F(ShopsTest, OnlyTheLevelThreeUpgradeSendsShelfWalkersToTheirFittingRoom) {
  SetBehaviorTime(9020, 30);
  for (int32_t level : {2, 3}) {
    SCOPED_TRACE(level);
    const int32_t id = 440 + level;
    ClothingShop* b = MakeClothingShop(id, 2);
    Visitor* v = MakeDiner(id);
    Send(b, v);
    ASSERT_TRUE(RunUntil([&] { return Consulting(v); }, 5.0f));
    b->FsmImpl->ConsultComplete(v);
    ASSERT_TRUE(RunUntil([&] { return State(v) == "PickUp"; }, 5.0f));
    // BuildingUpgrade takes no level, so the new one has to be in the data before the call.
    b->Data->Level = level;
    b->FsmImpl->BuildingUpgrade();
    if (level == 3) {
      EXPECT_EQ(State(v), "Wear");
      // At level 3 the rest of the route is dropped within the call, leaving the fitting as the
      // only task. At level 2 the queue keeps its five entries, from the current shelf stop
      // onwards.
      EXPECT_EQ(Queue(v), std::vector<std::string>{"Wear"});
      // The shelves it no longer visits are free again.
      EXPECT_TRUE(Idle(b, F::ClothingPickUp, std::to_string(id) + "_shelf0"));
      EXPECT_TRUE(Idle(b, F::ClothingPickUp, std::to_string(id) + "_shelf1"));
    } else {
      EXPECT_EQ(State(v), "PickUp");
      EXPECT_EQ(Queue(v), (std::vector<std::string>{"PickUp", "Walk", "PickUp", "Walk", "Wear"}));
    }
  }
}

TEST_F(ShopsTest, JewelryVisitorRestsUpstairsOnlyWhenASofaIsFree) {
  struct Case {
    const char* what;
    int32_t sofas;
    bool climbs;
  };
  const Case cases[] = {{"no sofa: pays without the stairs", 0, false}, {"a free sofa: up, rest, down, pay", 1, true}};
  int32_t id = 2010;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JewelryStore* b = MakeJewelryStore(++id, c.sofas);
    HireSalesman(b);
    Visitor* v = MakeDiner(id);
    Send(b, v);
    bool climbed = false;
    bool rested = false;
    // Climbing and resting are passing states, so they are sampled every 0.1 s and remembered, for
    // at most 60 s.
    for (int32_t step = 0; step < 600 && !Paying(v); ++step) {
      climbed = climbed || State(v) == "Lift";
      // The state name is not enough here, since a visitor without a sofa passes through
      // JewelryPickUp as well. The message of the current task tells the sofa rest apart.
      rested = rested || (!v->Data->TaskInfos.empty() && v->FirstTask()->FsmStateMsg == static_cast<int32_t>(M::EnterSofaMsg) &&
                          State(v) == "JewelryPickUp");
      Run(0.1f);
    }
    EXPECT_TRUE(Paying(v));
    EXPECT_EQ(climbed, c.climbs);
    EXPECT_EQ(rested, c.climbs);
    EXPECT_TRUE(Idle(b, F::JewelryChairFacilityPoint, std::to_string(id) + "_chair"));
  }
}

TEST_F(ShopsTest, TheJewelryWaitIgnoresTheCommonCancel) {
  SetBehaviorTime(static_cast<int32_t>(S::JewelryPickUp), 3);
  JewelryStore* b = MakeJewelryStore(2021, 0);
  HireSalesman(b);
  Visitor* v = MakeDiner(1);
  Send(b, v);
  ASSERT_TRUE(RunUntil([&] { return State(v) == "JewelryPickUp"; }));
  // The cancel arrives as the wait of 3 begins. The visitor must still get to paying, and the 4 s
  // limit leaves about one second beyond the wait.
  v->SendToMachine(static_cast<int32_t>(CommonFSMMsg::CancelDelay), {});
  EXPECT_TRUE(RunUntil([&] { return Paying(v); }, 4.0f));
}

TEST_F(ShopsTest, PausingStopsTheMiddleAreaAnimation) {
  JewelryStore* b = MakeKind<JewelryStore>(B::JewelryStore, 2031, 1, [&](JewelryStore* s, const std::string& p) {
    // The animation sits two levels down: the slot marker holds an item trigger, and that item
    // lists the animated object among its extra objects. CurSkeletonAni has to find it from the
    // marker alone.
    BITrigger* middle = AddMarker(s, p + "middle", {0, 0, 0});
    auto* item = engine::GameObject::Create("item", middle->transform())->AddComponent<BITrigger>();
    item->BIType = BuildingItemType::DIYItem;  // the decoration item shown in the slot
    auto* anim = engine::GameObject::Create("anim", item->transform());
    anim->AddComponent<engine::skeleton::SkeletonAnimation>();
    item->ExtraObjs.emplace_back(anim);
    s->MidlleAreaBITrigger = middle;
  });
  engine::skeleton::SkeletonAnimation* sk = b->CurSkeletonAni();
  ASSERT_NE(sk, nullptr);
  b->Pause(true);
  // Pausing freezes the animation through its time scale, and resuming must set it back to 1 on
  // the same component.
  EXPECT_EQ(sk->timeScale(), 0.0f);
  b->Pause(false);
  EXPECT_EQ(sk->timeScale(), 1.0f);
}

}  // namespace
}  // namespace deckstest
