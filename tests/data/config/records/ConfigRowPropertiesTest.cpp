// Computed properties and the small operations of the configuration rows.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/i18n/I18n.h"
#include "common/i18n/LanguageTextAsset.h"
#include "common/i18n/SystemLanguageExtend.h"
#include "common/i18n/TextHolder.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/FacilityBuffDeatil.h"
#include "data/config/records/MergeConfigRecords.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/config/records/RewardConfigRecords.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/config/records/SeasonalConfigRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"

namespace {

using namespace Marovia;
namespace mc = MaroviaCommon;

// Checks the values that configuration rows derive from their fields, such as effect lists,
// first-level costs, recruit limits, purchase ids and box rewards. The tests fill a row by hand or
// from short JSON, call the operation and compare, often over a table of cases. Effects(),
// HadManager() and Options() keep the answer of their first call, so some tests change the source
// afterwards to see the old answer stay. The Fill and Rebuild operations write into a stored field
// instead and must run again after their inputs change. Display names need texts, which a second
// fixture installs.
class ConfigRowPropertiesTest : public testsupport::WorldTest {};

// The costs and the time are fixed here, and BuildingValuesComeFromTheFirstLevel expects exactly
// these numbers: 300, 4, 5 and 90. Changing one means changing that test too.
BuildingConfigLevel Level(EffectType type, int32_t value, EffectType type2, int32_t value2) {
  BuildingConfigLevel level;
  level.Level = 1;
  level.UpgradeTime = 90;
  level.CoinCost = 300;
  level.WaterCost = 4;
  level.ElectricCost = 5;
  level.EffectType = type;
  level.EffectValue = value;
  level.EffectType2 = type2;
  level.EffectValue2 = value2;
  return level;
}

// Effects() lists the first pair, then the second, and drops a pair only when its value is 0. The
// rule is "not zero" rather than "above zero", so Power -2 stays in the list.
TEST_F(ConfigRowPropertiesTest, LevelEffectsSkipZeroValues) {
  struct Case {
    const char* name;
    BuildingConfigLevel level;
    std::vector<BuildingConfigEffect> expected;
  };
  const std::vector<Case> cases = {
      {"both", Level(EffectType::Coin, 10, EffectType::Capacity, 3),
       {{EffectType::Coin, 10}, {EffectType::Capacity, 3}}},
      {"only second", Level(EffectType::Coin, 0, EffectType::Speed, 5), {{EffectType::Speed, 5}}},
      {"only first", Level(EffectType::OilMax, 7, EffectType::Water, 0), {{EffectType::OilMax, 7}}},
      {"none", Level(EffectType::Coin, 0, EffectType::Coin, 0), {}},
      {"negative counts", Level(EffectType::Power, -2, EffectType::Coin, 0), {{EffectType::Power, -2}}},
  };
  // The case is const here, so Effects() must stay callable on a const level even though it stores
  // its list on first use.
  for (const auto& c : cases) EXPECT_EQ(c.level.Effects(), c.expected) << c.name;
}

TEST_F(ConfigRowPropertiesTest, LevelEffectsAreBuiltOnce) {
  // The first call stores a list with one entry. A rebuild after the change to 4 would give two,
  // so a size of 1 shows the stored list. Set all effect fields before the first call.
  BuildingConfigLevel level = Level(EffectType::Coin, 10, EffectType::Coin, 0);
  ASSERT_EQ(level.Effects().size(), 1u);
  level.EffectValue2 = 4;  // rows are shared read-only; the cached list stays
  EXPECT_EQ(level.Effects().size(), 1u);
}

TEST_F(ConfigRowPropertiesTest, BuildingValuesComeFromTheFirstLevel) {
  BuildingConfig building;
  building.BType = mc::BuildingType::Restaurant;
  building.LvInfos = {Level(EffectType::Coin, 12, EffectType::Coin, 20), Level(EffectType::Coin, 99, EffectType::Capacity, 9)};
  // The type has to change before anything asks for the effects, since the list is fixed from then
  // on. Level one now gives Coin 12 and ChargingTime 20.
  building.LvInfos[0].EffectType2 = EffectType::ChargingTime;
  // Makes the second level differ, so a cost read from the wrong level would show as 5000 instead
  // of 300.
  building.LvInfos[1].CoinCost = 5000;
  EXPECT_EQ(building.CoinCost(), 300);
  EXPECT_EQ(building.WaterCost(), 4);
  EXPECT_EQ(building.ElectricCost(), 5);
  EXPECT_EQ(building.BuildTime(), 90);
  EXPECT_EQ(building.Earning(), 12);
  EXPECT_EQ(building.ChargingTime(), 20);
  EXPECT_EQ(building.InitialPassenger(), 0);  // only the second level has a capacity
  EXPECT_EQ(building.GetBaseValue(EffectType::Speed), 0);
}

// Two effects of one type are not added up: Coin 7 and Coin 11 give 7, not 18.
TEST_F(ConfigRowPropertiesTest, BaseValueTakesTheFirstEffectOfItsType) {
  BuildingConfig building;
  building.LvInfos = {Level(EffectType::Coin, 7, EffectType::Coin, 11)};
  EXPECT_EQ(building.GetBaseValue(EffectType::Coin), 7);
}

TEST_F(ConfigRowPropertiesTest, BuildingWithoutLevelsCostsNothing) {
  // LvInfos is empty here, so each accessor has to check for a first level before reading it and
  // fall back to 0.
  BuildingConfig building;
  EXPECT_EQ(building.CoinCost(), 0);
  EXPECT_EQ(building.WaterCost(), 0);
  EXPECT_EQ(building.ElectricCost(), 0);
  EXPECT_EQ(building.BuildTime(), 0);
  EXPECT_EQ(building.Earning(), 0);
  EXPECT_EQ(building.InitialPassenger(), 0);
  EXPECT_EQ(building.ChargingTime(), 0);
}

// The suite counts as a guest room next to the two numbered kinds. The last case is the
// enumeration's zero value, which must not count as one.
TEST_F(ConfigRowPropertiesTest, GuestRoomKinds) {
  const std::vector<std::pair<mc::BuildingType, bool>> cases = {
      {mc::BuildingType::GuestRoomLv1, true},  {mc::BuildingType::GuestRoomLv2, true},
      {mc::BuildingType::PresidentialSuite, true}, {mc::BuildingType::Restaurant, false},
      {mc::BuildingType::Toilet, false},       {mc::BuildingType{}, false}};
  for (const auto& [type, expected] : cases) {
    BuildingConfig building;
    building.BType = type;
    EXPECT_EQ(building.IsGuestRoom(), expected) << static_cast<int32_t>(type);
  }
}

// Installs a tiny in-memory English table, so names resolve without resource files. The index
// names the language and the second table holds a single text.
class BuildingNameTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    using namespace StagioSDK;
    std::vector<uint8_t> index = LanguageTextWriter().Add("English", "English").Bytes();
    std::vector<uint8_t> english = LanguageTextWriter().Add("Build_name_1", "Restaurant").Bytes();
    // The byte vectors are captured by value because the loader can be called after SetUp has
    // returned and its locals are gone. Any other path yields no data.
    ResourcesTextHolder::SetLoader([index, english](const std::string& path) -> std::optional<std::vector<uint8_t>> {
      if (path == "StagioI18n/i18n") return index;
      if (path == "StagioI18n/English") return english;
      return std::nullopt;
    });
    // Init follows SetLoader so that whatever it loads comes from the tables above.
    I18n::Init(SystemLanguageExtend::English());
  }
};

// The name is the text for BName, followed by "-NO." and BNumber when the number is above 0. So 3
// gives "Restaurant-NO.3", while 0 and -1 add nothing.
TEST_F(BuildingNameTest, DisplayNameAppendsTheRoomNumber) {
  struct Case {
    std::string key;
    int32_t number;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"Build_name_1", 0, "Restaurant"},
      {"Build_name_1", 3, "Restaurant-NO.3"},
      {"Build_name_1", -1, "Restaurant"},
      {"", 2, "-NO.2"},                              // an empty name stays empty
      {"Build_name_missing", 0, "Build_name_missing"},  // a key the table lacks shows as the key
  };
  for (const auto& c : cases) {
    BuildingConfig building;
    building.BName = c.key;
    building.BNumber = c.number;
    EXPECT_EQ(building.DisplayName(), c.expected) << c.key << " " << c.number;
  }
}

TEST_F(ConfigRowPropertiesTest, ManagerIsLookedUpOnceFromTheStaffList) {
  EmployeeConfig staff = sys::FromJsonString<EmployeeConfig>(R"({"Employees":[{"EId":1,"EType":0},{"EId":2,"EType":1}]})");
  EXPECT_FALSE(staff.HadManager());
  EmployeeInfo manager;
  manager.EType = EmployeeType::Manager;
  staff.Employees.push_back(manager);
  EXPECT_FALSE(staff.HadManager());  // cached after the first call

  // A new row is needed because staff has already stored its "no". Here the entry with EType 12 is
  // what makes the answer true, and a row with no employees answers false.
  EmployeeConfig managed = sys::FromJsonString<EmployeeConfig>(R"({"Employees":[{"EId":1,"EType":0},{"EId":9,"EType":12}]})");
  EXPECT_TRUE(managed.HadManager());
  EXPECT_FALSE(EmployeeConfig{}.HadManager());
}

// A row without level entries reports 0, so callers can't assume that level 1 exists.
TEST_F(ConfigRowPropertiesTest, MaxLevelsCountTheLevelRows) {
  auto employee = sys::FromJsonString<EmployeeUpgradeConfig>(R"({"Upgrades":[{"Lv":1},{"Lv":2},{"Lv":3}]})");
  EXPECT_EQ(employee.MaxLv(), 3);
  EXPECT_EQ(EmployeeUpgradeConfig{}.MaxLv(), 0);
  auto lobby = sys::FromJsonString<LobbyManagerConfig>(R"({"Infos":[{"Lv":1},{"Lv":2}]})");
  EXPECT_EQ(lobby.MaxLv(), 2);
}

// A value below 1 is a share of the capacity, and from 1 upwards it is a count, both cut to whole
// numbers: 0.5 of 5 is 2.5 and gives 2, 2.7 gives 2, and 1.0 means one role, not the full list.
// Only the top limit raises a positive share to at least one, even at capacity 0; zero and
// negative values give 0 for both.
TEST_F(ConfigRowPropertiesTest, SolicitLimitsAgainstAListCapacity) {
  struct Case {
    float value;
    int32_t capacity;
    int32_t topLimit;
    int32_t guaranteed;
  };
  const std::vector<Case> cases = {
      {0.1f, 5, 1, 0},  // a share below one role still allows one
      {0.5f, 5, 2, 2},  {3.0f, 5, 3, 3}, {0.0f, 5, 0, 0}, {1.0f, 5, 1, 1},
      {0.99f, 0, 1, 0}, {-0.5f, 5, 0, 0}, {2.7f, 5, 2, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RecruitConfigUpgrade::TopLimitCountOf(c.value, c.capacity), c.topLimit) << c.value << " of " << c.capacity;
    EXPECT_EQ(RecruitConfigUpgrade::GuaranteedCountOf(c.value, c.capacity), c.guaranteed) << c.value << " of " << c.capacity;
  }
  // The first argument picks the numbered field, so 2 reads Toplimit2 or Percentage2. A number
  // past the third, like 4, gives 0 instead of failing.
  RecruitConfigUpgrade step;
  step.Toplimit1 = 0.1f;
  step.Toplimit2 = 0.5f;
  step.Toplimit3 = 3.0f;
  step.Percentage2 = 0.5f;
  EXPECT_EQ(step.TopLimitCount(1, 5), 1);
  EXPECT_EQ(step.TopLimitCount(2, 5), 2);
  EXPECT_EQ(step.TopLimitCount(3, 5), 3);
  EXPECT_EQ(step.TopLimitCount(4, 5), 0);
  EXPECT_EQ(step.GuaranteedCount(2, 5), 2);
  EXPECT_EQ(step.GuaranteedCount(1, 5), 0);
}

// The text is cut at each bar, so n bars give n + 1 parts. An empty text therefore gives one empty
// option, not an empty list.
TEST_F(ConfigRowPropertiesTest, QuestionOptionsKeepEmptyParts) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"Yes||No", {"Yes", "", "No"}},
      {"A|B|C", {"A", "B", "C"}},
      {"Only", {"Only"}},
      {"", {""}},
      {"|", {"", ""}},
  };
  for (const auto& [text, expected] : cases) {
    QuestionnaireConfig question;
    question.OptionText = text;
    EXPECT_EQ(question.Options(), expected) << text;
  }
  QuestionnaireConfig cached;
  cached.OptionText = "A|B";
  ASSERT_EQ(cached.Options().size(), 2u);
  // This text would split into three parts, so a size of 2 shows that the first split was kept.
  cached.OptionText = "A|B|C";
  EXPECT_EQ(cached.Options().size(), 2u);
}

TEST_F(ConfigRowPropertiesTest, HeadUnlockedByDefaultOnlyForIconTypeZero) {
  for (const auto& [iconType, expected] : std::vector<std::pair<int32_t, bool>>{{0, true}, {1, false}, {2, false}}) {
    HeadSculptureConfig head;
    head.IconType = iconType;
    // Starts from the opposite of the expected flag, so the call has to write both true and false;
    // a flag that was merely left alone would fail.
    head.isDefaultUnlock = !expected;
    head.FillDefaultUnlock();
    EXPECT_EQ(head.isDefaultUnlock, expected) << iconType;
  }
}

// The China id wins whenever it is filled, otherwise the main id is used. Key() and PurchaseId()
// work this out on each call, while PayID is a stored field that FillPayID() must refresh after an
// id changes.
TEST_F(ConfigRowPropertiesTest, PurchaseIdsPreferTheOtherStoreFamily) {
  GiftConfig gift;
  gift.Id = "gift_main";
  EXPECT_EQ(gift.Key(), "gift_main");
  gift.ChinaId = "x";
  EXPECT_EQ(gift.Key(), "x");

  PiggyBankConfig bank;
  bank.Id = "pig";
  bank.FillPayID();
  EXPECT_EQ(bank.PayID, "pig");
  bank.ChinaId = "cn_pig";
  bank.FillPayID();
  EXPECT_EQ(bank.PayID, "cn_pig");

  OfflineLvUpConfig assistant;
  assistant.Id = "off";
  assistant.ChinaId = "cn_off";
  assistant.FillPayID();
  EXPECT_EQ(assistant.PayID, "cn_off");

  HalloweenTimePassConfig pass;
  pass.InappId = "hw";
  pass.FillPayID();
  EXPECT_EQ(pass.PayID, "hw");
  pass.ChinaInappId = "cn_hw";
  pass.FillPayID();
  EXPECT_EQ(pass.PayID, "cn_hw");

  SelectableConfig selectable;
  selectable.InappId = "sel";
  EXPECT_EQ(selectable.PurchaseId(), "sel");
  EndlessGiftConfig endless;
  endless.InappId = "end";
  endless.ChinaInappId = "cn_end";
  EXPECT_EQ(endless.PurchaseId(), "cn_end");
}

// Each reward above 0 becomes an entry of type, amount and multiplier, in the order coin, diamond,
// certificate. With no such reward the existing list stays as it is.
TEST_F(ConfigRowPropertiesTest, BoxOptionsRebuiltFromTheRewards) {
  struct Case {
    const char* name;
    float coin;
    int32_t diamond;
    int32_t certificate;
    std::vector<MergeBoxRewardInfo> expected;
  };
  // Oil is a type the expected rebuilt lists don't contain, so seeing it means the list was kept,
  // and its absence means the list was replaced, not extended.
  const std::vector<MergeBoxRewardInfo> read = {{mc::GoodsType::Oil, 9.0f, 1}};
  const std::vector<Case> cases = {
      {"all three", 2.5f, 3, 4,
       {{mc::GoodsType::coin, 2.5f, 2}, {mc::GoodsType::diamond, 3.0f, 3}, {mc::GoodsType::EmployeeCertificate, 4.0f, 4}}},
      {"coin and certificate", 1.5f, 0, 2,
       {{mc::GoodsType::coin, 1.5f, 2}, {mc::GoodsType::EmployeeCertificate, 2.0f, 4}}},
      {"diamond only", 0.0f, 6, 0, {{mc::GoodsType::diamond, 6.0f, 3}}},
      {"none keeps the file's options", 0.0f, 0, 0, read},
      {"negative counts as none", -1.0f, -2, 0, read},
  };
  for (const auto& c : cases) {
    MergeConfigInfo info;
    info.CoinReward = c.coin;
    info.DiamondReward = c.diamond;
    info.CertificateReward = c.certificate;
    // Three different multipliers reveal one that is attached to the wrong reward.
    info.CoinRewardMultiplier = 2;
    info.DiamondRewardMultiplier = 3;
    info.CertificateRewardMultiplier = 4;
    info.BoxRewardInfos = read;
    info.RebuildBoxRewardInfos();
    EXPECT_EQ(info.BoxRewardInfos, c.expected) << c.name;
  }
}

TEST_F(ConfigRowPropertiesTest, EffectsWriteTheirFacilityValue) {
  struct Case {
    EffectType type;
    FacilityBuffDeatil expected;
  };
  // The initialisers name one field and leave the others at their defaults, so comparing whole
  // objects also catches a write to a second field. Level and Passenger have no field here and
  // change nothing.
  const std::vector<Case> cases = {
      {EffectType::Capacity, {.Capacity = 8}}, {EffectType::Coin, {.Earning = 8}},
      {EffectType::Speed, {.Speed = 8}},       {EffectType::Water, {.Water = 8}},
      {EffectType::Power, {.Power = 8}},       {EffectType::OilMax, {.OilMax = 8}},
      {EffectType::ChargingTime, {.ChargingTime = 8}},
      {EffectType::Level, {}},                 {EffectType::Passenger, {}},
  };
  for (const auto& c : cases) {
    FacilityBuffDeatil buff;
    buff.SetEffectValue(c.type, 8);
    EXPECT_EQ(buff, c.expected) << static_cast<int32_t>(c.type);
  }
  // A second write replaces the first: 3 and then 5 leaves 5, not 8.
  FacilityBuffDeatil replaced;
  replaced.SetEffectValue(EffectType::Coin, 3);
  replaced.SetEffectValue(EffectType::Coin, 5);
  EXPECT_EQ(replaced.Earning, 5);
}

// A value fits when Min <= value < Max, so neighbouring ranges that share a bound never both claim
// it. Both bounds are exact in binary, which makes the edge checks reliable.
TEST_F(ConfigRowPropertiesTest, RivalRangeIncludesItsMinimumOnly) {
  MaroviaActivity::LeaderboardAIRange range;
  range.Min = 0.25f;
  range.Max = 0.5f;
  EXPECT_TRUE(range.IsWithinRange(0.25f));
  EXPECT_TRUE(range.IsWithinRange(0.4f));
  EXPECT_FALSE(range.IsWithinRange(0.5f));
  EXPECT_FALSE(range.IsWithinRange(0.1f));
}

// The constructor sets the id alone and leaves the stamina field at 0.
TEST_F(ConfigRowPropertiesTest, SkinConstructedWithItsType) {
  MaroviaSkinConfig skin(mc::MaroviaSkinType::Frog);
  EXPECT_EQ(skin.Id, mc::MaroviaSkinType::Frog);
  EXPECT_EQ(skin.StaminaDeratePer, 0);
}

}  // namespace
