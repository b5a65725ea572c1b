// The buffet: admission bounds, two takes from counters free at that moment, the hall cleaning's
// start delay, the machines' food markers and the bundled template (its cleaner in
// BuffetCleanerTest.cpp).
#include <gtest/gtest.h>

#include <algorithm>

#include "data/records/BuildingRecords.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/templates/Template.h"
#include "facilities/kinds/Buffet.h"
#include "facilities/kinds/BuffetFsmImpl.h"
#include "facilities/kinds/BuffetWorld.h"
#include "people/fsm/CommonFSMMsg.h"
#include "people/fsm/FSMSystem.h"
#include "people/staff/Cleaner.h"
#include "people/staff/StaffFSMEnums.h"
#include "people/staff/states/CleanerCinemaCleanState.h"
#include "people/staff/states/CleanerIdleState.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "support/WorldTest.h"

namespace restauranttest {
namespace {

using M = VisitorFSMMsg;

// Admission counts chairs and queue points together: 6 + 3 = 9, so with 8 held another diner may
// enter and with 9 none may.
TEST_F(BuffetTest, SixChairsAndThreeQueuePointsAdmitWhileFewerThanNineAreHeld) {
  struct Case {
    int32_t held;
    bool canEnter;
  };
  // Pre-incremented, so the cases build 103101, 103102 and 103103: a new buffet with its own id
  // and table row per case.
  int32_t id = 103100;
  for (const Case& c : {Case{0, true}, Case{8, true}, Case{9, false}}) {
    SCOPED_TRACE(c.held);
    Buffet* b = MakeBuffet(++id, {6, 3});
    EXPECT_EQ(BuffetImpl(b).Capacity(), 6);
    // The qualified call runs the base class's AddVisitor, so the diners are merely held and do
    // not go through the buffet's own admission. Ids of id * 100 + i stay distinct across the
    // cases.
    for (int32_t i = 0; i < c.held; ++i) BuffetImpl(b).BuildingFsmImpl::AddVisitor(MakeDiner(id * 100 + i));
    EXPECT_EQ(BuffetImpl(b).CanEnter(), c.canEnter);
  }
}

// Both takes come from the counter types free at that moment; none free at admission keeps the
// diner in the queue, none for the second take sends it straight to its chair.
TEST_F(BuffetTest, TakesComeFromTheCounterTypesFreeAtThatMoment) {
  struct Case {
    const char* what;
    std::vector<F> counters;
    std::vector<size_t> busy;  // counters another diner uses
    std::vector<F> takes;
  };
  // The numbers in busy index counters, which MakeBuffet names "counter<i>": in the first case {0,
  // 3} takes the food and the cake counter and leaves the two ice cream counters free.
  const std::vector<Case> cases = {
      {"only ice cream free: both takes ice cream", {F::BuffetFood, F::BuffetIceCream, F::BuffetIceCream, F::BuffetCake},
       {0, 3}, {F::BuffetIceCream, F::BuffetIceCream}},
      {"one counter free: one take, then the chair", {F::BuffetFood, F::BuffetIceCream}, {0}, {F::BuffetIceCream}},
      {"nothing free: not admitted", {F::BuffetFood, F::BuffetDrinks}, {0, 1}, {}},
  };
  int32_t id = 103200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Buffet* b = MakeBuffet(++id, {1, 1, c.counters});
    // Counters are taken before the diner is sent, since admission already looks for a free one.
    // 999 is no diner's id here; the diners have 103201 and up.
    for (size_t i : c.busy) b->FindFacilityData(c.counters[i], "counter" + std::to_string(i))->VisitorUse(999);
    Visitor* v = MakeDiner(id);
    Send(b, v);
    std::vector<F> takes;
    std::string last;
    // At most 150 steps of 0.1 s, 15 s of game time. A diner that is not admitted uses them all,
    // which shows that it stays in the queue and not merely that it starts there.
    for (int32_t step = 0; step < 150 && State(v) != "BuffetEat"; ++step) {
      // A take lasts many steps, so it is recorded when the counter's id changes. Two takes in a
      // row at one counter would count as one, which is why the first case has two ice cream
      // counters to expect two entries.
      if (State(v) == "BuffetTake" && v->FirstTask()->CustomId != last) {
        last = v->FirstTask()->CustomId;
        takes.push_back(v->FirstTask()->FacilityType);
      }
      Run(0.1f);
    }
    EXPECT_EQ(takes, c.takes);
    const bool admitted = !c.takes.empty();
    EXPECT_EQ(State(v) == "BuffetEat", admitted);
    EXPECT_EQ(BuffetImpl(b).IsLineUp(), !admitted);
    if (admitted) {
      // Every counter the diner used is free again.
      for (size_t i = 0; i < c.counters.size(); ++i) {
        // Counters marked with 999 are skipped, as nothing in the test frees them.
        if (std::find(c.busy.begin(), c.busy.end(), i) == c.busy.end()) {
          EXPECT_EQ(b->FindFacilityData(c.counters[i], "counter" + std::to_string(i))->Status, FacilityStatus::Idle) << i;
        }
      }
    }
  }
}

// The hall cleaning: busy at once, the walk 0.5 s of game time later at any working speed, the
// scrubbing over the working speed, free only once home.
TEST_F(BuffetTest, TheHallCleaningStartsHalfASecondAfterItsTask) {
  // cleanEnd is the 0.5 s delay plus 4 s of scrubbing over the speed: 0.5 + 4 / 1 = 4.5 and 0.5 +
  // 4 / 2 = 2.5. The delay itself is not divided.
  struct Case {
    float speed, cleanEnd;
  };
  int32_t id = 103900;
  for (const Case& c : {Case{1.0f, 4.5f}, Case{2.0f, 2.5f}}) {
    SCOPED_TRACE(c.speed);
    Buffet* b = MakeBuffet(++id);
    BITrigger* point = b->FindTrigger("Seat4");
    point->transform()->SetLocalPosition({2, 2, 0});
    point->StandDirA = PersonDir::RigthDown;
    auto* cleaner = HireCleaner(b, c.speed);
    // The hired cleaner gets a machine with just the two states this task passes through. Both are
    // added before Run, which starts the machine in Idle by its name.
    auto fsm = std::make_shared<FSMSystem>();
    fsm->Add(std::make_shared<CleanerIdleState>(cleaner));
    fsm->Add(std::make_shared<CleanerCinemaCleanState>(cleaner));
    fsm->Run(sys::EnumToString(CleanFSMstate::Idle));
    cleaner->SetFSM(b->FsmImpl.get(), std::move(fsm));
    cleaner->AddNewTask(std::make_shared<TaskInfo>(sys::EnumToString(CleanFSMstate::CinemaClean),
                                                   static_cast<int32_t>(CleanFSMMsg::Enter), b->bId, F::CinemaSeat,
                                                   "Seat4"));
    cleaner->PerformTask();
    // Checked before any time runs: the cleaner counts as busy through the delay too, not from its
    // first step on.
    EXPECT_EQ(cleaner->Data->Status, 1);
    float t = 0.0f, walked = -1.0f, home = -1.0f;
    for (int32_t step = 0; step < 100 && home < 0; ++step) {
      // Counted before the step, so a walk ordered during it shows as a longer list.
      const size_t walks = cleaner->targets.size();
      Run(0.1f);
      t += 0.1f;
      if (walked < 0 && cleaner->targets.size() > walks) walked = t;
      // Home counts only after the first walk has been seen, and the loop ends on the step that
      // orders the walk home.
      if (walked >= 0 && home < 0 && WalksTo(cleaner, Home) == 1) home = t;
    }
    // Times are read in steps of 0.1 s, so an event can be noted up to a step late; the tolerance
    // leaves room for that.
    EXPECT_NEAR(walked, 0.5f, 0.15f);
    EXPECT_NEAR(home, c.cleanEnd, 0.25f);
    EXPECT_EQ(cleaner->Data->Status, 0);
    EXPECT_EQ(State(cleaner), "Idle");
  }
}

// One buffet serves all the cases, so the markers and the unlocked ids are set anew before each
// display. A case checks the one marker it names, not the machine's other marker.
TEST_F(BuffetTest, TheMachinesMoveTheirFoodMarkersByTheUnlockedStyle) {
  Buffet* b = MakeBuffet(104001);
  struct Case {
    const char* slot;
    std::vector<std::string> unlocked;
    const char* marker;
    engine::Vector3 at;
  };
  // A position none of the styles uses, so a marker still there was not moved.
  const engine::Vector3 untouched{9, 9, 9};
  // The drinks cases show the precedence: Style2_a puts F_Drinks2 at x 1.241, and Style2_b beside
  // it changes that to 1.744. Style1_a alone moves F_Drinks1, but not when Style3 is unlocked as
  // well.
  const std::vector<Case> cases = {
      {"IceCreamMachine", {}, "F_IceCream2", {-0.5f, 0.73f, 0}},
      {"IceCreamMachine", {"IceCreamMachine-Style2"}, "F_IceCream1", untouched},
      {"BeverageMachine", {"BeverageMachine-Style2_a", "BeverageMachine-Style2_b"}, "F_Drinks2", {1.744f, 0.947f, 0}},
      {"BeverageMachine", {"BeverageMachine-Style2_a"}, "F_Drinks2", {1.241f, 1.134f, 0}},
      {"BeverageMachine", {"BeverageMachine-Style1_a"}, "F_Drinks1", {-0.315f, 0.124f, 0}},
      {"BeverageMachine", {"BeverageMachine-Style3", "BeverageMachine-Style1_a"}, "F_Drinks1", untouched},
      {"BeverageMachine", {}, "F_Drinks1", untouched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.slot) + " " + std::to_string(c.unlocked.size()));
    b->UnlockCustomIds = {c.unlocked.begin(), c.unlocked.end()};
    // Without this reset the Style1_a case would leave F_Drinks1 at x -0.315, and the two cases
    // after it, which expect it untouched, would fail.
    b->FindTrigger(c.marker)->transform()->SetLocalPosition(untouched);
    b->DisplayDIYItem(b->FindTrigger(c.slot), 0);
    EXPECT_EQ(b->FindTrigger(c.marker)->transform()->localPosition(), c.at);
  }
}

class BuffetTemplateTest : public testsupport::WorldTest {};

// Checks the bundled template against what the fixture builds by hand: chairs with one seat and
// one hidden plate, the four counter types and the triggers looked up by name. It does not use
// MakeBuffet, so a mismatch between the two shows here.
TEST_F(BuffetTemplateTest, TheTemplateHoldsWhatTheBuffetReads) {
  // Cleared first, so that the search for "has no" at the end sees just the messages logged from
  // this load on.
  engine::Debug::ClearCaptured();
  auto handle = engine::Addressables::LoadAssetAsync<engine::Template>("Building/Prefabs/Buffet.prefab");
  engine::Ref<engine::Template> t = handle.WaitForCompletion();
  ASSERT_TRUE(t);
  engine::GameObject* obj = t->Instantiate();
  ASSERT_NE(obj, nullptr);
  ASSERT_NE(obj->GetComponent<Buffet>(), nullptr);
  size_t chairs = 0;
  std::vector<F> counterTypes;
  std::vector<std::string> ids;
  for (BITrigger* tr : obj->GetComponentsInChildren<BITrigger>(true)) {
    ids.push_back(tr->CustomId);
    if (tr->FacilityType == F::BuffetChair) {
      ++chairs;
      // The size is asserted before element 0 is read, here and for the plate below.
      ASSERT_EQ(tr->Relates.size(), 1u) << tr->CustomId;
      EXPECT_TRUE(tr->Relates[0]);
      ASSERT_EQ(tr->ExtraObjs.size(), 1u) << tr->CustomId;
      EXPECT_FALSE(tr->ExtraObjs[0]->activeSelf());
    }
    // The range relies on the enum keeping the counter types between BuffetFood and BuffetCake;
    // one moved outside it would be missing from the search below.
    if (tr->FacilityType >= F::BuffetFood && tr->FacilityType <= F::BuffetCake) counterTypes.push_back(tr->FacilityType);
  }
  EXPECT_EQ(chairs, 6u);
  for (F type : {F::BuffetFood, F::BuffetIceCream, F::BuffetDrinks, F::BuffetCake})
    EXPECT_NE(std::find(counterTypes.begin(), counterTypes.end(), type), counterTypes.end());
  for (const char* named : {"IceCreamMachine", "IceCreamMachine-Style2", "F_IceCream1", "F_IceCream2", "BeverageMachine",
                            "BeverageMachine-Style1_a", "BeverageMachine-Style2_a", "BeverageMachine-Style2_b",
                            "BeverageMachine-Style3", "F_Drinks1", "F_Drinks2", "PayPoint"})
    EXPECT_NE(std::find(ids.begin(), ids.end(), named), ids.end()) << named;
  EXPECT_EQ(obj->GetComponentsInChildren<Cashier>(true).size(), 1u);
  const auto cleaners = obj->GetComponentsInChildren<Cleaner>(true);
  ASSERT_EQ(cleaners.size(), 1u);
  EXPECT_TRUE(cleaners[0]->PersonSk);
  EXPECT_FALSE(engine::Debug::CapturedContains("has no"));
  engine::DestroyImmediate(obj);
}

}  // namespace
}  // namespace restauranttest
