// The whole-save map: its members in table order, what the nested maps and preferences hold,
// and applying a map (all or nothing).
#include <gtest/gtest.h>

#include <filesystem>

#include "common/utils/Utils.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "online/cloudsave/CloudSaveTestScope.h"
#include "store/offers/GiftManager.h"
#include "store/offers/PurchaseLedger.h"
#include "store/offers/StoreIAPManager.h"

namespace cloudtest {
namespace {

using Marovia::RemoteGameSavingManager;

// The test compares this list with the keys of a full save as a sequence, so order counts as much
// as presence. It is not alphabetical, so the comparison passes only while the JSON and the
// dictionary both keep insertion order. A new save entry needs its name here at the same position,
// and the 74 in two tests below moves with it.
const std::vector<std::string> kCloudMapKeys = {
    "PropertyPath", "BuildingListPath", "BuildingDataKey", "BuildingEmployeeDataKey", "LockRubbishAreaDataPath",
    "VisitorIdDataPath", "VisitorIdKey", "VisitorInfoSaveKey", "SolicitingSaveDataDataPath", "SailingPath",
    "SpeedUpSaveDataPath", "StatisticalPath", "VisitorEventSaveDataPath", "LobbyMgrListDataPath", "SettleSaveDataPath",
    "MissionDataPath", "TutorialDataPath", "RewardWheelDataSaveDataPath", "SignDaySaveDataPath", "UserSettingsDataPath",
    "ShopAdDataPath", "ReduceDiamondAdjustFirst", "DIYAdjustSaveData", "RoleCollectionListSaveDataPath",
    "CollectProgressSaveDataPath", "PortCollectRedMarkSaveDataPath", "EventCollectRedMarkSaveDataPath",
    "FindGoodsCollectRedMarkSaveDataPath", "RoleCollectedRewardSaveDataPath", "PortCollectedRewardSaveDataPath",
    "EventCollectedRewardSaveDataPath", "FindGoodsCollectedRewardSaveDataPath", "MaroviaSkinSaveDataPath",
    "StoreIAPDataPath", "PassCardSaveDataPath", "PortBuildingDataPath", "AdjustUserKeySaveDataPath", "UserDataPath",
    "UnderWayGiftSaveData", "SavingGiftStartData", "IsFirstShowSavingGiftPanel", "SailingStarGiftData",
    "ProgressGiftSaveData", "ShopDoubleDiamondSaveData", "FirstGiftSaveData", "EndlessGiftSaveData", "DailyGiftSaveData",
    "InterstitialGiftSaveData", "ShinMergeGiftSaveData", "ResGiftLimitationSaveData", "OpenGridActivitySaveDataPath",
    "LeaderboardSaveDataPath", "PuzzleMatchSaveDataPath", "JigsawPuzzleSaveDataPath", "ActivityCarouselSaveDataPath",
    "MergeActivitySaveDataPath", "BuildingMergeSaveDataPath", "NotificationSaveData", "OfflineIAPSaveData",
    "StoreRecordDataPath", "ABTestInfoSaveKey", "USDREVENUE", "first_channel", "first_ad_game_time",
    "MaroviaLevelUpTrackKey", "sum_video", "sum_money", "PlayerAdjustADRevenue", "GameTimerKey", "TrackSaveDataPath",
    "GuestLotterySaveDataPath", "HalloweenSaveDataPath", "ChristmasActivityDataPath", "PurchaseLedger"};

// Sixteen names from the list above whose entries are left out when nothing is stored for them.
// Five are gift records kept as files and eleven are preferences.
const std::vector<std::string> kCloudConditionalKeys = {
    "ReduceDiamondAdjustFirst", "SavingGiftStartData", "IsFirstShowSavingGiftPanel", "SailingStarGiftData",
    "FirstGiftSaveData", "EndlessGiftSaveData", "DailyGiftSaveData", "ABTestInfoSaveKey", "USDREVENUE",
    "first_channel", "first_ad_game_time", "MaroviaLevelUpTrackKey", "sum_video", "sum_money",
    "PlayerAdjustADRevenue", "GameTimerKey"};

// Stores the eleven preferences among the conditional names. Together with StoreGiftRecords this
// makes all sixteen present, which the 74-entry count depends on.
void CloudMapSetEveryPreference() {
  using engine::PlayerPrefs;
  // Some number-like values are stored as strings and others as ints or floats. Each has to be
  // stored in the type its reader asks for.
  PlayerPrefs::SetString("ReduceDiamondAdjustFirst", "1");
  PlayerPrefs::SetString("IsFirstShowSavingGiftPanel", "shown");
  PlayerPrefs::SetString("ABTestInfoSaveKey", "{\"a\":1}");
  PlayerPrefs::SetString("USDREVENUE", "0.25");
  PlayerPrefs::SetInt("first_channel", 3);
  PlayerPrefs::SetInt("first_ad_game_time", 120);
  PlayerPrefs::SetInt("MaroviaLevelUpTrackKey", 7);
  PlayerPrefs::SetInt("sum_video", 11);
  // 0.1f has no exact binary form: widened to double and printed in full it would read
  // 0.10000000149. That makes it a good probe for the expected text "0.1".
  PlayerPrefs::SetFloat("sum_money", 0.1f);
  PlayerPrefs::SetInt("PlayerAdjustADRevenue", 5);
  PlayerPrefs::SetFloat("GameTimerKey", 1234.5f);
}

class CloudSaveMapTest : public CloudSaveTest {
 protected:
  // Writes an empty JSON object for each of the five gift names. A stored file is enough to bring
  // the entry into the map, whatever its content.
  void StoreGiftRecords() {
    for (const char* key : {"SavingGiftStartData", "SailingStarGiftData", "FirstGiftSaveData", "EndlessGiftSaveData",
                            "DailyGiftSaveData"})
      WriteText(key, "{}");
  }
  // Returns the names in the map's own iteration order, without sorting, so that a caller can
  // check the order.
  static std::vector<std::string> Keys(const sys::Dictionary<std::string, std::string>& map) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : map) keys.push_back(k);
    return keys;
  }
};

TEST_F(CloudSaveMapTest, FullSaveGivesEveryMemberInTableOrderAndTheSameTextTwice) {
  Boot();
  // Buildings get ids 100 to 159 and visitors 1 to 300. Only odd positions have staff, hence the
  // 30 staff records expected below.
  StoreShip(60, 300);
  StoreGiftRecords();
  CloudMapSetEveryPreference();
  engine::PlayerPrefs::SetInt("a1k9qz", 0);  // an attribution marker of this device

  // Kept as raw text, because the later comparison with a second call is byte for byte. Building
  // the save must not itself change anything that the next save would show.
  const std::string first = Cloud().GetInternalDataJson();
  const auto map = MapOf(first);
  EXPECT_EQ(Keys(map), kCloudMapKeys);
  EXPECT_EQ(map.Count(), 74u);
  EXPECT_EQ(Cloud().GetInternalDataJson(), first);

  // The marker was copied into the attribution record before that record was taken.
  EXPECT_NE(map.At("AdjustUserKeySaveDataPath").find("a1k9qz"), std::string::npos);
  // Invariant numbers; the preference store was flushed.
  EXPECT_EQ(map.At("sum_money"), "0.1");
  // 1234.5 is exact in binary, so this checks the decimal point and the absence of padding rather
  // than rounding.
  EXPECT_EQ(map.At("GameTimerKey"), "1234.5");
  EXPECT_EQ(map.At("first_channel"), "3");
  EXPECT_TRUE(std::filesystem::exists(engine::PlayerPrefs::FilePath()));

  // The three nested maps are JSON text inside a string member, so each has to be parsed a second
  // time.
  const auto buildings = MapOf(map.At("BuildingDataKey"));
  const auto staff = MapOf(map.At("BuildingEmployeeDataKey"));
  const auto visitors = MapOf(map.At("VisitorInfoSaveKey"));
  EXPECT_EQ(buildings.Count(), 60u);
  EXPECT_EQ(staff.Count(), 30u);
  EXPECT_EQ(visitors.Count(), 300u);
  // The nested value must equal the stored file exactly; it is not rebuilt from the parsed record.
  EXPECT_EQ(buildings.At("BuildingDataPath_105"), ReadText(FileOf("BuildingDataPath_105")));
  // Building 101 is at position 1 and has staff, while building 100 is at position 0 and has none.
  // A building without staff gets no member at all, not an empty one.
  EXPECT_TRUE(staff.ContainsKey("BuildingEmployeeDataPath_101"));
  EXPECT_FALSE(staff.ContainsKey("BuildingEmployeeDataPath_100"));
  EXPECT_EQ(visitors.At("VisitorDataPath_42"), ReadText(FileOf("VisitorDataPath_42")));
  // A record entry is what its owner writes.
  EXPECT_EQ(map.At("PropertyPath"), ReadText(FileOf("PropertyPath")));
}

TEST_F(CloudSaveMapTest, ConditionalEntriesOnlyWhenStoredOrPresent) {
  Boot();
  // Clears the preferences among the names. This test writes no gift record, so those five have
  // nothing stored either.
  for (const std::string& key : kCloudConditionalKeys) engine::PlayerPrefs::DeleteKey(key);
  // An existing key with an empty string must count as nothing stored, so this entry is expected
  // to be missing like the others.
  engine::PlayerPrefs::SetString("ABTestInfoSaveKey", "");  // present but empty
  const auto map = MapOf(Cloud().GetInternalDataJson());
  for (const std::string& key : kCloudConditionalKeys) EXPECT_FALSE(map.ContainsKey(key)) << key;
  // 74 less the 16 conditional names leaves 58 entries that appear even in a fresh game.
  EXPECT_EQ(map.Count(), 74u - kCloudConditionalKeys.size());
  // Not a conditional entry: with no visitor yet, the counter is written as its default 0.
  EXPECT_EQ(map.At("VisitorIdKey"), "0");
  // A ship without visitors still has the entry, holding an empty map.
  EXPECT_EQ(map.At("VisitorInfoSaveKey"), "{}");
}

TEST_F(CloudSaveMapTest, NestedMapsHoldTheStoredRecordsNotTheLiveOnes) {
  Boot();
  StoreShip(2, 1);
  auto live = Model().LoadBuildingData(100);
  // StoreShip stored building 100 with level 1 + 0 % 5 = 1, so a 9 in the saved text could only
  // come from the live object.
  live->Level = 9;  // changed in memory, not saved
  const auto buildings = MapOf(MapOf(Cloud().GetInternalDataJson()).At("BuildingDataKey"));
  EXPECT_EQ(buildings.At("BuildingDataPath_100").find("\"Level\":9"), std::string::npos);
}

// Takes the save of one game, wipes the device, starts a smaller game there and applies the edited
// save to it. Each edit to the map probes one rule of applying.
TEST_F(CloudSaveMapTest, ApplyingWritesEveryEntryThroughItsOwner) {
  Boot();
  StoreShip(3, 2);
  CloudMapSetEveryPreference();
  // 777 is the marker followed through the test: first into the map, then into the live model and
  // the file of the second game.
  Model().PropertySaveData->Diamond = 777;
  Model().SaveProperty();
  auto map = MapOf(Cloud().GetInternalDataJson());

  // Another device's game: fewer buildings, other values.
  std::filesystem::remove_all(SaveFolder());
  // Files and preferences are separate stores, so both have to be emptied before the second game
  // starts.
  engine::PlayerPrefs::DeleteAll();
  // This name is removed from the map below. A missing entry must leave the local value alone, not
  // clear it.
  engine::PlayerPrefs::SetString("IsFirstShowSavingGiftPanel", "local");
  Boot();
  // Stores building 100 and no visitors. The files of buildings 101 and 102 and of visitor 2,
  // checked below, can therefore only come from the applied map.
  StoreShip(1, 0);
  // Building 101 comes under its own id even when its member is named otherwise.
  auto nested = MapOf(map.At("BuildingDataKey"));
  // Moves the record to a member name that says nothing about the building. The file name must
  // then come from the id inside the record.
  nested["SomethingElse"] = nested.At("BuildingDataPath_101");
  nested.Remove("BuildingDataPath_101");
  map["BuildingDataKey"] = JsonOf(nested);
  // This unreadable entry does not make the apply fail, unlike the bad PropertyPath values in the
  // bad-map test further down.
  map["MergeActivitySaveDataPath"] = "not a record";
  // An unknown name is passed over without its value being parsed: the lone brace is not JSON, yet
  // the apply succeeds and no file is made.
  map["UnknownKey"] = "{";
  map.Remove("IsFirstShowSavingGiftPanel");

  ASSERT_TRUE(Cloud().InternalGameSavedDataSyncToLocal(JsonOf(map)));
  EXPECT_TRUE(Cloud().InLogout);
  // The game stays paused under the sync's own id after a successful apply. The bad-map test
  // checks that a failed one does not take this pause.
  EXPECT_EQ(Marovia::MaroviaManager::I().PauseOwner(), RemoteGameSavingManager::DataSyncPauseId);
  // The live model has to change as well as the file, so both are checked.
  EXPECT_EQ(Model().PropertySaveData->Diamond, 777);
  EXPECT_NE(ReadText(FileOf("PropertyPath")).find("777"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(FileOf("BuildingDataPath_101")));
  EXPECT_TRUE(std::filesystem::exists(FileOf("BuildingDataPath_102")));
  EXPECT_TRUE(std::filesystem::exists(FileOf("VisitorDataPath_2")));
  // Exact equality is intended: the text "0.1" must parse back to the same float that was stored.
  EXPECT_EQ(engine::PlayerPrefs::GetFloat("sum_money"), 0.1f);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("first_channel"), 3);
  EXPECT_EQ(engine::PlayerPrefs::GetString("IsFirstShowSavingGiftPanel"), "local");
  EXPECT_FALSE(std::filesystem::exists(FileOf("UnknownKey")));

  // Saving stops until the restart: nothing holding the old game writes over the restore.
  Model().PropertySaveData->Diamond = 1;
  // The model now holds 1. If this call still wrote, the file would lose the restored 777.
  Model().SaveProperty();
  EXPECT_NE(ReadText(FileOf("PropertyPath")).find("777"), std::string::npos);
}

TEST_F(CloudSaveMapTest, AnEmptyVisitorMapChangesNoVisitor) {
  Boot();
  StoreShip(0, 2);
  const std::string before = ReadText(FileOf("VisitorDataPath_1"));
  // A map with a single entry is accepted; the other 73 names may be missing.
  sys::Dictionary<std::string, std::string> map;
  map["VisitorInfoSaveKey"] = "{}";
  ASSERT_TRUE(Cloud().InternalGameSavedDataSyncToLocal(JsonOf(map)));
  EXPECT_EQ(ReadText(FileOf("VisitorDataPath_1")), before);
}

// Each row spoils one entry of a complete, valid save. One bad entry must reject the whole map, so
// checking has to finish before the first write.
TEST_F(CloudSaveMapTest, ABadMapWritesNothingAndLeavesTheGameRunning) {
  struct Row {
    const char* what;
    const char* key;
    const char* value;
  };
  // The values fail at different depths: broken JSON, the wrong kind of JSON, a wrong member type,
  // or a number that will not convert. 4294967296 is 2^32, one past the largest unsigned 32-bit
  // value, and "1,5" uses a decimal comma.
  const Row rows[] = {
      {"record that is not JSON", "PropertyPath", "{"},
      {"record of the wrong shape", "PropertyPath", "[1,2]"},
      {"record of a wrong member type", "PropertyPath", "{\"Diamond\":\"many\"}"},
      {"nested map that is not a map", "BuildingDataKey", "[]"},
      {"nested value that is no record", "BuildingDataKey", "{\"BuildingDataPath_1\":\"null\"}"},
      {"nested value that is not text", "VisitorInfoSaveKey", "{\"VisitorDataPath_1\":{}}"},
      {"integer preference that is no number", "first_channel", "three"},
      {"integer preference out of range", "VisitorIdKey", "4294967296"},
      {"float preference that is no number", "sum_money", "1,5"},
      {"paid orders of a wrong member type", "PurchaseLedger", "{\"Granted\":5}"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Every row starts its own game, so that one row's outcome cannot hide the next one's.
    Boot();
    const std::string property = ReadText(FileOf("PropertyPath"));
    auto map = MapOf(Cloud().GetInternalDataJson());
    map["PropertyPath"] = "{\"Diamond\":999}";  // a good entry that must not be written either
    // Comes after the good PropertyPath entry on purpose: the first three rows replace that entry
    // with their bad value, and the others leave it in place as the write that must not happen.
    map[row.key] = row.value;
    EXPECT_FALSE(Cloud().InternalGameSavedDataSyncToLocal(JsonOf(map)));
    EXPECT_FALSE(Cloud().InLogout);
    EXPECT_NE(Marovia::MaroviaManager::I().PauseOwner(), RemoteGameSavingManager::DataSyncPauseId);
    EXPECT_EQ(ReadText(FileOf("PropertyPath")), property);
    // A rejected map must not mark the device as restored either.
    EXPECT_FALSE(Marovia::Utils::IsUserRestoreData());
  }
  EXPECT_FALSE(Cloud().InternalGameSavedDataSyncToLocal("not json"));
  // The outer text is valid JSON here, but its member is a number where every entry has to be
  // text.
  EXPECT_FALSE(Cloud().InternalGameSavedDataSyncToLocal("{\"PropertyPath\":1}"));
}

// The ledger of paid orders travels with the goods it granted. Restored on another device it is
// merged into that device's: an order granted on either is never granted again, and an order
// waiting on either (paid, not granted anywhere) still waits for the next start.
TEST_F(CloudSaveMapTest, ARestoredLedgerNeitherGrantsAnOrderAgainNorLosesAWaitingOne) {
  using Marovia::PurchaseLedger;
  using Marovia::StoreIAPManager;
  // Keeps the list's order, because the checks below also fix the order in which orders wait.
  auto ids = [](const std::vector<Marovia::PurchaseLedgerOrder>& orders) {
    std::vector<std::string> v;
    for (const auto& o : orders) v.push_back(o.orderId);
    return v;
  };
  Boot();
  StoreIAPManager::I().Ledger().MarkGranted("diamond_1_cn", "GPA.a1");
  ASSERT_TRUE(StoreIAPManager::I().Ledger().Keep({"diamond_2_cn", "GPA.a2", 1200}));
  const auto map = MapOf(Cloud().GetInternalDataJson());
  ASSERT_TRUE(map.ContainsKey(PurchaseLedger::SavePath));
  // The exact text is pinned, member order included, because saves already stored have to stay
  // readable.
  EXPECT_EQ(map.At(PurchaseLedger::SavePath), R"({"Granted":["GPA.a1"],"Waiting":[{"code":"diamond_2_cn","orderId":"GPA.a2","price":1200}]})");

  // Another device of the account: its own orders, one of them waiting for what the copy granted.
  std::filesystem::remove_all(SaveFolder());
  // The manager is a singleton that outlives the save folder. Without a new one, the second device
  // would still hold the first device's orders in memory.
  sys::Singleton<StoreIAPManager>::Replace(std::make_shared<StoreIAPManager>());
  Boot();
  StoreIAPManager::I().Ledger().MarkGranted("diamond_1_cn", "GPA.b1");
  ASSERT_TRUE(StoreIAPManager::I().Ledger().Keep({"diamond_1_cn", "GPA.b2", 600}));
  // GPA.a1 waits here but is already granted in the copy, so the merge has to drop it instead of
  // granting it a second time.
  ASSERT_TRUE(StoreIAPManager::I().Ledger().Keep({"diamond_1_cn", "GPA.a1", 600}));
  ASSERT_TRUE(Cloud().InternalGameSavedDataSyncToLocal(JsonOf(map)));

  PurchaseLedger saved;  // as the next start reads it
  for (const char* id : {"GPA.a1", "GPA.b1"}) EXPECT_TRUE(saved.IsGranted(id)) << id;
  // Waiting here are b2 and a1, and the copy adds a2. With a1 granted, b2 and a2 remain, local
  // orders first.
  EXPECT_EQ(ids(saved.Data().Waiting), (std::vector<std::string>{"GPA.b2", "GPA.a2"}))
      << "an order granted in the copy waits no more; the waiting ones of both devices wait";
  // The last one is GPA.a2, so its price has come across with it.
  EXPECT_EQ(saved.Data().Waiting.back().price, 1200);
  // Applied twice (a second restore): nothing changes.
  ASSERT_TRUE(Cloud().InternalGameSavedDataSyncToLocal(JsonOf(map)));
  PurchaseLedger again;
  EXPECT_EQ(ids(again.Data().Waiting), (std::vector<std::string>{"GPA.b2", "GPA.a2"}));
  EXPECT_EQ(again.Data().Granted.size(), 2u);
}

TEST_F(CloudSaveMapTest, TheNewestCopyIsChosen) {
  using Brisel::Login::SavedData;
  // Builds a copy with its id and time. The file is listed through two parallel vectors, a key and
  // its address, and leaving both empty makes a copy without game data.
  auto copy = [](const char* id, int64_t time, bool hasFile = true) {
    SavedData d;
    d.Meta.Id = id;
    d.Meta.LastUpdated = time;
    if (hasFile) {
      d.extraKeys = {"GameData"};
      d.extraValues = {"https://x/" + std::string(id)};
    }
    return d;
  };
  struct Row {
    const char* what;
    std::vector<SavedData> copies;
    std::string target;
    const char* chosen;  // null: none
  };
  // A target id outranks time: B with time 1 is chosen over A with 50. An unlisted target gives
  // none and does not fall back to the newest copy.
  const std::vector<Row> rows = {
      {"largest time", {copy("A", 5), copy("B", 9), copy("C", 3)}, "", "B"},
      {"tie: the later listed", {copy("A", 9), copy("B", 9)}, "", "B"},
      {"negative times never qualify", {copy("A", -1), copy("B", -5)}, "", nullptr},
      {"zero qualifies", {copy("A", 0)}, "", "A"},
      {"copies without the file are passed over", {copy("A", 50, false), copy("B", 1)}, "", "B"},
      {"empty list", {}, "", nullptr},
      {"target id", {copy("A", 50), copy("B", 1)}, "B", "B"},
      {"target id not listed", {copy("A", 50)}, "Z", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const SavedData* chosen = RemoteGameSavingManager::ChooseCopy(row.copies, row.target);
    if (!row.chosen) {
      EXPECT_EQ(chosen, nullptr);
    } else {
      // Stops the test on null, because the next line dereferences the pointer.
      ASSERT_NE(chosen, nullptr);
      EXPECT_EQ(chosen->Meta.Id, row.chosen);
    }
  }
}

}  // namespace
}  // namespace cloudtest
