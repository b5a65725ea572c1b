// The deck controller's decision for a free visitor, with seeded draws: the tutorial, events,
// consumption scores, service desks, the toilet, strolls, rooms, the foredeck and the restart.
#include "facilities/core/DeckFsmImpl.h"

#include <gtest/gtest.h>

#include "data/assets/BuiltInTables.h"
#include "facilities/core/FlowWorld.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/floor/MaroviaFloor.h"
#include "game/floor/StrollPoint.h"
#include "game/state/MaroviaManager.h"

namespace {

using namespace flowtest;

// Adds to the flow world a body with decks 1 to 3, one stroll point each, so the deck controller
// has somewhere to send a visitor. A test sets up buildings and a visitor's memory, makes one
// decision through AddVisitor and reads the outcome with Where, or repeats it through Share when
// chance is involved.
class DeckFsmImplTest : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    body = engine::GameObject::Create("Body")->AddComponent<MaroviaBodyCtrl>();
    // The decks a strolling visitor walks on. This world has no deck templates: the body's one
    // load of them fails, and plain decks take their place.
    try {
      // Has to run before the loop below, which writes into the same dictionary. Only the load's
      // runtime_error is swallowed; another kind of exception still fails the test.
      body->GetFloorDic();
    } catch (const std::runtime_error&) {
    }
    for (int32_t floor : {1, 2, 3}) {
      auto* deck = engine::GameObject::Create("Deck" + std::to_string(floor))->AddComponent<MaroviaFloor>();
      deck->FloorId = floor;
      body->GetFloorDic().Set(floor, engine::Ref<MaroviaFloor>(deck));
      AddStrollPoint(floor, {5, 0, 0});
    }
    MaroviaManager::I().Init(body, nullptr);
    // FlowWorld::SetUp initialised the controller with a null body, so this second Init has to
    // come after it and after the decks are in place.
    DeckFsmImpl::I().Init(scope.get(), body);
  }
  StrollPoint* AddStrollPoint(int32_t floor, engine::Vector3 pos) {
    StrollPoint* p = engine::GameObject::Create("Stroll")->AddComponent<StrollPoint>();
    p->Offset = 0;
    p->transform()->SetPosition(pos);
    // The floor's list is made on first use, so tests may clear the whole dictionary and add
    // points again.
    if (!body->StrollPointsDic.ContainsKey(floor)) body->StrollPointsDic.Add(floor, {});
    body->StrollPointsDic[floor].emplace_back(p);
    return p;
  }
  // Replaces the floor's whole list. Tests pass an empty one to leave a deck without facilities to
  // score, so that the later steps of the decision are reached.
  void ConsumptionPlaces(int32_t floor, std::vector<B> types) { Assets().BuiltIn().ConsumptionPlaceDic.Set(floor, std::move(types)); }
  static DeckFsmImpl& Deck() { return DeckFsmImpl::I(); }

  // Where the decision sent the visitor: a building id, "stroll", or "idle".
  static std::string Where(Visitor* v) {
    // The building check comes first: a visitor taken over by a facility has that building's
    // controller, whatever its first task is. Only a visitor without one is judged by its task.
    if (auto* b = dynamic_cast<BuildingFsmImpl*>(v->FsmImpl())) return std::to_string(b->GetBuilding()->bId);
    if (FirstState(v) == "Stroll") return "stroll";
    return "idle";
  }
  // One decision for a fresh visitor set up by `prepare`; the share of decisions sent to `target`.
  template <class F>
  double Share(const std::string& target, int32_t trials, F prepare) {
    int32_t hits = 0;
    for (int32_t i = 0; i < trials; ++i) {
      // A new visitor for each trial keeps one decision's memory out of the next. The buildings
      // are shared by all trials.
      Visitor* v = MakeVisitor(10000 + i);
      prepare(v);
      Deck().AddVisitor(v);
      if (Where(v) == target) ++hits;
    }
    return static_cast<double>(hits) / trials;
  }

  MaroviaBodyCtrl* body = nullptr;
};

TEST_F(DeckFsmImplTest, DuringTheManualTutorialVisitorsTryTheRestaurantAndOtherwiseStroll) {
  // SetUp leaves this true; false switches the tutorial branch on.
  Model().TutorialData->ManualOperation = false;
  MakeBuilding(B::Cinema, 103001, 1, BuildingTag::ConsumptionPlace);
  ConsumptionPlaces(1, {B::Cinema});
  Visitor* first = MakeVisitor(1);
  Deck().AddVisitor(first);
  // The open cinema is in the floor's list and is still passed over.
  EXPECT_EQ(Where(first), "stroll");
  // The restaurant is not added to the consumption list, so the tutorial branch finds it without
  // the scores.
  Building* restaurant = MakeBuilding(B::Restaurant, 101001, 1, BuildingTag::ConsumptionPlace);
  Visitor* second = MakeVisitor(2);
  Deck().AddVisitor(second);
  EXPECT_EQ(Where(second), "101001");
  Kind(restaurant).canEnter = false;
  Visitor* third = MakeVisitor(3);
  Deck().AddVisitor(third);
  EXPECT_EQ(Where(third), "stroll");
}

TEST_F(DeckFsmImplTest, APendingSceneryEventTakesAVisitorWithoutARoomToTheForedeck) {
  MakeBuilding(B::Foredeck, 901001, 1, BuildingTag::None);
  MakeBuilding(B::GuestRoomLv1, 201001, 1, BuildingTag::GuestRoom);
  scope->events->IsTriggerSceneryEvent = true;
  Visitor* resident = MakeVisitor(1);
  resident->Info->RoomType = B::GuestRoomLv1;
  resident->Info->RoomId = 201001;
  resident->Data->StrollCount = 5;
  Deck().AddVisitor(resident);
  EXPECT_NE(Where(resident), "901001");
  // A resident leaves the event pending for the next visitor; the guest below takes it and clears
  // the flag, so one event moves one visitor.
  EXPECT_TRUE(scope->events->IsTriggerSceneryEvent);

  Visitor* guest = MakeVisitor(2);
  Deck().AddVisitor(guest);
  EXPECT_EQ(Where(guest), "901001");
  EXPECT_FALSE(scope->events->IsTriggerSceneryEvent);
}

TEST_F(DeckFsmImplTest, AFreeFacilityOnAnyDeckBeatsAQueuedOneAndOnlyATypesFirstIdIsScored) {
  Building* queued = MakeBuilding(B::Restaurant, 101001, 1, BuildingTag::ConsumptionPlace);
  MakeBuilding(B::Cinema, 103001, 3, BuildingTag::ConsumptionPlace);
  ConsumptionPlaces(1, {B::Restaurant});
  ConsumptionPlaces(2, {});
  ConsumptionPlaces(3, {B::Cinema});
  // One waiting visitor is enough to make the restaurant on the visitor's own deck lose to the
  // free cinema two decks up, in 50 trials out of 50.
  Kind(queued).ToLineUpVisitors.emplace_back(MakeVisitor(99));
  EXPECT_EQ(Share("103001", 50, [](Visitor*) {}), 1.0);

  // The second restaurant is never scored, though a plain entry considers every id.
  Building* second = MakeBuilding(B::Restaurant, 101002, 1, BuildingTag::ConsumptionPlace);
  // With the first restaurant closed and its queue emptied, 101002 is the only restaurant that
  // admits.
  Kind(queued).canEnter = false;
  Kind(queued).ToLineUpVisitors.clear();
  Visitor* v = MakeVisitor(1);
  v->Data->HadConsume = true;
  ASSERT_TRUE(v->Data->HadEnterBuilding(B::Cinema) == false);
  v->Data->EnterBuilding(B::Cinema, 103001);  // has been to the cinema already
  v->Data->ExitBuilding();
  // Nothing is left to score: the cinema is in the visitor's history, 101001 is closed and 101002
  // is not looked at. CheckBuildEnter below goes through both ids and finds 101002.
  EXPECT_FALSE(Deck().ArrangeToConsumptionPlace(v));
  EXPECT_TRUE(Deck().CheckBuildEnter(v, B::Restaurant));
  EXPECT_EQ(v->FsmImpl(), second->FsmImpl.get());
}

TEST_F(DeckFsmImplTest, VisitorsInTheLowerHoldOrOutsideNeverConsumeAndManyConsumptionsRarelyDo) {
  MakeBuilding(B::Restaurant, 101001, 1, BuildingTag::ConsumptionPlace);
  ConsumptionPlaces(1, {B::Restaurant});
  for (int32_t floor : {-1, -10}) {
    SCOPED_TRACE(floor);
    // The ids stay distinct: floor -1 gives -100 down to -119, floor -10 gives -1000 down to
    // -1019.
    for (int32_t i = 0; i < 20; ++i) EXPECT_FALSE(Deck().ArrangeToConsumptionPlace(MakeVisitor(floor * 100 - i, floor)));
  }
  // At 1 in 101, 2020 trials give about 20 hits, a share near 0.01. The upper bound of 0.03 allows
  // 60.
  const double share = Share("101001", 2020, [](Visitor* v) {
    v->Data->ConsumeCount = 5;
    v->Info->FinishConsult = true;
  });
  EXPECT_GT(share, 0.0);
  EXPECT_LT(share, 0.03);  // about 1 in 101
}

TEST_F(DeckFsmImplTest, AServiceDeskOnTheVisitorsDeckIsVisitedAboutFifteenPerCentOfTheTime) {
  MakeBuilding(B::InformationDesk, 202001, 1, BuildingTag::ServiceCounter);
  ConsumptionPlaces(1, {});
  // Fifteen per cent of 2020 trials is 303 hits; the bounds accept roughly 243 to 403.
  const double share = Share("202001", 2020, [](Visitor*) {});
  EXPECT_GT(share, 0.12);
  EXPECT_LT(share, 0.20);
  // At fifteen per cent, 200 misses in a row are practically impossible by luck, so a zero here
  // means the desk was ruled out: by a finished consultation, or below by the visitor standing on
  // deck 2.
  EXPECT_EQ(Share("202001", 200, [](Visitor* v) { v->Info->FinishConsult = true; }), 0.0);
  EXPECT_EQ(Share("202001", 200, [](Visitor* v) { v->Data->Floor = 2; }), 0.0);
}

TEST_F(DeckFsmImplTest, TheToiletIsVisitedOncePerHistory) {
  MakeBuilding(B::Toilet, 201101, 1, BuildingTag::None);
  ConsumptionPlaces(1, {});
  auto prepare = [](Visitor* v) {
    v->Data->ConsumeCount = 13;  // 8 x 13 is above 100: always passes
    v->Info->FinishConsult = true;
  };
  EXPECT_EQ(Share("201101", 20, prepare), 1.0);
  EXPECT_EQ(Share("201101", 20, [&](Visitor* v) {
              prepare(v);
              // Entering and then leaving puts the toilet in the history without keeping the
              // visitor inside.
              v->Data->EnterBuilding(B::Toilet, 201101);
              v->Data->ExitBuilding();
            }),
            0.0);
}

TEST_F(DeckFsmImplTest, StrollsRoomsTheForedeckAndTheObservationDeckFollowTheirChances) {
  MakeBuilding(B::Foredeck, 901001, 1, BuildingTag::None);
  MakeBuilding(B::ObservationDeck, 121001, 3, BuildingTag::None);
  Building* room = MakeBuilding(B::GuestRoomLv1, 201001, 2, BuildingTag::GuestRoom);
  for (int32_t f : {1, 2, 3}) ConsumptionPlaces(f, {});
  // Returns a prepare step for Share. The floor is captured by value because the returned lambda
  // outlives this call.
  auto tired = [](int32_t floor) {
    return [floor](Visitor* v) {
      v->Data->Floor = floor;
      v->Data->StrollCount = 5;  // 100 - 100: a stroll passes 1 time in 101
      v->Info->FinishConsult = true;
    };
  };
  // A fresh visitor always strolls first.
  Visitor* fresh = MakeVisitor(1);
  fresh->Info->FinishConsult = true;
  Deck().AddVisitor(fresh);
  EXPECT_EQ(Where(fresh), "stroll");
  EXPECT_EQ(fresh->Data->StrollCount, 1);

  // About 5 of the 505 visitors still stroll (1 in 101), so roughly 0.99 reach their room; the
  // bound leaves space for 25 misses.
  EXPECT_GT(Share("201001", 505, [&](Visitor* v) {
              tired(2)(v);
              v->Info->RoomType = B::GuestRoomLv1;
              v->Info->RoomId = 201001;
            }),
            0.95);
  // Measured before the activity opens, because it stays open for the rest of the test.
  const double quiet = Share("901001", 1010, tired(1));
  SetActivityOpen(MaroviaCommon::ActivityId::PuzzleMatch, true);  // a puzzle match is open
  const double busy = Share("901001", 1010, tired(1));
  EXPECT_GT(quiet, 0.05);
  EXPECT_LT(quiet, 0.17);
  EXPECT_GT(busy, 0.5);
  EXPECT_LT(busy, 0.7);
  const double observation = Share("121001", 1010, tired(3));
  EXPECT_GT(observation, 0.05);
  EXPECT_LT(observation, 0.17);

  // A room that cannot take the visitor leaves it to the later steps instead of idling.
  Kind(room).canEnter = false;
  // The result may be a stroll or the foredeck; what must not happen in 200 trials is a visitor
  // left without a task.
  EXPECT_EQ(Share("idle", 200, [&](Visitor* v) {
              tired(1)(v);
              v->Info->RoomType = B::GuestRoomLv1;
              v->Info->RoomId = 201001;
            }),
            0.0);
}

TEST_F(DeckFsmImplTest, ADecisionWithNothingLeftStartsOverAndThenStrolls) {
  for (int32_t f : {1, 2, 3}) ConsumptionPlaces(f, {});
  Visitor* v = MakeVisitor(1, 2);
  v->Data->StrollCount = 5;
  v->Info->FinishConsult = true;
  // The history takes a type and an id; no such building has to stand.
  v->Data->EnterBuilding(B::Toilet, 1);
  v->Data->ExitBuilding();
  Deck().AddVisitor(v);
  EXPECT_EQ(Where(v), "stroll");
  // A count of 1 shows that the memory was wiped before the stroll: without the restart it would
  // have gone from 5 to 6.
  EXPECT_EQ(v->Data->StrollCount, 1);
  EXPECT_TRUE(v->Info->FinishSleepInRoom);
  EXPECT_FALSE(v->Data->HadEnterBuilding(B::Toilet));
}

TEST_F(DeckFsmImplTest, StrollTargetsStayInTheRingOrFallBackToTheNearestPoint) {
  // Drops the point SetUp placed 5 units away, which would lie inside the ring.
  body->StrollPointsDic.Clear();
  StrollPoint* near = AddStrollPoint(1, {0.3f, 0, 0});
  AddStrollPoint(1, {0.6f, 0, 0});
  Visitor* v = MakeVisitor(1);
  EXPECT_EQ(Deck().RandomStrollPoint(v), near);  // nothing between 1 and 15 units
  StrollPoint* ring = AddStrollPoint(1, {4, 0, 0});
  for (int32_t i = 0; i < 20; ++i) {
    StrollPoint* p = Deck().RandomStrollPoint(v);
    // The nearest point is accepted beside the one in the ring; the point at 0.6 would fail this
    // check.
    EXPECT_TRUE(p == ring || p == near);
  }

  engine::LogCapture log;
  Visitor* lost = MakeVisitor(2, 2);
  // Deck 2 now has no entry at all, not just an empty list: the stroll must report failure, log it
  // and give no task.
  body->StrollPointsDic.Clear();
  EXPECT_FALSE(Deck().VisitorPerformStroll(lost));
  EXPECT_EQ(Where(lost), "idle");
  EXPECT_TRUE(log.Contains("has no stroll point"));
}

TEST_F(DeckFsmImplTest, BoardingIndicesWrapAroundTheEnterShipPoints) {
  struct Case {
    int32_t index, count, point;
  };
  // 7 over 3 points leaves a remainder of 1. With no points there is nothing to divide by, and -1
  // stands for no point.
  for (const Case& c : {Case{7, 3, 1}, Case{0, 3, 0}, Case{2, 3, 2}, Case{5, 1, 0}, Case{4, 0, -1}}) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(DeckFsmImpl::EnterShipPointIndex(c.index, c.count), c.point);
  }
}

TEST_F(DeckFsmImplTest, LeavingAFacilityUpdatesTheVisitorsMemoryByTheBuildingsTag) {
  for (int32_t f : {1, 2, 3}) ConsumptionPlaces(f, {});
  Building* desk = MakeBuilding(B::InformationDesk, 202001, 1, BuildingTag::ServiceCounter);
  Building* room = MakeBuilding(B::GuestRoomLv1, 201001, 1, BuildingTag::GuestRoom);
  Visitor* v = MakeVisitor(1);
  v->Data->LineUpMark = 2;
  v->Data->StrollCount = 3;
  Deck().VisitorExitBuilding(v, desk);
  EXPECT_TRUE(v->Info->FinishConsult);
  EXPECT_TRUE(v->Data->HadConsume);
  // A desk visit sets HadConsume but does not add to ConsumeCount, the number that makes later
  // consumption rarer.
  EXPECT_EQ(v->Data->ConsumeCount, 0);
  EXPECT_EQ(v->FsmImpl(), &Deck());
  v->Data->EnterBuilding(B::Restaurant, 7);
  // The visitor never entered this room; the building passed in decides the update. Leaving a
  // guest room wipes the history, so the restaurant entered above is forgotten.
  Deck().VisitorExitBuilding(v, room);
  EXPECT_TRUE(v->Info->FinishSleepInRoom);
  EXPECT_FALSE(v->Data->HadEnterBuilding(B::Restaurant));
}

}  // namespace
