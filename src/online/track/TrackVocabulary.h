#pragma once
// The words analytics sends: resource and reason keys of gains and spends, tutorial, entrance and
// activity keys, and the attribution tokens. The backend matches these strings as they stand, so
// each one is kept exactly, misspellings included. Every lookup of a value outside its table gives
// the empty key, which means "not reported".
#include <array>
#include <cstdint>
#include <string>

#include "common/enums/GameEnums.h"
#include "facilities/core/BuildingUpgradeEntrance.h"

namespace Marovia::TrackVocabulary {

// "res_id" of a gain and of a spend, by property type.
const std::string& GainResourceKey(MaroviaCommon::PropertyType type);
const std::string& SpendResourceKey(MaroviaCommon::PropertyType type);
// "res_evt_key" of a gain reason and of a spend reason.
const std::string& GainReasonKey(MaroviaCommon::AddPropertyType reason);
const std::string& SpendReasonKey(MaroviaCommon::UsePropertyType reason);
// "guide_evt_key" of a tutorial mode, and the user property a skipped tutorial sets.
const std::string& TutorialKey(MaroviaCommon::TutMode mode);
// "flags" of a building event.
const std::string& EntranceKey(BuildingUpgradeEntrance entrance);
// The event an activity's entry sends.
const std::string& ActivityEventKey(MaroviaCommon::ActivityId id);

// The attribution configuration: each entry's six-character event token.
struct AttributionTokens {
  static constexpr const char* sail_complete_8 = "q7v2ka";
  static constexpr const char* sail_complete_9 = "w3m8rt";
  static constexpr const char* ship_level_3 = "b5n1xe";
  static constexpr const char* ship_level_5 = "h2c9jd";
  static constexpr const char* ship_level_8 = "u8f4lp";
  static constexpr const char* ship_level_10 = "z6t3gy";
  static constexpr const char* ship_level_13 = "k1r7wm";
  static constexpr const char* pay_count_1 = "e4s6ob";
  static constexpr const char* pay_count_2 = "n9a2vq";
  static constexpr const char* pay_count_3 = "d3y5hc";
  static constexpr const char* iap_price_6 = "p6j8ui";
  static constexpr const char* iap_price_18 = "g2x4zs";
  static constexpr const char* iap_price_38 = "l7e1mf";
  static constexpr const char* iap_price_68 = "c5w9rn";
  static constexpr const char* iap_price_128 = "t8k3ab";
  static constexpr const char* iap_price_348 = "y1h6dv";
  static constexpr const char* login_day_1 = "m4q7pe";
  static constexpr const char* login_day_2 = "r9b2sk";
  static constexpr const char* four_star_2 = "f3u8cx";
  static constexpr const char* four_star_3 = "j6g1tw";
  static constexpr const char* account_login = "s2v5nd";
};

// A purchase-sum milestone: the cumulative price in whole currency units and its token.
struct PriceMilestone {
  int32_t threshold;
  const char* token;
};
inline constexpr std::array<PriceMilestone, 6> PriceMilestones{{
    {6, AttributionTokens::iap_price_6},
    {18, AttributionTokens::iap_price_18},
    {38, AttributionTokens::iap_price_38},
    {68, AttributionTokens::iap_price_68},
    {128, AttributionTokens::iap_price_128},
    {348, AttributionTokens::iap_price_348},
}};

// The further once-per-user attribution keys the cloud save carries as preference markers.
inline constexpr std::array<const char*, 25> AdjustUserKeys{{
    "a1k9qz", "a2m4xw", "a3p7lc", "a4r2vn", "a5t8hb", "a6w3js", "a7y6de", "a8b1gu", "a9d5ko",
    "b1f8ri", "b2h3ty", "b3j6mw", "b4l9pq", "b5n2xa", "b6q7cz", "b7s4ev", "b8u1gk", "b9w5io",
    "c1y8lr", "c2a3nt", "c3c6pu", "c4e9rw", "c5g2sy", "c6i7ua", "c7k4wc",
}};

}  // namespace Marovia::TrackVocabulary
