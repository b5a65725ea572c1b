// Role shreds: grants and previews, universal shreds, the role page and its red marks.
#include <gtest/gtest.h>

#include <cstdio>

#include "common/records/RewardRecords.h"
#include "data/records/CollectionRecords.h"
#include "progression/ProgressionWorld.h"
#include "runtime/core/EnumNames.h"

namespace progressiontest {
namespace {

namespace mc = MaroviaCommon;

constexpr R Sailor = static_cast<R>(400101);   // two stars, 10 shreds
constexpr R Captain = static_cast<R>(400401);  // four stars, 20 shreds
constexpr R Singer = static_cast<R>(400201);   // three stars, 6 shreds, a one-time reward
constexpr R Admiral = static_cast<R>(400402);  // four stars, 8 shreds
constexpr R Unknown = static_cast<R>(499999);  // no collection row

const char* kRoles = R"([
  {"Id":400101,"Level":2,"Fragment":10,"NameKey":"Role_sailor","RoleTexture":"sailor","RoleIcon":"sailor_i"},
  {"Id":400401,"Level":4,"Fragment":20,"NameKey":"Role_captain"},
  {"Id":400201,"Level":3,"Fragment":6,"GoodsType":1,"GoodsValue":50},
  {"Id":400402,"Level":4,"Fragment":8}
])";

class RoleShredsTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    Table("RoleCollectionData", kRoles);
  }
  MaroviaSaveModel& StartListening() {
    MaroviaSaveModel& model = NewGame();
    model.ListenAddProperty({this, "gained"}, [this](mc::PropertyType t, mc::AddPropertyType r, int32_t v,
                                                      const std::string& id) {
      calls.push_back("gained " + std::string(sys::EnumToString(t)) + " " + sys::EnumToString(r) + " " +
                      std::to_string(v) + " " + id);
    });
    return model;
  }
  int32_t Universal() { return Model().RoleCollectionListSaveData->UniversalShred; }
  static std::string Describe(const RewardInfo& r) {
    std::string text = std::string(sys::EnumToString(r.RewardShredType)) + " " + std::to_string(r.Value());
    if (r.RewardShredType == mc::RewardShredType::Progress) {
      char progress[64];
      std::snprintf(progress, sizeof progress, " %d->%d/%d %.2f->%.2f", r.PreShred, r.CurShred, r.TargetShred,
                    static_cast<double>(r.PreProgress), static_cast<double>(r.CurProgress));
      text += progress;
    }
    return text;
  }
};

struct GrantCase {
  const char* name;
  R role;
  bool unlocked;
  int32_t stored;
  int32_t value;
  bool addShred;
  std::vector<std::string> rewards;
  R returned;
  int32_t shredAfter;
  int32_t universalAfter;
};

TEST_F(RoleShredsTest, GrantsAndPreviewsFollowTheRoleAndItsNeed) {
  const std::vector<GrantCase> cases = {
      {"surplus turns universal", Sailor, false, 7, 5, true,
       {"Progress 3 7->10/10 0.70->1.00", "Conversion 2"}, Sailor, 0, 2},
      {"exactly the need", Sailor, false, 7, 3, true, {"Progress 3 7->10/10 0.70->1.00"}, Sailor, 0, 0},
      {"short of the need", Sailor, false, 7, 2, true, {"Progress 2 7->9/10 0.70->0.90"}, R::None, 9, 0},
      {"owned role", Sailor, true, 0, 4, true, {"Conversion 4"}, R::None, 0, 4},
      {"preview stores nothing", Sailor, false, 7, 5, false,
       {"Progress 3 7->10/10 0.70->1.00", "Conversion 2"}, Sailor, 7, 0},
      {"negative adds nothing", Sailor, false, 7, -3, true, {"Progress 0 7->7/10 0.70->0.70"}, R::None, 7, 0},
      {"universal shreds", R::None, false, 0, 9999, true, {"None 9999"}, R::None, 0, 9999},
      {"stored above the need", Sailor, false, 12, 3, true,
       {"Progress 0 12->12/10 1.00->1.00", "Conversion 3"}, Sailor, 0, 3},
      {"role without a row", Unknown, false, 0, 5, true, {"None 5"}, R::None, 0, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartListening();
    if (c.unlocked) Unlock(c.role);
    if (c.role != R::None && c.role != Unknown) {
      auto record = std::make_shared<RoleCollectionSaveData>();
      record->Shred = c.stored;
      Model().RoleCollectionListSaveData->RoleDataDic.Set(c.role, record);
    }
    auto info = Roles().AddRoleShred(c.role, c.value, mc::AddPropertyType::Task, c.addShred, R::None);
    std::vector<std::string> rewards;
    for (const auto& r : info->Rewards) rewards.push_back(Describe(*r));
    EXPECT_EQ(rewards, c.rewards);
    EXPECT_EQ(info->ShowReplenishRole, c.returned);
    if (c.role != R::None && c.role != Unknown) {
      EXPECT_EQ(Roles().GetRoleFragmentNum(c.role), c.shredAfter);
    }
    EXPECT_EQ(Universal(), c.universalAfter);
    // A grant never unlocks the role by itself: the visitor brought aboard does.
    EXPECT_EQ(Roles().IsRoleUnlocked(c.role), c.unlocked);
  }
}

TEST_F(RoleShredsTest, AGrantReportsRoleAndUniversalShredsAndIsWritten) {
  StartListening();
  auto record = std::make_shared<RoleCollectionSaveData>();
  record->Shred = 7;
  Model().RoleCollectionListSaveData->RoleDataDic.Set(Sailor, record);
  Roles().AddRoleShred(Sailor, 5, mc::AddPropertyType::Task, true, R::None);
  EXPECT_EQ(Only("gained"), (Calls{"gained roledebris Task 3 400101", "gained alldebris passenger_transform 2 400101"}));
  // The shreds were cleared with the HUD told, then the book's tip refreshed.
  EXPECT_EQ(Only("hud"), (Calls{"hud RefreshCollectTip true", "hud RefreshCollectTip false"}));

  Clear();
  Roles().AddRoleShred(R::None, 9999, mc::AddPropertyType::None, true, Sailor);
  EXPECT_EQ(Only("gained"), (Calls{"gained alldebris None 9999 400101"}));
  EXPECT_TRUE(Only("hud").empty());  // universal shreds leave the book's tip alone

  Restart();
  EXPECT_EQ(Roles().UniversalShredNum(), 2 + 9999);
  EXPECT_EQ(Roles().GetRoleFragmentNum(Sailor), 0);
}

TEST_F(RoleShredsTest, ThePreviewRaisesOnlyTheRoleShredEventAndStoresNothing) {
  StartListening();
  Roles().AddRoleShred(Sailor, 12, mc::AddPropertyType::None, false, R::None);
  EXPECT_EQ(Only("gained"), (Calls{"gained roledebris None 10 400101"}));
  EXPECT_TRUE(Only("hud").empty());
  Restart();
  EXPECT_EQ(Roles().GetRoleFragmentNum(Sailor), 0);
  EXPECT_EQ(Roles().UniversalShredNum(), 0);
}

TEST_F(RoleShredsTest, TheRolePageGroupsRewardsFourStarsOwnedAndLocked) {
  Table("RoleCollectionData", R"([
    {"Id":400101,"Level":2,"Fragment":10},
    {"Id":400102,"Level":1,"Fragment":10},
    {"Id":400201,"Level":3,"Fragment":6,"GoodsType":1,"GoodsValue":50},
    {"Id":400301,"Level":3,"Fragment":6},
    {"Id":400401,"Level":4,"Fragment":20},
    {"Id":400402,"Level":4,"Fragment":8},
    {"Id":400403,"Level":4,"Fragment":8,"GoodsValue":30}
  ])");
  Start();
  Unlock(Singer);                  // owned, reward pending
  Unlock(static_cast<R>(400301));  // owned, no reward
  Unlock(static_cast<R>(400403));  // owned four-star, reward pending
  Roles().AddRoleShred(Captain, 3, mc::AddPropertyType::Task, true, R::None);
  Roles().AddRoleShred(Admiral, 5, mc::AddPropertyType::Task, true, R::None);
  auto order = [this] {
    std::vector<int32_t> ids;
    for (const auto& d : Roles().RoleCollectionDetails()) ids.push_back(static_cast<int32_t>(d->Id));
    return ids;
  };
  EXPECT_EQ(order(), (std::vector<int32_t>{400403, 400201, 400402, 400401, 400301, 400101, 400102}));
  EXPECT_TRUE(Model().RoleCollectedRewardSaveData->GetIsCollectedReward(Singer));

  Model().RoleCollectedRewardSaveData->MarkRewarded(Singer);
  EXPECT_EQ(order(), (std::vector<int32_t>{400403, 400402, 400401, 400201, 400301, 400101, 400102}));
}

TEST_F(RoleShredsTest, AnEntryCarriesTheRowTheRecordAndThePort) {
  Start();
  Roles().AddRoleShred(Sailor, 4, mc::AddPropertyType::Task, true, R::None);
  auto detail = Roles().GetRoleCollectionDetail(Sailor);
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->NameKey, "Role_sailor");
  EXPECT_EQ(detail->Texture, "sailor");
  EXPECT_EQ(detail->Icon, "sailor_i");
  EXPECT_EQ(detail->CurShred, 4);
  EXPECT_EQ(detail->NeedShred, 10);
  EXPECT_FALSE(detail->ShredEnough());
  EXPECT_EQ(detail->PortInfoKey, "PortName_500000");
  EXPECT_EQ(Roles().GetRoleCollectionDetail(Unknown), nullptr);
}

TEST_F(RoleShredsTest, TheFourStarTipWaitsForALockedFourStarRoleWithAllItsShreds) {
  Start();
  EXPECT_FALSE(Roles().GetFourStarRoleTipState());
  auto full = std::make_shared<RoleCollectionSaveData>();
  full->Shred = 8;
  Model().RoleCollectionListSaveData->RoleDataDic.Set(Admiral, full);
  EXPECT_TRUE(Roles().GetFourStarRoleTipState());
  Unlock(Admiral);
  EXPECT_FALSE(Roles().GetFourStarRoleTipState());
}

TEST_F(RoleShredsTest, AnUnlockMarksTheRoleAndTellsTheBookAndTheAnalytics) {
  Start();
  Roles().NewRoleCollection(Captain);
  EXPECT_TRUE(Roles().GetIsHasRedMarkById(Captain));
  EXPECT_EQ(calls, (Calls{"hud RefreshCollectTip true", "book 1 Person 400401", "track fourstar",
                          "track unlock Person 400401"}));
  Clear();
  Roles().NewRoleCollection(Sailor);
  EXPECT_EQ(Only("track"), (Calls{"track unlock Person 400101"}));
  Clear();
  Roles().NewRoleCollection(Unknown);
  EXPECT_TRUE(calls.empty());
}

TEST_F(RoleShredsTest, TheRedMarkStaysWhileTheRoleRewardWaits) {
  Start();
  Unlock(Singer);
  Roles().NewRoleCollection(Singer);
  Roles().RoleCollectionDetails();  // makes the reward entry
  ASSERT_TRUE(Model().RoleCollectedRewardSaveData->GetIsCollectedReward(Singer));
  Roles().ClearRedMarkById(Singer);
  EXPECT_TRUE(Roles().GetIsHasRedMarkById(Singer));
  Model().RoleCollectedRewardSaveData->MarkRewarded(Singer);
  Roles().ClearRedMarkById(Singer);
  EXPECT_FALSE(Roles().GetIsHasRedMarkById(Singer));
  Restart();
  EXPECT_FALSE(Roles().GetIsHasRedMarkById(Singer));
}

}  // namespace
}  // namespace progressiontest
