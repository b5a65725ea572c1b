// The reading and writing rules the save files rely on: members in declaration order, missing
// members keep the constructor's values, unknown members are skipped, constructor-made lists are
// filled in place.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/records/ActivitySaveRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/CounterRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/PortRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"

namespace {

using namespace Marovia;
namespace mc = MaroviaCommon;

// Checks the JSON form of the save records from both sides: which keys and value forms are
// written, and what a record holds after text has been read into it. The tests build records in
// memory, convert them with sys::ToJson or ToJsonString, and read literals through FromJsonString,
// which either returns a new record or fills one passed in. The filling form matters where the
// record's earlier contents decide the result.
class SaveRecordJsonTest : public testsupport::WorldTest {};

// Keeps the order in which the object yields its keys, so comparing the result with a list checks
// order as well as presence. Keys of nested objects are not visited.
std::vector<std::string> Keys(const sys::Json& json) {
  std::vector<std::string> keys;
  for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
  return keys;
}

TEST_F(SaveRecordJsonTest, MembersAreWrittenInDeclarationOrder) {
  EXPECT_EQ(Keys(sys::ToJson(PropertySaveData{})),
            (std::vector<std::string>{"Coin", "Lv", "Exp", "Diamond", "Oil", "Water", "Power", "MaxOil",
                                      "EmployeeCertificate", "BuildEnengineer", "Invest", "Steel", "Lumber", "Rock",
                                      "isVip", "isSVip", "StaminaDT", "LvUpGrantedLv"}));
  EXPECT_EQ(Keys(sys::ToJson(SailingSaveData{})),
            (std::vector<std::string>{"SailMark", "IsAtWharf", "ConsumeEarning", "RentEarning", "SailCount",
                                      "CompleteSailCount", "ArrivePortCount", "isFirstSail", "StartPort", "EndPort",
                                      "UnLockPortDic", "DuaTime", "SailingTotalTimer", "OilCost",
                                      "LastRewardCoinDic", "ResidueTime", "CurProgress"}));
  // Fields first, then the computed properties in their own order.
  const std::vector<std::string> building = Keys(sys::ToJson(BuildingSaveData(7, mc::BuildingType::Cinema)));
  // The last 20 keys are the computed ones. 48 in all leaves 28 plain fields at indexes 0 to 27,
  // which is why index 27 is checked as the last of them. A new plain field moves the total and
  // that index; a new computed one moves the total and the 20.
  const std::vector<std::string> tail(building.end() - 20, building.end());
  EXPECT_EQ(building.size(), 48u);
  EXPECT_EQ(building.front(), "Id");
  EXPECT_EQ(building[27], "RedDotDIYItemIds");
  EXPECT_EQ(tail, (std::vector<std::string>{"IsBuilding", "IsUpgrading", "Buff", "IsGuestRoom", "BuildRemainingTime",
                                            "TimeColdTS", "BuildTs", "BuildProgress", "BuildRemainingTimeStr",
                                            "UpgradeRemainingTime", "UpgradeTs", "UpgradeProgress",
                                            "UpgradeRemainingTimeStr", "RemainingTime", "RepairRemainingTime",
                                            "RepairTs", "RepairProgress", "RepairRemainingTimeStr", "UseWater",
                                            "UseElectric"}));
  // The private rows are written under the accessor's name, after the plain members.
  EXPECT_EQ(Keys(sys::ToJson(PassCardSaveData{})),
            (std::vector<std::string>{"passAnimaLv", "isShowPanel", "GetPassCardGiftData"}));
}

TEST_F(SaveRecordJsonTest, ValueFormsOfTheSaveFiles) {
  PropertySaveData property;
  property.Coin = BigNum(1500);
  // 1500 is held as 1.5 with Unit 1, so it is written as an object with those two parts and not as
  // a plain JSON number.
  EXPECT_EQ(sys::ToJson(property)["Coin"].dump(), R"({"TempValue":1.5,"Unit":1})");
  EXPECT_TRUE(sys::ToJson(property)["StaminaDT"].is_null());

  BuildingSaveData building(3, mc::BuildingType::Restaurant);
  building.BuildingState = BuildingState::Building;
  building.SetBuildDT(sys::DateTime(2025, 1, 2, 3, 4, 5), 90);
  const sys::Json json = sys::ToJson(building);
  // An enum held as a value is written as its number, while an enum used as a map key is written
  // by name, as "Cinema" shows below.
  EXPECT_EQ(json["Type"], 1);
  EXPECT_EQ(json["BuildingState"], 1);
  // This date is nested under "str" with the month first; LastSignTime below, given a
  // sys::DateTime, is written as ISO text instead.
  EXPECT_EQ(json["BuildDT"].dump(), R"({"str":"01/02/2025 03:04:05"})");
  EXPECT_EQ(json["TimeColdTS"], "00:01:30");
  EXPECT_EQ(json["TimeMark"], nullptr);

  BuildingListSaveData list;
  list.AllBuildingDic[mc::BuildingType::Cinema].push_back(4);
  const sys::Json listJson = sys::ToJson(list);
  EXPECT_EQ(listJson["AllBuildingDic"]["Cinema"].dump(), "[4]");
  // None was not added here: the constructor makes an empty list for the building types, and empty
  // lists are written too.
  EXPECT_TRUE(listJson["AllBuildingDic"].contains("None"));
  list.DIYCacheDic[12].push_back({std::string("a"), 2});
  EXPECT_EQ(sys::ToJson(list)["DIYCacheDic"].dump(), R"({"12":[{"CustomId":"a","Order":2}]})");

  SignDaySaveData sign;
  sign.LastSignTime = sys::DateTime(2025, 3, 1, 8, 0, 0);
  EXPECT_EQ(sys::ToJson(sign)["LastSignTime"], "2025-03-01T08:00:00");
}

TEST_F(SaveRecordJsonTest, MissingMembersKeepTheConstructorValues) {
  // Values such as BuildEnengineer 1, Round -1 or IsAtWharf true are not what a zeroed member
  // would hold, so a reader that cleared the members the text lacks would fail here.
  auto property = sys::FromJsonString<PropertySaveData>(R"({"Lv":5,"Diamond":9})");
  EXPECT_EQ(property.Lv, 5);
  EXPECT_EQ(property.Diamond, 9);
  EXPECT_EQ(property.BuildEnengineer, 1);
  EXPECT_EQ(property.Coin, BigNum::Zero);

  auto sailing = sys::FromJsonString<SailingSaveData>("{}");
  EXPECT_TRUE(sailing.IsAtWharf);
  EXPECT_TRUE(sailing.isFirstSail);

  auto jigsaw = sys::FromJsonString<JigsawPuzzleSaveData>(R"({"RewardIds":[2]})");
  EXPECT_EQ(jigsaw.TakeId, 1);

  auto race = sys::FromJsonString<LeaderboardSaveData>(R"({"Points":40})");
  EXPECT_EQ(race.Round, -1);
  // Stops the test on null, because the next check dereferences the pointer. Text without
  // PlayerData must leave the constructor's object in place, with its Ranking of 4.
  ASSERT_NE(race.PlayerData, nullptr);
  EXPECT_EQ(race.PlayerData->Ranking, 4);

  auto speedUp = sys::FromJsonString<SpeedUpSaveData>(R"({"Timer":3.5})");
  EXPECT_EQ(speedUp.SailCount, -1);
  EXPECT_FLOAT_EQ(speedUp.Timer, 3.5f);
}

TEST_F(SaveRecordJsonTest, UnknownMembersAreSkipped) {
  // Unknown members stand before and after the known one, and the first holds a nested list, so
  // the reader must step over a whole value and still find OpenBgm.
  auto settings = sys::FromJsonString<UserSettings>(R"({"Later":{"x":[1,2]},"OpenBgm":false,"Other":3})");
  EXPECT_FALSE(settings.OpenBgm);
  EXPECT_TRUE(settings.OpenSound);

  // Computed members of a building are written but never read back, except the display texts.
  BuildingSaveData building(5, mc::BuildingType::Gym);
  sys::FromJsonString(
      R"({"IsBuilding":true,"BuildProgress":0.5,"RemainingTime":99,"Buff":{"Earning":4},"BuildRemainingTimeStr":"01:00"})",
      building);
  EXPECT_FALSE(building.IsBuilding());
  EXPECT_FLOAT_EQ(building.BuildProgress(), 0.0f);
  EXPECT_EQ(building.Buff().Earning, 0);
  EXPECT_EQ(building.BuildRemainingTimeStr(), std::optional<std::string>("01:00"));
}

TEST_F(SaveRecordJsonTest, ListsAndMapsOfTheConstructorAreFilledInPlace) {
  // The saved list of one type replaces its empty list; a type the file lacks keeps one.
  auto list = sys::FromJsonString<BuildingListSaveData>(R"({"AllBuildingDic":{"Restaurant":[5,6],"77":[1]}})");
  EXPECT_EQ(list.AllBuildingDic.At(mc::BuildingType::Restaurant), (std::vector<int32_t>{5, 6}));
  ASSERT_TRUE(list.AllBuildingDic.ContainsKey(mc::BuildingType::PresidentialSuite));
  EXPECT_TRUE(list.AllBuildingDic.At(mc::BuildingType::PresidentialSuite).empty());
  // The key "77" is given in digits, and the reader turns it into the enum value with that number.
  // A word that names no type throws instead, as the test of wrong value kinds shows.
  EXPECT_EQ(list.AllBuildingDic.At(static_cast<mc::BuildingType>(77)), (std::vector<int32_t>{1}));

  // The file's skins follow the constructor's original skin; one already listed is not repeated.
  auto skins = sys::FromJsonString<MaroviaSkinSaveData>(R"({"OwnSkins":[4]})");
  EXPECT_EQ(skins.OwnSkins, (std::vector<mc::MaroviaSkinType>{mc::MaroviaSkinType::Original, mc::MaroviaSkinType::Frog}));
  // The text now lists both Original and Frog, and the new record starts with Original. Plain
  // appending would give Original, Original, Frog.
  auto again = sys::FromJsonString<MaroviaSkinSaveData>(sys::ToJsonString(skins));
  EXPECT_EQ(again.OwnSkins, skins.OwnSkins);

  // A list already holding items gets the file's items appended.
  VisitorIdSaveData ids;
  ids.AllIds = {1, 2};
  sys::FromJsonString(R"({"AllIds":[3]})", ids);
  EXPECT_EQ(ids.AllIds, (std::vector<int32_t>{1, 2, 3}));

  // A null list clears it, as it reads as created empty.
  auto mission = sys::FromJsonString<MissionSaveData>(R"({"LimitTimeDic":null,"DailyCompleteChapterIds":null})");
  EXPECT_EQ(mission.LimitTimeDic.Count(), 0u);
  EXPECT_TRUE(mission.DailyCompleteChapterIds.empty());
}

TEST_F(SaveRecordJsonTest, WrongValueKindsAreJsonErrors) {
  EXPECT_THROW(sys::FromJsonString<PropertySaveData>(R"({"Lv":"five"})"), sys::JsonError);
  EXPECT_THROW(sys::FromJsonString<BuildingListSaveData>(R"({"AllBuildingDic":{"NoSuchType":[1]}})"),
               sys::JsonError);
  // A negative count must throw: converted to an unsigned counter, -1 would become a huge number
  // without any sign of trouble.
  EXPECT_THROW(sys::FromJsonString<StatisticalSaveData>(R"({"SailCount":-1})"), sys::JsonError);
}

TEST_F(SaveRecordJsonTest, AccountTokenIsNeverWrittenButOldFilesStillRead) {
  FirebaseUserInfo info;
  info.Set("u1", "Ann", "google", "a@example.org");
  info.BsToken = "secret-token";
  const std::string text = sys::ToJsonString(info);
  // Looks for the value and then for the key, since a key written with null or empty text would
  // slip past the first check.
  EXPECT_EQ(text.find("secret-token"), std::string::npos);
  EXPECT_EQ(text.find("BsToken"), std::string::npos);

  // The member is read but not written, so a file that still holds the token loses it the next
  // time the record is saved.
  auto old = sys::FromJsonString<FirebaseUserInfo>(R"({"UserId":"u1","BsToken":"plain","BsFileId":"f"})");
  EXPECT_EQ(old.BsToken, std::optional<std::string>("plain"));
  EXPECT_EQ(old.BsFileId, std::optional<std::string>("f"));
  // The kind is still checked on reading: a number here throws, where an unknown member would be
  // skipped.
  EXPECT_THROW(sys::FromJsonString<FirebaseUserInfo>(R"({"BsToken":5})"), sys::JsonError);
}

}  // namespace
