// The small operations the saved records carry: regeneration and mark dates, statistics caps,
// tutorial and voyage resets, building timers and decoration bookkeeping (the record-level rules
// of the collection, feature, counter and activity records: SaveRecordOperationsCollectionTest.cpp).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "SaveRecordOperationsFixture.h"
#include "common/time/TimeSystem.h"
#include "common/utils/Utils.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "engine/core/Debug.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/CounterRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/PortRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "runtime/core/Clock.h"
#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"

namespace {

using namespace Marovia;
namespace mc = MaroviaCommon;
using recordops::SaveRecordOperationsTest;

// ---- profile and progress -------------------------------------------------------------------

TEST_F(SaveRecordOperationsTest, StaminaStartReadsNowWhenTextIsEmptyOrUnreadable) {
  struct Row {
    const char* name;
    std::optional<std::string> text;
    bool unreadable;  // logged; kept, like "not set yet", for the next save
  };
  // None of the three texts gives a date. In each case the getter answers with the current time
  // and leaves the stored text as it was. The flag is also the expected log result: the garbage
  // text must warn, while the absent and the empty one stay silent.
  for (const Row& row : {Row{"absent", std::nullopt, false}, Row{"empty", std::string(), false},
                         Row{"garbage", std::string("soon"), true}}) {
    SCOPED_TRACE(row.name);
    // Captured log entries outlive a row, so they are dropped here; otherwise a warning from an
    // earlier row could count for this one.
    engine::Debug::ClearCaptured();
    PropertySaveData property;
    property.StaminaDT = row.text;
    // The exact comparison below works because the test clock moves when a test advances it and
    // not between two calls.
    const sys::DateTime now = Now();
    EXPECT_EQ(property.GetStaminaDT(), now);
    EXPECT_EQ(property.StaminaDT, row.text);
    EXPECT_EQ(engine::Debug::CapturedContains("StaminaDT", engine::LogType::Warning), row.unreadable);
    // Cached: a later call keeps the first answer.
    sys::Clock::AdvanceSeconds(30);
    EXPECT_EQ(property.GetStaminaDT(), now);
  }
}

TEST_F(SaveRecordOperationsTest, StaminaStartIsStoredAsTextAndReadBackAfterLoading) {
  PropertySaveData property;
  property.SetStaminaDT();
  const sys::DateTime start = Now();
  ASSERT_TRUE(property.StaminaDT.has_value());
  EXPECT_EQ(property.GetStaminaDT(), start);

  sys::Clock::AdvanceSeconds(600);
  // The loaded record has no cached date, so its getter must parse the saved text. The clock was
  // moved 600 seconds first, so falling back to the current time would give a different value and
  // fail.
  auto loaded = sys::FromJsonString<PropertySaveData>(sys::ToJsonString(property));
  EXPECT_EQ(loaded.GetStaminaDT(), start);
  // Setting the start again must replace the cached date along with the text; a stale cache would
  // still return the old start.
  loaded.SetStaminaDT();
  EXPECT_EQ(loaded.GetStaminaDT(), start.AddSeconds(600));
}

TEST_F(SaveRecordOperationsTest, FirstStartMarkIsSetOnce) {
  UserData user("1.2.0", "1.0.0");
  EXPECT_TRUE(user.OldUser("1.2.0"));
  EXPECT_FALSE(user.OldUser("1.0.0"));
  const sys::DateTime first = Now();
  // Asking for the mark before it is set gives the current time but stores nothing, so MarkDT
  // stays empty until SetDTMark.
  EXPECT_EQ(user.GetDTMark(), first);
  EXPECT_FALSE(user.MarkDT.has_value());
  user.SetDTMark();
  const std::optional<std::string> mark = user.MarkDT;
  // The hour in between makes an overwrite visible: a second mark written now would have a
  // different text.
  sys::Clock::AdvanceSeconds(3600);
  user.SetDTMark();
  EXPECT_EQ(user.MarkDT, mark);
}

TEST_F(SaveRecordOperationsTest, CloseAllLeavesTheResidentAndSkinShopTutorials) {
  TutorialData tutorial;
  tutorial.CloseAll();
  const sys::Json json = sys::ToJson(tutorial);
  // Counts the flags through the JSON form, so a flag added to the record later is included
  // without being named here and changes the total of 24. It also requires each written member to
  // be a bool, as get<bool> does not accept other kinds.
  int done = 0;
  for (auto it = json.begin(); it != json.end(); ++it) done += it.value().get<bool>() ? 1 : 0;
  EXPECT_EQ(done, 24);
  EXPECT_FALSE(tutorial.AutoResidentVisitor);
  EXPECT_FALSE(tutorial.SkinShop);

  // CloseAll leaves SkinShop alone and does not force it to false: a tutorial already seen stays
  // seen.
  TutorialData seen;
  seen.SkinShop = true;
  seen.CloseAll();
  EXPECT_TRUE(seen.SkinShop);
}

TEST_F(SaveRecordOperationsTest, VoyageDurationRemainingTimeAndProgress) {
  SailingSaveData sailing;
  // The first sail takes the first duration, 60; once isFirstSail is false the same call takes the
  // second, 300.
  sailing.SetDuaTime(60, 300);
  EXPECT_FLOAT_EQ(sailing.DuaTime, 60);
  sailing.isFirstSail = false;
  sailing.SetDuaTime(60, 300);
  EXPECT_FLOAT_EQ(sailing.DuaTime, 300);

  struct Row {
    float dua, sailed, residue, progress;
  };
  // A duration of 0 gives progress 0 and no division by zero. Sailing 400 of 300 seconds is held
  // at residue 0 and progress 1, where plain arithmetic would give -100 and 1.33. 75 of 300 leaves
  // 225 and gives 0.25.
  for (const Row& row : {Row{0, 0, 0, 0}, Row{300, 300, 0, 1}, Row{300, 400, 0, 1}, Row{300, 75, 225, 0.25f}}) {
    sailing.DuaTime = row.dua;
    sailing.SailingTotalTimer = row.sailed;
    // Both refresh calls come after duration and timer are set, because they work out the two
    // results from them.
    sailing.RefreshResidueTime();
    sailing.RefreshProgress();
    EXPECT_FLOAT_EQ(sailing.ResidueTime(), row.residue) << row.dua << " " << row.sailed;
    EXPECT_FLOAT_EQ(sailing.CurProgress(), row.progress) << row.dua << " " << row.sailed;
  }
  sailing.ConsumeEarning = 5;
  sailing.SailCount = 3;
  // Clear drops the values of the current voyage; SailCount is a running total and stays at 3.
  sailing.Clear();
  EXPECT_EQ(sailing.ConsumeEarning, 0);
  EXPECT_FLOAT_EQ(sailing.DuaTime, 0);
  EXPECT_EQ(sailing.SailCount, 3);
}

TEST_F(SaveRecordOperationsTest, MissionDeadlinesAndTheNewDay) {
  MissionSaveData mission;
  mission.AddLimitTime(7, 30);
  const sys::DateTime deadline = mission.LimitTimeDic.At(7)->DateTime();
  EXPECT_EQ(deadline, Now().AddMinutes(30));
  sys::Clock::AdvanceSeconds(120);
  // A second limit for the same id must not extend the first. Two minutes have passed, so a new
  // deadline would lie 92 minutes after the start and not 30.
  mission.AddLimitTime(7, 90);
  EXPECT_EQ(mission.LimitTimeDic.At(7)->DateTime(), deadline);

  mission.SetDailyDTToday();
  EXPECT_EQ(mission.DailyDT->DateTime(), Now().Date());

  mission.IncentiveVideoCount = 2;
  mission.PortInvestCount = 1;
  mission.DailyCompleteIds.Set(1, 1);
  mission.DailyCompleteChapterIds.push_back(4);
  mission.CompleteIds.Set(9, 1);
  // The daily counters and lists are emptied, while CompleteIds is not daily and keeps its entry.
  mission.Clear();
  EXPECT_EQ(mission.IncentiveVideoCount, 0);
  EXPECT_EQ(mission.PortInvestCount, 0);
  EXPECT_EQ(mission.DailyCompleteIds.Count(), 0u);
  EXPECT_TRUE(mission.DailyCompleteChapterIds.empty());
  EXPECT_EQ(mission.CompleteIds.Count(), 1u);
}

TEST_F(SaveRecordOperationsTest, SailingEventCollectionsAppearWithInit) {
  VisitorEventSaveData events;
  // The collections do not exist until Init makes them, and a missing one is written as null. Init
  // therefore has to run before the Set call below.
  EXPECT_TRUE(sys::ToJson(events)["PerformCountDic"].is_null());
  events.Init();
  ASSERT_NE(events.PerformCountDic, nullptr);
  ASSERT_NE(events.RoleTypes, nullptr);
  events.PerformCountDic->Set(SailingEventType::Treasure, 2);
  events.EventType = SailingEventType::Treasure;
  events.HadWatchAd = true;
  // The argument decides how far the clearing goes: false resets the current event and the advert
  // mark but keeps the counts, true empties the counts as well. The dictionary itself stays, as
  // Count is still called on it afterwards.
  events.Clear(false);
  EXPECT_EQ(events.EventType, SailingEventType::None);
  EXPECT_FALSE(events.HadWatchAd);
  EXPECT_EQ(events.PerformCountDic->Count(), 1u);
  events.Clear(true);
  EXPECT_EQ(events.PerformCountDic->Count(), 0u);
}

TEST_F(SaveRecordOperationsTest, StatisticsStopAtTheCap) {
  constexpr uint64_t cap = StatisticalSaveData::StatisticalMaxValue;
  static_assert(cap == std::numeric_limits<uint64_t>::max() - 20'000'000'000ull);
  struct Row {
    uint64_t counter, add, expected;
  };
  // cap - 3 plus 3 lands exactly on the cap, and plus 2 stays one below it. A counter already
  // above the cap is brought down to it. 10 plus the 64-bit maximum would wrap round to 9, so the
  // limit has to be tested without trusting the plain sum.
  for (const Row& row : {Row{0, 5, 5}, Row{cap - 3, 3, cap}, Row{cap - 3, 2, cap - 1}, Row{cap, 1, cap},
                         Row{std::numeric_limits<uint64_t>::max(), 1, cap}, Row{10, std::numeric_limits<uint64_t>::max(), cap}}) {
    EXPECT_EQ(StatisticalSaveData::CappedAdd(row.counter, row.add), row.expected) << row.counter << " + " << row.add;
  }

  StatisticalSaveData stats;
  stats.NumberOfServices = cap;
  stats.AddNumberOfServices();
  EXPECT_EQ(stats.NumberOfServices, cap);
  stats.AddOilCost(4);
  // A negative amount is ignored. Taken from an unsigned 4, it would wrap to a huge total.
  stats.AddOilCost(-9);
  EXPECT_EQ(stats.OilCost, 4u);
  // Adding zero changes nothing and returns false; an amount that counts returns true.
  EXPECT_FALSE(stats.AddRecruitment3StarVisitor(0));
  EXPECT_TRUE(stats.AddRecruitmentCumulativeStar(3));
  EXPECT_EQ(stats.RecruitmentCumulativeStar, 3u);
  // This total is a double. Near the cap neighbouring doubles lie 2048 apart, so the expected
  // value is the cap after the same conversion and not the exact integer.
  stats.SailSpeedUpTime = static_cast<double>(cap);
  stats.AddSailSpeedUpTime(1e10);
  EXPECT_EQ(stats.SailSpeedUpTime, static_cast<double>(cap));
  // This counter stops at the int32 maximum instead of the large cap. One below that maximum plus
  // 5 would overflow a signed integer, which is undefined in C++, so the limit must apply before
  // the value is stored.
  stats.BuildingEarnCoin = std::numeric_limits<int32_t>::max() - 1;
  stats.AddAllBuildingEarnCoin(5);
  EXPECT_EQ(stats.BuildingEarnCoin, std::numeric_limits<int32_t>::max());
}

TEST_F(SaveRecordOperationsTest, FullLevelBuildingsAreListedOncePerType) {
  StatisticalSaveData stats;
  // A type without any listed building answers 0. Below, the repeated id 60001 is refused, so two
  // different ids give a count of 2.
  EXPECT_EQ(stats.GetFullLevelBuildingCount(mc::BuildingType::Gym), 0);
  EXPECT_TRUE(stats.AddFullLevelBuilding(mc::BuildingType::Gym, 60001));
  EXPECT_FALSE(stats.AddFullLevelBuilding(mc::BuildingType::Gym, 60001));
  EXPECT_TRUE(stats.AddFullLevelBuilding(mc::BuildingType::Gym, 60002));
  EXPECT_EQ(stats.GetFullLevelBuildingCount(mc::BuildingType::Gym), 2);
  // Read back in place under the type's name.
  auto loaded = sys::FromJsonString<StatisticalSaveData>(sys::ToJsonString(stats));
  EXPECT_EQ(loaded.GetFullLevelBuildingCount(mc::BuildingType::Gym), 2);
}

// ---- buildings ------------------------------------------------------------------------------

TEST_F(SaveRecordOperationsTest, NewBuildingRecordDefaults) {
  BuildingSaveData building(10001, mc::BuildingType::Restaurant);
  EXPECT_EQ(building.Level, 1);
  // A building not yet started holds the minimum date and not a null pointer, so BuildDT can be
  // dereferenced on a new record.
  EXPECT_EQ(building.BuildDT->DateTime(), sys::DateTime::MinValue());
  EXPECT_EQ(building.Buff(), FacilityBuffDeatil{});
  EXPECT_FALSE(building.IsGuestRoom());
  EXPECT_TRUE(BuildingSaveData(3, mc::BuildingType::GuestRoomLv2).IsGuestRoom());
  EXPECT_EQ(building.RemainingTime(), 0.0);
}

TEST_F(SaveRecordOperationsTest, ConstructionProgressIsZeroAtTheStartAndAfterTheEnd) {
  BuildingSaveData building(1, mc::BuildingType::Cinema);
  building.BuildingState = BuildingState::Building;
  building.SetBuildDT(Now(), 100);
  EXPECT_EQ(building.TimeColdTS(), sys::TimeSpan::FromSeconds(100));

  struct Step {
    double advance;
    double remaining;
    float progress;
  };
  // The advances add up, so the checks fall at 0, 25, 100 and 101 seconds of 100. Progress reaches
  // 1 when exactly nothing remains, but a second later the remaining time is -1 and progress is
  // back at 0. Code that asks whether the building is done must look at the remaining time, as a
  // progress of 0 also means just started.
  for (const Step& step : {Step{0, 100, 0.0f}, Step{25, 75, 0.25f}, Step{75, 0, 1.0f}, Step{1, -1, 0.0f}}) {
    sys::Clock::AdvanceSeconds(step.advance);
    EXPECT_EQ(building.BuildTs().TotalSeconds(), step.remaining);
    EXPECT_DOUBLE_EQ(building.BuildRemainingTime(), step.remaining);
    EXPECT_FLOAT_EQ(building.BuildProgress(), step.progress) << "remaining " << step.remaining;
    EXPECT_DOUBLE_EQ(building.RemainingTime(), step.remaining);
  }

  // A new duration clears the cached span.
  building.SetBuildDT(Now(), 40);
  EXPECT_EQ(building.TimeColdTS(), sys::TimeSpan::FromSeconds(40));
}

TEST_F(SaveRecordOperationsTest, UpgradeAndRepairTimersAndTheRemainingTimeByState) {
  BuildingSaveData building(1, mc::BuildingType::Gym);
  // Both timers start together. After 15 seconds the upgrade has 45 of 60 left, which is progress
  // 0.25, and the repair has 5 of 20 left, which is 0.75.
  building.SetUpgradeDT(Now(), 60);
  building.SetRepairDT(Now(), 20);
  sys::Clock::AdvanceSeconds(15);
  EXPECT_EQ(building.UpgradeTs().TotalSeconds(), 45);
  EXPECT_FLOAT_EQ(building.UpgradeProgress(), 0.25f);
  EXPECT_EQ(building.RepairTs().TotalSeconds(), 5);
  EXPECT_FLOAT_EQ(building.RepairProgress(), 0.75f);
  // RemainingTime chooses its timer by BuildingState: 0 here although two timers are running, and
  // the upgrade's 45 once the state is Upgrading.
  EXPECT_EQ(building.RemainingTime(), 0.0);
  building.BuildingState = BuildingState::Upgrading;
  EXPECT_DOUBLE_EQ(building.RemainingTime(), 45);
  // Writing the record refreshes the computed members, as every save does.
  sys::Clock::AdvanceSeconds(15);
  // Members are written in declaration order, and UpgradeRemainingTime comes before UpgradeTs. It
  // still holds the 45 computed earlier; writing UpgradeTs then works out 30 seconds, and the
  // later members use that: 30 of 60 left gives progress 0.5.
  const sys::Json json = sys::ToJson(building);
  EXPECT_EQ(json["UpgradeRemainingTime"], 45);  // written before the refresh
  EXPECT_EQ(json["UpgradeTs"], "00:00:30");
  EXPECT_FLOAT_EQ(json["UpgradeProgress"].get<float>(), 0.5f);
  EXPECT_EQ(json["RemainingTime"], 30);
}

TEST_F(SaveRecordOperationsTest, ATimerEndingPastAnyDateCountsAsFinished) {
  struct Case {
    const char* name;
    sys::DateTime start;
    int32_t seconds;
  };
  // Each end lies outside what a date can hold: 30 seconds before the end of the year 9999 plus
  // 60, and the first date minus 2147483647 seconds. The timers must answer with a negative span,
  // which counts as finished, and not throw.
  const Case cases[] = {
      {"after the last date", sys::DateTime(9999, 12, 31, 23, 59, 30), 60},
      {"before the first date", sys::DateTime::MinValue(), -2147483647},
  };
  for (const Case& c : cases) {
    // The first case ends with a warning in the log. Without this clearing, the check for silence
    // would fail in the second case.
    engine::Debug::ClearCaptured();
    BuildingSaveData building(7, mc::BuildingType::Cinema);
    building.SetBuildDT(c.start, c.seconds);
    building.SetUpgradeDT(c.start, c.seconds);
    building.SetRepairDT(c.start, c.seconds);
    EXPECT_LT(building.BuildTs().TotalSeconds(), 0) << c.name;
    EXPECT_LT(building.UpgradeTs().TotalSeconds(), 0) << c.name;
    EXPECT_LT(building.RepairTs().TotalSeconds(), 0) << c.name;
    // Writing a record evaluates its timers too, so a throw from one of them would stop the whole
    // save.
    EXPECT_NO_THROW(sys::ToJson(building)) << c.name;
    // Logged only for the timer the building runs.
    EXPECT_FALSE(engine::Debug::CapturedContains("ends past any date")) << c.name;
    // The same timer was silent a moment ago; now that it is the one the building runs, asking for
    // it must log the warning with the building's id.
    building.BuildingState = BuildingState::Upgrading;
    EXPECT_LT(building.UpgradeTs().TotalSeconds(), 0) << c.name;
    EXPECT_TRUE(engine::Debug::CapturedContains("Building 7: its upgrade timer ends past any date", engine::LogType::Warning))
        << c.name;
  }
}

TEST_F(SaveRecordOperationsTest, DecorationOptionsOwnedChosenAndWatched) {
  BuildingSaveData building(2, mc::BuildingType::Restaurant);
  EXPECT_EQ(building.GetCurDIYItemOrderId("chair"), 0);
  // A slot never seen owns its default option afterwards, but the answer is no.
  EXPECT_FALSE(building.DIYItemHadOrderId("chair", 0));
  EXPECT_EQ(building.DIYItemOwnOrderIds.At("chair"), (std::vector<int32_t>{0}));
  EXPECT_TRUE(building.DIYItemHadOrderId("chair", 0));
  building.DIYItemAddOrderId("chair", 3);
  building.DIYItemAddOrderId("chair", 3);
  EXPECT_EQ(building.DIYItemOwnOrderIds.At("chair"), (std::vector<int32_t>{0, 3}));

  // Choosing an option for a slot not seen before also makes it owned, next to the default 0.
  building.SetDIYItemOrder("lamp", 2);
  EXPECT_EQ(building.DIYItemOwnOrderIds.At("lamp"), (std::vector<int32_t>{0, 2}));
  EXPECT_EQ(building.GetCurDIYItemOrderId("lamp"), 2);

  EXPECT_EQ(building.GetDIYOrderVideoCount("lamp", 4), 0);
  // Despite its name the call takes no count: each one adds 1. The counts are kept per slot and
  // option, so option 5 of the same lamp stays at 0.
  building.SetDIYOrderVideoCount("lamp", 4);
  building.SetDIYOrderVideoCount("lamp", 4);
  EXPECT_EQ(building.GetDIYOrderVideoCount("lamp", 4), 2);
  EXPECT_EQ(building.GetDIYOrderVideoCount("lamp", 5), 0);

  building.MergePropNum = 3;
  building.StrengthenCount = 2;
  building.LazinessServiceCount = 4;
  // Resets the merge and strengthen counts; the laziness count is not part of it and stays at 4.
  building.ClearPropData();
  EXPECT_EQ(building.MergePropNum, 0);
  EXPECT_EQ(building.StrengthenCount, 0);
  EXPECT_EQ(building.LazinessServiceCount, 4);
}

// Makes one level row with two pairs of effect and value. The costs default to 0, so a row that is
// about effects can leave them out.
BuildingConfigLevel LevelRow(EffectType type1, int32_t value1, EffectType type2, int32_t value2, int32_t water = 0,
                             int32_t electric = 0) {
  BuildingConfigLevel row;
  row.EffectType = type1;
  row.EffectValue = value1;
  row.EffectType2 = type2;
  row.EffectValue2 = value2;
  row.WaterCost = water;
  row.ElectricCost = electric;
  return row;
}

TEST_F(SaveRecordOperationsTest, BuffFollowsOnlyTheCurrentLevelRow) {
  BuildingConfig info;
  // Each row serves one rule: two different effects, the same effect twice, and a zero value
  // beside an effect that is not a facility's. Level 1 reads the first row.
  info.LvInfos = {LevelRow(EffectType::Coin, 12, EffectType::Capacity, 3, 2, 1),
                  LevelRow(EffectType::Coin, 12, EffectType::Coin, 20, 4, 5),
                  LevelRow(EffectType::Speed, 0, EffectType::Passenger, 9, 8, 0)};
  BuildingSaveData building(1, mc::BuildingType::Restaurant);
  building.RefreshBuff(&info);
  FacilityBuffDeatil first;
  first.Earning = 12;
  first.Capacity = 3;
  EXPECT_EQ(building.Buff(), first);

  building.Level = 2;
  building.RefreshBuff(&info);
  FacilityBuffDeatil second;
  // Both pairs of level 2 are Coin, and the second value replaces the first: 20, not 32. The
  // Capacity of 3 from level 1 is gone as well, so a refresh that finds its row starts from an
  // empty buff.
  second.Earning = 20;
  EXPECT_EQ(building.Buff(), second);

  // A zero value and a non-facility effect contribute nothing; the values are set, not added.
  building.Level = 3;
  building.RefreshBuff(&info);
  EXPECT_EQ(building.Buff(), FacilityBuffDeatil{});

  // Without a row for the level, or without a configuration, the buff keeps its values.
  building.Level = 1;
  building.RefreshBuff(&info);
  building.Level = 4;
  building.RefreshBuff(&info);
  building.RefreshBuff(nullptr);
  EXPECT_EQ(building.Buff(), first);

  building.Level = 2;
  building.RefreshWaterAndElectric(&info);
  // Unlike the buff, the costs add up over the rows up to the level: water 2 + 4 = 6 and
  // electricity 1 + 5 = 6.
  EXPECT_EQ(building.UseWater(), 6);
  EXPECT_EQ(building.UseElectric(), 6);
  building.Level = 9;  // beyond the table: every row counts once
  building.RefreshWaterAndElectric(&info);
  // Level 9 stops at the three existing rows: 2 + 4 + 8 = 14. A null configuration below leaves
  // that value as it is.
  EXPECT_EQ(building.UseWater(), 14);
  building.RefreshWaterAndElectric(nullptr);
  EXPECT_EQ(building.UseWater(), 14);
}

TEST_F(SaveRecordOperationsTest, BuildingListAndStaffRecords) {
  BuildingListSaveData list;
  // The constructor makes one list per named building type, so AddBuilding finds a list to add to.
  EXPECT_EQ(list.AllBuildingDic.Count(), sys::EnumValues<mc::BuildingType>().size());
  BuildingSaveData cinema(30001, mc::BuildingType::Cinema);
  list.AddBuilding(cinema);
  list.AddBuilding(cinema);
  EXPECT_EQ(list.AllBuildingDic.At(mc::BuildingType::Cinema), (std::vector<int32_t>{30001}));
  list.AddDiyCacheData(30001, "seat", 1);
  list.AddDiyCacheData(30001, "seat", 1);
  // The decoration cache keeps repeats, unlike the building list above, where adding the same
  // cinema twice leaves one id.
  EXPECT_EQ(list.DIYCacheDic.At(30001).size(), 2u);
  list.RemoveDiyCacheData(30001);
  EXPECT_FALSE(list.DIYCacheDic.ContainsKey(30001));

  BuildingEmployeeSaveData staff(30001);
  EXPECT_FALSE(staff.IsUnlock(2));
  // An employee who is not unlocked is answered with null, so callers have to check before using
  // the result.
  EXPECT_EQ(staff.GetEmployeeData(2), nullptr);
  staff.EmployeeDatas.Set(2, std::make_shared<EmployeeSaveData>(EmployeeType::Chef, 2));
  ASSERT_NE(staff.GetEmployeeData(2), nullptr);
  EXPECT_EQ(staff.GetEmployeeData(2)->Lv, 1);
  // The employee id becomes the text key of the map, and the object behind the shared pointer is
  // written in place.
  EXPECT_EQ(sys::ToJsonString(staff),
            R"({"BId":30001,"maxLvReward":0,"unLockReward":0,"EmployeeDatas":{"2":{"EmployeeType":1,"EId":2,"Lv":1}}})");
}

}  // namespace
