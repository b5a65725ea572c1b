/*
 * Checks the JSON form of the record types and two pieces of logic on them: turning a level row's
 * unlock codes into enum values, and merging reward lines. A table of rows drives the JSON test,
 * each row holding the expected default text and a filled sample; both are compared as whole
 * strings, so field names, field order and number format are all part of the check. The merge test
 * builds its lines through a helper that returns shared pointers, which lets it check which line
 * objects survive as well as their totals.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/records/ConfigRows.h"
#include "common/records/RewardRecords.h"
#include "common/records/SavedRecords.h"
#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"

namespace {

using namespace Marovia;
namespace mc = MaroviaCommon;

class RecordsTest : public testsupport::WorldTest {};

// Each row: the JSON of a default record, and a JSON that must read and write back unchanged.
struct RoundTrip {
  // Printed with a failed comparison, since the rows share one loop and the line number alone
  // would not tell them apart.
  const char* name;
  std::function<std::string()> writeDefault;
  std::function<std::string(const std::string&)> reread;
  std::string defaults;
  std::string sample;
};

// Hides T behind std::function so that rows for unrelated record types fit in one vector. T{} is
// written for the defaults; the sample goes through a parse and a second write, so a field that is
// lost in either direction shows up as a text difference.
template <class T>
RoundTrip Row(const char* name, std::string defaults, std::string sample) {
  return RoundTrip{name, [] { return sys::ToJsonString(T{}); },
                   [](const std::string& text) { return sys::ToJsonString(sys::FromJsonString<T>(text)); },
                   std::move(defaults), std::move(sample)};
}

TEST_F(RecordsTest, DefaultsFieldNamesAndRoundTrips) {
  // A new field in a record needs both strings of its row extended at the place where the writer
  // puts it. Zeros are not interchangeable here: a floating-point field is written as 0.0, an
  // integer or enum field as 0.
  const std::vector<RoundTrip> rows = {
      Row<RewardInfo>("RewardInfo",
                      R"({"Type":0,"Value":0,"RoleType":0,"RewardShredType":0,"PreProgress":0.0,"CurProgress":0.0,"PreShred":0,"CurShred":0,"TargetShred":0,"IsExtra":false})",
                      R"({"Type":12,"Value":30,"RoleType":400015,"RewardShredType":1,"PreProgress":0.25,"CurProgress":0.5,"PreShred":5,"CurShred":10,"TargetShred":20,"IsExtra":true})"),
      Row<GetRewardInfo>("GetRewardInfo",
                         R"({"Type":0,"ShowLvUp":false,"RewardInfos":[],"CanWatchAD":false,"diyShinId":"","BuildingType":0,"ShowReplenishRoleType":0,"AddPassCardExp":0})",
                         R"({"Type":2,"ShowLvUp":true,"RewardInfos":[{"Type":-1,"Value":1,"RoleType":0,"RewardShredType":0,"PreProgress":0.0,"CurProgress":0.0,"PreShred":0,"CurShred":0,"TargetShred":0,"IsExtra":false}],"CanWatchAD":true,"diyShinId":"s1","BuildingType":-1,"ShowReplenishRoleType":400001,"AddPassCardExp":3})"),
      Row<NewRoleInfo>("NewRoleInfo", R"({"RoleType":0,"IsConversionShred":false,"ShredNum":0})",
                       R"({"RoleType":490001,"IsConversionShred":true,"ShredNum":7})"),
      Row<NewRolePanelInfo>("NewRolePanelInfo", R"({"RewardPanelType":0,"ShowReplenishAnim":true})",
                            R"({"RewardPanelType":3,"ShowReplenishAnim":false})"),
      Row<AddRoleShredInfo>("AddRoleShredInfo", R"({"ShowReplenishRole":0,"Rewards":[]})",
                            R"({"ShowReplenishRole":400002,"Rewards":[]})"),
      Row<ActivityCarouselInfo>("ActivityCarouselInfo",
                                R"({"Id":0,"Type":0,"BeginProps":0,"Duration":0,"PreviewDur":0,"isDefault":false,"Roleid":0,"ShowRoleType":0})",
                                R"({"Id":4,"Type":1,"BeginProps":2,"Duration":60,"PreviewDur":30,"isDefault":true,"Roleid":400003,"ShowRoleType":400003})"),
      Row<StoreRecordData>("StoreRecordData", R"({"ADTIMES_ALL":0})", R"({"ADTIMES_ALL":12})"),
      Row<OnlineADCtrlInfo>("OnlineADCtrlInfo", R"({"insCtrl":null})",
                            R"({"insCtrl":{"switch":true,"firstCdTime":1.5,"cdTime":30.0,"step":2,"offset":1,"afVideoTime":0.1,"afVideoStep":3}})"),
      Row<ModifierInfo>("ModifierInfo",
                        R"({"NoIncentiveAd":false,"NoInterstitialAd":false,"GameSpeed":1,"StorePay":false,"MinDisMoved":1.4,"ActivityId":1,"LvUpAndRewardAnimSpeedUp":false,"DisableAssetPackBgDownload":false,"MergeTest":false,"IsChristmasServerProduction":false})",
                        R"({"NoIncentiveAd":true,"NoInterstitialAd":false,"GameSpeed":4,"StorePay":true,"MinDisMoved":2.0,"ActivityId":-1,"LvUpAndRewardAnimSpeedUp":true,"DisableAssetPackBgDownload":false,"MergeTest":true,"IsChristmasServerProduction":false})"),
      Row<RestoreSaveData>("RestoreSaveData", R"({"IsRestore":false})", R"({"IsRestore":true})"),
      Row<VisitorConfig>("VisitorConfig",
                         R"({"RoleType":0,"SkName":"","Name":"","RoleIcon":"","HeadIcon":"","IsSpecial":false,"AdditionalBenefits":0.0,"HousingIncome":0,"EventText":"","Duration":0})",
                         R"({"RoleType":400004,"SkName":"sk","Name":"n","RoleIcon":"r","HeadIcon":"h","IsSpecial":true,"AdditionalBenefits":0.1,"HousingIncome":5,"EventText":"e","Duration":9})"),
  };
  // EXPECT rather than ASSERT keeps the loop going, so one run reports each record type that
  // differs.
  for (const auto& row : rows) {
    EXPECT_EQ(row.writeDefault(), row.defaults) << row.name;
    EXPECT_EQ(row.reread(row.sample), row.sample) << row.name;
  }
}

TEST_F(RecordsTest, LevelRowUnlockTypes) {
  MaroviaLvInfo row;
  EXPECT_TRUE(row.UnlockTypes().empty());
  // The codes come out in the order of the JSON list, not sorted: 1 gives Signin, 100 gives Port
  // and 23 gives DrawUnlock.
  MaroviaLvInfo filled = sys::FromJsonString<MaroviaLvInfo>(R"({"Level":3,"ContentUnlock":[1,100,23]})");
  EXPECT_EQ(filled.Level, 3);
  EXPECT_EQ(filled.UnlockTypes(), (std::vector<mc::LevelUpItemType>{mc::LevelUpItemType::Signin, mc::LevelUpItemType::Port,
                                                                    mc::LevelUpItemType::DrawUnlock}));
  // The converted list must stay out of the JSON, where only the raw ContentUnlock codes belong.
  EXPECT_EQ(sys::ToJson(filled).count("_unlockTypes"), 0u);
}

// Role and shred kind default to None, so a plain currency line needs only a type and a value. The
// shared pointer lets a test keep a handle on a line after the merge has rebuilt the list.
std::shared_ptr<RewardInfo> Line(mc::GoodsType type, int value, mc::RoleType role = mc::RoleType::None,
                                 mc::RewardShredType shred = mc::RewardShredType::None) {
  return std::make_shared<RewardInfo>(type, value, role, shred);
}

TEST_F(RecordsTest, MergesRewardLinesByKind) {
  GetRewardInfo info;
  auto coin = Line(mc::GoodsType::coin, 100);
  // The two coin lines are not adjacent, yet 100 + 50 lands in the first of them. Diamond has no
  // partner, keeps its 5 and moves up to index 1.
  info.RewardInfos = {coin, Line(mc::GoodsType::diamond, 5), Line(mc::GoodsType::coin, 50)};
  info.MergeRewardInfos();
  ASSERT_EQ(info.RewardInfos.size(), 2u);
  EXPECT_EQ(info.RewardInfos[0], coin);  // the first line object is the one changed
  EXPECT_EQ(coin->Value(), 150);
  EXPECT_EQ(info.RewardInfos[1]->Type, mc::GoodsType::diamond);

  // Shred lines merge by group and not by exact role: Model with 3 and Painter with 2 become one
  // line of 5, even though one is marked Progress and the other None.
  auto first = Line(mc::GoodsType::RoleShred, 3, mc::RoleType::Model, mc::RewardShredType::Progress);
  auto universal = Line(mc::GoodsType::RoleShred, 4);
  // The conversion line names a role, Doctor, but still joins the line without a role: 4 + 6 = 10.
  // The shred kind therefore outranks the role when the group is chosen.
  auto converted = Line(mc::GoodsType::RoleShred, 6, mc::RoleType::Doctor, mc::RewardShredType::Conversion);
  info.RewardInfos = {first, universal, Line(mc::GoodsType::RoleShred, 2, mc::RoleType::Painter), converted};
  info.MergeRewardInfos();
  ASSERT_EQ(info.RewardInfos.size(), 2u);
  EXPECT_EQ(info.RewardInfos[0], first);
  EXPECT_EQ(first->Value(), 5);
  EXPECT_EQ(first->Type, mc::GoodsType::RoleShred);  // kept lines keep their own type
  EXPECT_EQ(info.RewardInfos[1], universal);        // role None and conversions share key 12
  EXPECT_EQ(universal->Value(), 10);

  // An empty list is valid input and stays empty.
  info.RewardInfos.clear();
  info.MergeRewardInfos();
  EXPECT_TRUE(info.RewardInfos.empty());
}

}  // namespace
