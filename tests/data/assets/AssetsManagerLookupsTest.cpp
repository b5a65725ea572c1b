/*
 * Checks what the getters of AssetsManager answer for keys with and without a row, first on a
 * small fixture set and then on the bundled data. Some getters answer a missing key with a default
 * or null, others throw std::out_of_range, and callers depend on which of the two they get. Tables
 * of lambdas run many lookups through one loop. The scopes have to be built and the tables loaded
 * before a lambda runs, because the lookups go through the shared manager.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>

#include "data/assets/CollectionTables.h"
#include "data/assets/ConfigWorld.h"
#include "data/assets/GeneralTables.h"
#include "data/assets/MissionTables.h"
#include "data/config/records/MiscConfigRecords.h"
#include "data/config/records/SeasonalConfigRecords.h"
#include "engine/random/Random.h"

namespace cfgtest {
namespace {

using Marovia::AssetsManager;
using Marovia::PortType;
namespace mc = MaroviaCommon;

// Leaves the loading to each test through LoadFixture instead of SetUp, so the call has to come
// before the first use of manager.
class AssetsManagerLookupsTest : public ConfigWorld {
 protected:
  // The fixture set, general and built-in.
  void LoadFixture() {
    // The scopes come first because the loads below go through manager.
    BuildScopes();
    LoadGeneralTables();
    manager->LoadBuildingConfig();
    manager->LoadBuildingOrderConfig();
    manager->LoadVisitorConfig();
    manager->LoadEmployeeUpgradeConfig();
  }
};

// Pins the answer for an absent key, getter by getter, and then reads present keys so that a
// getter which always returns its default would fail. The defaults differ: 4 for the behaviour
// times, 1 for the level limit, -1 for the experience demand, and an unknown level counts as the
// highest one. Changing one of them changes what callers see for a gap in the data.
TEST_F(AssetsManagerLookupsTest, MissingRowsGiveTheDocumentedDefaults) {
  struct Case {
    const char* lookup;
    // Takes the manager as an argument because the array is filled before LoadFixture has run.
    // Numbers, flags and pointers are all turned into int64_t, a pointer as its comparison with
    // nullptr, so 0 stands for null there.
    std::function<int64_t(const AssetsManager&)> answer;
    int64_t withoutRow;
  };
  const Case cases[] = {
      {"GetBehaviorTime", [](const AssetsManager& m) { return m.GetBehaviorTime(99); }, 4},
      {"GetFirstBehaviorTime", [](const AssetsManager& m) { return m.GetFirstBehaviorTime(99); }, 4},
      {"GetBuildingLvLimitConfig", [](const AssetsManager& m) { return m.GetBuildingLvLimitConfig(2); }, 1},
      {"GetBuildingCount", [](const AssetsManager& m) { return m.GetBuildingCount(mc::BuildingType::Pub); }, 0},
      {"GetFloorBuildingTotal", [](const AssetsManager& m) { return m.GetFloorBuildingTotal(3); }, 0},
      {"GetBuildingOfflineRevenue (kind)",
       [](const AssetsManager& m) { return m.GetBuildingOfflineRevenue(mc::BuildingType::Gym, 1); }, 0},
      {"GetBuildingOfflineRevenue (level)",
       [](const AssetsManager& m) { return m.GetBuildingOfflineRevenue(mc::BuildingType::Restaurant, 3); }, 0},
      {"GetRoleLevel", [](const AssetsManager& m) { return m.GetRoleLevel(mc::RoleType::Doctor); }, 0},
      {"GetMaroviaLvExpDemand", [](const AssetsManager& m) { return m.GetMaroviaLvExpDemand(9); }, -1},
      {"IsMaxMaroviaLv", [](const AssetsManager& m) { return int64_t{m.IsMaxMaroviaLv(9)}; }, 1},
      {"GetMaroviaLvGradeReward", [](const AssetsManager& m) { return m.GetMaroviaLvGradeReward(9); }, 0},
      {"GetBuildingManagerEID (no row)", [](const AssetsManager& m) { return m.GetBuildingManagerEID(7); }, 0},
      {"GetBuildingManagerEID (no manager)", [](const AssetsManager& m) { return m.GetBuildingManagerEID(102002); },
       0},
      {"GetPropMax", [](const AssetsManager& m) { return m.GetPropMax(mc::ActivityId::PuzzleMatch); }, 0},
      {"ReadAIName", [](const AssetsManager& m) { return static_cast<int64_t>(m.ReadAIName(3).size()); }, 0},
      {"IsDailyMission", [](const AssetsManager& m) { return int64_t{m.IsDailyMission(101)}; }, 0},
      {"GetBuildingInfo", [](const AssetsManager& m) { return int64_t{m.GetBuildingInfo(99) != nullptr}; }, 0},
      {"GetEmployeeConfig", [](const AssetsManager& m) { return int64_t{m.GetEmployeeConfig(7) != nullptr}; }, 0},
      {"GetPortData", [](const AssetsManager& m) { return int64_t{m.GetPortData(PortType::Venice) != nullptr}; }, 0},
      {"GetMaroviaLvInfo", [](const AssetsManager& m) { return int64_t{m.GetMaroviaLvInfo(9) != nullptr}; }, 0},
      {"GetMissionConfig", [](const AssetsManager& m) { return int64_t{m.GetMissionConfig(7) != nullptr}; }, 0},
      {"GetChapterIdToTaskIdDic",
       [](const AssetsManager& m) { return int64_t{m.GetChapterIdToTaskIdDic(9) != nullptr}; }, 0},
      {"GetCurAccumulatedSolicitationConfig",
       [](const AssetsManager& m) { return int64_t{m.GetCurAccumulatedSolicitationConfig(2) != nullptr}; }, 0},
      {"GetEventControlDetail",
       [](const AssetsManager& m) {
         return int64_t{m.GetEventControlDetail(Marovia::SailingEventType::Whale) != nullptr};
       },
       0},
      {"GetBuildingUpgradeConfig",
       [](const AssetsManager& m) { return int64_t{m.GetBuildingUpgradeConfig(mc::BuildingType::Gym) != nullptr}; }, 0},
      {"GetPortCollectionConfig",
       [](const AssetsManager& m) { return int64_t{m.GetPortCollectionConfig(PortType::Venice) != nullptr}; }, 0},
      {"GetEventCollectionConfig (id)",
       [](const AssetsManager& m) { return int64_t{m.GetEventCollectionConfig(1001) != nullptr}; }, 0},
      {"GetEventCollectionConfig (event type)",
       [](const AssetsManager& m) {
         // The enum argument selects the overload by event type, while the plain 1001 in the case
         // above selects the one by id.
         return int64_t{m.GetEventCollectionConfig(Marovia::SailingEventType::Whale) != nullptr};
       },
       0},
      {"GetFindGoodsCollectionConfig",
       [](const AssetsManager& m) { return int64_t{m.GetFindGoodsCollectionConfig(2001) != nullptr}; }, 0},
      {"GetRoleCollectionConfig",
       [](const AssetsManager& m) { return int64_t{m.GetRoleCollectionConfig(mc::RoleType::Doctor) != nullptr}; }, 0},
      {"GetSkinConfig",
       [](const AssetsManager& m) { return int64_t{m.GetSkinConfig(mc::MaroviaSkinType::Frog) != nullptr}; }, 0},
      {"GetChapteRewardConfigDic (id)",
       [](const AssetsManager& m) { return int64_t{m.GetChapteRewardConfigDic(9) != nullptr}; }, 0},
      {"GetTaskDailyRewardConfig",
       [](const AssetsManager& m) { return int64_t{m.GetTaskDailyRewardConfig(9) != nullptr}; }, 0},
      {"GetLeaderboardRankRewardConfig",
       [](const AssetsManager& m) { return int64_t{m.GetLeaderboardRankRewardConfig(3) != nullptr}; }, 0},
  };
  // Nothing has been looked up so far; the lambdas run in the loop below, on the loaded tables.
  LoadFixture();
  for (const auto& c : cases) EXPECT_EQ(c.answer(*manager), c.withoutRow) << c.lookup;
  // The same lookups find the fixture's rows.
  EXPECT_EQ(manager->GetBehaviorTime(1), 3);
  EXPECT_EQ(manager->GetBuildingLvLimitConfig(3), 5);
  // Level 2 has a value while level 3 of the same kind gave 0 above, so a missing level is handled
  // apart from a missing kind.
  EXPECT_EQ(manager->GetBuildingOfflineRevenue(mc::BuildingType::Restaurant, 2), 12);
  EXPECT_EQ(manager->GetRoleLevel(mc::RoleType::Model), 2);
  EXPECT_EQ(manager->GetMaroviaLvExpDemand(2), 30);
  EXPECT_FALSE(manager->IsMaxMaroviaLv(2));
  // Level 3 has a row and is the highest, and level 9 without a row also answered true. A true
  // result therefore does not prove that the level exists.
  EXPECT_TRUE(manager->IsMaxMaroviaLv(3));  // the row that ends the ladder
  EXPECT_EQ(manager->GetMaroviaLvGradeReward(3), 450);
  // Building 102002 answered 0 above for want of a manager, the same value as a building without a
  // row.
  EXPECT_EQ(manager->GetBuildingManagerEID(102001), 4);
  EXPECT_EQ(manager->GetCurAccumulatedSolicitationConfig(1)->Passengerid, mc::RoleType::Model);
  // The index is not treated alike at both ends: 2 gave null above, but a negative one throws.
  EXPECT_THROW(manager->GetCurAccumulatedSolicitationConfig(-1), std::out_of_range);
}

// These getters have no default, so a caller must know that the key exists. The last checks read
// present keys and an unloaded manager.
TEST_F(AssetsManagerLookupsTest, RequiredKeysRaiseWhenMissing) {
  LoadFixture();
  const AssetsManager& m = *manager;
  // The lambdas capture m by reference, so this array can only be built once LoadFixture has set
  // up the manager.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"GetVisitorConfig", [&] { m.GetVisitorConfig(mc::RoleType::Doctor); }},
      {"GetEmployeeUpgradeConfig", [&] { m.GetEmployeeUpgradeConfig(99); }},
      {"GetMergeEventConfig", [&] { m.GetMergeEventConfig(102001); }},
      {"GetDIYItemInfo", [&] { m.GetDIYItemInfo(mc::BuildingType::Restaurant, "Floor"); }},
      {"GetRecruitConfigLimitNumber", [&] { m.GetRecruitConfigLimitNumber(Marovia::RecruitPoolID::Diamond); }},
      {"GetRecruitConfigUpgrade (no step)", [&] { m.GetRecruitConfigUpgrade(Marovia::RecruitPoolID::AD, 0); }},
      {"GetPortName", [&] { m.GetPortName(PortType::Venice); }},
      {"GetRoleTypesInPort", [&] { m.GetRoleTypesInPort(PortType::Venice); }},
  };
  // Another exception type, or none, fails the case, and the name tells which lookup it was.
  for (const auto& [name, call] : cases) EXPECT_THROW(call(), std::out_of_range) << name;
  EXPECT_EQ(m.GetVisitorConfig(mc::RoleType::Foodie).IsSpecial, true);
  EXPECT_EQ(m.GetRecruitConfigLimitNumber(Marovia::RecruitPoolID::Normal), 6);
  // Without any rows even camp round 1 throws: the fallback to camp 1 checked in a later test
  // needs that row to be there.
  AssetsManager empty;
  EXPECT_THROW(empty.GetChristmasCampConfig(1), std::out_of_range);
}

// Covers the three shapes of a time row: a fixed value, a range drawn at random, and a row without
// a value.
TEST_F(AssetsManagerLookupsTest, BehaviourTimesAreFixedOrDrawnUniformlyFromTheirRange) {
  LoadFixture();
  EXPECT_EQ(manager->GetBehaviorTime(1), 3);
  EXPECT_EQ(manager->GetFirstBehaviorTime(2), 2);
  std::map<int32_t, int> seen;
  // Four possible values give about 1000 hits each, and the tolerance is 4000 / 20 = 200. The
  // standard deviation is about 27, so chance alone practically cannot fail the check.
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) ++seen[manager->GetBehaviorTime(2)];
  // Exactly four distinct values means that both ends of the range, 2 and 5, are drawn.
  ASSERT_EQ(seen.size(), 4u);
  for (const auto& [value, count] : seen) {
    EXPECT_GE(value, 2);
    EXPECT_LE(value, 5);
    EXPECT_NEAR(count, kDraws / 4, kDraws / 20) << value;  // each of 2..5 about a quarter of the draws
  }
  // Over 200 draws a third entry that took part would almost surely show up.
  for (int i = 0; i < 200; ++i) {
    int32_t t = manager->GetBehaviorTime(3);  // entries after the second are ignored
    EXPECT_TRUE(t == 1 || t == 2) << t;
  }
  // Capturing starts only here, so the message has to come from the lookup below.
  engine::LogCapture log;
  // The result 4 is the default and not the row's key, as key 99 gave 4 as well.
  EXPECT_EQ(manager->GetBehaviorTime(4), 4);  // a row without a value falls back, logged
  EXPECT_TRUE(log.Contains("Config table \"AnimationConfig\""));
}

// Collects rules for arguments outside the stored range, for ports without a row and for the state
// before remote parameters arrive.
TEST_F(AssetsManagerLookupsTest, StepsCampsPortsAndLists) {
  LoadFixture();
  const AssetsManager& m = *manager;
  using Marovia::RecruitPoolID;
  // Steps are held to the range of the pool: -3 gives the lowest entry, 0.1, and 40 the highest,
  // 0.3. The throw checked above is for a pool that has no steps.
  EXPECT_FLOAT_EQ(m.GetRecruitConfigUpgrade(RecruitPoolID::Normal, -3).Percentage1, 0.1f);
  EXPECT_FLOAT_EQ(m.GetRecruitConfigUpgrade(RecruitPoolID::Normal, 1).Percentage1, 0.2f);
  EXPECT_FLOAT_EQ(m.GetRecruitConfigUpgrade(RecruitPoolID::Normal, 40).Percentage1, 0.3f);

  // Rounds repeat after six: 7 gives camp 1, 8 gives 2 and 12 gives 6. Round 9 would come to 3 by
  // that count but is expected to give 1, as are 0 and the negative round.
  const std::pair<int32_t, int32_t> camps[] = {{1, 1}, {2, 2}, {7, 1}, {8, 2}, {12, 6}, {9, 1}, {0, 1}, {-5, 1}};
  for (const auto& [round, key] : camps) EXPECT_EQ(m.GetChristmasCampConfig(round).CampCoherence, key) << round;

  // No table is loaded here, so the two names for PortType::None cannot come from a row. The
  // getters also differ in which text they give for it.
  AssetsManager empty;
  EXPECT_EQ(empty.GetPortName(PortType::None), "PortName_des_tips");
  EXPECT_EQ(empty.GetRolePortName(PortType::None), "PortName_500000");
  EXPECT_EQ(m.GetPortName(PortType::Miami), "PortName_500005");

  using R = mc::RoleType;
  // Passing the same port twice lists Model and Backpacker twice, so repeats stay in the list, and
  // the order counts in this comparison.
  EXPECT_EQ(m.GetRoleTypesInPortBySoliciting(PortType::Miami, PortType::Miami),
            (std::vector<R>{R::Model, R::Backpacker, R::Model, R::Backpacker, R::Foodie}));
  EXPECT_EQ(m.GetFourStarRoleCollectionList(), (std::vector<R>{R::Foodie}));

  auto missions = m.GetMissionConfigsWithNotComplete(1);
  EXPECT_EQ(missions.size(), 3u);
  EXPECT_EQ(m.GetMissionConfigsWithNotComplete(30).size(), 3u);
  missions.clear();
  EXPECT_EQ(m.GetMissionConfigsWithNotComplete(1).size(), 3u);  // a copy: the table is untouched

  // No remote parameters are present, which is the state the switch checks below rely on.
  EXPECT_EQ(m.RemoteParam(), nullptr);
  // One switch that is on fails the whole line, without telling which one it was.
  EXPECT_FALSE(m.GetHallowmasSwitch() || m.GetChristmasSwitch() || m.GetPayExtraSwitch() || m.GetEdPassCardSwitch() ||
               m.GetTimePassCardLvSwitch());
  // This switch defaults the other way: without remote parameters it is on for these gift types,
  // while the seasonal ones are off.
  for (auto type : {Marovia::GiftType::None, Marovia::GiftType::Gift_Daily, Marovia::GiftType::gift_CoinDisposable}) {
    EXPECT_TRUE(m.GetAllEnoughResSwitch(type));
  }
}

// The same lookups and the shared containers on the bundled data set.
class BundledLookupsTest : public ConfigWorld {
 protected:
  // The asset folder has to be switched before the scopes are built and the tables read, or the
  // rows would not come from the bundled set. The built-in loads that LoadFixture makes are not
  // called here.
  void SetUp() override {
    ConfigWorld::SetUp();
    UseAssets(testsupport::BundledAssetsDir());
    BuildScopes();
    LoadGeneralTables();
  }
};

// Tests each getter with a bundled key and an absent one. The key stored in the returned row is
// compared too, so a getter that finds some other row fails, which a plain null check would miss.
TEST_F(BundledLookupsTest, RowLookupsFindTheRowOfTheirKey) {
  const AssetsManager& m = *manager;
  using Marovia::SailingEventType;
  struct Case {
    const char* lookup;
    std::function<bool(const AssetsManager&)> found;  // the row of a bundled key carries that key
    // Uses a key that the bundled table does not hold, such as None, Lock or 0, and expects null.
    std::function<bool(const AssetsManager&)> absent;
  };
  const Case cases[] = {
      {"GetBuildingUpgradeConfig",
       [](const AssetsManager& a) {
         const auto* row = a.GetBuildingUpgradeConfig(mc::BuildingType::Restaurant);
         // The null test comes first, so a missing row gives false and a named failure instead of
         // a crash.
         return row && row->BType == mc::BuildingType::Restaurant;
       },
       [](const AssetsManager& a) { return a.GetBuildingUpgradeConfig(mc::BuildingType::None) == nullptr; }},
      {"GetPortCollectionConfig",
       [](const AssetsManager& a) {
         const auto* row = a.GetPortCollectionConfig(PortType::Miami);
         return row && row->Id == PortType::Miami;
       },
       [](const AssetsManager& a) { return a.GetPortCollectionConfig(PortType::None) == nullptr; }},
      {"GetEventCollectionConfig (id)",
       [](const AssetsManager& a) {
         const auto* row = a.GetEventCollectionConfig(1001);
         return row && row->Id == 1001;
       },
       [](const AssetsManager& a) { return a.GetEventCollectionConfig(1) == nullptr; }},  // an event type, not an id
      {"GetEventCollectionConfig (event type)",
       [](const AssetsManager& a) {
         const auto* row = a.GetEventCollectionConfig(SailingEventType::Treasure);
         return row && row->EventType == SailingEventType::Treasure;
       },
       [](const AssetsManager& a) { return a.GetEventCollectionConfig(SailingEventType::None) == nullptr; }},
      {"GetFindGoodsCollectionConfig",
       [](const AssetsManager& a) {
         const auto* row = a.GetFindGoodsCollectionConfig(2001);
         return row && row->Id == 2001;
       },
       [](const AssetsManager& a) { return a.GetFindGoodsCollectionConfig(15) == nullptr; }},
      {"GetRoleCollectionConfig",
       [](const AssetsManager& a) {
         const auto* row = a.GetRoleCollectionConfig(mc::RoleType::Foodie);
         return row && row->Id == mc::RoleType::Foodie;
       },
       [](const AssetsManager& a) { return a.GetRoleCollectionConfig(mc::RoleType::None) == nullptr; }},
      {"GetSkinConfig",
       [](const AssetsManager& a) {
         const auto* row = a.GetSkinConfig(mc::MaroviaSkinType::Xmas);
         return row && row->Id == mc::MaroviaSkinType::Xmas;
       },
       [](const AssetsManager& a) { return a.GetSkinConfig(mc::MaroviaSkinType::Lock) == nullptr; }},
      {"GetChapteRewardConfigDic (id)",
       [](const AssetsManager& a) {
         // This getter and GetTaskDailyRewardConfig below are both keyed by ChapteID, so the same
         // key 1 has to work for each.
         const auto* row = a.GetChapteRewardConfigDic(1);
         return row && row->ChapteID == 1;
       },
       [](const AssetsManager& a) { return a.GetChapteRewardConfigDic(0) == nullptr; }},
      {"GetTaskDailyRewardConfig",
       [](const AssetsManager& a) {
         const auto* row = a.GetTaskDailyRewardConfig(1);
         return row && row->ChapteID == 1;
       },
       [](const AssetsManager& a) { return a.GetTaskDailyRewardConfig(0) == nullptr; }},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(c.found(m)) << c.lookup;
    EXPECT_TRUE(c.absent(m)) << c.lookup;
  }
  // The bundled race reward table is empty: a row of its own shows the lookup.
  ASSERT_TRUE(manager->ParseTable("RankReward", R"([{"ID":2,"Infos":[]},{"ID":3,"Infos":[]}])"));
  // Ends the test on null because the next line dereferences the row. m refers to the same object
  // as manager, so it sees the rows just parsed.
  ASSERT_NE(m.GetLeaderboardRankRewardConfig(3), nullptr);
  EXPECT_EQ(m.GetLeaderboardRankRewardConfig(3)->ID, 3);
  // The two rows have the IDs 2 and 3. A lookup by position would find something at 1 and nothing
  // at 3, so this pair of checks shows that the ID is the key.
  EXPECT_EQ(m.GetLeaderboardRankRewardConfig(1), nullptr);
}

// Compares addresses to show that these getters hand out the loaded container itself and not a
// copy. A getter changed to return by value would no longer meet that.
TEST_F(BundledLookupsTest, ContainerGettersShareTheLoadedContainers) {
  const AssetsManager& m = *manager;
  EXPECT_EQ(&m.GetMaroviaLvInfos(), &m.General()._maroviaLvInfoDic);
  // With the loop below, which expects 1, 2, 3 and so on without a gap, this makes the last row's
  // level equal to MaroviaMaxLv.
  EXPECT_EQ(m.GetMaroviaLvInfos().Count(), static_cast<size_t>(m.General().MaroviaMaxLv));
  int32_t expected = 1;
  for (const auto& [lv, row] : m.GetMaroviaLvInfos()) {
    EXPECT_EQ(lv, expected++);  // file order
    EXPECT_EQ(row->Level, lv);
  }

  EXPECT_EQ(&m.GetRoleCollectionList(), &m.Collections()._roleCollectionList);
  // The list repeats the dictionary's keys in the same order, so code that fills one has to keep
  // the other in step.
  EXPECT_EQ(m.GetRoleCollectionList(), m.Collections()._roleCollectionConfigDic.Keys().ToVector());
  EXPECT_EQ(m.GetRoleCollectionList().front(), static_cast<mc::RoleType>(490001));

  EXPECT_EQ(&m.GetPortDic(), &m.Collections()._portDataDic);
  // Ends the test on a wrong count, so begin() below is not read on an empty dictionary.
  ASSERT_EQ(m.GetPortDic().Count(), 8u);
  EXPECT_EQ(m.GetPortDic().begin()->first, PortType::Miami);
  for (const auto& [port, row] : m.GetPortDic()) EXPECT_EQ(row->Id, port);

  EXPECT_EQ(&m.DailyChapterIdToTaskDic(), &m.Missions()._dailyChapterIdToTaskDic);
  // Guards the At(1) in the loop, which needs the chapter to be present.
  ASSERT_TRUE(m.DailyChapterIdToTaskDic().ContainsKey(1));
  std::vector<int32_t> daily;
  for (const auto& mission : m.DailyChapterIdToTaskDic().At(1)) {
    EXPECT_TRUE(mission->IsDaily);
    // The flag in the row and the lookup by id have to agree on what a daily mission is.
    EXPECT_TRUE(m.IsDailyMission(mission->Id));
    daily.push_back(mission->Id);
  }
  EXPECT_EQ(daily, (std::vector<int32_t>{910001, 910002, 910003}));

  EXPECT_EQ(&m.GetFloorUnlockings(), &m.General()._floorUnlockings);
  std::vector<std::pair<int32_t, int32_t>> floors;
  for (const auto& [id, row] : m.GetFloorUnlockings()) floors.emplace_back(id, row->Level);
  // Floor -1 stands between 1 and 2, so iteration is not sorted by floor id. The levels rise along
  // the way: 1, 3, 5, 12.
  EXPECT_EQ(floors, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {-1, 3}, {2, 5}, {3, 12}}));
}

}  // namespace
}  // namespace cfgtest
