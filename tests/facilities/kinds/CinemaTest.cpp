// The cinema: admission, the film's start at the last seat or after the wait (in game time, never
// while an admitted visitor is on the way), the clean view that closes the hall, and a whole visit
// paid by a tap.
#include <gtest/gtest.h>

#include "facilities/kinds/Cinema.h"
#include "facilities/kinds/CinemaFsmImpl.h"
#include "facilities/kinds/ShowsWorld.h"
#include "people/staff/Cleaner.h"
#include "people/visitors/states/VisitorFSMMsg.h"

namespace showstest {
namespace {

class CinemaTest : public ShowsWorld {
 protected:
  Cinema* MakeCinema(int32_t id, int32_t seats, int32_t ticketPoints = 10) {
    return MakeKind<Cinema>(B::Cinema, id, 2, [&](Cinema* c, const std::string& p) {
      for (int32_t i = 0; i < ticketPoints; ++i) AddSlot(c, p + "ticket" + std::to_string(i), FacilityType::BuyTicketPoint);
      for (int32_t i = 0; i < seats; ++i) {
        BITrigger* seat = AddSlot(c, p + "seat" + std::to_string(i), FacilityType::CinemaSeat);
        seat->FMark = i;
      }
      for (int32_t i = 0; i < 2; ++i) c->LineUpAExitTriggers.emplace_back(AddMarker(c, p + "aisle" + std::to_string(i), {1, float(i), 0}));
      for (int32_t i = 0; i < 3; ++i) c->LiftUpTriggers.emplace_back(AddMarker(c, p + "up" + std::to_string(i), {2, float(i), 0}));
      for (int32_t i = 0; i < 2; ++i) c->LiftDownTriggers.emplace_back(AddMarker(c, p + "down" + std::to_string(i), {3, float(i), 0}));
    });
  }
  static CinemaFsmImpl& Impl(Building* b) { return static_cast<CinemaFsmImpl&>(*b->FsmImpl); }

  // The visitor walks in and stands at its ticket point's pay bubble.
  Visitor* Admit(Building* b, int32_t id) {
    Visitor* v = MakeDiner(id);
    EXPECT_TRUE(Impl(b).CanEnter());
    Impl(b).AddVisitor(v);
    Settle();
    return v;
  }
  // The ticket is paid: the visitor rides up and sits down.
  void Seat(Building* b, Visitor* v) {
    Impl(b).ToLiftUp(v, 10, true);
    for (int32_t i = 0; i < 200 && State(v) != "WatchFilm"; ++i) Run(0.1f);
    ASSERT_EQ(State(v), "WatchFilm");
  }
};

TEST_F(CinemaTest, TheFilmStartsAtTheLastSeatOrAfterTheWaitInGameTime) {
  struct Case {
    const char* what;
    int32_t seats, seated;
    float speed, notYet, started;  // real seconds after the last viewer sat
  };
  const std::vector<Case> cases = {
      {"ten of ten: at once", 10, 10, 1.0f, 0.0f, 0.0f},
      {"three of ten", 10, 3, 1.0f, 14.5f, 1.0f},
      {"three of ten at speed 2", 10, 3, 2.0f, 7.2f, 0.6f},
  };
  int32_t id = 103100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Building* b = MakeCinema(++id, c.seats);
    for (int32_t i = 0; i < c.seated; ++i) {
      EXPECT_FALSE(Impl(b).IsPlayingMovie());
      Seat(b, Admit(b, id * 100 + i));
    }
    if (c.seated < c.seats) {
      RunAt(c.speed, c.notYet);
      EXPECT_FALSE(Impl(b).IsPlayingMovie());
      RunAt(c.speed, c.started);
    }
    EXPECT_TRUE(Impl(b).IsPlayingMovie());
    EXPECT_TRUE(Impl(b).WaitWatchVisitors().empty());
    EXPECT_EQ(static_cast<Cinema*>(b)->CurMovieAnimName(), "on");
  }
}

TEST_F(CinemaTest, AViewerStillPayingHoldsTheFilmUntilItSitsAndTheWaitRunsAgain) {
  Building* b = MakeCinema(103201, 10);
  for (int32_t i = 0; i < 3; ++i) Seat(b, Admit(b, 10 + i));
  Visitor* late = Admit(b, 20);
  ASSERT_EQ(State(late), "CommonManual");  // at its ticket point's pay bubble
  Run(16.0f);
  EXPECT_FALSE(Impl(b).IsPlayingMovie());
  Seat(b, late);
  Run(14.5f);
  EXPECT_FALSE(Impl(b).IsPlayingMovie());
  Run(1.0f);
  EXPECT_TRUE(Impl(b).IsPlayingMovie());
}

TEST_F(CinemaTest, FilmAndCleaningCloseTheHallAndTheFirstLeaverOpensOneCleanView) {
  Building* b = MakeCinema(103301, 3);
  Visitor* a = Admit(b, 1);
  Visitor* c = Admit(b, 2);
  Seat(b, a);
  Seat(b, c);
  Run(15.5f);
  ASSERT_TRUE(Impl(b).IsPlayingMovie());
  EXPECT_FALSE(Impl(b).CanEnter());  // a seat is free, but the film plays
  Run(4.5f);                         // the film's default length
  EXPECT_FALSE(Impl(b).IsPlayingMovie());
  EXPECT_EQ(static_cast<Cinema*>(b)->CurMovieAnimName(), "off");
  EXPECT_EQ(Views(b, OperationType::Clean).size(), 1u);
  Run(20.0f);  // both ride down and leave
  EXPECT_FALSE(Impl(b).HoldsVisitor(1));
  EXPECT_FALSE(Impl(b).HoldsVisitor(2));
  EXPECT_EQ(Views(b, OperationType::Clean).size(), 1u);
  EXPECT_FALSE(Impl(b).CanEnter());
  ASSERT_TRUE(TapView(b, OperationType::Clean));
  Run(4.5f);
  EXPECT_TRUE(Views(b, OperationType::Clean).empty());
  EXPECT_TRUE(Impl(b).CanEnter());
}

TEST_F(CinemaTest, TheCleanerStartsHalfASecondAfterTheFirstLeaverAndKeepsTheHallClosedUntilHome) {
  Building* b = MakeCinema(103601, 2);
  BITrigger* seat4 = AddMarker(b, CinemaFsmImpl::CustomId_Seat4, {4, 4, 0});
  b->CustomIdTriggerDic.Set(seat4->CustomId, seat4);
  auto* cleaner = static_cast<Walker<Cleaner>*>(Hire<Cleaner>(b, EmployeeType::Cleaner, 9));
  ASSERT_TRUE(Impl(b).HadEmployee(EmployeeType::Cleaner));
  Visitor* a = Admit(b, 1);
  Visitor* c = Admit(b, 2);
  Seat(b, a);
  Seat(b, c);  // the second seat starts the film
  ASSERT_TRUE(Impl(b).IsPlayingMovie());
  const engine::Vector3 home = cleaner->target;
  for (int32_t i = 0; i < 60 && cleaner->Data->Status == 0; ++i) Run(0.1f);
  ASSERT_EQ(cleaner->Data->Status, 1);  // the first viewer left
  EXPECT_TRUE(Views(b, OperationType::Clean).empty());
  EXPECT_FALSE(Impl(b).CanEnter());
  Run(0.4f);
  EXPECT_EQ(cleaner->target, home);  // not walking yet
  Run(0.2f);
  EXPECT_EQ(cleaner->target, b->StandALocPos(seat4));
  Run(3.0f);
  EXPECT_EQ(cleaner->Data->Status, 1);  // still cleaning
  EXPECT_FALSE(Impl(b).CanEnter());
  Run(2.0f);  // the default 4 s of cleaning, then home
  EXPECT_EQ(cleaner->Data->Status, 0);
  EXPECT_EQ(State(cleaner), "Idle");
  Run(20.0f);
  EXPECT_TRUE(Impl(b).CanEnter());
}

TEST_F(CinemaTest, AdmissionCountsSeatsOnly) {
  Building* b = MakeCinema(103401, 2);
  EXPECT_EQ(Impl(b).Capacity(), 2);
  Impl(b).BuildingFsmImpl::AddVisitor(MakeDiner(1));
  EXPECT_TRUE(Impl(b).CanEnter());
  Impl(b).BuildingFsmImpl::AddVisitor(MakeDiner(2));
  EXPECT_FALSE(Impl(b).CanEnter());  // the two queue points do not count
}

TEST_F(CinemaTest, AVisitPaidByATapEndsWithTheCoinsAndTheVisitorGone) {
  Building* b = MakeCinema(103501, 1, 1);
  Visitor* v = Admit(b, 7);
  ASSERT_EQ(State(v), "CommonManual");
  EXPECT_EQ(v->ManualType(), VisitorManualType::Pay);
  const int32_t before = Model().GetCoin().ToInt32();
  v->SendToMachine(static_cast<int32_t>(VisitorFSMMsg::PayProgress), {});
  Run(4.5f);
  EXPECT_EQ(Model().GetCoin().ToInt32() - before, 10);
  EXPECT_EQ(b->FindFacilityData(FacilityType::BuyTicketPoint, "103501_ticket0")->Status, FacilityStatus::Idle);
  for (int32_t i = 0; i < 200 && State(v) != "WatchFilm"; ++i) Run(0.1f);
  ASSERT_EQ(State(v), "WatchFilm");
  EXPECT_TRUE(v->IsWatchAFilm);
  EXPECT_TRUE(Impl(b).IsPlayingMovie());  // the one seat is taken
  Run(30.0f);
  EXPECT_FALSE(Impl(b).HoldsVisitor(7));
  EXPECT_FALSE(v->IsWatchAFilm);
  EXPECT_EQ(b->FindFacilityData(FacilityType::CinemaSeat, "103501_seat0")->Status, FacilityStatus::Idle);
}

}  // namespace
}  // namespace showstest
