/*
 * Checks how the configuration tables are queued, found by key, parsed and indexed into the
 * registry's containers. Some tests go the whole way: they build the scopes, load through the
 * asset set and look at the result. Others hand text straight to ParseTable on a registry that
 * belongs to no scope, which leaves asset loading out. Both ways share the rule that bad or absent
 * data is logged under the table's name and leaves usable containers, not null ones. Where tables
 * write to the same container, the order of the parse calls is part of what is tested.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/assets/ActivityTables.h"
#include "data/assets/CollectionTables.h"
#include "data/assets/ConfigWorld.h"
#include "data/assets/GeneralTables.h"
#include "data/assets/MissionTables.h"
#include "data/assets/OfferTables.h"
#include "data/assets/SeasonalTables.h"
#include "data/assets/ShopTables.h"

namespace cfgtest {
namespace {

using Marovia::AssetsManager;
namespace mc = MaroviaCommon;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, which Parse turns into a test failure naming the table.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Differs from the base registry just in the scheme number, which makes tables with a variant load
// their "_B" file. BuildScopes takes an instance of it in place of the default registry.
class SchemeBAssetsManager : public AssetsManager {
  SYS_TYPE(SchemeBAssetsManager, "Test.SchemeBAssetsManager", AssetsManager)
 public:
  int32_t MergeUnlockType() const override { return 1; }
};

class AssetsManagerTablesTest : public ConfigWorld {
 protected:
  // Runs one general table's parse step on its fixture file.
  void Parse(AssetsManager& m, const std::string& table) {
    std::string text = ReadText(Fixture("data/config/addressables/MaroviaCore/Config/" + table + ".json"));
    // An ASSERT in a helper leaves the helper and not the test. After a failure here the calling
    // test goes on, with the table unparsed.
    ASSERT_FALSE(text.empty()) << table;
    ASSERT_TRUE(m.ParseTable(table, text)) << table;
  }
  // Belongs to no scope and is filled by Parse alone. GoogleTest builds a new fixture for each
  // test, so no rows carry over from one test to the next.
  AssetsManager plain;
};

TEST_F(AssetsManagerTablesTest, TheQueueHoldsEveryGeneralTableWithTheMissionTablesAfterTheLevels) {
  const auto& names = AssetsManager::GeneralTableNames();
  // The checks below read up to names[7], so a shorter list has to stop the test here.
  ASSERT_GT(names.size(), 7u);
  EXPECT_EQ(names[2], "LevelExpConfig");
  EXPECT_EQ((std::vector<std::string>(names.begin() + 3, names.begin() + 7)),
            (std::vector<std::string>{"TaskData", "TaskDailyData", "ChapteReward", "TaskDailyReward"}));
  EXPECT_EQ(names[7], "GoodsConfig");
  EXPECT_EQ(names.back(), "ChristmasCamp");
  BuildScopes();
  manager->LoadAllJson();
  EXPECT_EQ(res->QueuedTaskCount(), names.size());  // queued only: nothing runs before Loading
  EXPECT_TRUE(manager->General()._behaviorTimeInfoDic.Empty());
}

TEST_F(AssetsManagerTablesTest, KeysFollowTheMergeUnlockScheme) {
  struct Case {
    const char* table;
    int32_t type;
    const char* key;
  };
  // Tables with a variant get "_B" before the extension under type 1 and their plain name under
  // type 0. GoodsConfig has no variant, so its key is the same for both types.
  const Case cases[] = {
      {"Commodity", 0, "MaroviaCore/Config/Commodity.json"},
      {"Commodity", 1, "MaroviaCore/Config/Commodity_B.json"},
      {"MergeReward", 1, "MaroviaCore/Config/MergeReward_B.json"},
      {"MergeOpenOrder", 1, "MaroviaCore/Config/MergeOpenOrder_B.json"},
      {"MergeOpenOrder", 0, "MaroviaCore/Config/MergeOpenOrder.json"},
      {"GoodsConfig", 0, "MaroviaCore/Config/GoodsConfig.json"},
      {"GoodsConfig", 1, "MaroviaCore/Config/GoodsConfig.json"},
  };
  for (const auto& c : cases) EXPECT_EQ(AssetsManager::JsonFileKey(c.table, c.type), c.key) << c.table << c.type;
  // The assignment fixes scheme A.
  EXPECT_EQ(plain.JsonFileKey("Commodity"), "MaroviaCore/Config/Commodity.json");
}

TEST_F(AssetsManagerTablesTest, TheFixtureSetLoadsThroughTheAssetSet) {
  BuildScopes();
  LoadGeneralTables();
  const AssetsManager& m = *manager;
  EXPECT_EQ(m.General()._behaviorTimeInfoDic.Count(), 4u);
  // The level table's rows are not sorted: the top level is the last row's.
  EXPECT_EQ(m.General().MaroviaMaxLv, 2);
  EXPECT_EQ(m.General().SigninUnlockLv, 1);
  EXPECT_EQ(m.General().TurntableUnlockLv, 3);
  EXPECT_EQ(m.General().GuestLotteryOpenLv, 2);
  EXPECT_EQ(m.Activities().TotalJigsawPuzzleFragmentCount, 3);
  ASSERT_NE(m.Activities().GuestLotteryPrizeConfig, nullptr);
  EXPECT_EQ(m.Activities().GuestLotteryPrizeConfig->InitialDiamond, 10);  // the first row only
  // Gift bag 1 comes from the plain file. The scheme B test expects the reverse, bag 2 and no bag
  // 1, so this pair shows which file was read.
  ASSERT_TRUE(m.General()._signGiftBags.ContainsKey(1));
  EXPECT_FALSE(m.General()._signGiftBags.ContainsKey(2));
  EXPECT_EQ(m.Missions().MissionConfigDic.Count(), 5u);
  // A table without a file is reported by name and stays an empty container; a first-row table
  // gets its default record, as an empty list gives it.
  EXPECT_TRUE(LoggedError("Config table \"Turntable\""));
  EXPECT_TRUE(m.General()._rewardWheelConfig.Empty());
  // The record exists although the table gave no row, so readers can use its fields without a null
  // check. ChristmasPeople then has its default of 0.
  ASSERT_NE(m.Seasonal().ChristmasLeaderboardConfig, nullptr);
  EXPECT_EQ(m.Seasonal().ChristmasLeaderboardConfig->ChristmasPeople, 0);
  EXPECT_TRUE(LoggedError("Config table \"ChristmasLeaderboard\": no row"));
}

TEST_F(AssetsManagerTablesTest, WithoutAnyTableFileNoRecordOrContainerIsNull) {
  UseAssets(TempDir());  // an asset store that holds nothing
  BuildScopes();
  LoadGeneralTables();
  const AssetsManager& m = *manager;
  // Each queued table must be reported by itself. One failed load may not stop the tables after it
  // or hide their errors.
  for (const auto& name : AssetsManager::GeneralTableNames())
    EXPECT_TRUE(LoggedError("Config table \"" + name + "\"")) << name;
  ASSERT_NE(m.Activities().GuestLotteryPrizeConfig, nullptr);
  EXPECT_TRUE(m.Activities().GuestLotteryPrizeConfig->Infos.empty());
  EXPECT_TRUE(LoggedError("Config table \"FruitConfig\": no row"));
  ASSERT_NE(m.Seasonal().ChristmasLeaderboardConfig, nullptr);
  EXPECT_TRUE(LoggedError("Config table \"ChristmasLeaderboard\": no row"));
  ASSERT_NE(m.Seasonal().EDPassCardLvConfigs, nullptr);
  // The list object is there but holds no node, so looking up an index gives null instead of
  // failing.
  EXPECT_EQ(m.Seasonal().EDPassCardLvConfigs->GetNodeByIndex(1), nullptr);
  EXPECT_EQ(m.General().MaroviaMaxLv, 0);
  EXPECT_TRUE(m.Missions().MissionConfigDic.Empty());
}

TEST_F(AssetsManagerTablesTest, WithoutAnAssetSetTheTablesAreReadAsEmpty) {
  AssetsManager alone;  // never built into a scope: no asset set to load from
  // With no asset set there is no queue to wait for: the tables are handled inside this call, and
  // the records are checked right after it without a loading run.
  alone.LoadAllJson();
  ASSERT_NE(alone.Activities().GuestLotteryPrizeConfig, nullptr);
  ASSERT_NE(alone.Seasonal().ChristmasLeaderboardConfig, nullptr);
  EXPECT_TRUE(LoggedError("Config table \"GoodsConfig\": no asset set"));
}

TEST_F(AssetsManagerTablesTest, SchemeBReadsTheVariantFilesOfItsTables) {
  BuildScopes(std::make_shared<SchemeBAssetsManager>());
  LoadGeneralTables();
  EXPECT_TRUE(manager->General()._signGiftBags.ContainsKey(2));
  EXPECT_FALSE(manager->General()._signGiftBags.ContainsKey(1));
  EXPECT_EQ(manager->Shop()._goodsConfig.Count(), 2u);  // not a scheme-B table: its plain file
  // The error names the full key with its suffix. A missing variant file is reported as such and
  // not quietly replaced by the plain one.
  EXPECT_TRUE(LoggedError("MaroviaCore/Config/MergeReward_B.json"));
}

TEST_F(AssetsManagerTablesTest, GiftRowsAreKeyedByTheirPurchaseIdInEveryContainer) {
  Parse(plain, "GiftConfig");
  // Comparing whole key vectors checks the order as well: keys come out in the order in which the
  // rows were added.
  EXPECT_EQ(plain.Offers().allGiftConfigs.Keys().ToVector(),
            (std::vector<std::string>{"gift_skin", "x", "gift_limited", "gift_merge"}));
  EXPECT_TRUE(plain.Offers()._giftConfig.ContainsKey("gift_skin"));
  ASSERT_TRUE(plain.Offers()._giftValue.ContainsKey("gift_skin"));
  EXPECT_EQ(plain.Offers()._giftValue.At("gift_skin")->size(), 1u);
  EXPECT_TRUE(plain.Offers().gift_progress.ContainsKey("x"));
  EXPECT_FALSE(plain.Offers().gift_progress.ContainsKey("gift_sail"));
  EXPECT_TRUE(plain.Offers().gift_skinMerge.ContainsKey("gift_merge"));
  // A limited-time row is only in the list of all gifts.
  for (const auto* dic : {&plain.Offers()._giftConfig, &plain.Offers().gift_progress, &plain.Offers().gift_daily, &plain.Offers().gift_first,
                          &plain.Offers().gift_boatman, &plain.Offers().InterstitialGift, &plain.Offers().gift_skinMerge,
                          &plain.Offers().gift_DiamondTimelimited, &plain.Offers().gift_EmpTimelimited, &plain.Offers().gift_CoinDisposable}) {
    // Each container for a single kind of gift is checked, so a limited-time row that slips into a
    // second one is caught whichever it is.
    EXPECT_FALSE(dic->ContainsKey("gift_limited"));
  }
  Parse(plain, "SelectableConfig");
  EXPECT_EQ(plain.Offers().gift_limitedtime.Keys().ToVector(), (std::vector<std::string>{"sel_a", "cn_b"}));
  Parse(plain, "EndlessConfig");
  EXPECT_EQ(plain.Offers().gift_endless.size(), 2u);
  // Both endless rows are in the list, but just one has an entry by purchase id, so the two sizes
  // differ on purpose.
  EXPECT_EQ(plain.Offers().gift_endlessInapp.Keys().ToVector(), (std::vector<std::string>{"endless_1"}));
  Parse(plain, "GoodsConfig");
  EXPECT_EQ(plain.Shop()._goodsValue.Keys().ToVector(), (std::vector<std::string>{"cn_g2"}));
  // Two diamond goods are grouped under their type, while the value table above holds the single
  // key "cn_g2". The two containers are not filled from the same set of rows.
  EXPECT_EQ(plain.Shop()._goodsConfig.At(mc::GoodsType::diamond).size(), 2u);
}

TEST_F(AssetsManagerTablesTest, EventsAreIndexedByTypeGroupAndRole) {
  Parse(plain, "EventControl");
  using Marovia::SailingEventType;
  // The pointer is asserted before the next line reads through it.
  ASSERT_NE(plain.GetEventControlDetail(SailingEventType::DropMoney), nullptr);
  EXPECT_EQ(plain.GetEventControlDetail(SailingEventType::DropMoney)->Id, 12);
  EXPECT_EQ(plain.Collections().EventDetailGroupDic.At(SailingEventType::Treasure), Marovia::EventControlGroup::SailingEvent);
  EXPECT_EQ(plain.Collections().EventDetailGroupDic.At(SailingEventType::Guitar), Marovia::EventControlGroup::FindTreasure);
  EXPECT_EQ(plain.Collections().RoleFindGoodsEventIdDic.At(mc::RoleType::None), (std::vector<int32_t>{21}));
  // One event can serve several roles: id 22 is listed under both Model and Foodie, while id 21
  // stands under None.
  EXPECT_EQ(plain.Collections().RoleFindGoodsEventIdDic.At(mc::RoleType::Model), (std::vector<int32_t>{22}));
  EXPECT_EQ(plain.Collections().RoleFindGoodsEventIdDic.At(mc::RoleType::Foodie), (std::vector<int32_t>{22}));
  EXPECT_FALSE(plain.Collections().RoleFindGoodsEventIdConfig.ContainsKey(11));  // not a find-treasure event
  EXPECT_EQ(plain.Collections().RoleFindGoodsEventIdConfig.At(21)->EventType, SailingEventType::BowTie);
}

TEST_F(AssetsManagerTablesTest, DerivedFieldsAndReplacingTables) {
  Parse(plain, "PortInvestData");
  EXPECT_EQ(plain.General().PortInvestComfigs.Keys().ToVector(), (std::vector<Marovia::PortType>{Marovia::PortType::Miami}));

  Parse(plain, "HalloweenPassConfig");
  const auto& day = plain.Seasonal().HalloweenTimePassMemoryConfigDic.At(1);
  // Two rows share day 1 and NormalCard, and the second replaces the first. This is the opposite
  // of the tables that keep the first row of a key and log the second.
  EXPECT_EQ(day.At(Marovia::HalloweenCardType::NormalCard)->InappId, "h_second");  // the later row
  EXPECT_EQ(day.At(Marovia::HalloweenCardType::NormalCard)->PayID, "h_second");
  EXPECT_EQ(day.At(Marovia::HalloweenCardType::VipCard)->PayID, "h_cn");

  engine::LogCapture log;
  Parse(plain, "EDPassCardConfig");
  const auto& season = plain.Seasonal().EDPassCardConfigCacheDatas.At(1);
  // Level 2 occurs twice for the free card. The repeat is logged and skipped, so the keys are 1
  // and 2 and the card keeps its other rewards.
  EXPECT_EQ(season.At(Marovia::EDPassCardType::Free)->RewardConfigInfos.Keys().ToVector(),
            (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(log.Contains("LoadJsonFile RewardConfigInfos.ContainsKey(rewardConfigInfo.Level)  Level = 2"));
  EXPECT_EQ(season.At(Marovia::EDPassCardType::Vip)->RewardConfigInfos.Count(), 1u);

  Parse(plain, "TimePassConfig");
  const auto& card = plain.Seasonal().SeasonIdTimePassCardConfigDic.At(1).At(1).At(Marovia::TimePassCardType::NormalCard);
  EXPECT_EQ(card->TxtDayName, "again");
  // GetAllIndices returns the nodes' own numbers, not their positions, so a list with one node can
  // give {3}.
  EXPECT_EQ(card->DayLinkedListRewardInfos->GetAllIndices(), (std::vector<int32_t>{3}));

  Parse(plain, "PassSeason");
  const auto& pass = plain.Seasonal().PassSeasons.At(Marovia::PassSeasonType::EdPassCard);
  EXPECT_EQ(pass->UnLockLevel, 6);
  EXPECT_EQ(pass->PassSeasonsDoublyLinkedList->GetAllIndices(), (std::vector<int32_t>{3}));

  Parse(plain, "EDPassCardLvConfig");
  ASSERT_NE(plain.Seasonal().EDPassCardLvConfigs->GetNodeByIndex(2), nullptr);
  EXPECT_EQ(plain.Seasonal().EDPassCardLvConfigs->GetNodeByIndex(2)->Data().Exp, 100);

  Parse(plain, "ActivityCarouselConfig");
  // The dictionary leads from an activity to its group: activity 3 belongs to group 2.
  EXPECT_EQ(plain.Activities().ActivityGroupIdDic.At(3), 2);
  EXPECT_EQ(plain.Activities().ActivityCarouselInfoDic.Count(), 3u);

  Parse(plain, "HeadSculpture");
  EXPECT_TRUE(plain.Activities().HeadSculptureConfigs.At(mc::PlayerHeadType::Personal_000001)->isDefaultUnlock);
  EXPECT_FALSE(plain.Activities().HeadSculptureConfigs.At(mc::PlayerHeadType::Personal_000002)->isDefaultUnlock);
}

TEST_F(AssetsManagerTablesTest, AMissionIdInBothMissionTablesIsLoggedAndTheLaterRowsStay) {
  engine::LogCapture log;
  Parse(plain, "TaskData");
  Parse(plain, "TaskDailyData");
  EXPECT_TRUE(log.Contains("MissionConfigDic.ContainsKey(config.Id)  Id = 102"));
  // Id 102 was taken by TaskData, so the row of the same id in TaskDailyData is refused and the
  // stored mission stays a main one.
  EXPECT_FALSE(plain.GetMissionConfig(102)->IsDaily);  // the main mission keeps its id
  EXPECT_FALSE(plain.IsDailyMission(102));
  EXPECT_TRUE(plain.IsDailyMission(502));  // the row after the duplicate is kept
  EXPECT_TRUE(plain.GetMissionConfig(502)->IsDaily);
  EXPECT_EQ(plain.Missions()._dailyChapterIdToTaskDic.At(1).size(), 2u);
  EXPECT_EQ(plain.GetChapterIdToTaskIdDic(1)->Count(), 2u);
  EXPECT_EQ(plain.Missions()._missionWithOutCompleted.size(), 3u);

  // Either table may complete first: the daily one then keeps the id.
  AssetsManager other;
  Parse(other, "TaskDailyData");
  Parse(other, "TaskData");
  EXPECT_TRUE(other.GetMissionConfig(102)->IsDaily);
  // The size depends on which table is parsed first: 3 when TaskData leads, as above, and 2 when
  // TaskDailyData does.
  EXPECT_EQ(other.Missions()._missionWithOutCompleted.size(), 2u);
  // Mission 201 comes from the table parsed second, so the clash over 102 did not end the reading
  // of that table either.
  EXPECT_TRUE(other.Missions().MissionConfigDic.ContainsKey(201));
}

// Each case pairs a text with the ids that must survive and the message that must be logged. Text
// that is no list yields nothing, while one bad row costs just that row. In "[7,{\"Id\":2,...}]"
// row 0 is reported, counted from zero, and id 2 is kept.
TEST_F(AssetsManagerTablesTest, BadTableTextsAreReportedByNameAndKeepWhatCouldBeRead) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<int32_t> ids;
    const char* logged;
  };
  const Case cases[] = {
      {"empty text", "", {}, "the text is empty"},
      {"not JSON", "[{\"Id\":1,", {}, "not valid JSON"},
      {"not a list", "{\"Id\":1}", {}, "not a JSON list"},
      {"a row that is not an object", "[7,{\"Id\":2,\"Value\":[1]}]", {2}, "row 0 is not an object"},
      {"a row of the wrong shape", "[{\"Id\":\"one\"},{\"Id\":2,\"Value\":[1]}]", {2}, "row 0 does not fit"},
      {"a duplicate key", "[{\"Id\":1,\"Value\":[1]},{\"Id\":1,\"Value\":[2]},{\"Id\":3,\"Value\":[3]}]", {1, 3},
       "duplicate key 1 in _behaviorTimeInfoDic"},
  };
  for (const auto& c : cases) {
    engine::LogCapture log;
    // A new registry and a new log for each case keep the ids and messages of one case from
    // satisfying the next.
    AssetsManager m;
    // The result says whether the table name is known, not whether the text was good. Even empty
    // text gives true, and the unknown name at the end of this test gives false.
    EXPECT_TRUE(m.ParseTable("AnimationConfig", c.text));
    EXPECT_EQ(m.General()._behaviorTimeInfoDic.Keys().ToVector(), c.ids) << c.name;
    EXPECT_TRUE(log.Contains(std::string("Config table \"AnimationConfig\": ") + c.logged, engine::LogType::Error))
        << c.name;
  }
  AssetsManager m;
  m.ParseTable("AnimationConfig", "[{\"Id\":1,\"Value\":[1]},{\"Id\":1,\"Value\":[2]}]");
  // The two rows for key 1 hold 1 and 2, so the answer 1 proves that the duplicate did not
  // overwrite the first.
  EXPECT_EQ(m.GetFirstBehaviorTime(1), 1);  // the first row of a key stays

  // A first-row table without rows still gives a record.
  m.ParseTable("FruitConfig", "[]");
  ASSERT_NE(m.Activities().GuestLotteryPrizeConfig, nullptr);
  EXPECT_TRUE(m.Activities().GuestLotteryPrizeConfig->Infos.empty());
  // An empty level table leaves the top level as it was.
  m.ParseTable("LevelExpConfig", "[{\"Level\":4}]");
  m.ParseTable("LevelExpConfig", "[]");
  // The level stays at 4 because the top level is taken from the last row, and an empty list has
  // none to take it from.
  EXPECT_EQ(m.General().MaroviaMaxLv, 4);
  EXPECT_FALSE(m.ParseTable("NoSuchTable", "[]"));
}

}  // namespace
}  // namespace cfgtest
