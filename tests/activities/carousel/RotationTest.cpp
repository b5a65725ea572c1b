// The rotation: first openings by level, the refresh of a group at its boundaries, moving on to
// the next activity, notices, the tester's preview skip and ending on request.
#include <gtest/gtest.h>

#include "activities/carousel/RotationWorld.h"
#include "common/time/TimeSystem.h"
#include "game/popup/AutoPopLayerManger.h"

namespace Marovia::rotationtest {
namespace {

// Level 3 lies between group 1's levels (preview from 1, open at 5) and above group 2's open level
// of 1, so one call shows both outcomes. The second call runs on the same record and has to change
// the waiting entry in place instead of adding another.
TEST_F(RotationTest, FirstOpeningCreatesEachGroupByLevelAndOpensItOnceTheLevelIsReached) {
  SetLevel(3);
  rotation->FirstActivityOpen(false);
  EXPECT_EQ(GroupStatuses(1), std::vector<St>{St::LvPreview}) << "below the open level: a level preview";
  EXPECT_EQ(GroupStatuses(2), std::vector<St>{St::Open}) << "at the open level: open at once";
  EXPECT_EQ(Group(1).ActivityIndex, 0);
  EXPECT_TRUE(Group(1).FirstOpen);
  // The 3 comes from the props argument of the grid dig's row in SetUp, not from the level, which
  // happens to be 3 as well.
  EXPECT_EQ(Model().OpenGridActivityData->ShovelNum, 3) << "a fresh grid record with its starting shovels";
  EXPECT_EQ(Record().GetRound(AId::GridBasedGame), 1);
  // The level-up to the open level opens the level preview and saves.
  SetLevel(5);
  rotation->FirstActivityOpen(false);
  EXPECT_EQ(GroupStatuses(1), std::vector<St>{St::Open});
  EXPECT_NE(SavedRotation().find("\"Status\":2"), std::string::npos);
  EXPECT_EQ(GroupIds(1), std::vector<AId>{AId::GridBasedGame}) << "opening adds no second entry";
}

// Level 5 would open an entry that still waits for its level. Current puts a finished one there
// instead, opened 90 minutes ago with a 60-minute run, and the call must neither reopen it nor add
// a fresh entry beside it.
TEST_F(RotationTest, FirstOpeningLeavesAFirstActivityInAnyOtherStatusAlone) {
  SetLevel(5);
  auto finished = Current(AId::GridBasedGame, St::Finish, 90);
  rotation->FirstActivityOpen(false);
  EXPECT_EQ(finished->Status, St::Finish);
  EXPECT_EQ(GroupIds(1), std::vector<AId>{AId::GridBasedGame});
}

// Passing true marks the call as part of the launch: pop-ups are collected in LaunchPopDataDic
// under the status that caused them, and the ordinary pop-up queue stays empty.
TEST_F(RotationTest, AtLaunchOnlyTheFirstOpeningsPopUpsAreFiledAndNoneIsShown) {
  SetLevel(3);
  rotation->FirstActivityOpen(true);
  auto& filed = rotation->LaunchPopDataDic;
  // ASSERT stops the test here if the list is empty, because the next line reads element 0.
  ASSERT_EQ(filed[St::Preview].size(), 1u) << "the level preview is filed as a preview";
  // The executor is held weakly, so it is locked and compared by address. An executor that has
  // already been released would give null and fail the comparison.
  EXPECT_EQ(filed[St::Preview][0].Executor.lock().get(), gridEntry.get());
  ASSERT_EQ(filed[St::Open].size(), 1u);
  EXPECT_EQ(filed[St::Open][0].Executor.lock().get(), raceEntry.get());
  EXPECT_EQ(raceEntry->ShowCount(), 0);
  EXPECT_TRUE(AutoPopLayerManger::I().PopDataList().empty());
}

// The missing pack must hold back the pop-up alone. Group 2 still reaches Open at level 3, so the
// saved state does not depend on whether the content can be displayed.
TEST_F(RotationTest, WithoutTheContentPackTheStateAdvancesButNoPopUpIsFiled) {
  PackPresent(false);
  SetLevel(3);
  rotation->FirstActivityOpen(true);
  EXPECT_EQ(GroupStatuses(2), std::vector<St>{St::Open});
  EXPECT_TRUE(rotation->LaunchPopDataDic.empty());
}

// One refresh of group 1 whose current activity is the grid dig in the given state.
struct GroupRefreshCase {
  const char* name;
  St status;
  double minutesAgo;  // opened, or preview started
  // Written to the grid record before the refresh. Once the time is over, it decides whether the
  // finished entry is kept or removed.
  int32_t shovels;
  // Expected entries in the group's own order; statuses runs parallel to it, one status for each
  // id.
  std::vector<AId> ids;
  std::vector<St> statuses;
  int32_t index;  // the group's current index afterwards
};

TEST_F(RotationTest, ARefreshMovesTheCurrentActivityAcrossItsBoundary) {
  // Both activities here preview for 30 minutes and run for 60. In the last case the dig opened 96
  // minutes ago and so ended 36 minutes ago; the next preview would have run out 6 minutes ago, so
  // a single refresh has to go straight to Open.
  const GroupRefreshCase cases[] = {
      {"preview running", St::Preview, 10, 0, {AId::GridBasedGame}, {St::Preview}, 0},
      {"preview over: opens", St::Preview, 31, 0, {AId::GridBasedGame}, {St::Open}, 0},
      {"open, time left", St::Open, 59, 3, {AId::GridBasedGame}, {St::Open}, 0},
      {"over with shovels: kept as finished, next previews", St::Open, 61, 3,
       {AId::GridBasedGame, AId::PuzzleMatch}, {St::Finish, St::Preview}, 1},
      {"over with nothing left: removed, next previews", St::Open, 61, 0, {AId::PuzzleMatch}, {St::Preview}, 1},
      {"over long ago: the next one opens at once", St::Open, 61 + 30 + 5, 0, {AId::PuzzleMatch}, {St::Open}, 1},
  };
  for (const auto& c : cases) {
    // Current appends to the group, so entries left by the previous case would show up in this
    // one's lists.
    Record().GroupDic.Clear();
    SetLevel(5);
    Current(AId::GridBasedGame, c.status, c.minutesAgo);
    // The shovels live in the grid record, not in the group, so clearing GroupDic does not reset
    // them and every case sets its own number.
    Model().OpenGridActivityData->ShovelNum = c.shovels;
    rotation->RefreshGroupsActivity({1}, false);
    EXPECT_EQ(GroupIds(1), c.ids) << c.name;
    EXPECT_EQ(GroupStatuses(1), c.statuses) << c.name;
    // The index is a position in the configured activity list, not in the saved entries. After the
    // dig is removed the group holds one entry, yet the index is 1, the place of PuzzleMatch in
    // the table.
    EXPECT_EQ(Group(1).ActivityIndex, c.index) << c.name;
  }
}

// The dig opened 61 minutes ago and lasts 60, so it ended a minute before the refresh. The next
// preview must start at that end, not at the moment the refresh noticed it, or late refreshes
// would push the schedule back.
TEST_F(RotationTest, TheNextPreviewRunsFromTheEndOfThePreviousActivity) {
  SetLevel(5);
  auto grid = Current(AId::GridBasedGame, St::Open, 61);
  Model().OpenGridActivityData->ShovelNum = 0;
  rotation->RefreshGroupsActivity({1}, false);
  // With no shovels left the dig's entry is gone from the group, but the test's own pointer keeps
  // it alive for the EndTime comparison below.
  auto next = Group(1).Activities.back();
  ASSERT_TRUE(next->PreviewTimeEx);
  EXPECT_EQ(next->PreviewTimeEx->DateTime(), grid->EndTime());
  EXPECT_EQ(next->PreviewDur, 30);
  EXPECT_EQ(notices->closed, std::vector<AId>{AId::GridBasedGame});
}

// PuzzleMatch has index 1 in a group of two, so moving on wraps round to index 0.
TEST_F(RotationTest, TheLastActivityOfAGroupIsFollowedByItsFirst) {
  SetLevel(5);
  Current(AId::PuzzleMatch, St::Open, 61);
  // Bottles play the part that shovels have for the dig: at zero, the finished entry is removed
  // instead of being kept.
  Model().PuzzleMatchData->BottleNum = 0;
  rotation->RefreshGroupsActivity({1}, false);
  EXPECT_EQ(GroupIds(1), std::vector<AId>{AId::GridBasedGame});
  EXPECT_EQ(Group(1).ActivityIndex, 0);
}

TEST_F(RotationTest, MovingOnQueuesTheEndPopUpThenTheNextEntryPopUpFirst) {
  SetLevel(5);
  auto grid = Current(AId::GridBasedGame, St::Open, 61);
  // Shovels left over keep the finished entry in the group, and that same entry is what the end
  // pop-up receives as its argument.
  Model().OpenGridActivityData->ShovelNum = 3;
  rotation->InActivityPage = true;  // the queue is not started from inside an activity
  rotation->RefreshGroupsActivity({1}, false);
  const auto& queue = AutoPopLayerManger::I().PopDataList();
  ASSERT_EQ(queue.size(), 2u);
  EXPECT_EQ(queue[0].Executor.lock().get(), gridEnd.get());
  // This compares shared pointers, so the pop-up must carry the saved entry itself and not a copy.
  EXPECT_EQ(sys::ArgAt<std::shared_ptr<ActivityDetailSaveData>>(queue[0].Args, 0), grid);
  EXPECT_EQ(queue[1].Executor.lock().get(), bottleEntry.get());
}

TEST_F(RotationTest, AGroupOfOneKindFilesNoEndPopUpThatWouldReadTheNewRecord) {
  // A group whose only activity is the grid dig: its next activity replaces the finished one.
  auto& tables = scope->assets->Activities();
  // The table holds pointers to const, so the config is copied, shortened and put back under the
  // same key. Shrinking the copy's list leaves the original config as it was.
  auto single = std::make_shared<ActivityCarouselConfig>(**tables.ActivityCarouselConfigDic.Find(1));
  single->Activities.resize(1);
  tables.ActivityCarouselConfigDic.Set(1, std::shared_ptr<const ActivityCarouselConfig>(single));
  SetLevel(5);
  Current(AId::GridBasedGame, St::Open, 61);
  // In a group of two, these shovels would keep a finished entry and bring an end pop-up. Here the
  // follower is the dig again and uses the same grid record, so neither may appear.
  Model().OpenGridActivityData->ShovelNum = 3;
  rotation->RefreshGroupsActivity({1}, true);
  EXPECT_EQ(GroupStatuses(1), std::vector<St>{St::Preview});
  EXPECT_TRUE(rotation->LaunchPopDataDic[St::Finish].empty());
  ASSERT_EQ(rotation->LaunchPopDataDic[St::Preview].size(), 1u);
}

TEST_F(RotationTest, AMergeGameAtLaunchIsClosedAndTheNextOpenedWithOnlyItsPopUpFiled) {
  auto& tables = scope->assets->Activities();
  auto withMerge = std::make_shared<ActivityCarouselConfig>(**tables.ActivityCarouselConfigDic.Find(1));
  auto merge = std::make_shared<ActivityCarouselInfo>();
  merge->Id = static_cast<int32_t>(AId::MergeActivity);
  merge->Duration = 60;
  // Placed in front, the merge game gets index 0 and the grid dig becomes the activity that
  // follows it.
  withMerge->Activities.insert(withMerge->Activities.begin(), merge);
  tables.ActivityCarouselConfigDic.Set(1, std::shared_ptr<const ActivityCarouselConfig>(withMerge));
  // Current looks the activity up in the info and group-id tables and dereferences the results
  // unchecked, so both need the new row before the loop starts.
  tables.ActivityCarouselInfoDic.Add(merge->Id, std::shared_ptr<const ActivityCarouselInfo>(merge));
  tables.ActivityGroupIdDic.Add(merge->Id, 1);
  for (St status : {St::Preview, St::Open}) {
    Record().GroupDic.Clear();
    // The filed pop-ups belong to the manager, not to the record, so they would otherwise carry
    // over from the first status to the second.
    rotation->LaunchPopDataDic.clear();
    SetLevel(5);
    // One minute in, the 60-minute run is far from over, so the close is caused by the kind of
    // activity and not by its time. The follower is expected in Open, with no preview in between.
    Current(AId::MergeActivity, status, 1);
    rotation->RefreshGroupsActivity({1}, true);
    EXPECT_EQ(GroupIds(1), std::vector<AId>{AId::GridBasedGame}) << static_cast<int>(status);
    EXPECT_EQ(GroupStatuses(1), std::vector<St>{St::Open}) << static_cast<int>(status);
    EXPECT_TRUE(rotation->LaunchPopDataDic[St::Finish].empty()) << static_cast<int>(status);
    EXPECT_EQ(rotation->LaunchPopDataDic[St::Open].size(), 1u) << static_cast<int>(status);
  }
}

TEST_F(RotationTest, TheRaceBetweenRoundsReportsAStateChangeNotAListChange) {
  SetLevel(5);
  // Ten minutes into a run of 120, the activity crosses no boundary of its own. What changes is
  // the race record's separate status, while the group's entry stays Open.
  Current(AId::Leaderboard, St::Open, 10);
  auto& raceRecord = *Model().LeaderboardSaveData;
  raceRecord.Status = RaceSt::WaitToPreview;
  raceRecord.PlayerData = std::make_shared<LeaderboardPlayerData>();
  // A rank other than zero, so that its transfer to LastRoundRanking can be seen.
  raceRecord.PlayerData->Ranking = 2;
  int32_t changes = 0;
  rotation->ListenActivityChanged({this, "count"}, [&] { ++changes; });
  rotation->RefreshGroupsActivity({2}, false);
  EXPECT_EQ(raceRecord.Status, RaceSt::Preview);
  EXPECT_EQ(raceRecord.LastRoundRanking, 2);
  ASSERT_TRUE(raceRecord.EndTime);
  // The exact match relies on the clock standing still between the refresh and this read.
  EXPECT_EQ(raceRecord.EndTime->DateTime(), TimeSystem::GetLocalTime());
  EXPECT_EQ(GroupStatuses(2), std::vector<St>{St::Open});
  EXPECT_EQ(changes, 1);
}

TEST_F(RotationTest, NoticesLeadTheEndByHalfADayForPropActivitiesAndSixHoursForOthers) {
  SetLevel(5);
  // Days long, so that every notice falls in the future.
  auto& tables = scope->assets->Activities();
  for (int32_t groupId : {1, 2}) {
    auto longer = std::make_shared<ActivityCarouselConfig>(**tables.ActivityCarouselConfigDic.Find(groupId));
    for (auto& row : longer->Activities) {
      // The copied config still shares its row pointers with the old one. Each row is cloned
      // before its duration changes, and the loop variable is a reference so that the clone
      // replaces the pointer in the list.
      row = std::make_shared<ActivityCarouselInfo>(*row);
      row->Duration = 3 * 24 * 60;
    }
    tables.ActivityCarouselConfigDic.Set(groupId, std::shared_ptr<const ActivityCarouselConfig>(longer));
  }
  rotation->FirstActivityOpen(false);
  const int64_t threeDays = 3 * 24 * 3600;
  // Returns the delay of the first closing notice for the activity, or -1 when there is none, so a
  // missing notice fails the comparison instead of passing unseen.
  auto closeNotice = [&](AId id) -> int64_t {
    for (const auto& n : notices->notices)
      if (n.id == id && n.status == St::Close) return n.afterSeconds;
    return -1;
  };
  // In seconds: 259200 - 43200 = 216000 for the dig, and 259200 - 21600 = 237600 for the race
  // below.
  EXPECT_EQ(closeNotice(AId::GridBasedGame), threeDays - 12 * 3600);
  EXPECT_EQ(closeNotice(AId::Leaderboard), threeDays - 6 * 3600);
  // The group's next activity: its preview an hour before its opening, then its opening.
  std::vector<std::pair<St, int64_t>> next;
  for (const auto& n : notices->notices)
    if (n.id == AId::PuzzleMatch) next.emplace_back(n.status, n.afterSeconds);
  // The next activity opens once its 30-minute preview has followed the three days: 259200 + 1800
  // = 261000 seconds. Its preview notice is due at 257400, which is half an hour before the dig
  // ends.
  const int64_t nextOpen = threeDays + 30 * 60;
  EXPECT_EQ(next, (std::vector<std::pair<St, int64_t>>{{St::Preview, nextOpen - 3600}, {St::Open, nextOpen}}));
}

TEST_F(RotationTest, TheOpenIdsComeFromTheRecordInOneListObject) {
  SetLevel(5);
  // Two calls for group 1 leave a finished entry followed by the running one, as after a move to
  // the next activity with props left over. The second call also makes PuzzleMatch the group's
  // current activity.
  Current(AId::GridBasedGame, St::Finish, 90);
  Current(AId::PuzzleMatch, St::Open, 1);
  Current(AId::Leaderboard, St::Open, 1);
  const auto& first = rotation->CurActivityIds();
  const auto& second = rotation->CurActivityIds();
  // Equal addresses mean that the list is reused: a caller who keeps the reference sees the latest
  // contents, not a snapshot.
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second, (std::vector<AId>{AId::PuzzleMatch, AId::Leaderboard}));
  EXPECT_TRUE(rotation->IsActivityOpen(static_cast<int32_t>(AId::PuzzleMatch)));
  EXPECT_FALSE(rotation->IsActivityOpen(static_cast<int32_t>(AId::GridBasedGame))) << "finished is not open";
}

TEST_F(RotationTest, SkippingAPreviewOpensTheActivityNow) {
  SetLevel(5);
  auto bottle = Current(AId::PuzzleMatch, St::Preview, 1);
  rotation->SkipPreview(AId::PuzzleMatch);
  EXPECT_EQ(bottle->Status, St::Open);
  // Opened a minute ago, so a skip that wrongly applied to it would show as an opening time moved
  // to now.
  auto open = Current(AId::Leaderboard, St::Open, 1);
  rotation->SkipPreview(AId::Leaderboard);
  EXPECT_EQ(open->OpenTimeEx->DateTime(), TimeSystem::GetLocalTime().AddMinutes(-1)) << "only a preview is skipped";
}

// One request to end the grid dig, with what the group must hold afterwards.
struct EndCase {
  const char* name;
  St status;
  int32_t shovels;
  // Passed on to EndActivity: whether the group's next activity should start its preview straight
  // away.
  bool previewNext;
  std::vector<AId> ids;
  std::vector<St> statuses;
  bool rebuilt;  // the HUD was asked to rebuild its entry buttons
};

TEST_F(RotationTest, EndingOnRequestRemovesWhatNothingIsOwedForAndMayPreviewTheNext) {
  const EndCase cases[] = {
      {"finished, nothing left", St::Finish, 0, false, {}, {}, true},
      {"finished, shovels left: kept", St::Finish, 2, false, {AId::GridBasedGame}, {St::Finish}, true},
      {"a late end pop-up leaves a running activity alone", St::Open, 0, false, {AId::GridBasedGame}, {St::Open}, false},
      {"with the next previewed", St::Open, 0, true, {AId::PuzzleMatch}, {St::Preview}, true},
  };
  for (const auto& c : cases) {
    Record().GroupDic.Clear();
    SetLevel(5);
    // Messages pile up over the cases, so one left from an earlier case would break the case that
    // expects no rebuild.
    Hud().messages.clear();
    Current(AId::GridBasedGame, c.status, 61);
    Model().OpenGridActivityData->ShovelNum = c.shovels;
    rotation->EndActivity(AId::GridBasedGame, c.previewNext, false);
    EXPECT_EQ(GroupIds(1), c.ids) << c.name;
    EXPECT_EQ(GroupStatuses(1), c.statuses) << c.name;
    EXPECT_EQ(Hud().Received(MainPanelMsg::InitActivityEntryItems), c.rebuilt) << c.name;
  }
  // This reads the state left by the last case, so the row that previews the next activity has to
  // stay at the end of the table.
  auto next = Group(1).Activities.back();
  ASSERT_TRUE(next->PreviewTimeEx);
  // A preview started on request runs from now, although the dig's time ran out a minute ago. A
  // timed refresh counts from the end of the previous activity instead.
  EXPECT_EQ(next->PreviewTimeEx->DateTime(), TimeSystem::GetLocalTime());
}

TEST_F(RotationTest, EndingAnActivityWithoutAGroupChangesNothing) {
  // SetUp lists no merge game in any group, so even a request to preview the next activity has
  // nothing to act on.
  rotation->EndActivity(AId::MergeActivity, true, false);
  // The record is read directly because the Group helper would create the very entry whose absence
  // is checked.
  EXPECT_EQ(Record().GroupDic.Count(), 0u);
  EXPECT_FALSE(Hud().Received(MainPanelMsg::InitActivityEntryItems));
}

}  // namespace
}  // namespace Marovia::rotationtest
