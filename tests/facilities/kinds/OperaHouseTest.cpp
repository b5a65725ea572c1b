// The opera house: admission with capacity 0, the ticket machine on the way to the seat, the show
// by the cinema's rule, the pianist at the piano, and the clean view that reopens the house.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "facilities/kinds/OperaHouse.h"
#include "facilities/kinds/OperaHouseFsmImpl.h"
#include "facilities/kinds/ShowsWorld.h"
#include "people/staff/Cleaner.h"
#include "people/staff/Performer.h"

namespace showstest {
namespace {

class OperaHouseTest : public ShowsWorld {
 protected:
  OperaHouse* MakeHouse(int32_t id, int32_t seats, int32_t machines = 1) {
    return MakeKind<OperaHouse>(B::OperaHouse, id, 2, [&](OperaHouse* h, const std::string& p) {
      for (int32_t i = 0; i < seats; ++i) AddSlot(h, p + "ticket" + std::to_string(i), FacilityType::BuyTicketPoint);
      for (int32_t i = 0; i < machines; ++i)
        AddSlot(h, p + "machine" + std::to_string(i), FacilityType::OperaHouseTicketMachineFacilityPoint);
      for (int32_t i = 0; i < seats; ++i) {
        BITrigger* seat = AddSlot(h, p + "seat" + std::to_string(i), FacilityType::OperaHouseSeatFacilityPoint);
        BITrigger* sit = AddMarker(h, p + "sit" + std::to_string(i), {float(i), 5, 0});
        sit->StandDirA = PersonDir::LeftUp;
        seat->Relates.emplace_back(sit);
        seat->Relates.emplace_back(AddMarker(h, p + "aisle" + std::to_string(i), {float(i), 4, 0}));
      }
      BITrigger* piano = AddSlot(h, p + "piano", FacilityType::OperaHousePianoFacilityPoint);
      piano->Relates.emplace_back(AddMarker(h, p + "stool", {6, 6, 0}));
    });
  }
  static OperaHouseFsmImpl& Impl(Building* b) { return static_cast<OperaHouseFsmImpl&>(*b->FsmImpl); }
  Visitor* Admit(Building* b, int32_t id) {
    Visitor* v = MakeDiner(id);
    EXPECT_TRUE(Impl(b).CanEnter());
    Impl(b).AddVisitor(v);
    Settle();
    return v;
  }
  // The ticket is paid: the visitor collects its ticket when a machine is free and sits down.
  void Seat(Building* b, Visitor* v) {
    Impl(b).ToTicketMachine(v, 10, true);
    for (int32_t i = 0; i < 200 && !Seated(b, v); ++i) Run(0.1f);
    ASSERT_TRUE(Seated(b, v));
  }
  // Waiting for the show, or watching the one its arrival started.
  static bool Seated(Building* b, Visitor* v) {
    return Waiting(b, v) || Impl(b).CurOperaHouseState == OperaHouseState::Playing;
  }
  static bool Waiting(Building* b, Visitor* v) {
    for (const auto& w : Impl(b).WaitWatchVisitors())
      if (w.Get() == v) return true;
    return false;
  }
  // Seats every seat: the show starts at the last.
  std::vector<Visitor*> FillHouse(Building* b, int32_t seats, int32_t firstId) {
    std::vector<Visitor*> viewers;
    for (int32_t i = 0; i < seats; ++i) viewers.push_back(Admit(b, firstId + i));
    for (Visitor* v : viewers) Seat(b, v);
    return viewers;
  }
};

TEST_F(OperaHouseTest, AdmissionCountsSeatsAndTheCapacityStaysZero) {
  Building* b = MakeHouse(116101, 2);
  EXPECT_EQ(Impl(b).Capacity(), 0);
  Impl(b).BuildingFsmImpl::AddVisitor(MakeDiner(1));
  EXPECT_TRUE(Impl(b).CanEnter());
  Impl(b).BuildingFsmImpl::AddVisitor(MakeDiner(2));
  EXPECT_FALSE(Impl(b).CanEnter());
}

TEST_F(OperaHouseTest, APayerCollectsItsTicketAtAFreeMachineOrGoesStraightToItsSeat) {
  struct Case {
    const char* what;
    int32_t machines;
    bool atMachine;
  };
  int32_t id = 116200;
  for (const Case& c : {Case{"a free machine", 1, true}, Case{"no machine", 0, false}}) {
    SCOPED_TRACE(c.what);
    Building* b = MakeHouse(++id, 3, c.machines);
    Visitor* v = Admit(b, id);
    ASSERT_EQ(State(v), "CommonManual");
    const int32_t before = Model().GetCoin().ToInt32();
    Impl(b).ToTicketMachine(v, 10, true);
    EXPECT_EQ(Model().GetCoin().ToInt32() - before, 10);
    Settle();
    EXPECT_EQ(State(v) == "OperaHouseVisitorState" && !Waiting(b, v), c.atMachine);
    if (c.atMachine) {
      auto machine = b->FindFacilityData(FacilityType::OperaHouseTicketMachineFacilityPoint, std::to_string(id) + "_machine0");
      EXPECT_EQ(machine->Status, FacilityStatus::Busy);
      Run(4.5f);  // the ticket's default time
      EXPECT_EQ(machine->Status, FacilityStatus::Idle);
    }
    EXPECT_TRUE(Waiting(b, v));
  }
}

TEST_F(OperaHouseTest, WithoutStaffTheFirstLeaverOpensOneCleanViewAndCompletingItReopens) {
  Building* b = MakeHouse(116301, 3);
  FillHouse(b, 3, 30);
  EXPECT_EQ(Impl(b).CurOperaHouseState, OperaHouseState::Playing);
  EXPECT_FALSE(Impl(b).CanEnter());
  Run(4.5f);  // the show's default length
  EXPECT_EQ(Views(b, OperationType::Clean).size(), 1u);
  Run(10.0f);
  EXPECT_EQ(Impl(b).VisitorCount(), 0);
  EXPECT_EQ(Views(b, OperationType::Clean).size(), 1u);
  EXPECT_EQ(Impl(b).CurOperaHouseState, OperaHouseState::Playing);
  EXPECT_FALSE(Impl(b).CanEnter());
  ASSERT_TRUE(TapView(b, OperationType::Clean));
  Run(4.5f);
  EXPECT_EQ(Impl(b).CurOperaHouseState, OperaHouseState::WaitToPlay);
  EXPECT_TRUE(Impl(b).CanEnter());
}

TEST_F(OperaHouseTest, ThePianistPlaysThroughTheShowAndTheFirstLeaverSendsItHome) {
  Building* b = MakeHouse(116401, 2);
  auto* pianist = Hire<Performer>(b, EmployeeType::Performer, 7);
  ASSERT_TRUE(Impl(b).HadEmployee(EmployeeType::Performer));
  engine::Transform* home = pianist->transform()->parent();
  FillHouse(b, 2, 40);
  EXPECT_EQ(pianist->Data->Status, 1);
  EXPECT_EQ(pianist->CurPlayerState(), PerformerAnimState::Back_PlayPiano);
  EXPECT_EQ(pianist->transform()->parent(), b->FindTrigger("116401_stool")->transform());
  Run(4.5f);
  EXPECT_EQ(pianist->Data->Status, 0);
  EXPECT_EQ(pianist->transform()->parent(), home);
  EXPECT_EQ(Impl(b).CurOperaHouseState, OperaHouseState::WaitToPlay);
  EXPECT_FALSE(Impl(b).CanEnter());  // the clean view still closes it
  // A show ending while the pianist is at home changes nothing.
  Impl(b).HandlePerformerEndPlay();
  EXPECT_EQ(pianist->Data->Status, 0);
}

// With a cleaner the house opens again once the show's viewers have left and the cleaner is home,
// with or without the pianist.
TEST_F(OperaHouseTest, WithACleanerTheHouseReopensWhenTheCleaningEnds) {
  for (bool pianist : {false, true}) {
    SCOPED_TRACE(pianist ? "pianist" : "no pianist");
    Building* b = MakeHouse(pianist ? 116602 : 116601, 2);
    BITrigger* point = AddMarker(b, OperaHouseFsmImpl::CustomId_Clean, {3, 3, 0});
    b->CustomIdTriggerDic.Set(point->CustomId, point);
    auto* cleaner = static_cast<Walker<Cleaner>*>(Hire<Cleaner>(b, EmployeeType::Cleaner, 9));
    if (pianist) Hire<Performer>(b, EmployeeType::Performer, 7);
    FillHouse(b, 2, pianist ? 70 : 60);
    Run(4.5f);  // the show ends, the viewers leave
    EXPECT_EQ(cleaner->Data->Status, 1);
    EXPECT_TRUE(Views(b, OperationType::Clean).empty());
    EXPECT_EQ(Impl(b).CurOperaHouseState, OperaHouseState::WaitToPlay);
    EXPECT_FALSE(Impl(b).CanEnter());  // while it cleans
    Run(0.6f);
    EXPECT_EQ(cleaner->target, b->StandALocPos(point));
    Run(20.0f);
    EXPECT_EQ(cleaner->Data->Status, 0);
    EXPECT_TRUE(Impl(b).CanEnter());
  }
}

TEST_F(OperaHouseTest, TheShowStartsFifteenSecondsAfterTheLastViewerSat) {
  Building* b = MakeHouse(116501, 4);
  Seat(b, Admit(b, 50));
  Seat(b, Admit(b, 51));
  Run(14.5f);
  EXPECT_EQ(Impl(b).CurOperaHouseState, OperaHouseState::WaitToPlay);
  Run(1.0f);
  EXPECT_EQ(Impl(b).CurOperaHouseState, OperaHouseState::Playing);
}

}  // namespace
}  // namespace showstest
