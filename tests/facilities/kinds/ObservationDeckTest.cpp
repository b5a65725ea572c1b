// The observation deck: admission bounds, the draw between a seat and a telescope, the telescope
// after a seat and never after a telescope.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "facilities/kinds/DeckKindsWorld.h"
#include "people/visitors/states/VisitorFSMMsg.h"

namespace deckstest {
namespace {

TEST_F(DecksTest, ObservationDeckAdmitsItsSeatsAndTelescopes) {
  ObservationDeck* b = MakeObservationDeck(2101, 4, 2);
  for (int32_t i = 0; i < 6; ++i) {
    ASSERT_TRUE(b->FsmImpl->CanEnter()) << i;
    b->FsmImpl->BuildingFsmImpl::AddVisitor(MakeDiner(i + 1));
  }
  EXPECT_FALSE(b->FsmImpl->CanEnter());
  EXPECT_EQ(b->FsmImpl->Capacity(), 6);
}

TEST_F(DecksTest, ObservationDeckDrawsSeatOrTelescopeOnlyWhenBothAreFree) {
  struct Case {
    int32_t id, seats, telescopes;
    std::set<std::string> kinds;  // the kinds of first place seen over the admissions
  };
  const Case cases[] = {{2103, 1, 1, {"scope", "seat"}}, {2104, 2, 0, {"seat"}}, {2105, 0, 2, {"scope"}}};
  for (const Case& c : cases) {
    ObservationDeck* b = MakeObservationDeck(c.id, c.seats, c.telescopes);
    std::set<std::string> seen;
    for (int32_t i = 0; i < 40; ++i) {
      Visitor* v = MakeDiner(c.id * 100 + i);
      ASSERT_TRUE(b->FsmImpl->TryToConsume(v, false)) << c.id;
      std::string place;
      for (const auto& task : v->Data->TaskInfos)
        if (task->CustomId.find("seat") != std::string::npos || task->CustomId.find("scope") != std::string::npos)
          place = task->CustomId;
      ASSERT_FALSE(place.empty()) << c.id;
      seen.insert(place.find("scope") != std::string::npos ? "scope" : "seat");
      // The place is given back, so every admission draws between the same free places.
      const F type = place.find("scope") != std::string::npos ? F::ObservationDickTelescope : F::ObservationDickSit;
      b->FindFacilityData(type, place)->SetIdle();
    }
    EXPECT_EQ(seen, c.kinds) << c.id;
  }
}

TEST_F(DecksTest, ObservationDeckGoesFromASeatToAFreeTelescopeButNeverToASecond) {
  ObservationDeck* b = MakeObservationDeck(2102, 1, 1);
  // With the telescope taken, the first visitor sits; freed later, it is the seated one's next step.
  b->FindFacilityData(F::ObservationDickTelescope, "2102_scope0")->VisitorUse(999);
  Visitor* v = MakeDiner(1);
  Send(b, v);
  ASSERT_TRUE(RunUntil([&] { return State(v) == "ObservationDeckSitState"; }, 5.0f));
  EXPECT_EQ(v->FirstTask()->FsmStateMsg, static_cast<int32_t>(M::ObservationDeckSitMsg));
  b->FindFacilityData(F::ObservationDickTelescope, "2102_scope0")->SetIdle();
  ASSERT_TRUE(RunUntil([&] {
    return State(v) == "ObservationDeckSitState" &&
           v->FirstTask()->FsmStateMsg == static_cast<int32_t>(M::ObservationDeckTelescopeMsg);
  }));
  EXPECT_TRUE(Idle(b, F::ObservationDickSit, "2102_seat0"));
  // The walk out ends within its frame here, so leaving shows as the deck no longer holding the
  // visitor. The telescope is free again after the look: a second look would be a new step there.
  // The looks are told apart by their tasks, kept alive so no later task reuses one's address.
  std::vector<std::shared_ptr<TaskInfo>> looks;
  EXPECT_TRUE(RunUntil([&] {
    if (!v->Data->TaskInfos.empty()) {
      const auto& task = v->FirstTask();
      if (task->FsmStateMsg == static_cast<int32_t>(M::ObservationDeckTelescopeMsg) &&
          std::find(looks.begin(), looks.end(), task) == looks.end())
        looks.push_back(task);
    }
    return !b->FsmImpl->HoldsVisitor(v->Data->Id);
  }));
  EXPECT_EQ(looks.size(), 1u);
  EXPECT_TRUE(Idle(b, F::ObservationDickTelescope, "2102_scope0"));
}

}  // namespace
}  // namespace deckstest
