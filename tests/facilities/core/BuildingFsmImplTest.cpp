// The visitor-flow controller of a facility: entry, the enter queue, the periodic checks and the
// delay (payment and the way out: BuildingFsmImplPaymentTest.cpp).
#include "facilities/core/BuildingFsmImpl.h"

#include <gtest/gtest.h>

#include <climits>

#include "data/config/records/ActivityConfigRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "engine/core/GameObject.h"
#include "facilities/core/BuildingFsmImplFixture.h"
#include "people/staff/Cashier.h"
#include "ui/deck/MergePropView.h"

namespace {

using namespace flowtest;

TEST_F(BuildingFsmImplTest, TheQueueFillsItsPointsAndMovesUpWhenTheHeadIsAdmitted) {
  Building* b = MakeBuilding(B::Restaurant, 101001, 1, BuildingTag::ConsumptionPlace, {.enterQueue = 3, .chairs = 1});
  auto chair = b->FindFacilityData(FacilityType::DiningChair, "101001_chair0");
  // An id that belongs to no visitor keeps the single chair taken, so those who enter have to
  // queue.
  chair->VisitorUse(999);
  EXPECT_FALSE(Kind(b).NotiVisitorLineUp());  // nobody queues yet

  std::vector<Visitor*> vs;
  for (int32_t i = 0; i < 5; ++i) {
    Visitor* v = MakeVisitor(i + 1);
    vs.push_back(v);
    // Enter stops at the check point, where the visitor finds the chair taken and gets a queue
    // point as its next target. The Arrive further down completes that second walk.
    Enter(b, v);
    // Visitors beyond the last point all walk to the last point.
    EXPECT_EQ(FirstCustomId(v), "101001_queue" + std::to_string(std::min(i, 2))) << i;
    Arrive(v);
  }
  ASSERT_EQ(Kind(b).LineUpVisitors.size(), 5u);
  EXPECT_TRUE(Kind(b).IsLineUp());

  // The chair is freed first: the notification admits the head only if there is a place to sit,
  // and its return value tells whether that happened.
  chair->SetIdle();
  EXPECT_TRUE(Kind(b).NotiVisitorLineUp());
  EXPECT_EQ(Kind(b).consumed, std::vector<int32_t>{1});
  EXPECT_EQ(vs[0]->Data->PathID, 101001);  // admitted from the queue: on the building's grid
  // Everyone else moved one place forward; the last ones stay at the last point.
  for (int32_t i = 1; i < 5; ++i) {
    SCOPED_TRACE(i);
    // LineUpMark is the place in the queue and is not capped, whereas the point walked to is. For
    // i = 4 the mark becomes 3 and the target remains queue point 2.
    EXPECT_EQ(vs[i]->Data->LineUpMark, i - 1);
    EXPECT_EQ(FirstCustomId(vs[i]), "101001_queue" + std::to_string(std::min(i - 1, 2)));
    EXPECT_TRUE(First(vs[i])->UseDeckCoord);
  }
}

TEST_F(BuildingFsmImplTest, TheCheckPointOfAVisitorOnAnotherDeckIsMeasuredFromTheBuildingsDeck) {
  engine::GameObject* deck = engine::GameObject::Create("Deck2");
  // Moves the deck 9 units along x, so that measuring from the deck and measuring from the world
  // origin give different distances.
  deck->transform()->SetPosition({9, 0, 0});
  Building* b = MakeBuilding(B::Restaurant, 101001, 2, BuildingTag::ConsumptionPlace, {.checkPoints = 2}, deck);
  struct Case {
    int32_t floor;
    const char* point;
  };
  for (const Case& c : {Case{2, "101001_check0"}, Case{1, "101001_check1"}}) {
    SCOPED_TRACE(c.floor);
    // Both visitors get the same coordinates and differ in floor, so a different nearest point can
    // come only from the frame in which the distance is measured.
    Visitor* v = MakeVisitor(c.floor, c.floor, {1, 0, 0});
    EXPECT_EQ(Kind(b).FindNearestCheckPoint(v)->CustomId, c.point);
  }
}

TEST_F(BuildingFsmImplTest, QueuesAreCheckedEveryTwoRealSecondsWhileADelayFollowsTheGameSpeed) {
  struct Case {
    float speed;
    int32_t delayFrame;  // frame of 0.25 real seconds on which a 2 s delay ends
  };
  // Each frame adds 0.25 real seconds. At speed 1 the delay stands at exactly 2.0 after frame 8
  // and ends on frame 9; at speed 2 it gains 0.5 a frame, stands at 2.0 after frame 4 and ends on
  // frame 5. Reaching the target exactly is not yet enough.
  for (const Case& c : {Case{1, 9}, Case{2, 5}}) {
    SCOPED_TRACE(c.speed);
    Building* b = MakeBuilding(B::Restaurant, 101001 + static_cast<int32_t>(c.speed), 1, BuildingTag::ConsumptionPlace,
                               {.chairs = 1});
    auto chair = b->FindIdleFacility(FacilityType::DiningChair, false, nullptr);
    chair->VisitorUse(999);
    Visitor* v = MakeVisitor(static_cast<int32_t>(c.speed) * 10);
    Enter(b, v);
    Arrive(v);  // now standing in the queue
    chair->SetIdle();
    // The callback captures frame by reference, so the loop must use this same variable for
    // delayEnded to receive the running frame.
    int32_t delayEnded = 0, admitted = 0, frame = 0;
    Kind(b).PerformDelay(2.0f, [&] { delayEnded = frame; }, nullptr);
    for (frame = 1; frame <= 10; ++frame) {
      Kind(b).OnUpdate(0.25f, 0.25f * c.speed);
      if (!admitted && !Kind(b).consumed.empty()) admitted = frame;
    }
    EXPECT_EQ(delayEnded, c.delayFrame);
    EXPECT_EQ(admitted, 9);  // just past 2 real seconds, whatever the speed
  }
}

TEST_F(BuildingFsmImplTest, ADelaysProgressNeverExceedsOneAndAPausedOrCancelledDelayWaits) {
  Building* b = MakeBuilding(B::Restaurant, 101001, 1, BuildingTag::ConsumptionPlace);
  std::vector<float> progress;
  int32_t ended = 0;
  Kind(b).PerformDelay(1.0f, [&] { ++ended; }, [&](float p) { progress.push_back(p); });
  Kind(b).PauseDealy(true);
  // Time passed during the pause is dropped, not saved up: after resuming, the first half second
  // reports 0.5.
  Kind(b).OnUpdate(5, 5);
  EXPECT_TRUE(progress.empty());
  Kind(b).PauseDealy(false);
  Kind(b).OnUpdate(0.5f, 0.5f);
  Kind(b).OnUpdate(1.0f, 1.0f);  // overshoots the target
  // The second step brings the elapsed time to 1.5 of 1.0 seconds, which is reported as 1.0 before
  // the delay ends.
  EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_EQ(ended, 1);
  Kind(b).OnUpdate(1, 1);
  // A finished delay is gone; further updates do not run its callback again.
  EXPECT_EQ(ended, 1);
  Kind(b).PerformDelay(1.0f, [&] { ++ended; }, nullptr);
  Kind(b).CancelPerformDelay();
  Kind(b).OnUpdate(2, 2);
  EXPECT_EQ(ended, 1);
}

TEST_F(BuildingFsmImplTest, ContinueToRunAdmitsWhileAdmissionsSucceedAndHandsWaitingBubblesToStaff) {
  Building* b = MakeBuilding(B::Restaurant, 101001, 1, BuildingTag::ConsumptionPlace, {.chairs = 2});
  // Both chairs are taken while the three visitors enter, which puts them all in the queue. They
  // are freed together just before ContinueToRun.
  for (int32_t i = 0; i < 2; ++i) b->FindFacilityData(FacilityType::DiningChair, "101001_chair" + std::to_string(i))->VisitorUse(900 + i);
  std::vector<Visitor*> vs;
  for (int32_t i = 1; i <= 3; ++i) {
    vs.push_back(MakeVisitor(i));
    Enter(b, vs.back());
    Arrive(vs.back());
  }
  // This visitor is put straight into the manual order state and never joins the queue, so it is
  // not counted in LineUpVisitors.
  Visitor* waiting = MakeVisitor(9);
  Kind(b).AddVisitor(waiting);
  Kind(b).VisitorToManualState(waiting, VisitorManualType::Order);
  for (int32_t i = 0; i < 2; ++i) b->FindFacilityData(FacilityType::DiningChair, "101001_chair" + std::to_string(i))->SetIdle();

  Kind(b).ContinueToRun();
  // Two free chairs admit visitors 1 and 2 in queue order; the attempt for the third finds no
  // chair and ends the run, leaving one in line.
  EXPECT_EQ(Kind(b).consumed, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Kind(b).LineUpVisitors.size(), 1u);
  EXPECT_EQ(StateObj(waiting, "CommonManual")->messages, (std::vector<int32_t>{0, 16}));
}

TEST_F(BuildingFsmImplTest, AFacilityWithoutQueueOrPayPointsSendsTheVisitorOutInsteadOfIndexingNothing) {
  // Created before the buildings, so that it is listening when the messages are logged.
  engine::LogCapture log;
  Building* noQueue = MakeBuilding(B::Restaurant, 101001, 1, BuildingTag::ConsumptionPlace, {.enterQueue = 0, .chairs = 0});
  Visitor* v = MakeVisitor(1);
  Enter(noQueue, v);
  EXPECT_EQ(FirstState(v), "Exit");
  EXPECT_TRUE(log.Contains("has no enter-queue point"));

  Building* noPayQueue = MakeBuilding(B::Cinema, 103001, 1, BuildingTag::ConsumptionPlace, {.payQueue = 0, .payPoints = 0});
  Visitor* payer = MakeVisitor(2);
  Kind(noPayQueue).AddVisitor(payer);
  // Called directly, without entering first, as the pay queue is the part under test here.
  Kind(noPayQueue).HandlePay(payer);
  EXPECT_EQ(FirstState(payer), "Exit");
  EXPECT_TRUE(log.Contains("has no pay-queue point"));
}

}  // namespace
