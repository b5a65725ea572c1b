/*
 * Checks the strings that the TrackVocabulary lookups give for numeric enum values. The table
 * tests write their expected keys as one text of number and key pairs; a small parser turns that
 * text into a vector indexed by the number, and a loop casts each index to the enum and compares
 * the two. Some tables are also probed outside their range, where the lookup must give an empty
 * string. The last test uses no lookup: it gathers attribution tokens from three sources and
 * checks their length and that none repeats.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "online/track/TrackVocabulary.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {
namespace {

namespace mc = MaroviaCommon;
namespace tv = TrackVocabulary;

// "1 ad, 2 store, 11 (empty)" -> {value: key}; "(empty)" is the empty key.
std::vector<std::string> Listed(const std::string& text, size_t count) {
  // Slots start as a marker that differs from the empty key, so a number left out of the text
  // fails its comparison instead of passing as "no key".
  std::vector<std::string> keys(count, "<missing>");
  std::stringstream in(text);
  std::string item;
  // Items end at commas, and the extraction below skips the blank after each one, so a key can
  // hold neither a comma nor a space.
  while (std::getline(in, item, ',')) {
    std::stringstream parts(item);
    // A blank item, such as one left by a trailing comma and space, leaves this at -1. The cast to
    // size_t then makes it huge and at() throws.
    int value = -1;
    std::string key;
    parts >> value >> key;
    // at() throws std::out_of_range for a number of count or more, so a count that is too small
    // stops the test instead of writing past the vector. For a number listed twice the later key
    // wins.
    keys.at(static_cast<size_t>(value)) = key == "(empty)" ? "" : key;
  }
  return keys;
}

// Keys are not unique: 23 and 47 both give randombox, 14 and 81 lvup, 43 and 79 turntable. A key
// therefore cannot be turned back into one reason. The numbers 0, 11, 15, 63, 84, 85 and 102 lie
// within the range but have an empty key.
TEST(TrackVocabularyTest, EveryGainReasonHasItsBackendKey) {
  // The literals join into one string before parsing, so the comma and blank that close a row
  // separate its last item from the next row's first. Without that comma the next item would be
  // swallowed and its slot would stay "<missing>". The count, 107, is the highest number plus one.
  const auto expected = Listed(
      "0 (empty), 1 ad, 2 store, 3 bubble, 4 build, 5 task, 6 settlement_bill, 7 settlement_bill_double, 8 offline, "
      "9 offline_double, 10 get_cash, 11 (empty), 12 event, 13 get_stamina, 14 lvup, 15 (empty), 16 christmas_skin, "
      "17 dawn_pack, 18 gift_halloween_a, 19 gift_christmas_a, 20 gift_christmas_b, 21 halloween, 22 gift_combopack_a, "
      "23 randombox, 24 poolparty_autocash, 25 poolparty_clickcash, 26 tycoon_autocash, 27 tycoon_clickcash, "
      "28 icebergs_cash, 29 online_stamina, 30 offline_stamina, 31 init_stamina, 32 init_certificate, 33 mechanical, "
      "34 scenery, 35 offline_claim, 36 offline_benefits, 37 offline_benefits_1, 38 offline_benefits_5, "
      "39 offline_benefits_6, 40 offline_benefits_7, 41 ocean, 42 collection, 43 turntable, 44 sign, 45 seek, "
      "46 get_certificate, 47 randombox, 48 gratuity, 49 completion_cash, 50 completion_stamina, "
      "51 completion_certificate, 52 ad_popwindows_cash, 53 ad_popwindows_stamina, 54 gift_pass_normal, "
      "55 gift_pass_vip, 56 gift_pass_svip, 57 daily_task, 58 stop_normal_start, 59 stop_force_start, "
      "60 stop_click_add, 61 marovia_click_add, 62 marovia_rescue_start, 63 (empty), 64 gift_sailing, "
      "65 gift_navigation, 66 gift_luxurious, 67 gift_daily, 68 gift_daily_progress, 69 gift_limitedtime, "
      "70 savingpot, 71 gift_endless, 72 tip, 73 drift, 74 compensate, 75 room_rev, 76 gift_recharge_a, "
      "77 port_invest, 78 get_invest, 79 turntable, 80 socialmedia, 81 lvup, 82 portbuild_reward, 83 cdkey, "
      "84 (empty), 85 (empty), 86 activity_grid, 87 activity_merge, 88 activity_merge2, 89 activity_match, "
      "90 activity_puzzle, 91 activity_rank, 92 passenger_transform, 93 draw_prize, 94 chaptereward, "
      "95 taskdailyreward, 96 activity_merge_box, 97 activity_merge_box_10, 98 activity_merge_box_gold, "
      "99 halloween_pass, 100 gift_completion, 101 free, 102 (empty), 103 joincamp, 104 christmasprogress, "
      "105 campreward, 106 buildshop",
      107);
  // EXPECT_EQ lets the loop go on after a mismatch, so one run reports all wrong reasons, each
  // with its number.
  for (int32_t v = 0; v < 107; ++v)
    EXPECT_EQ(tv::GainReasonKey(static_cast<mc::AddPropertyType>(v)), expected[static_cast<size_t>(v)]) << "reason " << v;
  // 107 is one past the last reason and -1 is below the first. Both must give the empty key, the
  // same answer as an unnamed reason inside the range.
  EXPECT_EQ(tv::GainReasonKey(static_cast<mc::AddPropertyType>(107)), "");
  EXPECT_EQ(tv::GainReasonKey(static_cast<mc::AddPropertyType>(-1)), "");
}

// Spending has its own numbering: get_cash is 0 here but 10 among the gains, and turntable is 10
// here but 43 and 79 there. Unlike the gains, no number from 0 to 39 has an empty key.
TEST(TrackVocabularyTest, EverySpendReasonHasItsBackendKey) {
  const auto expected = Listed(
      "0 get_cash, 1 building, 2 buy_facilities, 3 offlinelvup, 4 diamonds_build, 5 diy_facilities_diamonds, "
      "6 diy_facilities_cash, 7 start, 8 get_stamina, 9 speedup, 10 turntable, 11 other_passenger, 12 bill_double, "
      "13 advanced, 14 get_certificate, 15 employee_lvup, 16 completion_cash, 17 completion_stamina, "
      "18 completion_certificate, 19 normal_start, 20 force_start, 21 rescue_start, 22 buy_manager, 23 port_invest, "
      "24 get_invest, 25 portbuild, 26 manage_lvup, 27 activity_grid, 28 activity_merge, 29 activity_match, "
      "30 merge_passenger, 31 activity_grid_speed, 32 activity_match_speed, 33 draw_prize, 34 buy_build_manager, "
      "35 build_manage, 36 activity_merge_bubble, 37 activity_merge_speed, 38 unlock_activity_merge, "
      "39 unlock_activity_merge2",
      40);
  for (int32_t v = 0; v < 40; ++v)
    EXPECT_EQ(tv::SpendReasonKey(static_cast<mc::UsePropertyType>(v)), expected[static_cast<size_t>(v)]) << "reason " << v;
  EXPECT_EQ(tv::SpendReasonKey(static_cast<mc::UsePropertyType>(40)), "");
}

// Both lookups take the same enum but do not agree on all of it. Cash (1), the skins (10 to 14)
// and roledebris (16) have a key when gained and an empty one when spent; where both have a key,
// it is the same.
TEST(TrackVocabularyTest, ResourceKeysOfGainsAndSpends) {
  // Number 12 is the christmas_b skin and 13 the christmas_a one, so the letters run against the
  // numbers here; putting them in letter order would break the match.
  const auto gains = Listed(
      "0 (empty), 1 cash, 2 diamond, 3 (empty), 4 stamina, 5 certificate, 6 (empty), 7 (empty), 8 (empty), 9 invest, "
      "10 skin_dawn_pack_a, 11 skin_gift_halloween_a, 12 skin_gift_christmas_b, 13 skin_gift_christmas_a, "
      "14 skin_halloween_pass, 15 alldebris, 16 roledebris, 17 merge_key",
      18);
  const auto spends = Listed(
      "0 (empty), 1 (empty), 2 diamond, 3 (empty), 4 stamina, 5 certificate, 6 (empty), 7 (empty), 8 (empty), "
      "9 invest, 10 (empty), 11 (empty), 12 (empty), 13 (empty), 14 (empty), 15 alldebris, 16 (empty), 17 merge_key",
      18);
  // One loop serves both tables because both have 18 entries. A type added to one must be added to
  // the other and to this bound.
  for (int32_t v = 0; v < 18; ++v) {
    EXPECT_EQ(tv::GainResourceKey(static_cast<mc::PropertyType>(v)), gains[static_cast<size_t>(v)]) << "type " << v;
    EXPECT_EQ(tv::SpendResourceKey(static_cast<mc::PropertyType>(v)), spends[static_cast<size_t>(v)]) << "type " << v;
  }
}

// The tutorial modes have gaps at 0, 10, 27, 28, 30 and 31, which must give an empty key just like
// 34, the first number past the table.
TEST(TrackVocabularyTest, TutorialEntranceAndActivityKeys) {
  const auto tutorials = Listed(
      "0 (empty), 1 plot, 2 first_floor, 3 start, 4 restaurant, 5 click_recruit, 6 tourist_interaction, "
      "7 unlock_task, 8 diy, 9 morereward, 10 (empty), 11 setport, 12 evaluate, 13 port_rd, 14 unlock_range, "
      "15 unlock_employee, 16 set_passenger, 17 auto_checkin, 18 skin, 19 passenger_order, 20 chef_cooking, "
      "21 plate_delivery, 22 checkout, 23 unlock_checkin, 24 turntable, 25 port_invest, 26 search_event, "
      "27 (empty), 28 (empty), 29 merge, 30 (empty), 31 (empty), 32 gift_endless, 33 draw_prize",
      34);
  for (int32_t v = 0; v < 34; ++v)
    EXPECT_EQ(tv::TutorialKey(static_cast<mc::TutMode>(v)), tutorials[static_cast<size_t>(v)]) << "mode " << v;
  EXPECT_EQ(tv::TutorialKey(static_cast<mc::TutMode>(34)), "");
  const auto entrances = Listed("0 (empty), 1 build, 2 interface_build, 3 mission", 4);
  for (int32_t v = 0; v < 4; ++v)
    EXPECT_EQ(tv::EntranceKey(static_cast<BuildingUpgradeEntrance>(v)), entrances[static_cast<size_t>(v)]);
  // These keys start with activite_, while the gain and spend reasons use activity_, so the two
  // sets of strings cannot stand in for each other.
  const auto activities =
      Listed("0 (empty), 1 activite_grid, 2 activite_match, 3 (empty), 4 activite_rank, 5 activite_puzzle", 6);
  for (int32_t v = 0; v < 6; ++v)
    EXPECT_EQ(tv::ActivityEventKey(static_cast<mc::ActivityId>(v)), activities[static_cast<size_t>(v)]);
  // None is also checked by name, which holds whatever number the enum gives it.
  EXPECT_EQ(tv::ActivityEventKey(mc::ActivityId::None), "");
}

TEST(TrackVocabularyTest, AttributionTokensAreSixCharactersAndDistinct) {
  // The three sources go into one list so that a token used in two of them is caught as well as
  // one repeated within a single source.
  std::vector<std::string> tokens(tv::AdjustUserKeys.begin(), tv::AdjustUserKeys.end());
  for (const auto& m : tv::PriceMilestones) tokens.push_back(m.token);
  using AT = tv::AttributionTokens;
  // The constants are listed by hand, so a new one is checked only after it is added here.
  for (const char* t : {AT::sail_complete_8, AT::sail_complete_9, AT::ship_level_3, AT::ship_level_5, AT::ship_level_8,
                        AT::ship_level_10, AT::ship_level_13, AT::pay_count_1, AT::pay_count_2, AT::pay_count_3,
                        AT::login_day_1, AT::login_day_2, AT::four_star_2, AT::four_star_3})
    tokens.push_back(t);
  std::set<std::string> distinct;
  for (const auto& t : tokens) {
    EXPECT_EQ(t.size(), 6u) << t;
    // insert() gives false in second when the set already holds the token, so the failure is
    // reported at the repeat and names the token.
    EXPECT_TRUE(distinct.insert(t).second) << t << " twice";
  }
}

}  // namespace
}  // namespace Marovia
