// The save model's merge boards: opening in order, start-up settling, boards only for buildings
// with rewards, counts, the collect buff, unclaimed rewards, daily and contest clears.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "common/records/MergeRecords.h"
#include "data/assets/MergeTables.h"
#include "data/save/SaveModelFeaturesWorld.h"

namespace savetest {
namespace {

// ---- merge boards ----

class MergeBoardsTest : public FeaturesTest {
 protected:
  // Boards open in the order 10, 20, 30.
  MaroviaSaveModel& BootWithOrder() {
    // The tables are filled after Boot, so what a test sees of this order comes from the init
    // calls it makes itself.
    auto& model = Boot();
    scope->assets->Merge().MergeOpenOrderBuilds = {10, 20, 30};
    for (int32_t id : {10, 20, 30}) {
      MergeRewardConfig reward;
      reward.BuildId = id;
      // Four reward entries per building; this size is the total of 4 that GetMergeUnClaimableData
      // reports further down, even for a building without a board.
      reward.Infos.resize(4);
      scope->assets->Merge().MergeRewardConfigs.Add(id, std::make_shared<const MergeRewardConfig>(reward));
      MergeOpenOrder order;
      order.BuildId = id;
      // Board 10 alone opens by default; 20 and 30 have to wait for the boards before them.
      order.DefaultUnlock = id == 10;
      scope->assets->Merge().MergeOpenOrderConfigs.Add(id, std::make_shared<const MergeOpenOrder>(order));
    }
    return model;
  }
};

TEST_F(MergeBoardsTest, ALockedBoardOpensOnceThoseBeforeItAreDoneWithTheirFirstRound) {
  using S = mc::BuildingMergeState;
  // Each row gives the state and round of board 10, and whether board 20 may then open. In state
  // Unlock the round decides: round 2 lets 20 open, round 1 keeps it locked.
  const struct {
    const char* name;
    S before;
    int32_t beforeRound;
    bool opens;
  } cases[] = {
      {"predecessor complete", S::Complete, 1, true},
      {"predecessor past its first round", S::Unlock, 2, true},
      {"predecessor in its first round", S::Unlock, 1, false},
      // The first board opens itself (nothing precedes it), then holds the second back.
      {"predecessor locked in its first round", S::Lock, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& model = BootWithOrder();
    // Drops what start-up may have logged, so the search below finds just the report made by
    // InitMergeData.
    tracks->calls.clear();
    Board(10, c.before, c.beforeRound);
    auto board = Board(20, S::Lock);
    model.InitMergeData();
    EXPECT_EQ(board->BuildingMergeState, c.opens ? S::Unlock : S::Lock);
    // The opening report has to agree with the state in both directions: present when the board
    // opened, absent when it stayed locked.
    const bool reported = std::find(tracks->calls.begin(), tracks->calls.end(), "OpenMerge 20 order open_merge") !=
                          tracks->calls.end();
    EXPECT_EQ(reported, c.opens);
    // The refresh is expected in every row, including those where board 20 stays locked.
    EXPECT_GE(buildings_->mergeRefreshes, 1);
  }
}

TEST_F(MergeBoardsTest, StartUpSettlesEndedAndNewBoards) {
  using S = mc::BuildingMergeState;
  auto& model = BootWithOrder();
  // A board flagged as ended while still in state Unlock: settling turns the flag into Complete
  // and moves the board on to round 2, whose own state starts as Lock.
  auto ended = Board(10, S::Unlock);
  ended->isBuildingMergeEnd = true;
  // A board in state None opens in the same pass, although the test sets up no board for its
  // predecessor 20.
  auto fresh = Board(30, S::None);
  auto outside = Board(99, S::Lock);  // not in the order: nothing precedes it
  model.InitMergeData();
  EXPECT_EQ(ended->BuildingMergeState, S::Complete);
  EXPECT_EQ(ended->mergeRound, 2);  // a new round started
  EXPECT_EQ(ended->mergeRoundState, S::Lock);
  EXPECT_EQ(fresh->BuildingMergeState, S::Unlock);
  EXPECT_EQ(outside->BuildingMergeState, S::Unlock);
  // Settling changes the records, so it must also write them; otherwise the next start would have
  // to settle the same boards again.
  EXPECT_TRUE(Saved(BuildingMergeData::SaveKey));
}

TEST_F(MergeBoardsTest, BoardsAreMadeOnlyForBuildingsWithRewards) {
  using S = mc::BuildingMergeState;
  auto& model = BootWithOrder();
  model.InitBuildingMergeData(55);  // no reward entry
  EXPECT_EQ(model.GetBuildingMergeInfo(55), nullptr);
  // Board 10 is made before 20 because the state of 20 depends on it: 10 opens in round 1, which
  // is not enough to open 20.
  model.InitBuildingMergeData(10);
  model.InitBuildingMergeData(20);
  ASSERT_NE(model.GetBuildingMergeInfo(10), nullptr);
  EXPECT_EQ(model.GetBuildingMergeInfo(10)->BuildingMergeState, S::Unlock);  // opens by default
  EXPECT_EQ(model.GetBuildingMergeInfo(20)->BuildingMergeState, S::Lock);   // 10 is in round 1
  // The count serves as a marker: if the second init call replaced the board, the 1 would be lost.
  model.GetBuildingMergeInfo(20)->mergeNum = 1;
  model.InitBuildingMergeData(20);  // an existing board stays
  EXPECT_EQ(model.GetBuildingMergeNum(20), 1);
}

TEST_F(MergeBoardsTest, CountsChangeOnlyOnExistingBoards) {
  auto& model = BootWithOrder();
  // The count runs 5 + 3 - 1 = 7, while the ad count is kept separately and goes up by one.
  Board(10, mc::BuildingMergeState::Unlock)->mergeNum = 5;
  model.AddMergeNum(10, 3);
  model.ReduceMergeNum(10, 1);
  model.AddBuildingMergeAdCount(10);
  EXPECT_EQ(model.GetBuildingMergeNum(10), 7);
  EXPECT_EQ(model.GetBuildingMergeInfo(10)->mergeAdCount, 1);

  // Clears the trace of the saves made above, so the check at the end speaks for the calls on
  // building 77 alone.
  Forget(BuildingMergeData::SaveKey);
  model.AddMergeNum(77, 3);
  model.ReduceMergeNum(77, 3);
  // Without a board the count reads as 0 and the info as null; neither the changes nor the reads
  // create one.
  EXPECT_EQ(model.GetBuildingMergeNum(77), 0);
  EXPECT_EQ(model.GetBuildingMergeInfo(77), nullptr);
  EXPECT_FALSE(Saved(BuildingMergeData::SaveKey));
  EXPECT_TRUE(engine::Debug::CapturedContains("has no merge board"));
}

TEST_F(MergeBoardsTest, CollectBuffIsTheBoardsShareRoundedHalfToEven) {
  // 25% of 10 is 2.5 and gives 2, while 25% of 14 is 3.5 and gives 4. Rounding half up would give
  // 3 for the first, and cutting off the fraction would give 3 for the second.
  const struct {
    int32_t buff, earning, expected;
  } cases[] = {{25, 10, 2}, {25, 14, 4}, {0, 14, 0}, {100, 7, 7}};
  auto& model = BootWithOrder();
  auto board = Board(10, mc::BuildingMergeState::Unlock);
  for (const auto& c : cases) {
    board->CollectBuff = c.buff;
    Building* b = Place(10, c.earning);
    EXPECT_EQ(model.GetBuildingMergeCollectBuff(*b), c.expected) << c.buff << "% of " << c.earning;
    // Empties the list between cases so that buildings with the same id do not pile up.
    buildings_->placed.clear();
  }
  EXPECT_EQ(model.GetBuildingMergeCollectBuff(*Place(20, 14)), 0);  // no board
}

TEST_F(MergeBoardsTest, UnclaimedRewardsCountOnlyOnOpenBoards) {
  using S = mc::BuildingMergeState;
  auto& model = BootWithOrder();
  auto board = Board(10, S::Unlock);
  // Claimable and UnClaimable both count as unclaimed and None does not. Entry 3 has no state at
  // all and is not counted either, which leaves 2 of 4.
  board->rewardDic.Set(0, mc::MergeRewardState::Claimable);
  board->rewardDic.Set(1, mc::MergeRewardState::UnClaimable);
  board->rewardDic.Set(2, mc::MergeRewardState::None);
  auto r = model.GetMergeUnClaimableData(10);
  EXPECT_EQ(r.count, 2);
  EXPECT_EQ(r.total, 4);
  EXPECT_TRUE(r.active);
  // The reward states stay as they were; locking the board is enough to bring the count to 0 and
  // make the result inactive.
  board->BuildingMergeState = S::Lock;
  r = model.GetMergeUnClaimableData(10);
  EXPECT_EQ(r.count, 0);
  EXPECT_FALSE(r.active);
  // The total comes from the reward table, so it is known before a board exists. A building
  // missing from that table throws instead of yielding zeros.
  EXPECT_EQ(model.GetMergeUnClaimableData(20).total, 4);  // no board yet
  EXPECT_THROW(model.GetMergeUnClaimableData(55), std::out_of_range);
}

TEST_F(MergeBoardsTest, DailyAndContestClears) {
  auto& model = BootWithOrder();
  auto a = Board(10, mc::BuildingMergeState::Unlock);
  auto b = Board(20, mc::BuildingMergeState::Lock);
  // All three counters start at 4 on an open and on a locked board, so each clear is seen to reach
  // boards whatever their state.
  for (auto& board : {a, b}) board->mergeAdCount = board->boxOutputCount = board->xmaxTimesCount = 4;
  model.BuildingMergeClear();
  EXPECT_EQ(a->mergeAdCount + a->boxOutputCount + b->mergeAdCount + b->boxOutputCount, 0);
  // The first clear resets the ad and box counters but must leave this one alone; it has its own
  // clear below.
  EXPECT_EQ(a->xmaxTimesCount, 4);
  model.ClearBuildingMergeXmaxData();
  EXPECT_EQ(a->xmaxTimesCount + b->xmaxTimesCount, 0);
}

}  // namespace
}  // namespace savetest
