/*
 * Pins the numbers and names of the game's enums. Row sends a value through the enum helpers in
 * both directions, number to name and name to number, and the table states what must come out. The
 * JSON test shows why the numbers matter: enums are written and read as numbers, so renumbering
 * one would change the meaning of existing data.
 */
#include "common/enums/GameEnums.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"

namespace {

using namespace MaroviaCommon;

class GameEnumsTest : public testsupport::WorldTest {};

struct Named {
  std::string text;
  int64_t value;
  int64_t parsed;
};

// Takes the value and its name separately, so that formatting and parsing are checked
// independently. A name that fails to parse is reported here, and the row is still returned with
// parsed at 0.
template <class E>
Named Row(E v, const char* name) {
  E out{};
  EXPECT_TRUE(sys::TryParseEnum(name, out)) << name;
  return Named{sys::EnumToString(v), static_cast<int64_t>(v), static_cast<int64_t>(out)};
}

TEST_F(GameEnumsTest, FixedNumbersAndNames) {
  struct Case {
    Named got;
    const char* name;
    int64_t value;
  };
  // Rows favour values that plain counting from 0 would not give: negatives, jumps such as 998,
  // and aliases. EdPassCardExp parses to 13, yet 13 formats as "Box", so its expected text differs
  // from the name passed to Row.
  const std::vector<Case> cases = {
      {Row(GoodsType::None, "None"), "None", -1},
      {Row(GoodsType::EdPassCardExp, "EdPassCardExp"), "Box", 13},  // 13 reads as its first name
      {Row(GoodsType::TempRoleShred, "TempRoleShred"), "TempRoleShred", 998},
      {Row(GoodsType::PortBuilding, "PortBuilding"), "PortBuilding", 999},
      {Row(CostType::Special, "Special"), "Special", 5},
      {Row(PropertyType::merge_key, "merge_key"), "merge_key", 17},
      {Row(AddPropertyType::AD, "AD"), "AD", 1},
      {Row(AddPropertyType::marovia_click_add, "marovia_click_add"), "marovia_click_add", 61},
      {Row(AddPropertyType::cdkey, "cdkey"), "cdkey", 83},
      {Row(AddPropertyType::buildshop, "buildshop"), "buildshop", 106},
      {Row(UsePropertyType::unlock_activity_merge2, "unlock_activity_merge2"), "unlock_activity_merge2", 39},
      {Row(RoleType::Youtuber, "Youtuber"), "Youtuber", 400015},
      {Row(RoleType::Laochuanzhang, "Laochuanzhang"), "Laochuanzhang", 400094},
      {Row(RoleType::Normal6, "Normal6"), "Normal6", 490006},
      {Row(TutMode::GuestLottery, "GuestLottery"), "GuestLottery", 33},
      {Row(BuildingType::ServiceCenter_3F, "ServiceCenter_3F"), "ServiceCenter_3F", 203},
      {Row(BuildingType::MaroviaBody, "MaroviaBody"), "MaroviaBody", 902},
      {Row(GetRewardPanelType::ChristmasScoreRewardPanel, "ChristmasScoreRewardPanel"), "ChristmasScoreRewardPanel", 10},
      {Row(LeaderboardAIType::Player, "Player"), "Player", -1},
      {Row(MaroviaSkinType::UnLock, "UnLock"), "UnLock", -2},
      {Row(PlayerHeadType::Personal_000013, "Personal_000013"), "Personal_000013", 13},
      {Row(EmojiType::emoji_collection_2_13, "emoji_collection_2_13"), "emoji_collection_2_13", 16},
      {Row(LevelUpItemType::Invest, "Invest"), "Invest", 104},
      {Row(SocialMediaType::None, "None"), "None", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.got.text, c.name);
    EXPECT_EQ(c.got.value, c.value) << c.name;
    EXPECT_EQ(c.got.parsed, c.value) << c.name;
  }
  // These numbers are gaps in RoleType. A cast can still produce them, and the name lookup must
  // then answer empty.
  for (int missing : {400014, 400046, 400050}) {
    EXPECT_FALSE(sys::TryGetEnumName(static_cast<RoleType>(missing)).has_value()) << missing;
  }
}

TEST_F(GameEnumsTest, NegativeAndAliasedValuesRoundTripThroughJson) {
  // Box and EdPassCardExp share the number 13, so the JSON cannot tell them apart.
  EXPECT_EQ(sys::ToJsonString(std::vector<GoodsType>{GoodsType::None, GoodsType::Box, GoodsType::EdPassCardExp}),
            "[-1,13,13]");
  auto goods = sys::FromJsonString<std::vector<GoodsType>>("[-1,13]");
  // Comparing with EdPassCardExp holds for a 13 written from either name, since both are the same
  // value.
  EXPECT_EQ(goods, (std::vector<GoodsType>{GoodsType::None, GoodsType::EdPassCardExp}));
  auto skins = sys::FromJsonString<std::vector<MaroviaSkinType>>("[-2,-1,5]");
  EXPECT_EQ(skins[0], MaroviaSkinType::UnLock);
  EXPECT_EQ(skins[1], MaroviaSkinType::Lock);
  EXPECT_EQ(sys::FromJsonString<BuildingType>("-1"), BuildingType::None);
  EXPECT_EQ(sys::FromJsonString<ActivityId>("-1"), ActivityId::None);
}

}  // namespace
