// The buffet's cleaner: chairs dirty until cleaned (by a clean view or the cleaner, seats in turn
// with one walk home, from the second stand point when there is one), a lazy cleaner, the
// continued run, and a seat's cleaning never both cached and in a view.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/assets/GeneralTables.h"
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

// Without a cleaner the eaten-at chair stays taken after payment, the next diner waits in the
// queue, and the clean view frees the chair and admits it.
TEST_F(BuffetTest, WithoutACleanerADirtyChairWaitsForItsCleanView) {
  Buffet* b = MakeBuffet(103301);
  Visitor* first = MakeDiner(1);
  Send(b, first);
  BITrigger* chair = b->FindTrigger("chair0");
  bool plateShown = false;
  for (int32_t step = 0; step < 200 && State(first) != "CommonManual"; ++step) {
    Run(0.1f);
    plateShown = plateShown || chair->ExtraObjs[0]->activeSelf();
  }
  EXPECT_TRUE(plateShown);
  EXPECT_FALSE(chair->ExtraObjs[0]->activeSelf());
  ASSERT_EQ(first->ManualType(), VisitorManualType::Pay);
  const int32_t before = Model().GetCoin().ToInt32();
  first->SendToMachine(static_cast<int32_t>(M::PayProgress), {});
  Run(4.2f);
  EXPECT_EQ(Model().GetCoin().ToInt32() - before, 10);
  EXPECT_FALSE(BuffetImpl(b).HoldsVisitor(1));
  EXPECT_FALSE(Idle(b, "chair0"));
  ASSERT_EQ(Views(b, OperationType::Clean).size(), 1u);
  EXPECT_EQ(BuffetImpl(b).CleanerCacheTaskCount(), 1);

  Visitor* second = MakeDiner(2);
  Send(b, second);
  Run(1.0f);
  EXPECT_TRUE(BuffetImpl(b).IsLineUp());
  ASSERT_TRUE(TapView(b, OperationType::Clean));
  EXPECT_EQ(BuffetImpl(b).CleanerCacheTaskCount(), 0);
  Run(4.2f);
  EXPECT_TRUE(Views(b, OperationType::Clean).empty());
  EXPECT_FALSE(BuffetImpl(b).IsLineUp());
  EXPECT_EQ(b->FindFacilityData(F::BuffetChair, "chair0")->VisitorID, 2);
}

// One seat after the other, home only after the last; a working speed of 2 halves each clean.
TEST_F(BuffetTest, ACleanerCleansDirtySeatsInTurnAndWalksHomeOnce) {
  struct Case {
    float speed, seconds;
  };
  int32_t id = 103400;
  for (const Case& c : {Case{1.0f, 12.0f}, Case{2.0f, 6.0f}}) {
    SCOPED_TRACE(c.speed);
    Buffet* b = MakeBuffet(++id, {3, 1});
    auto* cleaner = HireCleaner(b, c.speed);
    for (const char* chair : {"chair0", "chair1", "chair2"}) Dirty(b, chair);
    EXPECT_EQ(cleaner->Data->Status, 1);
    EXPECT_EQ(BuffetImpl(b).CleanerCacheTaskCount(), 2);
    std::vector<std::string> freed;
    float t = 0.0f, done = -1.0f;
    for (int32_t step = 0; step < 200 && done < 0; ++step) {
      Run(0.1f);
      t += 0.1f;
      for (const char* chair : {"chair0", "chair1", "chair2"})
        if (Idle(b, chair) && std::find(freed.begin(), freed.end(), chair) == freed.end()) {
          freed.push_back(chair);
          EXPECT_EQ(WalksTo(cleaner, Home), freed.size() == 3 ? 1 : 0) << "walks home by " << chair;
        }
      if (freed.size() == 3) done = t;
    }
    EXPECT_EQ(freed, (std::vector<std::string>{"chair0", "chair1", "chair2"}));
    EXPECT_NEAR(done, c.seconds, 0.35f);
    Run(0.2f);
    EXPECT_EQ(WalksTo(cleaner, Home), 1);
    EXPECT_EQ(State(cleaner), "Idle");
    EXPECT_EQ(cleaner->Data->Status, 0);
  }
}

TEST_F(BuffetTest, ASeatWithASecondStandPointIsCleanedFromItWithItsFacing) {
  Buffet* b = MakeBuffet(103501, {2, 1, {F::BuffetFood}, 1});
  auto* cleaner = HireCleaner(b);
  struct Case {
    const char* chair;
    bool standB;
    CleanerAnimState pose;
    bool mirrored;
  };
  for (const Case& c : {Case{"chair0", true, CleanerAnimState::Side_floor, true},
                        Case{"chair1", false, CleanerAnimState::Front_floor, false}}) {
    SCOPED_TRACE(c.chair);
    BITrigger* chair = b->FindTrigger(c.chair);
    Dirty(b, c.chair);
    EXPECT_EQ(cleaner->target, c.standB ? b->StandBLocPos(chair) : b->StandALocPos(chair));
    Settle();
    EXPECT_EQ(cleaner->CurPlayerState(), c.pose);
    EXPECT_EQ(cleaner->animCon->localScale().x < 0, c.mirrored);
    Run(4.2f);
    EXPECT_TRUE(Idle(b, c.chair));
  }
}

// A lazy cleaner waits at the seat with the scrubbing not started; woken, it scrubs there with the
// seat's facing.
TEST_F(BuffetTest, ALazyCleanerWaitsAtTheSeatAndScrubsThereWhenWoken) {
  Buffet* b = MakeBuffet(103551, {1, 1, {F::BuffetFood}, 1});
  auto staff = std::make_shared<EmployeeConfig>();
  staff->BId = b->bId;
  staff->Employees.push_back(EmployeeInfo{301102, EmployeeType::Cleaner, 100, false});
  Assets().General().EmployeeConfigDic.Set(b->bId, staff);
  auto* cleaner = HireCleaner(b);
  ASSERT_NE(cleaner->Info, nullptr);
  b->Data->TriggerLaziness = true;
  Dirty(b, "chair0");
  Run(6.0f);
  EXPECT_TRUE(cleaner->LazyMark);
  EXPECT_FALSE(Idle(b, "chair0"));
  EXPECT_EQ(cleaner->Data->Status, 1);
  cleaner->Fsm()->HandleMessage(static_cast<int32_t>(CommonFSMMsg::ContinueWork), {});
  EXPECT_FALSE(cleaner->LazyMark);
  EXPECT_EQ(cleaner->CurPlayerState(), CleanerAnimState::Side_floor);
  EXPECT_TRUE(cleaner->animCon->localScale().x < 0);
  Run(4.2f);
  EXPECT_TRUE(Idle(b, "chair0"));
  EXPECT_EQ(BuildingManager::I().BeingLazyEId, -1);
}

// A cleaner hired while clean views are open: ContinueToRun frees those seats at once.
TEST_F(BuffetTest, ContinueToRunWithANewCleanerCompletesTheOpenCleanViews) {
  Buffet* b = MakeBuffet(103601, {3, 1});
  for (const char* chair : {"chair0", "chair1", "chair2"}) Dirty(b, chair);
  ASSERT_EQ(Views(b, OperationType::Clean).size(), 3u);
  auto* cleaner = HireCleaner(b);
  BuffetImpl(b).ContinueToRun();
  for (const char* chair : {"chair0", "chair1", "chair2"}) EXPECT_TRUE(Idle(b, chair)) << chair;
  EXPECT_TRUE(Views(b, OperationType::Clean).empty());
  EXPECT_EQ(BuffetImpl(b).CleanerCacheTaskCount(), 0);
  EXPECT_EQ(cleaner->Data->Status, 0);
}

// Seats waiting for a busy cleaner have no view: ContinueToRun leaves them to the cleaner.
TEST_F(BuffetTest, ContinueToRunKeepsTheSeatsWaitingForABusyCleaner) {
  Buffet* b = MakeBuffet(103701, {3, 1});
  HireCleaner(b);
  for (const char* chair : {"chair0", "chair1", "chair2"}) Dirty(b, chair);
  BuffetImpl(b).ContinueToRun();
  EXPECT_EQ(BuffetImpl(b).CleanerCacheTaskCount(), 2);
  Run(13.0f);
  for (const char* chair : {"chair0", "chair1", "chair2"}) EXPECT_TRUE(Idle(b, chair)) << chair;
}

// A seat's cleaning is the cleaner's or a view's: a cleaner hired without ContinueToRun that takes
// a seat with an open view closes that view, so the seat is never freed twice.
TEST_F(BuffetTest, ACleanerTakingASeatWithAnOpenViewClosesTheView) {
  Buffet* b = MakeBuffet(103801, {2, 1});
  Dirty(b, "chair0");
  ASSERT_EQ(Views(b, OperationType::Clean).size(), 1u);
  HireCleaner(b);
  Dirty(b, "chair1");
  EXPECT_TRUE(Views(b, OperationType::Clean).empty());
  Run(4.2f);
  ASSERT_TRUE(Idle(b, "chair0"));
  // The next diner's reservation holds.
  b->FindFacilityData(F::BuffetChair, "chair0")->VisitorUse(77);
  Run(5.0f);
  EXPECT_TRUE(Idle(b, "chair1"));
  EXPECT_EQ(b->FindFacilityData(F::BuffetChair, "chair0")->VisitorID, 77);
}

}  // namespace
}  // namespace restauranttest
