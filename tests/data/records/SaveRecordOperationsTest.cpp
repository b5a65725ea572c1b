// The small operations the saved records carry: regeneration and mark dates, statistics caps,
// tutorial and voyage resets, building timers and decoration bookkeeping, and the record-level
// rules of the collection, feature, counter and activity records.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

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

class SaveRecordOperationsTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The time service takes a stored uptime of 0 for no record; a device is up for a while.
    sys::Clock::RestartDevice(3600 * sys::Clock::TicksPerSecond);
  }
  static sys::DateTime Now() { return TimeSystem::GetLocalTime(); }
};

// ---- profile and progress -------------------------------------------------------------------

TEST_F(SaveRecordOperationsTest, StaminaStartReadsNowWhenTextIsEmptyOrUnreadable) {
  struct Row {
    const char* name;
    std::optional<std::string> text;
    bool replaced;  // an unreadable text is replaced by the time in use; "not set yet" stays unset
  };
  for (const Row& row : {Row{"absent", std::nullopt, false}, Row{"empty", std::string(), false},
                         Row{"garbage", std::string("soon"), true}}) {
    SCOPED_TRACE(row.name);
    engine::Debug::ClearCaptured();
    PropertySaveData property;
    property.StaminaDT = row.text;
    const sys::DateTime now = Now();
    EXPECT_EQ(property.GetStaminaDT(), now);
    EXPECT_EQ(property.StaminaDT, row.replaced ? std::optional<std::string>(Utils::GetDateTimeStr(now)) : row.text);
    EXPECT_EQ(engine::Debug::CapturedContains("StaminaDT", engine::LogType::Warning), row.replaced);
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
  auto loaded = sys::FromJsonString<PropertySaveData>(sys::ToJsonString(property));
  EXPECT_EQ(loaded.GetStaminaDT(), start);
  loaded.SetStaminaDT();
  EXPECT_EQ(loaded.GetStaminaDT(), start.AddSeconds(600));
}

TEST_F(SaveRecordOperationsTest, FirstStartMarkIsSetOnce) {
  UserData user("1.2.0", "1.0.0");
  EXPECT_TRUE(user.OldUser("1.2.0"));
  EXPECT_FALSE(user.OldUser("1.0.0"));
  const sys::DateTime first = Now();
  EXPECT_EQ(user.GetDTMark(), first);
  EXPECT_FALSE(user.MarkDT.has_value());
  user.SetDTMark();
  const std::optional<std::string> mark = user.MarkDT;
  sys::Clock::AdvanceSeconds(3600);
  user.SetDTMark();
  EXPECT_EQ(user.MarkDT, mark);
}

TEST_F(SaveRecordOperationsTest, CloseAllLeavesTheResidentAndSkinShopTutorials) {
  TutorialData tutorial;
  tutorial.CloseAll();
  const sys::Json json = sys::ToJson(tutorial);
  int done = 0;
  for (auto it = json.begin(); it != json.end(); ++it) done += it.value().get<bool>() ? 1 : 0;
  EXPECT_EQ(done, 24);
  EXPECT_FALSE(tutorial.AutoResidentVisitor);
  EXPECT_FALSE(tutorial.SkinShop);

  TutorialData seen;
  seen.SkinShop = true;
  seen.CloseAll();
  EXPECT_TRUE(seen.SkinShop);
}

TEST_F(SaveRecordOperationsTest, VoyageDurationRemainingTimeAndProgress) {
  SailingSaveData sailing;
  sailing.SetDuaTime(60, 300);
  EXPECT_FLOAT_EQ(sailing.DuaTime, 60);
  sailing.isFirstSail = false;
  sailing.SetDuaTime(60, 300);
  EXPECT_FLOAT_EQ(sailing.DuaTime, 300);

  struct Row {
    float dua, sailed, residue, progress;
  };
  for (const Row& row : {Row{0, 0, 0, 0}, Row{300, 300, 0, 1}, Row{300, 400, 0, 1}, Row{300, 75, 225, 0.25f}}) {
    sailing.DuaTime = row.dua;
    sailing.SailingTotalTimer = row.sailed;
    sailing.RefreshResidueTime();
    sailing.RefreshProgress();
    EXPECT_FLOAT_EQ(sailing.ResidueTime(), row.residue) << row.dua << " " << row.sailed;
    EXPECT_FLOAT_EQ(sailing.CurProgress(), row.progress) << row.dua << " " << row.sailed;
  }
  sailing.ConsumeEarning = 5;
  sailing.SailCount = 3;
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
  mission.AddLimitTime(7, 90);
  EXPECT_EQ(mission.LimitTimeDic.At(7)->DateTime(), deadline);

  mission.SetDailyDTToday();
  EXPECT_EQ(mission.DailyDT->DateTime(), Now().Date());

  mission.IncentiveVideoCount = 2;
  mission.PortInvestCount = 1;
  mission.DailyCompleteIds.Set(1, 1);
  mission.DailyCompleteChapterIds.push_back(4);
  mission.CompleteIds.Set(9, 1);
  mission.Clear();
  EXPECT_EQ(mission.IncentiveVideoCount, 0);
  EXPECT_EQ(mission.PortInvestCount, 0);
  EXPECT_EQ(mission.DailyCompleteIds.Count(), 0u);
  EXPECT_TRUE(mission.DailyCompleteChapterIds.empty());
  EXPECT_EQ(mission.CompleteIds.Count(), 1u);
}

TEST_F(SaveRecordOperationsTest, SailingEventCollectionsAppearWithInit) {
  VisitorEventSaveData events;
  EXPECT_TRUE(sys::ToJson(events)["PerformCountDic"].is_null());
  events.Init();
  ASSERT_NE(events.PerformCountDic, nullptr);
  ASSERT_NE(events.RoleTypes, nullptr);
  events.PerformCountDic->Set(SailingEventType::Treasure, 2);
  events.EventType = SailingEventType::Treasure;
  events.HadWatchAd = true;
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
  for (const Row& row : {Row{0, 5, 5}, Row{cap - 3, 3, cap}, Row{cap - 3, 2, cap - 1}, Row{cap, 1, cap},
                         Row{std::numeric_limits<uint64_t>::max(), 1, cap}, Row{10, std::numeric_limits<uint64_t>::max(), cap}}) {
    EXPECT_EQ(StatisticalSaveData::CappedAdd(row.counter, row.add), row.expected) << row.counter << " + " << row.add;
  }

  StatisticalSaveData stats;
  stats.NumberOfServices = cap;
  stats.AddNumberOfServices();
  EXPECT_EQ(stats.NumberOfServices, cap);
  stats.AddOilCost(4);
  stats.AddOilCost(-9);
  EXPECT_EQ(stats.OilCost, 4u);
  EXPECT_FALSE(stats.AddRecruitment3StarVisitor(0));
  EXPECT_TRUE(stats.AddRecruitmentCumulativeStar(3));
  EXPECT_EQ(stats.RecruitmentCumulativeStar, 3u);
  stats.SailSpeedUpTime = static_cast<double>(cap);
  stats.AddSailSpeedUpTime(1e10);
  EXPECT_EQ(stats.SailSpeedUpTime, static_cast<double>(cap));
  stats.BuildingEarnCoin = std::numeric_limits<int32_t>::max() - 1;
  stats.AddAllBuildingEarnCoin(5);
  EXPECT_EQ(stats.BuildingEarnCoin, std::numeric_limits<int32_t>::max());
}

TEST_F(SaveRecordOperationsTest, FullLevelBuildingsAreListedOncePerType) {
  StatisticalSaveData stats;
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
  building.SetUpgradeDT(Now(), 60);
  building.SetRepairDT(Now(), 20);
  sys::Clock::AdvanceSeconds(15);
  EXPECT_EQ(building.UpgradeTs().TotalSeconds(), 45);
  EXPECT_FLOAT_EQ(building.UpgradeProgress(), 0.25f);
  EXPECT_EQ(building.RepairTs().TotalSeconds(), 5);
  EXPECT_FLOAT_EQ(building.RepairProgress(), 0.75f);
  EXPECT_EQ(building.RemainingTime(), 0.0);
  building.BuildingState = BuildingState::Upgrading;
  EXPECT_DOUBLE_EQ(building.RemainingTime(), 45);
  // Writing the record refreshes the computed members, as every save does.
  sys::Clock::AdvanceSeconds(15);
  const sys::Json json = sys::ToJson(building);
  EXPECT_EQ(json["UpgradeRemainingTime"], 45);  // written before the refresh
  EXPECT_EQ(json["UpgradeTs"], "00:00:30");
  EXPECT_FLOAT_EQ(json["UpgradeProgress"].get<float>(), 0.5f);
  EXPECT_EQ(json["RemainingTime"], 30);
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

  building.SetDIYItemOrder("lamp", 2);
  EXPECT_EQ(building.DIYItemOwnOrderIds.At("lamp"), (std::vector<int32_t>{0, 2}));
  EXPECT_EQ(building.GetCurDIYItemOrderId("lamp"), 2);

  EXPECT_EQ(building.GetDIYOrderVideoCount("lamp", 4), 0);
  building.SetDIYOrderVideoCount("lamp", 4);
  building.SetDIYOrderVideoCount("lamp", 4);
  EXPECT_EQ(building.GetDIYOrderVideoCount("lamp", 4), 2);
  EXPECT_EQ(building.GetDIYOrderVideoCount("lamp", 5), 0);

  building.MergePropNum = 3;
  building.StrengthenCount = 2;
  building.LazinessServiceCount = 4;
  building.ClearPropData();
  EXPECT_EQ(building.MergePropNum, 0);
  EXPECT_EQ(building.StrengthenCount, 0);
  EXPECT_EQ(building.LazinessServiceCount, 4);
}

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
  EXPECT_EQ(building.UseWater(), 6);
  EXPECT_EQ(building.UseElectric(), 6);
  building.Level = 9;  // beyond the table: every row counts once
  building.RefreshWaterAndElectric(&info);
  EXPECT_EQ(building.UseWater(), 14);
  building.RefreshWaterAndElectric(nullptr);
  EXPECT_EQ(building.UseWater(), 14);
}

TEST_F(SaveRecordOperationsTest, BuildingListAndStaffRecords) {
  BuildingListSaveData list;
  EXPECT_EQ(list.AllBuildingDic.Count(), sys::EnumValues<mc::BuildingType>().size());
  BuildingSaveData cinema(30001, mc::BuildingType::Cinema);
  list.AddBuilding(cinema);
  list.AddBuilding(cinema);
  EXPECT_EQ(list.AllBuildingDic.At(mc::BuildingType::Cinema), (std::vector<int32_t>{30001}));
  list.AddDiyCacheData(30001, "seat", 1);
  list.AddDiyCacheData(30001, "seat", 1);
  EXPECT_EQ(list.DIYCacheDic.At(30001).size(), 2u);
  list.RemoveDiyCacheData(30001);
  EXPECT_FALSE(list.DIYCacheDic.ContainsKey(30001));

  BuildingEmployeeSaveData staff(30001);
  EXPECT_FALSE(staff.IsUnlock(2));
  EXPECT_EQ(staff.GetEmployeeData(2), nullptr);
  staff.EmployeeDatas.Set(2, std::make_shared<EmployeeSaveData>(EmployeeType::Chef, 2));
  ASSERT_NE(staff.GetEmployeeData(2), nullptr);
  EXPECT_EQ(staff.GetEmployeeData(2)->Lv, 1);
  EXPECT_EQ(sys::ToJsonString(staff),
            R"({"BId":30001,"maxLvReward":0,"unLockReward":0,"EmployeeDatas":{"2":{"EmployeeType":1,"EId":2,"Lv":1}}})");
}

// ---- collection, feature, counter and activity records --------------------------------------

TEST_F(SaveRecordOperationsTest, CollectedRewardsWaitOnlyForEntriesThatEarnCoins) {
  RoleCollectedRewardSaveData roles;
  roles.AddUnlockRole(mc::RoleType::Model, 0);
  EXPECT_FALSE(roles.GetIsCollectedReward(mc::RoleType::Model));
  EXPECT_EQ(roles.GetCollectedReward(mc::RoleType::Model), nullptr);
  roles.AddUnlockRole(mc::RoleType::Model, 5);
  EXPECT_TRUE(roles.GetIsCollectedReward(mc::RoleType::Model));
  roles.MarkRewarded(mc::RoleType::Model);
  EXPECT_FALSE(roles.GetIsCollectedReward(mc::RoleType::Model));
  roles.AddUnlockRole(mc::RoleType::Model, 5);  // taken stays taken
  EXPECT_TRUE(roles.GetCollectedReward(mc::RoleType::Model)->IsReward);
  EXPECT_THROW(roles.MarkRewarded(mc::RoleType::Explorer), std::out_of_range);

  PortCollectedRewardSaveData ports;
  ports.AddUnlockPort(PortType::Miami, 1);
  EXPECT_EQ(sys::ToJsonString(ports), R"({"PortCollectedRewardDic":{"Miami":{"IsReward":false}}})");
}

TEST_F(SaveRecordOperationsTest, SkinsAreaAndPackMembership) {
  MaroviaSkinSaveData skins;
  EXPECT_FALSE(skins.HadBuySkin());
  EXPECT_TRUE(skins.HadSkin(mc::MaroviaSkinType::Original));
  skins.OwnSkins.push_back(mc::MaroviaSkinType::Xmas);
  EXPECT_TRUE(skins.HadBuySkin());

  LockRubbishAreaData areas;
  EXPECT_TRUE(areas.IsAreaUnlock(0));
  EXPECT_FALSE(areas.IsAreaUnlock(4));
  EXPECT_TRUE(areas.AddArea(4));
  EXPECT_FALSE(areas.AddArea(4));
  EXPECT_FALSE(areas.AddArea(0));
  EXPECT_EQ(areas._areaList, (std::vector<int32_t>{4}));

  StoreIAPData packs;
  EXPECT_TRUE(packs.AddGiftID("gift_sailing_b"));
  EXPECT_FALSE(packs.AddGiftID("gift_sailing_b"));
  EXPECT_EQ(packs.GiftIDs.size(), 1u);

  AdjustUserKeySaveData keys;
  EXPECT_TRUE(keys.AddKey("level_5"));
  EXPECT_FALSE(keys.AddKey("level_5"));
  EXPECT_EQ(sys::ToJsonString(keys), R"({"KeyDic":{"level_5":0}})");
}

TEST_F(SaveRecordOperationsTest, FirstRunLobbyManagersForTheThreeFloors) {
  auto list = LobbyMgrListSaveData::CreateFirstRun();
  ASSERT_EQ(list->LobbyMgrDic.Count(), 3u);
  std::vector<int32_t> floors;
  for (const auto& [floorId, manager] : list->LobbyMgrDic) {
    floors.push_back(floorId);
    EXPECT_EQ(manager->FloorId, floorId);
    EXPECT_EQ(manager->Lv, 1);
    EXPECT_EQ(manager->State, LobbyMgrState::None);
    EXPECT_FALSE(manager->HadLobbyMgr());
    EXPECT_EQ(manager->ADDateTimeEx->DateTime(), Now().Date());
  }
  EXPECT_EQ(floors, (std::vector<int32_t>{1, 2, 3}));
  list->LobbyMgrDic.At(2)->State = LobbyMgrState::Owned;
  EXPECT_EQ(sys::ToJson(list->LobbyMgrDic.At(2))["HadLobbyMgr"], true);
}

TEST_F(SaveRecordOperationsTest, RecruitingClearKeepsRolesAndResidents) {
  SolicitingSaveData soliciting;
  soliciting.RoomInfos.push_back({mc::BuildingType::GuestRoomLv1, 101});
  soliciting.ConfirmInfos.push_back(std::make_shared<VisitorInfo>(5, mc::RoleType::Model, mc::BuildingType::None, -1,
                                                                  "sk_model", false, 0));
  soliciting.NewRoleTypes.push_back(mc::RoleType::Model);
  soliciting.UnlockRoleTypes.push_back(mc::RoleType::Model);
  soliciting.ResidentVisitorDic.Set(101, 5);
  soliciting.Clear();
  EXPECT_TRUE(soliciting.RoomInfos.empty());
  EXPECT_TRUE(soliciting.ConfirmInfos.empty());
  EXPECT_TRUE(soliciting.NewRoleTypes.empty());
  EXPECT_EQ(soliciting.UnlockRoleTypes.size(), 1u);
  EXPECT_EQ(soliciting.ResidentVisitorDic.Count(), 1u);

  VisitorInfo visitor(8, mc::RoleType::Model, mc::BuildingType::GuestRoomLv1, 101, "sk_a", false, 0);
  visitor.Duration = 40;
  visitor.Replace(mc::RoleType::Explorer, "sk_b", true, 300);
  visitor.Replace(mc::RoleType::Cartoonist, "sk_c", true, 200);
  EXPECT_EQ(visitor.RoleType, mc::RoleType::Cartoonist);
  EXPECT_TRUE(visitor.ReplaceMark);
  EXPECT_EQ(visitor.SolicitTime, 2);
  EXPECT_EQ(visitor.Duration, 40);
  EXPECT_EQ(visitor.RoomId, 101);

  VisitorIdSaveData ids;
  EXPECT_TRUE(ids.Add(3));
  EXPECT_FALSE(ids.Add(3));
  EXPECT_TRUE(ids.Remove(3));
  EXPECT_FALSE(ids.Remove(3));
}

TEST_F(SaveRecordOperationsTest, ContestRoundsAndTheWinner) {
  struct Row {
    int32_t team, score1, score2;
    bool wins;
  };
  ChristmasActivitySaveData contest;
  for (const Row& row : {Row{1, 50, 50, true}, Row{2, 50, 50, false}, Row{2, 10, 60, true}, Row{1, 10, 60, false},
                         Row{0, 10, 60, false}}) {
    contest.TeamId = row.team;
    EXPECT_EQ(contest.IsWin(row.score1, row.score2), row.wins) << row.team << " " << row.score1 << ":" << row.score2;
  }
  contest.Points = 40;
  contest.RewardIds = {1, 2};
  contest.FakeTeam2Score = 9;
  contest.BeginRound(2, 3);
  EXPECT_EQ(contest.TeamId, 2);
  EXPECT_EQ(contest.Round, 3);
  EXPECT_EQ(contest.Points, 0);
  EXPECT_TRUE(contest.RewardIds.empty());
  EXPECT_EQ(contest.FakeTeam2Score, 0);
  contest.Clear();
  EXPECT_EQ(contest.TeamId, 0);
  EXPECT_EQ(contest.Round, -1);
}

TEST_F(SaveRecordOperationsTest, DailyRecordsGetTodayAtMidnight) {
  GuestLotterySaveData lottery;
  lottery.StartDiamondCount = 2;
  lottery.StartFreeCount = 1;
  lottery.LotteryCycleCount = 4;
  lottery.Clear();
  EXPECT_EQ(lottery.StartDiamondCount, 0);
  EXPECT_EQ(lottery.StartFreeCount, 0);
  EXPECT_EQ(lottery.LotteryCycleCount, 4);
  EXPECT_EQ(lottery.DailyDT->DateTime(), Now().Date());

  RewardWheelSaveData wheel;
  EXPECT_EQ(wheel.RecordDate, Now().Date());
  EXPECT_EQ(wheel.CurShowWheelId, -1);
}

TEST_F(SaveRecordOperationsTest, AdvertCountsStopAtTheLimitAndTheDayComparesFieldByField) {
  int32_t count = 4;
  EXPECT_TRUE(ShopAdData::AddCapped(count, 3, 5));
  EXPECT_EQ(count, 5);
  count = 1;
  EXPECT_FALSE(ShopAdData::AddCapped(count, 2, 5));
  EXPECT_EQ(count, 3);

  ShopAdData ads;
  EXPECT_FALSE(ads.IsSameDay(sys::DateTime(2025, 3, 5)));
  ads.dateTimeEx = std::make_shared<Vosk::DateTimeEx>(sys::DateTime(2025, 3, 5, 18, 0, 0));
  struct Row {
    sys::DateTime given;
    bool same;
  };
  for (const Row& row : {Row{sys::DateTime(2025, 3, 5, 1, 0, 0), true}, Row{sys::DateTime(2025, 3, 6), false},
                         Row{sys::DateTime(2025, 2, 10), false}, Row{sys::DateTime(2025, 2, 3), true},
                         Row{sys::DateTime(2026, 1, 1), false}}) {
    EXPECT_EQ(ads.IsSameDay(row.given), row.same) << row.given.ToString();
  }
  ads.CoinAdCount = ads.StaminaAdCount = ads.DiamondAdCount = ads.EmpCerFreeCount = 2;
  ads.PayCount = 3;
  ads.ClearDailyCounts();
  EXPECT_EQ(ads.CoinAdCount + ads.StaminaAdCount + ads.DiamondAdCount + ads.EmpCerFreeCount, 0);
  EXPECT_EQ(ads.PayCount, 3);

  SpeedUpSaveData speedUp;
  EXPECT_FALSE(speedUp.CanSpeeding());
  speedUp.Timer = 0.5f;
  EXPECT_TRUE(speedUp.CanSpeeding());
}

TEST_F(SaveRecordOperationsTest, PortBuildingsStartWithTheFirstBuilding) {
  PortBuildingData port;
  EXPECT_FALSE(port.ContainsBuilding(PortType::Miami, 1));
  EXPECT_FALSE(port.AddBuilding(PortType::Miami, 1));  // [1] made, nothing appended
  EXPECT_EQ(port.UnLockPortLevelDic.At(PortType::Miami), (std::vector<int32_t>{1}));
  EXPECT_TRUE(port.AddBuilding(PortType::Boston, 2));
  EXPECT_EQ(port.UnLockPortLevelDic.At(PortType::Boston), (std::vector<int32_t>{1, 2}));
  EXPECT_FALSE(port.AddBuilding(PortType::Boston, 2));
  EXPECT_TRUE(port.ContainsBuilding(PortType::Boston, 2));
}

TEST_F(SaveRecordOperationsTest, ActivityRecordsOfANewRound) {
  OpenGridActivityData grid;
  grid.OpenBoxState.Set(2, BoxState::Claimed);
  EXPECT_TRUE(grid.InitBoxes());
  EXPECT_FALSE(grid.InitBoxes());
  ASSERT_EQ(grid.OpenBoxState.Count(), 5u);
  EXPECT_EQ(grid.OpenBoxState.At(2), BoxState::Claimed);
  EXPECT_EQ(grid.OpenBoxState.At(4), BoxState::none);
  EXPECT_EQ(sys::ToJson(grid)["OpenBoxState"].dump(), R"({"2":3,"0":0,"1":0,"3":0,"4":0})");

  JigsawPuzzleSaveData jigsaw;
  jigsaw.FragmentCollectIds = {4};
  jigsaw.FragmentCompleteIds = {2};
  jigsaw.RewardIds = {7};
  EXPECT_TRUE(jigsaw.IsFragmentCollect(4));
  EXPECT_FALSE(jigsaw.IsFragmentCollect(2));
  EXPECT_TRUE(jigsaw.IsFragmentComplete(2));
  EXPECT_TRUE(jigsaw.IsRewardReceived(7));

  LeaderboardSaveData race;
  EXPECT_EQ(race.NextRoundRemainingTime(), sys::TimeSpan::Zero());
  race.EndTime = std::make_shared<Vosk::DateTimeEx>(Now());
  race.NextRoundCdTime = 600;
  sys::Clock::AdvanceSeconds(100);
  EXPECT_EQ(race.NextRoundRemainingTime(), sys::TimeSpan::FromSeconds(500));
  LeaderboardRangeInfo open{0, 100, -1};
  EXPECT_TRUE(open.IsWithinRange(5000));
  EXPECT_FALSE(open.IsWithinRange(99));
  LeaderboardRangeInfo closed{1, 50, 100};
  EXPECT_FALSE(closed.IsWithinRange(100));
  race.PlayerData->CurProgress = 0.5f;
  race.PlayerData->SetPreData();
  EXPECT_FLOAT_EQ(race.PlayerData->PreProgress, 0.5f);
  race.PlayerData->Clear();
  EXPECT_EQ(race.PlayerData->PointsRanking, 4);
  EXPECT_EQ(race.PlayerData->Ranking, 0);

  PassCardSaveData fund;
  EXPECT_EQ(fund.GetItemData(PassCardType::VipCard, 0), nullptr);
  fund.Add(PassCardType::VipCard, static_cast<mc::CostType>(2), 11, true, false, 3);
  fund.Add(PassCardType::VipCard, static_cast<mc::CostType>(2), 12, false, false, 4);
  ASSERT_NE(fund.GetItemData(PassCardType::VipCard, 1), nullptr);
  EXPECT_EQ(fund.GetItemData(PassCardType::VipCard, 1)->GiftBagId, 12);
  EXPECT_EQ(fund.GetItemData(PassCardType::VipCard, 2), nullptr);
  EXPECT_EQ(sys::ToJson(fund)["GetPassCardGiftData"]["VipCard"][0].dump(),
            R"({"CostTCostType":2,"PassCardType":2,"GiftBagId":11,"isCanGet":true,"isGeted":false,"Lv":3})");
}

}  // namespace
