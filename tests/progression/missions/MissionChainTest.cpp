// The mission chain: listing, availability, claims, deadlines, the red dot and its notices, the
// opening tab and the task card.
#include <gtest/gtest.h>

#include "data/records/ProfileRecords.h"
#include "progression/ProgressionWorld.h"
#include "runtime/core/Clock.h"

namespace progressiontest {
namespace {

// Sail-count missions unless named otherwise; chapter 2 holds the time-limited ones.
const char* kMain = R"([
  {"Id":900001,"ChapterId":1,"Type":11,"Value":2,"PostId":[900010]},
  {"Id":900002,"ChapterId":1,"Type":11,"Value":1,"Level":12},
  {"Id":900003,"ChapterId":1,"Type":11,"Value":1,"FrontId":900099},
  {"Id":900007,"ChapterId":1,"Type":16,"Value":1},
  {"Id":900005,"ChapterId":2,"Type":11,"Value":5,"Trigger":true,"LimitedTime":10},
  {"Id":900006,"ChapterId":2,"Type":11,"Value":5,"Trigger":true,"LimitedTime":10},
  {"Id":909995,"ChapterId":2,"Type":11,"Value":5},
  {"Id":900010,"ChapterId":3,"Type":11,"Value":9},
  {"Id":910000,"ChapterId":3,"Type":17,"Value":1},
  {"Id":900319,"ChapterId":9,"Type":7,"Value":999},
  {"Id":900320,"ChapterId":9,"Type":7,"Value":999},
  {"Id":900321,"ChapterId":9,"Type":7,"Value":999}
])";
// Of the two dailies, 910002 counts sails like most of the main table, so a single sail completes
// it along with any main mission that needs just one.
const char* kDaily = R"([
  {"Id":910001,"ChapterId":3,"Type":7,"Value":3},
  {"Id":910002,"ChapterId":3,"Type":11,"Value":1}
])";
// The table reaches level 12 because mission 900002 opens there.
const char* kLevels = R"([
  {"Level":1,"ExpDemand":10},{"Level":2,"ExpDemand":10},{"Level":3,"ExpDemand":10},{"Level":4,"ExpDemand":10},
  {"Level":5,"ExpDemand":10},{"Level":6,"ExpDemand":10},{"Level":7,"ExpDemand":10},{"Level":8,"ExpDemand":10},
  {"Level":9,"ExpDemand":10},{"Level":10,"ExpDemand":10},{"Level":11,"ExpDemand":10},{"Level":12,"ExpDemand":-1}
])";

class MissionChainTest : public ProgressionTest {
 protected:
  // These are the default tables. A test that needs others parses them again before it calls
  // Launched, since the list is built at launch.
  void SetUp() override {
    ProgressionTest::SetUp();
    Table("LevelExpConfig", kLevels);
    Table("TaskData", kMain);
    Table("TaskDailyData", kDaily);
  }
  // A test that needs a prepared save calls NewGame itself, edits Data and then launches, because
  // Launch reads the save as it finds it.
  MissionManager& Launched() {
    NewGame();
    Missions().Launch();
    return Missions();
  }
  MissionSaveData& Data() { return *Model().MissionSaveData; }
  // The item is looked up anew on each call, since claims and listing passes change the chain's
  // list.
  MissionItemInfo& Item(int32_t id) {
    MissionItemInfo* item = Missions().GetMainMissionItemInfo(id);
    EXPECT_NE(item, nullptr) << id;
    return *item;
  }
  // Asking for the items is more than a read: the listing pass also claims missions whose deadline
  // has passed, which the deadline test relies on. A chapter without items gives an empty list.
  std::vector<int32_t> ChapterIds(MissionItemType tab, int32_t chapter) {
    auto lists = Missions().GetMissionItems(tab);
    std::vector<int32_t> ids;
    if (const auto* list = lists.Find(chapter))
      for (const auto& item : *list) ids.push_back(item->MId);
    return ids;
  }
  // A sail counts for all sail missions at once; tests refresh the items before they read their
  // state.
  void Sails(int32_t n) {
    for (int32_t i = 0; i < n; ++i) Missions().AddSailCount();
  }
};

TEST_F(MissionChainTest, ANewGameListsTheDailiesThenTheMainTableAndPicksTheCard) {
  MissionManager& m = Launched();
  // Both tables keep their own row order, so 900007 stands before 900005. Locked missions are
  // listed too, and so is 900010, the follow-up of 900001.
  EXPECT_EQ(Data().CurIds, (std::vector<int32_t>{910001, 910002, 900001, 900002, 900003, 900007, 900005, 900006,
                                                 909995, 900010, 910000, 900319, 900320, 900321}));
  // The card takes the first open main mission, although the dailies stand ahead of it in the
  // list.
  EXPECT_EQ(m.CurTaskCardId(), 900001);
  Restart();
  Missions().Launch();
  // Launching on a loaded save must give one item for each saved id, without adding the tables a
  // second time.
  EXPECT_EQ(Missions().Items().size(), Data().CurIds.size());
}

TEST_F(MissionChainTest, TheCardSkipsLockedTimeLimitedAndHiddenMissions) {
  Table("TaskData", R"([
    {"Id":900002,"ChapterId":1,"Type":11,"Value":1,"Level":12},
    {"Id":900005,"ChapterId":2,"Type":11,"Value":5,"Trigger":true,"LimitedTime":10},
    {"Id":909995,"ChapterId":2,"Type":11,"Value":5}
  ])");
  Table("TaskDailyData", "[]");
  // Each row is passed over for a different reason: 900002 needs level 12, 900005 has a time limit
  // and 909995 is the hidden one. With nothing left to show, the card id is -1.
  EXPECT_EQ(Launched().CurTaskCardId(), -1);
}

TEST_F(MissionChainTest, ASaveStillRunningARetiredMissionCompletesAllThree) {
  NewGame();
  // The save is changed between NewGame and Launch: 900320 is running, 900321 is done and 900319
  // appears in neither list, yet all three must end up complete.
  Data().CurIds = {900320};
  Data().CompleteIds.Set(900321, 1);
  Missions().Launch();
  for (int32_t id : {900319, 900320, 900321}) EXPECT_TRUE(Missions().IsMissionComplete(id)) << id;
  // The listing pass shows them again, as rewarded.
  EXPECT_TRUE(Item(900320).IsReceiveRewards);
  // One questionnaire item although the main table lists it too.
  int32_t questionnaires = 0;
  for (const auto& item : Missions().Items()) questionnaires += item->MId == 910000;
  EXPECT_EQ(questionnaires, 1);
  Restart();
  // This is read after a restart and before any new launch, so the completion must have been
  // saved.
  EXPECT_TRUE(Model().MissionSaveData->CompleteIds.ContainsKey(900319));
}

TEST_F(MissionChainTest, AMissionOpensAtItsLevelAndAfterItsFrontMission) {
  Launched();
  Model().PropertySaveData->Lv = 11;
  // At level 11, one short of the required 12, IsLockMission returns false while the refreshed
  // item's IsLock is true. The two must not be read as the same answer.
  EXPECT_FALSE(Missions().IsLockMission(900002));
  Missions().RefreshAllItems();
  EXPECT_TRUE(Item(900002).IsLock);
  Model().PropertySaveData->Lv = 12;
  Missions().RefreshAllItems();
  EXPECT_FALSE(Item(900002).IsLock);
  EXPECT_TRUE(Item(900003).IsLock);  // its front mission never completes
}

TEST_F(MissionChainTest, AClaimFromTheCardKeepsTheCardUntilItIsAskedAgain) {
  for (bool fromCard : {true, false}) {
    SCOPED_TRACE(fromCard ? "from the card" : "from the panel");
    Launched();
    // Two sails meet the Value of 2 of mission 900001, and the refresh that follows brings its
    // item to Completed before the claim.
    Sails(2);
    Missions().RefreshAllItems();
    ASSERT_EQ(Item(900001).ItemState, MissionItemState::Completed);
    Clear();
    Missions().MissionComplete(Item(900001), fromCard);
    EXPECT_EQ(Only("track"), (Calls{"track mission 900001"}));
    // A claim from the card leaves the claimed id on it, while a claim from the panel moves the
    // card on at once. The next one is 900007, because 900002 is locked by level and 900003 waits
    // for its front mission.
    EXPECT_EQ(Missions().CurTaskCardId(), fromCard ? 900001 : 900007);
    // Asking for the first mission picks the card again, so both ways of claiming end on 900007.
    Missions().GetCurMissionFirstId();
    EXPECT_EQ(Missions().CurTaskCardId(), 900007);
    // The follow-up is listed; the claimed mission comes back rewarded at the next pass.
    EXPECT_TRUE(Missions().IsMissionRunning(900010));
    Missions().GetMissionItems(MissionItemType::None);
    EXPECT_TRUE(Item(900001).IsReceiveRewards);
    // A second claim changes nothing.
    Clear();
    Missions().MissionComplete(Item(900001), false);
    EXPECT_TRUE(Only("track").empty());
  }
}

TEST_F(MissionChainTest, ADeadlineExpiresOnlyAfterItsMomentAndClaimsEveryExpiredMission) {
  Launched();
  ASSERT_TRUE(Data().LimitTimeDic.ContainsKey(900005));
  ASSERT_TRUE(Data().LimitTimeDic.ContainsKey(900006));
  EXPECT_EQ(ChapterIds(MissionItemType::Main, 2), (std::vector<int32_t>{900005, 900006, 909995}));
  // A LimitedTime of 10 means ten minutes. At exactly 600 seconds the missions are still listed
  // and not complete; one second more and they expire.
  sys::Clock::AdvanceSeconds(600);
  EXPECT_EQ(ChapterIds(MissionItemType::Main, 2), (std::vector<int32_t>{900005, 900006, 909995}));
  EXPECT_FALSE(Missions().IsMissionComplete(900005));
  sys::Clock::AdvanceSeconds(1);
  Clear();
  // This one listing claims both expired missions, in table order, although no sail was made and
  // their progress is 0 of 5.
  EXPECT_EQ(ChapterIds(MissionItemType::Main, 2), (std::vector<int32_t>{909995}));
  EXPECT_TRUE(Missions().IsMissionComplete(900005));
  EXPECT_TRUE(Missions().IsMissionComplete(900006));
  EXPECT_EQ(Only("track"), (Calls{"track mission 900005", "track mission 900006"}));
  EXPECT_NE(Missions().CurTaskCardId(), 900005);
}

TEST_F(MissionChainTest, TheRedDotShowsEachCompletedMissionsNoticeOnce) {
  Launched();
  Sails(2);
  Clear();
  // With true the call just reports the dot: it sends no notice and records nothing. With false it
  // sends the notices and stores each id, in separate records for main and daily missions, and
  // those records keep a later call from repeating them.
  EXPECT_TRUE(Missions().IsShowReddot(true));
  EXPECT_TRUE(Only("hud ShowMissionComplete").empty());
  EXPECT_FALSE(Data().NotiIdDic.ContainsKey(900001));
  EXPECT_TRUE(Missions().IsShowReddot(false));
  // The two sail missions (main 900001 and daily 910002) each once.
  EXPECT_EQ(Only("hud ShowMissionComplete").size(), 2u);
  EXPECT_TRUE(Data().NotiIdDic.ContainsKey(900001));
  EXPECT_TRUE(Data().DailyNotiIdDic.ContainsKey(910002));
  Clear();
  Missions().IsShowReddot(false);
  EXPECT_TRUE(Only("hud ShowMissionComplete").empty());
}

TEST_F(MissionChainTest, ThePanelOpensOnTheTabWithSomethingToShow) {
  struct Case {
    const char* name;
    const char* daily;
    int32_t sails;
    int32_t passExp;
    bool mainClaimed;  // the completed main mission's reward taken
    MissionItemType tab;
  };
  // The cases trace the priority: pass experience opens the daily tab even with no completed
  // mission, then a completed main mission wins over a daily one, then any daily red dot counts,
  // and the main tab is the fallback. The type 16 daily shows its dot without a single sail.
  const std::vector<Case> cases = {
      {"pass experience", R"([{"Id":910002,"ChapterId":3,"Type":11,"Value":9}])", 0, 10, false, MissionItemType::Daily},
      {"both completed", R"([{"Id":910002,"ChapterId":3,"Type":11,"Value":1}])", 2, 0, false, MissionItemType::Main},
      {"the main one claimed", R"([{"Id":910002,"ChapterId":3,"Type":11,"Value":1}])", 2, 0, true, MissionItemType::Daily},
      {"only a daily red dot", R"([{"Id":910003,"ChapterId":3,"Type":16,"Value":1}])", 0, 0, false, MissionItemType::Daily},
      {"nothing to show", R"([{"Id":910002,"ChapterId":3,"Type":11,"Value":9}])", 0, 0, false, MissionItemType::Main},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both tables are replaced before each launch, so a case sees just its own missions.
    Table("TaskData", R"([{"Id":900001,"ChapterId":1,"Type":11,"Value":2}])");
    Table("TaskDailyData", c.daily);
    Launched();
    Sails(c.sails);
    if (c.mainClaimed) {
      Missions().RefreshAllItems();
      Missions().MissionComplete(Item(900001), false);
      Missions().GetMissionItems(MissionItemType::None);  // listed again, rewarded
      ASSERT_TRUE(Item(900001).IsReceiveRewards);
    }
    EXPECT_EQ(Missions().PrioritizeDisplayItem(c.passExp), c.tab);
  }
}

TEST_F(MissionChainTest, ALoginMissionNeverHoldsBackTheChapterReward) {
  Launched();
  // Chapter 1 also holds 900007, the login mission, which is left open here on purpose: the reward
  // must be due without it.
  for (int32_t id : {900001, 900002, 900003}) Data().CompleteIds.Set(id, 1);
  EXPECT_TRUE(Missions().IsChapterCompleteReward(1));
  // Once the chapter is recorded here its reward counts as taken, so the same question turns
  // false.
  Data().ChapterCompleteIds.push_back(1);
  EXPECT_FALSE(Missions().IsChapterCompleteReward(1));
  EXPECT_FALSE(Missions().IsChapterCompleteReward(2));
}

TEST_F(MissionChainTest, OrderingPutsCompletedFirstAndTheRestByProgress) {
  Table("TaskData", R"([
    {"Id":900001,"ChapterId":1,"Type":11,"Value":4},
    {"Id":900002,"ChapterId":1,"Type":11,"Value":1},
    {"Id":900003,"ChapterId":1,"Type":11,"Value":2},
    {"Id":900004,"ChapterId":1,"Type":6,"Value":1,"AreaId":7}
  ])");
  Table("TaskDailyData", R"([{"Id":910002,"ChapterId":3,"Type":11,"Value":8}])");
  Launched();
  Missions().AddSailCount();
  // The refresh has to come before the sort, so that the items carry the new sail.
  Missions().RefreshAllItems();
  Missions().SortItems();
  std::vector<int32_t> order;
  for (const auto& item : Missions().Items()) order.push_back(item->MId);
  // One sail completes 900002 at 1 of 1. 900003 stands at 1 of 2, 900001 at 1 of 4 and the daily
  // 910002 at 1 of 8, so they follow in that order.
  EXPECT_EQ(order, (std::vector<int32_t>{900002, 900004, 900003, 900001, 910002}));
}

}  // namespace
}  // namespace progressiontest
