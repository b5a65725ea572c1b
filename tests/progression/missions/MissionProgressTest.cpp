// Mission progress: each type's count and red dot, the reported counters, the day change of the
// daily missions and the duration texts.
#include <gtest/gtest.h>

#include <functional>

#include "common/time/TimeSystem.h"
#include "data/records/CollectionRecords.h"
#include "data/records/ProfileRecords.h"
#include "progression/ProgressionWorld.h"
#include "runtime/core/Clock.h"
#include "runtime/time/TimeSpan.h"

namespace progressiontest {
namespace {

// Tests share one pattern: write the mission tables, start a game, change counters through the
// manager or the save data, then read the items back. Code that sets a world flag such as loggedIn
// must do so before Launch.
class MissionProgressTest : public ProgressionTest {
 protected:
  // Both tables are filled before NewGame and the manager's own Launch, so the manager starts from
  // these rows and from a new game's save data. Without a second argument the daily table is an
  // empty array.
  MissionManager& Launch(const std::string& main, const std::string& daily = "[]") {
    Table("TaskData", main);
    Table("TaskDailyData", daily);
    NewGame();
    Missions().Launch();
    return Missions();
  }
  MissionSaveData& Data() { return *Model().MissionSaveData; }
  // Daily rows are found through this lookup too: the day-change test reads 910001, which stands
  // only in the daily table. Tests call it anew after each step instead of keeping the reference.
  MissionItemInfo& Item(int32_t id) {
    MissionItemInfo* item = Missions().GetMainMissionItemInfo(id);
    EXPECT_NE(item, nullptr) << id;
    return *item;
  }
  // Builds a table of one row, with the type written as its integer. The text in more goes in
  // unchanged before the closing brace, so it has to begin with a comma, as ",\"AreaId\":7" does.
  static std::string Row(int32_t id, MissionType type, int32_t value, const std::string& more = "") {
    return "[{\"Id\":" + std::to_string(id) + ",\"ChapterId\":1,\"Type\":" + std::to_string(static_cast<int32_t>(type)) +
           ",\"Value\":" + std::to_string(value) + more + "}]";
  }
};

struct TypeCase {
  const char* name;
  int32_t id;
  MissionType type;
  int32_t value;
  std::string more;  // further row fields
  // Runs after Launch and before the refresh. Cases whose count lives outside MissionSaveData
  // ignore the argument and go through Model() instead.
  std::function<void(MissionSaveData&)> arrange;
  double count;
  bool redDot;
  MissionItemState state;
};

// A mission is Completed once its count reaches the target: 3 departures of 3 complete, 2 adverts
// of 3 do not. The red dot is a separate result. It shows on the completed rows here, but also at
// count 0 where the player has something to do, such as a sign-in that is due or a book not yet
// opened.
TEST_F(MissionProgressTest, EachTypeCountsItsOwnStateOfTheGame) {
  using S = MissionItemState;
  // The lambdas capture the fixture and call Model() only when they run, so they reach the game
  // started for their own row, not one that existed when the list was built.
  const std::vector<TypeCase> cases = {
      {"wheel spins", 900001, MissionType::Turntable, 3, "",
       [this](auto&) { Model().RewardWheelSaveData->TurnTimes = 2; }, 2, false, S::NotStarted},
      {"the wheel's red-dot mission", 910008, MissionType::Turntable, 3, "", [](auto&) {}, 0, true,
       S::NotStarted},
      {"sign-in due", 900001, MissionType::SignIn, 1, "", [](auto&) {}, 0, true, S::NotStarted},
      {"sign-in taken", 900001, MissionType::SignIn, 1, "",
       [this](auto&) { Model().SignDaySaveData->LastSignTime = TimeSystem::GetLocalTime(); }, 1, true,
       S::Completed},
      {"building coins", 900001, MissionType::BuildingCollectCoin, 100, "",
       [this](auto&) { Model().StatisticalSaveData->BuildingEarnCoin = 40; }, 40, false, S::NotStarted},
      {"book not opened", 900001, MissionType::OpenIllustrated, 1, "", [](auto&) {}, 0, true, S::NotStarted},
      {"book opened", 900001, MissionType::OpenIllustrated, 1, "", [](auto& d) { d.OpenIllustratedMark = true; },
       1, true, S::Completed},
      {"locked area", 900001, MissionType::UnlockArea, 1, ",\"AreaId\":7", [](auto&) {}, 0, true, S::NotStarted},
      {"adverts today", 900001, MissionType::WatchVideo, 3, "", [](auto& d) { d.IncentiveVideoCount = 2; }, 2,
       false, S::NotStarted},
      {"departures", 900001, MissionType::SailCount, 3, "", [](auto& d) { d.SailCount = 3; }, 3, true,
       S::Completed},
      {"found goods", 900001, MissionType::FindGoods, 3, "", [](auto& d) { d.FindGoodsCount = 1; }, 1, false,
       S::NotStarted},
      {"daily claims", 900001, MissionType::DailyTaskCount, 3, "",
       [](auto& d) { d.DailyCompleteIds.Set(1, 1), d.DailyCompleteIds.Set(2, 1); }, 2, false, S::NotStarted},
      {"port investments", 900001, MissionType::PortInvestCount, 3, "", [](auto& d) { d.PortInvestCount = 2; },
       2, false, S::NotStarted},
      {"not logged in", 900001, MissionType::Login, 1, "", [](auto&) {}, 0, true, S::NotStarted},
      {"login mark", 900001, MissionType::Login, 1, "", [](auto& d) { d.OpenLoginMark = true; }, 1, true,
       S::Completed},
      {"questionnaire answered", 900001, MissionType::Questionnaire, 1, "",
       [](auto& d) { d.QuestionnaireMark = true; }, 1, true, S::Completed},
      {"upgrade of a building not placed", 900001, MissionType::BuildUpgrade, 5, ",\"BId\":101001",
       [](auto&) {}, 0, false, S::NotStarted},
      {"staff of a building not placed", 900001, MissionType::UnlockEmployee, 1, ",\"BId\":101001,\"EId\":300002",
       [](auto&) {}, 0, false, S::NotStarted},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new game for each row keeps counts apart: the first row leaves TurnTimes at 2, and the
    // second, of the same type, expects 0.
    Launch(Row(c.id, c.type, c.value, c.more));
    c.arrange(Data());
    // arrange writes the save data directly, past the manager's counting methods, so the items
    // have to be recomputed before they are read.
    Missions().RefreshAllItems();
    MissionItemInfo& item = Item(c.id);
    EXPECT_EQ(item.CurValue.ToDouble(), c.count);
    EXPECT_EQ(item.ShowRedDot, c.redDot);
    EXPECT_EQ(item.ItemState, c.state);
  }
}

TEST_F(MissionProgressTest, ALoginMissionCompletesAtOnceWhenTheAccountIsLoggedIn) {
  // Set before Launch, because the test calls no refresh and sets no login mark: launching alone
  // has to complete the mission.
  loggedIn = true;
  Launch(Row(900001, MissionType::Login, 1));
  EXPECT_EQ(Item(900001).ItemState, MissionItemState::Completed);
}

// Both missions count the same saved number, BuildingEarnCoin. A claim therefore resets it for the
// successor, and listing the claimed mission later must not reset it a second time, or the 30
// coins earned since would be lost.
TEST_F(MissionProgressTest, AClaimedCoinMissionListedAgainKeepsTheNextOnesCoins) {
  Launch(R"([{"Id":900001,"ChapterId":1,"Type":4,"Value":100},{"Id":900002,"ChapterId":1,"Type":4,"Value":200,"FrontId":900001}])");
  Model().StatisticalSaveData->BuildingEarnCoin = 150;
  Missions().RefreshAllItems();
  ASSERT_TRUE(Missions().HadCollectCoinMission());
  // 150 coins stand against a target of 100; the claim sets the counter to 0, so the surplus of 50
  // is not carried over to 900002.
  Missions().MissionComplete(Item(900001), false);
  EXPECT_EQ(Model().StatisticalSaveData->BuildingEarnCoin, 0);  // the claim's own reset
  Model().StatisticalSaveData->BuildingEarnCoin = 30;
  Missions().GetMissionItems(MissionItemType::Main);  // lists 900001 again, rewarded
  EXPECT_EQ(Model().StatisticalSaveData->BuildingEarnCoin, 30);
  EXPECT_EQ(Item(900002).CurValue.ToDouble(), 30);
}

// The toast belongs to the step from 2 to 3, not to every count at or above the target: the fourth
// advert still raises the count to 4 but adds no toast.
TEST_F(MissionProgressTest, TheThirdAdvertOfTheDayShowsTheToastOnceAcrossARestart) {
  const std::string daily = R"([{"Id":910001,"ChapterId":3,"Type":7,"Value":3}])";
  Launch("[]", daily);
  Missions().SetIncentiveVideoCount();
  Missions().SetIncentiveVideoCount();
  EXPECT_TRUE(Only("toast").empty());
  Restart();
  // Calls the manager directly, since the fixture's Launch would begin a new game and lose the two
  // adverts. The next call can only be the third if the count came back from the save.
  Missions().Launch();
  Missions().SetIncentiveVideoCount();
  EXPECT_EQ(Only("toast").size(), 1u);
  Missions().SetIncentiveVideoCount();
  EXPECT_EQ(Only("toast").size(), 1u);
  EXPECT_EQ(Data().IncentiveVideoCount, 4);
}

// Daily counters, claims and chapter claims are cleared at the day change, while the opened book
// and the limited-time entry of the main missions stay. Row 900001 is listed so that the opened
// book is recorded at all.
TEST_F(MissionProgressTest, TheDayChangeAtLocalMidnightStartsTheDailiesAgain) {
  Launch(R"([{"Id":900001,"ChapterId":1,"Type":5,"Value":1},
             {"Id":900002,"ChapterId":1,"Type":11,"Value":9,"Trigger":true,"LimitedTime":100000}])",
         R"([{"Id":910001,"ChapterId":3,"Type":11,"Value":1},{"Id":910002,"ChapterId":3,"Type":12,"Value":5}])");
  Missions().AddSailCount();
  Missions().AddFindGoodsCount();
  Missions().SetOpenIllustratedMark();
  Missions().IsShowReddot(false);
  Missions().MissionComplete(Item(910001), false);
  Missions().AddDailyMissionChapterId(3);
  // These two checks make sure there is something to clear and something to keep; otherwise the
  // expectations after midnight could hold without any day change.
  ASSERT_TRUE(Missions().IsDailyMissionComplete(910001));
  ASSERT_TRUE(Data().LimitTimeDic.ContainsKey(900002));
  // The fixed start is 09:26:53 local: the day changes 14:33:07 later.
  sys::Clock::AdvanceSeconds(14 * 3600 + 33 * 60 + 6);
  // It is now 23:59:59, so this call must leave the day's counters alone. One second later the
  // same call resets them.
  Missions().AddDailyMission();
  EXPECT_EQ(Data().SailCount, 1);
  sys::Clock::AdvanceSeconds(1);
  Missions().AddDailyMission();
  EXPECT_EQ(Data().SailCount, 0);
  EXPECT_EQ(Data().FindGoodsCount, 0);
  EXPECT_EQ(Data().DailyCompleteIds.Count(), 0);
  EXPECT_TRUE(Data().DailyCompleteChapterIds.empty());
  EXPECT_EQ(Data().DailyNotiIdDic.Count(), 0);
  EXPECT_EQ(Item(910001).ItemState, MissionItemState::NotStarted);
  EXPECT_FALSE(Item(910001).IsReceiveRewards);
  EXPECT_TRUE(Data().OpenIllustratedMark);
  EXPECT_TRUE(Data().LimitTimeDic.ContainsKey(900002));
  // The stored mission day is the bare local date without a time, ready for comparison with the
  // next day.
  EXPECT_EQ(static_cast<sys::DateTime>(*Data().DailyDT), TimeSystem::GetLocalTime().Date());
}

// A mission day in the future looks the same as a device clock turned back. The daily call then
// neither clears the count nor pulls the stored day back, so moving the clock to and fro wins no
// second set of dailies.
TEST_F(MissionProgressTest, AClockSetBackBeforeTheMissionDayWaits) {
  Launch("[]", R"([{"Id":910001,"ChapterId":3,"Type":11,"Value":1}])");
  Missions().AddSailCount();
  const sys::DateTime later = TimeSystem::GetLocalTime().Date().AddDays(2);
  Data().DailyDT = std::make_shared<Vosk::DateTimeEx>(later);
  Missions().AddDailyMission();
  EXPECT_EQ(Data().SailCount, 1);
  EXPECT_EQ(static_cast<sys::DateTime>(*Data().DailyDT), later);
}

// With a target of 2, the first investment stays silent. The second gives one toast and exactly
// one HUD refresh.
TEST_F(MissionProgressTest, PortInvestmentsToastAndRefreshOnlyWhenTheTargetIsReached) {
  Launch(Row(900001, MissionType::PortInvestCount, 2));
  Missions().AddPortInvest();
  EXPECT_TRUE(Only("toast").empty());
  EXPECT_TRUE(Only("hud").empty());
  Missions().AddPortInvest();
  EXPECT_EQ(Only("toast").size(), 1u);
  EXPECT_EQ(Only("hud"), (Calls{"hud RefreshMission"}));
}

// Only a departure mission is listed, so opening the book saves no mark and makes no outside call.
// The day-change test shows the opposite case.
TEST_F(MissionProgressTest, OpeningTheBookCountsOnlyWhileSuchAMissionIsListed) {
  Launch(Row(900001, MissionType::SailCount, 2));
  Missions().SetOpenIllustratedMark();
  EXPECT_FALSE(Data().OpenIllustratedMark);
  EXPECT_TRUE(calls.empty());
}

// Below 3600 seconds the text has minutes and seconds; from there on it has hours and minutes and
// drops the seconds: 3725 is 1 h, 2 min and 5 s, giving "1h2m". Hours do not roll over into days,
// so 90000 gives "25h0m".
TEST_F(MissionProgressTest, DurationsCountWholeHoursFromAnHourOn) {
  const std::vector<std::pair<int64_t, std::string>> cases = {
      {0, "0m0s"}, {75, "1m15s"}, {3599, "59m59s"}, {3600, "1h0m"}, {3725, "1h2m"}, {90000, "25h0m"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(MissionManager::TimeFormatConversion(seconds), text) << seconds;
}

// A zero target yields full progress instead of a division by zero, and 9 of 4 is cut from 2.25 to
// 1. SetLastProgress cuts 1.5 in the same way, so last and current progress are equal and no
// change is reported.
TEST_F(MissionProgressTest, ProgressIsClampedAndATargetOfZeroCountsAsReached) {
  MissionItemInfo item;
  item.TargetValue = BigNum(0);
  EXPECT_EQ(item.CalcProgress(), 1.0f);
  item.TargetValue = BigNum(4);
  item.CurValue = BigNum(9);
  EXPECT_EQ(item.CalcProgress(), 1.0f);
  item.SetLastProgress(1.5f);
  EXPECT_EQ(item.LastProgress, 1.0f);
  EXPECT_EQ(item.CurProgress, 1.0f);
  EXPECT_FALSE(item.IsProgressChanged());
}

}  // namespace
}  // namespace progressiontest
