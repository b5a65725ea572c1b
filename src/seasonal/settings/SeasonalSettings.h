#pragma once
// The seasonal passes' settings, assets/settings/seasonal/Seasonal.json:
//   edPassCardSwitch       the level pass is offered at all (default false: closed)
//   seasonUtcOffsetHours   the zone, in whole hours east of UTC, whose wall clock a season's
//                          `begin` (Unix seconds) is read in; the start is then compared with the
//                          device's local clock as a plain date-time (default 8)
//   timePassCardLvSwitch   the online-time pass is offered at all (default false)
//   hallowmasSwitch        the Halloween pass is offered at all (default false)
//   halloweenBeginDate     first and last local dates ("yyyy-MM-dd", both included) of the
//   halloweenEndDate       Halloween pass window (defaults 2024-10-29 and 2024-11-08); a bad date,
//                          or an end before the begin, is logged and both keep their defaults
//   christmasSwitch        the two-team contest is offered to every player (default false: only a
//                          player still in a contest with enough points sees it, to end it)
//   christmasServiceUrl    base address of the contest's activity service (https by default; a
//                          text that is not an http or https address is logged and the default kept)
// A missing or broken file is logged and gives the defaults; a member of the wrong type, or an
// offset outside -14..14, is logged and keeps its default.
#include <cstdint>
#include <string>

#include "runtime/time/DateTime.h"

namespace Marovia {

struct SeasonalSettings {
  static constexpr const char* RelativePath = "settings/seasonal/Seasonal.json";
  static constexpr const char* DefaultChristmasServiceUrl = "https://activity.marovia.invalid";

  bool edPassCardSwitch = false;
  int32_t seasonUtcOffsetHours = 8;
  bool timePassCardLvSwitch = false;
  bool hallowmasSwitch = false;
  sys::DateTime halloweenBeginDate = sys::DateTime(2024, 10, 29);
  sys::DateTime halloweenEndDate = sys::DateTime(2024, 11, 8);
  bool christmasSwitch = false;
  std::string christmasServiceUrl = DefaultChristmasServiceUrl;

  // Read once from the assets folder, until the next reset.
  static const SeasonalSettings& Current();
  // Replaces the settings in memory (tests).
  static void Override(SeasonalSettings settings);
  // The settings a text describes; the defaults for what cannot be read (with `error` set).
  static SeasonalSettings Parse(const std::string& text, std::string& error);
};

}  // namespace Marovia
