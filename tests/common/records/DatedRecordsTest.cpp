/*
 * Tests the saved records that carry dates, rounds and merge boards: their exact JSON text, and
 * the rules that depend on time. The clock is simulated and starts each test at the same moment,
 * so date strings can be written out in full and days can pass without waiting. The format tests
 * compare whole strings, which ties down key names, key order and number formats together. The
 * timing tests set a date, advance the clock and ask the record again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/records/ActivityRecords.h"
#include "common/records/MergeRecords.h"
#include "common/records/SavedRecords.h"
#include "common/time/TimeSystem.h"
#include "runtime/core/Clock.h"
#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"

namespace {

using namespace Marovia;
namespace mc = MaroviaCommon;

class DatedRecordsTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Runs after the base set-up and before any record is made, since the expected dates and the
    // time-of-day arithmetic below depend on this starting moment.
    sys::Clock::UseSimulated(testsupport::kFixedUtcTicks, 0, 3600 * sys::Clock::TicksPerSecond);
  }
  static void Minutes(double m) { sys::Clock::AdvanceSeconds(m * 60); }
};

// Reads a text into a record and writes it out again. The result equals the input only if each key
// is read, kept and written in the same place and format.
template <class T>
std::string Reread(const std::string& text) {
  return sys::ToJsonString(sys::FromJsonString<T>(text));
}

TEST_F(DatedRecordsTest, DefaultsAndRoundTrips) {
  // The whole string is compared, so even the odd spellings of some keys are part of the format: a
  // corrected name would no longer match existing text.
  EXPECT_EQ(sys::ToJsonString(TrackSaveData{}),
            R"({"BuildingLvUpCount":0,"EmployeeLvUpCount":0,"SpecialEventCount":0,"AssuresCount":0,"SettlementCount":0,"AdjustUpMoney":false,"CoinDataCache":null,"FuelDataCache":0,"CacheDataCD":0,"CacheDataCDTimer":0,"SetRename":false,"SetRenameFalseMark":false,"SetAutoCheckin":false,"SetAutoCheckinFalseMark":false,"StoreCount":0,"FindGoodsVedioCount":0,"DiamondCostIn7DayDateEx":null,"DiamondCostIn7Day":0,"PayAndVideoPriceIn7DayDateEx":null,"PayAndVideoPriceIn7Day":0.0,"PayCount":0,"ChinaIapPrice":0,"ChinaIapPriceDic":null,"FourStarCount":0,"MaxEcpmCn":0.0})");
  // Many values differ from their defaults, so a key that is skipped on reading comes back as its
  // default and breaks the comparison.
  const std::string track =
      R"({"BuildingLvUpCount":3,"EmployeeLvUpCount":1,"SpecialEventCount":0,"AssuresCount":2,"SettlementCount":9,"AdjustUpMoney":true,"CoinDataCache":{"lv5":120},"FuelDataCache":4,"CacheDataCD":60,"CacheDataCDTimer":12,"SetRename":true,"SetRenameFalseMark":false,"SetAutoCheckin":false,"SetAutoCheckinFalseMark":true,"StoreCount":5,"FindGoodsVedioCount":6,"DiamondCostIn7DayDateEx":{"str":"03/14/2026 00:00:00"},"DiamondCostIn7Day":80,"PayAndVideoPriceIn7DayDateEx":{"str":"03/10/2026 08:00:00"},"PayAndVideoPriceIn7Day":1.99,"PayCount":1,"ChinaIapPrice":6,"ChinaIapPriceDic":{"gift1":6},"FourStarCount":2,"MaxEcpmCn":35.5})";
  EXPECT_EQ(Reread<TrackSaveData>(track), track);

  EXPECT_EQ(sys::ToJsonString(MergeActivityData{}),
            R"({"lv":1,"mergeNum":0,"rewardDic":{},"mergeDrop":{},"isFistEnterPanel":true,"mergeActivityTime":null,"isStartMergeActivityCD":false,"isEndActivity":false})");
  // The integer keys of the dictionaries appear as quoted strings, since JSON allows no other kind
  // of key, and must turn back into numbers on reading.
  const std::string merge =
      R"({"lv":3,"mergeNum":12,"rewardDic":{"2":1,"3":2},"mergeDrop":{"101":4},"isFistEnterPanel":false,"mergeActivityTime":{"str":"12/24/2025 20:00:00"},"isStartMergeActivityCD":true,"isEndActivity":false})";
  EXPECT_EQ(Reread<MergeActivityData>(merge), merge);

  EXPECT_EQ(sys::ToJsonString(BuildingMergeData{}), R"({"MergeUnlockKey":0,"BuildingMergeInfoDic":{}})");
  // Goes through all the nested levels, from board to dropped item to box, and mixes a null date
  // with dates that are set.
  const std::string boards =
      R"({"MergeUnlockKey":2,"BuildingMergeInfoDic":{"7":{"lv":2,"mergeNum":5,"BId":7,"BType":3,"rewardDic":{"1":1},"mergeDrop":{"12":{"mergeLv":2,"MergeDragState":5,"EndDateTimeEx":null,"MergeLockCondition":1,"GoldCoinReward":0.5,"BoxRewardInfo":{"GoodsType":1,"Value":1.5,"Multiplier":2,"BoxCountdown":60},"MergeBoxUnlockInfo":{"BoxState":2,"UnlockEndDateTimeEx":{"str":"03/14/2026 10:01:00"}},"ChristmasSocksInfo":{"ChristmasstockingReward":4,"ChristmasstockingMultiplier":1},"MergeUnlockKeyInfo":{"KeyReward":3}}},"CollectBuff":1,"isFistEnterPanel":false,"buildingMergeCDTime":{"str":"03/14/2026 10:00:00"},"isStartBuildingMergeCD":true,"isBuildingMergeEnd":false,"mergeAdCount":1,"boxOutputCount":2,"xmaxTimesCount":3,"BuildingMergeState":2,"mergeRound":2,"mergeRoundState":1}}})";
  EXPECT_EQ(Reread<BuildingMergeData>(boards), boards);
  // The default record above has no boards, so the default of -1 for this field needs its own
  // check.
  EXPECT_EQ(sys::ToJson(BuildingMergeInfo{})["BType"], -1);
}

TEST_F(DatedRecordsTest, CarouselKeysAreActivityNames) {
  ActivityCarouselSaveData data;
  data.GroupDic.Set(1, std::make_shared<ActivityCarouselGroupData>(1));
  data.ShowVisitorIds = {400001};
  data.AddRound(mc::ActivityId::MergeActivity);
  data.SetEnterActivityDate(mc::ActivityId::GridBasedGame);
  const std::string text = sys::ToJsonString(data);
  // Two kinds of key meet here: groups are keyed by number, as in "1", and rounds and entry dates
  // by the activity's name. The entry date is stored as midnight, without the time of day.
  EXPECT_EQ(text,
            R"({"GroupDic":{"1":{"GroupId":1,"FirstOpen":false,"ActivityIndex":-1,"ActivityId":0,"Activities":[]}},"ShowVisitorIds":[400001],"ActivityRoundCountDic":{"MergeActivity":1},"EnterActivityDateDic":{"GridBasedGame":{"str":"03/14/2026 00:00:00"}}})");
  EXPECT_EQ(Reread<ActivityCarouselSaveData>(text), text);
  // The entry dates start out as null, not as an empty object; SetEnterActivityDate above had to
  // create the map.
  EXPECT_EQ(sys::ToJsonString(ActivityCarouselSaveData{}),
            R"({"GroupDic":{},"ShowVisitorIds":[],"ActivityRoundCountDic":{},"EnterActivityDateDic":null})");
}

TEST_F(DatedRecordsTest, RoundsCountFromOne) {
  ActivityCarouselSaveData data;
  // Without an entry the round is already 1. The first AddRound stores a count of 1 and so changes
  // nothing visible; only the second one leads to round 2.
  EXPECT_EQ(data.GetRound(mc::ActivityId::PuzzleMatch), 1);
  data.AddRound(mc::ActivityId::PuzzleMatch);
  EXPECT_EQ(data.GetRound(mc::ActivityId::PuzzleMatch), 1);
  data.AddRound(mc::ActivityId::PuzzleMatch);
  EXPECT_EQ(data.GetRound(mc::ActivityId::PuzzleMatch), 2);
}

TEST_F(DatedRecordsTest, EntryDateCountsWholeDaysOfTheTrustedClock) {
  ActivityCarouselSaveData data;  // entry map absent, as a freshly read record may leave it
  // An activity that was never entered reports today's date.
  EXPECT_EQ(data.GetEnterActivityDate(mc::ActivityId::Leaderboard).Ticks(), TimeSystem::GetLocalTime().Date().Ticks());
  data.SetEnterActivityDate(mc::ActivityId::Leaderboard);  // 2026-03-14, entered at 09:26
  Minutes(14 * 60);                                         // 23:26 the same day
  EXPECT_FALSE(data.IsEnterActivityGreaterThanOneDay(mc::ActivityId::Leaderboard));
  Minutes(60);  // 00:26 the next day
  // Only 15 hours have passed since the entry, but the date has changed. Calendar days count, not
  // spans of 24 hours.
  EXPECT_TRUE(data.IsEnterActivityGreaterThanOneDay(mc::ActivityId::Leaderboard));
  // Moving the device clock back does not move the trusted clock.
  sys::Clock::JumpWallClock(-2 * 3600 * sys::Clock::TicksPerSecond);
  // By the device clock it is now 22:26 on the day of entry, which would give false if that clock
  // were used.
  EXPECT_TRUE(data.IsEnterActivityGreaterThanOneDay(mc::ActivityId::Leaderboard));
}

TEST_F(DatedRecordsTest, ActivityTiming) {
  // The last two numbers are the open and preview lengths in minutes. No start times are set, so
  // the activity counts as ended, with zero times and no progress.
  ActivityDetailSaveData unopened(1, mc::ActivityId::GridBasedGame, mc::ActivityDetailStatus::Preview, 60, 30);
  EXPECT_EQ(unopened.OpenRemainingTime().Ticks(), 0);
  EXPECT_TRUE(unopened.IsActivityEnd());
  EXPECT_EQ(unopened.EndTime().Ticks(), 0);
  EXPECT_EQ(unopened.PreviewRemainingProgress(), 0.0f);

  ActivityDetailSaveData open = unopened;
  // Opened 10 minutes ago out of 60, which leaves the 50 minutes checked below.
  open.OpenTimeEx = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().AddMinutes(-10));
  open.PreviewTimeEx = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime());
  EXPECT_NEAR(open.OpenRemainingTime().TotalMinutes(), 50, 1e-9);
  EXPECT_FALSE(open.IsActivityEnd());
  EXPECT_FLOAT_EQ(open.PreviewRemainingProgress(), 1.0f);
  Minutes(15);
  // 15 of the 30 preview minutes are gone, so half remains.
  EXPECT_FLOAT_EQ(open.PreviewRemainingProgress(), 0.5f);
  EXPECT_FALSE(open.IsPreviewEnd());
  // 65 minutes have now passed since the copy was set up: the activity has been open for 75 of its
  // 60 minutes, and the preview is over as well.
  Minutes(50);
  EXPECT_TRUE(open.IsActivityEnd());
  EXPECT_TRUE(open.IsPreviewEnd());

  // The read-only properties are written with their values of the moment and ignored on reading.
  auto json = sys::ToJson(open);
  EXPECT_EQ(json["IsActivityEnd"], true);
  EXPECT_EQ(json.count("OpenRemainingTime"), 0u);
  // False values are put in on purpose. The record read back must work both out from its own times
  // again, and so still reports the real end.
  json["IsActivityEnd"] = false;
  json["EndTime"] = "2000-01-01T00:00:00";
  const auto back = sys::FromJson<ActivityDetailSaveData>(json);
  EXPECT_TRUE(back.IsActivityEnd());
  EXPECT_EQ(back.EndTime().Ticks(), open.EndTime().Ticks());
}

TEST_F(DatedRecordsTest, NewMergeRoundResetsTheBoard) {
  BuildingMergeInfo board;
  // The fields set here get values that differ from the expected result, so one that the reset
  // leaves alone shows up in the text.
  board.lv = 4;
  board.mergeNum = 1;
  board.CollectBuff = 2;
  board.mergeAdCount = 3;
  board.boxOutputCount = 4;
  board.xmaxTimesCount = 5;
  board.isBuildingMergeEnd = true;
  // Both dictionaries get an entry, to show that the reset empties them.
  board.rewardDic.Set(1, mc::MergeRewardState::Claimable);
  board.mergeDrop.Set(3, MergeDragInfo{});
  board.NewMergeData();
  // Not everything returns to zero: lv goes back to 1, mergeNum becomes 5, and the round stands at
  // 2 after one call.
  EXPECT_EQ(sys::ToJsonString(board),
            R"({"lv":1,"mergeNum":5,"BId":0,"BType":-1,"rewardDic":{},"mergeDrop":{},"CollectBuff":0,"isFistEnterPanel":true,"buildingMergeCDTime":null,"isStartBuildingMergeCD":false,"isBuildingMergeEnd":false,"mergeAdCount":0,"boxOutputCount":0,"xmaxTimesCount":0,"BuildingMergeState":0,"mergeRound":2,"mergeRoundState":1})");
}

}  // namespace
