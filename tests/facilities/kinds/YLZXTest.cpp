// The entertainment centre: admission and capacity, the poker round dealt by the dealer at the
// last seat or after the wait, the deal view that closes admission before its tap, the lazy
// dealer holding the round, and exactly one more free game before the bill.
#include <gtest/gtest.h>

#include "data/assets/GeneralTables.h"
#include "facilities/kinds/ShowsWorld.h"
#include "facilities/kinds/YLZX.h"
#include "facilities/kinds/YLZXFsmImpl.h"
#include "people/staff/Dealer.h"

namespace showstest {
namespace {

// The default shape adds up to 4 + 2 + 2 + 1 = 9 places, the capacity the first test expects.
// Changing a default changes the numbers in the tests that rely on it.
struct CentreShape {
  int32_t seats = 4, slots = 2, machines = 2, tables = 1;
};

// MakeCentre lays out the poker seats, the games and the pay points, Arrive sends players in one
// after another, and Run or RunToTheBill carries them through the round, the free game and the
// payment. The tests read the progress from the state names of the dealer and the players.
class YLZXTest : public ShowsWorld {
 protected:
  YLZX* MakeCentre(int32_t id, CentreShape s = {}) {
    return MakeKind<YLZX>(B::YLZX, id, 4, [&](YLZX* c, const std::string& p) {
      for (int32_t i = 0; i < s.seats; ++i) {
        // One poker place is three objects: the slot that is booked, a related marker at y = 6,
        // and a seat at y = 7 kept among the extra objects. The markers' different rows and the
        // two directions keep them apart.
        BITrigger* place = AddSlot(c, p + "poker" + std::to_string(i), FacilityType::YLZX_Texas_Chair);
        place->StandDirA = PersonDir::LeftUp;
        place->Relates.emplace_back(AddMarker(c, p + "pokerStand" + std::to_string(i), {float(i), 6, 0}));
        BITrigger* seat = AddMarker(c, p + "pokerSeat" + std::to_string(i), {float(i), 7, 0});
        seat->StandDirA = PersonDir::RigthUp;
        place->ExtraObjs.emplace_back(seat->gameObject());
      }
      // Adds n slots of one game, each numbered in FMark and tied to its own marker at y = 8. With
      // n = 0 the game is simply absent.
      auto games = [&](const std::string& name, FacilityType type, int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
          BITrigger* t = AddSlot(c, p + name + std::to_string(i), type);
          t->FMark = i;
          BITrigger* at = AddMarker(c, p + name + "At" + std::to_string(i), {float(i), 8, 0});
          at->StandDirA = PersonDir::RigthDown;
          t->Relates.emplace_back(at);
        }
      };
      games("slot", FacilityType::YLZX_Slot, s.slots);
      games("machine", FacilityType::YLZX_GameMachine, s.machines);
      games("table", FacilityType::YLZX_FootBall, s.tables);
      // Counts from 1 because the world's set-up has already made "pay" itself. That makes four
      // pay points, one for each of the four default seats.
      for (int32_t i = 1; i < 4; ++i) AddSlot(c, p + "pay" + std::to_string(i), FacilityType::PayPoint);  // all pay at once
    });
  }
  // An unchecked downcast, so it is valid only for a building whose FsmImpl is a YLZXFsmImpl.
  static YLZXFsmImpl& Impl(Building* b) { return static_cast<YLZXFsmImpl&>(*b->FsmImpl); }
  // Ids run on from firstId, so four players from 10 take 10 to 13. An extra visitor in the same
  // test needs an id outside that range, such as 19.
  std::vector<Visitor*> Arrive(Building* b, int32_t n, int32_t firstId) {
    std::vector<Visitor*> players;
    for (int32_t i = 0; i < n; ++i) {
      players.push_back(MakeDiner(firstId + i));
      Send(b, players.back());
    }
    return players;
  }
  // Counts different games, not rounds: a game played twice still adds one.
  static int32_t GamesPlayed(const Visitor* v) {
    int32_t n = 0;
    for (auto s : {VisitorFSMState::YLZX_PlaySlot, VisitorFSMState::YLZX_PlayGame, VisitorFSMState::YLZX_PlayFootBall})
      n += v->Data->HadDone(VisitorStateName(s)) ? 1 : 0;
    return n;
  }
  // Runs until every player stands at its pay bubble.
  static void RunToTheBill(const std::vector<Visitor*>& players) {
    // Gives up quietly after 300 steps of 0.1, about 30 seconds, so callers must check the outcome
    // themselves.
    for (int32_t i = 0; i < 300; ++i) {
      bool all = true;
      for (Visitor* v : players) all = all && State(v) == "CommonManual";
      if (all) return;
      Run(0.1f);
    }
  }
};

TEST_F(YLZXTest, AdmissionCountsPokerSeatsAndQueuePointsCapacityEveryGame) {
  Building* b = MakeCentre(107101);
  EXPECT_EQ(Impl(b).Capacity(), 9);
  for (int32_t i = 0; i < 8; ++i) {  // up to 4 seats + 4 queue points
    EXPECT_TRUE(Impl(b).CanEnter());
    // The qualified name calls the base class's version without virtual dispatch, so this fills
    // the count without sending anyone in.
    Impl(b).BuildingFsmImpl::AddVisitor(MakeDiner(i + 1));
  }
  // Admission ends at 4 + 4 = 8 although the capacity is 9.
  EXPECT_FALSE(Impl(b).CanEnter());
}

TEST_F(YLZXTest, TheDealerDealsAtTheLastSeatThenEachPlaysOneMoreGameAndPays) {
  Building* b = MakeCentre(107201);
  auto* dealer = Hire<Dealer>(b, EmployeeType::Dealer, 8);
  auto players = Arrive(b, 4, 10);
  EXPECT_EQ(State(dealer), "LicensingState");
  EXPECT_EQ(dealer->Data->Status, 1);
  EXPECT_EQ(dealer->CurPlayerState(), DealerAnimState::Front_licensing);
  EXPECT_TRUE(Impl(b).IsBusy());
  // The round is on, so a fifth player is refused even though the centre has four queue points.
  EXPECT_FALSE(Impl(b).TryToConsume(MakeDiner(19), false));
  Run(4.2f);  // the round's default length
  EXPECT_EQ(State(dealer), "Idle");
  EXPECT_EQ(dealer->Data->Status, 0);
  RunToTheBill(players);
  for (Visitor* v : players) {
    SCOPED_TRACE(v->Data->Id);
    EXPECT_EQ(State(v), "CommonManual");
    EXPECT_EQ(v->ManualType(), VisitorManualType::Pay);
    EXPECT_EQ(GamesPlayed(v), 1);
  }
  for (int32_t i = 0; i < 4; ++i)
    EXPECT_EQ(b->FindFacilityData(FacilityType::YLZX_Texas_Chair, "107201_poker" + std::to_string(i))->Status,
              FacilityStatus::Idle);
}

TEST_F(YLZXTest, TheDealerDealsFifteenSecondsAfterTheLastOfThreeSat) {
  Building* b = MakeCentre(107301);
  auto* dealer = Hire<Dealer>(b, EmployeeType::Dealer, 8);
  Arrive(b, 3, 30);
  // The checks at 14.5 and 15.5 seconds enclose the wait of 15. Three players leave one of the
  // four seats empty, so a full table cannot start the round here.
  Run(14.5f);
  EXPECT_EQ(State(dealer), "Idle");
  Run(1.0f);
  EXPECT_EQ(State(dealer), "LicensingState");
}

TEST_F(YLZXTest, WithoutADealerOneDealViewClosesAdmissionUntilItsRoundEnds) {
  Building* b = MakeCentre(107401);
  auto players = Arrive(b, 4, 40);
  EXPECT_EQ(Views(b, OperationType::Deal).size(), 1u);
  EXPECT_FALSE(Impl(b).TryToConsume(MakeDiner(49), false));  // before the tap
  // Longer than the 15 seconds of the dealer's wait: the deal still hangs on the tap, and no
  // second view appears.
  Run(20.0f);
  EXPECT_EQ(Views(b, OperationType::Deal).size(), 1u);
  ASSERT_TRUE(TapView(b, OperationType::Deal));
  Run(4.5f);
  EXPECT_TRUE(Views(b, OperationType::Deal).empty());
  EXPECT_FALSE(Impl(b).IsBusy());
  RunToTheBill(players);
  for (Visitor* v : players) EXPECT_EQ(GamesPlayed(v), 1);
}

TEST_F(YLZXTest, ALazyDealerHoldsTheRoundUntilWoken) {
  Building* b = MakeCentre(107501);
  // The dealer's id 8 is the one hired below, and the row is in place before the hire.
  EmployeeConfig staff;
  staff.BId = 107501;
  staff.Employees = {{8, EmployeeType::Dealer, 100, false}, {9, EmployeeType::Manager, 0, true}};
  Assets().General().EmployeeConfigDic.Set(107501, std::make_shared<const EmployeeConfig>(staff));
  b->EmployeeConfig = Assets().GetEmployeeConfig(107501);
  auto* dealer = Hire<Dealer>(b, EmployeeType::Dealer, 8);
  // Set before the players arrive, since the dealer is already lazy once the fourth has sat down.
  b->Data->TriggerLaziness = true;
  auto players = Arrive(b, 4, 50);
  ASSERT_TRUE(dealer->LazyMark);
  // Far beyond the round's 4.2 seconds, yet dealer and players are still in it.
  Run(20.0f);
  EXPECT_EQ(State(dealer), "LicensingState");
  EXPECT_TRUE(Impl(b).IsBusy());
  for (Visitor* v : players) EXPECT_EQ(State(v), "YLZX_PlayTexasState");
  dealer->OnLazinessViewClick();
  // A full round's time is given after the waking, and then it ends.
  Run(4.2f);
  EXPECT_EQ(State(dealer), "Idle");
  for (Visitor* v : players) EXPECT_NE(State(v), "YLZX_PlayTexasState");
}

TEST_F(YLZXTest, WithEveryGameBusyAfterPokerThePlayerPaysAtOnce) {
  // One seat and no games: a single player fills the table, and after the round there is nothing
  // free to play, so the bill comes without a further wait.
  Building* b = MakeCentre(107601, {1, 0, 0, 0});
  Hire<Dealer>(b, EmployeeType::Dealer, 8);
  auto players = Arrive(b, 1, 60);
  Run(4.2f);
  EXPECT_EQ(State(players[0]), "CommonManual");
  EXPECT_EQ(GamesPlayed(players[0]), 0);
}

}  // namespace
}  // namespace showstest
