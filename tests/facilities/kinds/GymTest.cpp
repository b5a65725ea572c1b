// The gym: admission, the class at the last yoga place or after the wait, led by the coach (who
// greets each arrival) or started by the yoga view, then a machine, a rest chair and the bill; and
// the weightlifting corner by level.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "facilities/kinds/Gym.h"
#include "facilities/kinds/GymFsmImpl.h"
#include "facilities/kinds/ShowsWorld.h"
#include "people/staff/GymnasiumCoach.h"

namespace showstest {
namespace {

struct GymShape {
  int32_t yoga = 4, running = 1, weights = 1, spinning = 1, chairs = 2;
};

class GymTest : public ShowsWorld {
 protected:
  Gym* MakeGym(int32_t id, GymShape s = {}) {
    return MakeKind<Gym>(B::Gym, id, 2, [&](Gym* g, const std::string& p) {
      auto add = [&](const std::string& name, FacilityType type, int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
          BITrigger* t = AddSlot(g, p + name + std::to_string(i), type);
          t->FMark = i + 3;  // the chairs: 3 faces RigthUp, 4 LeftUp
          BITrigger* at = AddMarker(g, p + name + "At" + std::to_string(i), {float(i), 5, 0});
          at->StandDirA = PersonDir::RigthUp;
          t->Relates.emplace_back(at);
        }
      };
      add("yoga", FacilityType::GymYoga, s.yoga);
      add("run", FacilityType::GymRunningMachine, s.running);
      add("weights", FacilityType::GymWeightlifting, s.weights);
      add("spin", FacilityType::GymSpinning, s.spinning);
      add("chair", FacilityType::GymRestChair, s.chairs);
      AddMarker(g, Gym::CustomId_WeightliftingArea, {0, 0, 0.25f});
      AddMarker(g, Gym::CustomId_WeightliftingBlock1, {0, 0, 0});
      AddMarker(g, Gym::CustomId_WeightliftingBlock2, {0, 0, 0});
    });
  }
  static GymFsmImpl& Impl(Building* b) { return static_cast<GymFsmImpl&>(*b->FsmImpl); }
  Visitor* Arrive(Building* b, int32_t id) {
    Visitor* v = MakeDiner(id);
    Send(b, v);
    return v;
  }
  static int32_t YogaViews(Building* b) { return static_cast<int32_t>(Views(b, OperationType::Yoga).size()); }
};

TEST_F(GymTest, AdmissionCountsYogaPlacesAndQueuePoints) {
  Building* b = MakeGym(106101);
  EXPECT_EQ(Impl(b).Capacity(), 4);
  for (int32_t i = 0; i < 6; ++i) {  // up to 4 places + 2 queue points
    EXPECT_TRUE(Impl(b).CanEnter());
    Impl(b).BuildingFsmImpl::AddVisitor(MakeDiner(i + 1));
  }
  EXPECT_FALSE(Impl(b).CanEnter());
}

TEST_F(GymTest, TheCoachGreetsEachArrivalAndLeadsTheClassAtTheLastPlace) {
  Building* b = MakeGym(106201);
  auto* coach = Hire<GymnasiumCoach>(b, EmployeeType::GymCoach, 5);
  std::vector<Visitor*> class_;
  for (int32_t i = 0; i < 3; ++i) {
    class_.push_back(Arrive(b, 10 + i));
    ASSERT_EQ(State(class_.back()), "Yoga");
    EXPECT_EQ(State(coach), "Talk");
    Run(2.2f);
    EXPECT_EQ(State(coach), "Idle");
    EXPECT_EQ(coach->Data->Status, 0);
  }
  class_.push_back(Arrive(b, 13));
  Run(2.2f);
  EXPECT_EQ(State(coach), "Yoga");
  EXPECT_EQ(coach->Data->Status, 1);
  EXPECT_EQ(coach->CurPlayerState(), GymnasiumCoachAnimState::Front_jumpingjack);
  EXPECT_TRUE(Impl(b).IsBusy());
  // Admission is closed while the class runs: a newcomer waits in the queue.
  Visitor* late = Arrive(b, 20);
  EXPECT_EQ(late->Data->LineUpMark, 0);
  Run(4.2f);  // the class's default length
  for (Visitor* v : class_) EXPECT_NE(State(v), "Yoga");
  // The places are free again: the newcomer takes one and the coach greets it.
  EXPECT_EQ(State(late), "Yoga");
  ASSERT_EQ(Impl(b).WaitReadyYogaVisitors().size(), 1u);
  EXPECT_EQ(Impl(b).WaitReadyYogaVisitors().front().Get(), late);
  EXPECT_EQ(State(coach), "Talk");
  EXPECT_EQ(coach->Data->Status, 0);
}

TEST_F(GymTest, TheWaitStartsTheClassWithTheCoachOrPlacesTheYogaView) {
  for (bool withCoach : {true, false}) {
    SCOPED_TRACE(withCoach ? "coach" : "no coach");
    Building* b = MakeGym(withCoach ? 106301 : 106302);
    GymnasiumCoach* coach = withCoach ? Hire<GymnasiumCoach>(b, EmployeeType::GymCoach, 5) : nullptr;
    Arrive(b, 30);
    Arrive(b, 31);
    Run(14.5f);
    EXPECT_FALSE(Impl(b).IsBusy());
    Run(1.0f);
    EXPECT_TRUE(Impl(b).IsBusy());
    if (coach) {
      EXPECT_EQ(State(coach), "Yoga");
    }
    EXPECT_EQ(YogaViews(b), withCoach ? 0 : 1);
  }
}

TEST_F(GymTest, WithoutACoachAFullClassWaitsForTheTapOnItsOneYogaView) {
  Building* b = MakeGym(106401);
  std::vector<Visitor*> class_;
  for (int32_t i = 0; i < 4; ++i) class_.push_back(Arrive(b, 40 + i));
  EXPECT_EQ(YogaViews(b), 1);
  EXPECT_FALSE(Impl(b).TryToConsume(MakeDiner(49), false));
  Run(20.0f);  // nothing happens before the tap
  EXPECT_EQ(YogaViews(b), 1);
  for (Visitor* v : class_) EXPECT_EQ(State(v), "Yoga");
  ASSERT_TRUE(TapView(b, OperationType::Yoga));
  Run(4.5f);
  EXPECT_EQ(YogaViews(b), 0);
  EXPECT_FALSE(Impl(b).IsBusy());
  for (Visitor* v : class_) EXPECT_NE(State(v), "Yoga");
}

// After the class: a free machine, then a free rest chair, then the bill; each missing one is skipped.
TEST_F(GymTest, AfterTheClassAMachineThenARestChairThenTheBill) {
  struct Case {
    const char* what;
    int32_t machines, chairs;
    std::vector<std::string> steps;
  };
  const std::vector<Case> cases = {
      {"machine and chair", 1, 1, {"machine", "RestChair", "CommonManual"}},
      {"machines busy", 0, 1, {"RestChair", "CommonManual"}},
      {"nothing free", 0, 0, {"CommonManual"}},
  };
  int32_t id = 106500;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Building* b = MakeGym(++id, {1, c.machines, c.machines, c.machines, c.chairs});
    Visitor* v = Arrive(b, id);
    ASSERT_EQ(State(v), "Yoga");
    ASSERT_TRUE(TapView(b, OperationType::Yoga));  // one place: the view is up at once
    std::vector<std::string> seen;
    for (int32_t i = 0; i < 400 && seen.size() < c.steps.size(); ++i) {
      Run(0.1f);
      std::string s = State(v);
      if (s == "Consult" || s == "Weightlifting" || s == "Spinning") s = "machine";
      if ((s == "machine" || s == "RestChair" || s == "CommonManual") && (seen.empty() || seen.back() != s))
        seen.push_back(s);
    }
    EXPECT_EQ(seen, c.steps);
    EXPECT_EQ(v->ManualType(), VisitorManualType::Pay);
  }
}

TEST_F(GymTest, TheWeightliftingCornerByLevel) {
  Gym* g = MakeGym(106601);
  for (int32_t level : {5, 6, 7}) {
    SCOPED_TRACE(level);
    g->AdjustItemPos(level);
    const bool second = level == 6;
    EXPECT_EQ(g->FindTrigger(Gym::CustomId_WeightliftingBlock1)->gameObject()->activeSelf(), !second);
    EXPECT_EQ(g->FindTrigger(Gym::CustomId_WeightliftingBlock2)->gameObject()->activeSelf(), second);
    const engine::Vector3 at = g->FindTrigger(Gym::CustomId_WeightliftingArea)->transform()->localPosition();
    EXPECT_FLOAT_EQ(at.x, second ? 3.51f : 3.2f);
    EXPECT_FLOAT_EQ(at.z, 0.25f);  // the depth stays
  }
}

}  // namespace
}  // namespace showstest
