// The seasonal settings file: each member read, and a bad one logged and left at its default.
#include <gtest/gtest.h>

#include "seasonal/settings/SeasonalSettings.h"

namespace {

using Marovia::SeasonalSettings;

// A bad member costs only itself: with an offset of 15 the switch beside it is still read as true
// and the offset stays at 8. Text that is not a JSON object gives all the defaults. Values are not
// converted, so the text "true" is no switch and 5.5 is refused instead of being cut to 5.
TEST(SeasonalSettingsTest, EachMemberIsReadAndABadOneKeepsItsDefault) {
  struct Case {
    const char* name;
    const char* text;
    bool passSwitch;
    int32_t offset;
    bool error;
  } const cases[] = {
      {"both set", R"({"edPassCardSwitch": true, "seasonUtcOffsetHours": -5})", true, -5, false},
      {"members absent", "{}", false, 8, false},
      {"not an object", "[true]", false, 8, true},
      {"not JSON", "{edPassCardSwitch", false, 8, true},
      {"switch as text", R"({"edPassCardSwitch": "true"})", false, 8, true},
      {"offset out of range", R"({"edPassCardSwitch": true, "seasonUtcOffsetHours": 15})", true, 8, true},
      {"offset not whole", R"({"seasonUtcOffsetHours": 5.5})", false, 8, true},
  };
  for (const Case& c : cases) {
    // A new string for each case, so that an error left by one case cannot count for the next.
    std::string error;
    const SeasonalSettings s = SeasonalSettings::Parse(c.text, error);
    EXPECT_EQ(s.edPassCardSwitch, c.passSwitch) << c.name;
    EXPECT_EQ(s.seasonUtcOffsetHours, c.offset) << c.name;
    EXPECT_EQ(!error.empty(), c.error) << c.name << ": " << error;
  }
}

// The two window dates are accepted or refused as a pair, because a good begin beside a bad end
// could give a window nobody wrote. A lone end is checked against the default begin: 2024-11-20
// lies after 2024-10-29 and is taken. The number 1 does not count as true.
TEST(SeasonalSettingsTest, TheOnlinePassSwitchesAndTheHalloweenWindowAreReadWhole) {
  // The default window is written out here, so a change of the defaults in the settings also has
  // to be made in this test.
  const sys::DateTime begin(2024, 10, 29), end(2024, 11, 8);
  struct Case {
    const char* name;
    const char* text;
    bool timePass, halloween;
    sys::DateTime from, to;
    bool error;
  } const cases[] = {
      {"defaults", "{}", false, false, begin, end, false},
      {"both on, a new window",
       R"({"timePassCardLvSwitch": true, "hallowmasSwitch": true, "halloweenBeginDate": "2025-10-01", "halloweenEndDate": "2025-10-11"})",
       true, true, sys::DateTime(2025, 10, 1), sys::DateTime(2025, 10, 11), false},
      {"only the end moves", R"({"halloweenEndDate": "2024-11-20"})", false, false, begin, sys::DateTime(2024, 11, 20), false},
      {"a bad date keeps both", R"({"halloweenBeginDate": "2025-10-01", "halloweenEndDate": "11/20/2025"})", false, false,
       begin, end, true},
      {"an end before the begin", R"({"halloweenBeginDate": "2025-10-11", "halloweenEndDate": "2025-10-01"})", false, false,
       begin, end, true},
      {"a switch as a number", R"({"hallowmasSwitch": 1})", false, false, begin, end, true},
  };
  for (const Case& c : cases) {
    std::string error;
    const SeasonalSettings s = SeasonalSettings::Parse(c.text, error);
    EXPECT_EQ(s.timePassCardLvSwitch, c.timePass) << c.name;
    EXPECT_EQ(s.hallowmasSwitch, c.halloween) << c.name;
    EXPECT_EQ(s.halloweenBeginDate, c.from) << c.name;
    EXPECT_EQ(s.halloweenEndDate, c.to) << c.name;
    EXPECT_EQ(!error.empty(), c.error) << c.name << ": " << error;
  }
}

// Only an https address is accepted, and plain http is refused even for the local machine. The
// refusal replaces the address alone, so the contest switch beside it stays on.
TEST(SeasonalSettingsTest, TheContestSwitchAndServiceAddressKeepSafeDefaults) {
  struct Case {
    const char* name;
    const char* text;
    bool contest;
    const char* url;
    bool error;
  } const cases[] = {
      {"defaults: off, an https address", "{}", false, SeasonalSettings::DefaultChristmasServiceUrl, false},
      {"both set", R"({"christmasSwitch": true, "christmasServiceUrl": "https://127.0.0.1:9000"})", true,
       "https://127.0.0.1:9000", false},
      {"a plain http address", R"({"christmasSwitch": true, "christmasServiceUrl": "http://127.0.0.1:9000"})", true,
       SeasonalSettings::DefaultChristmasServiceUrl, true},
      {"an address of another scheme", R"({"christmasServiceUrl": "file:///etc/passwd"})", false,
       SeasonalSettings::DefaultChristmasServiceUrl, true},
      {"an address that is no text", R"({"christmasServiceUrl": 7})", false, SeasonalSettings::DefaultChristmasServiceUrl,
       true},
  };
  for (const Case& c : cases) {
    std::string error;
    const SeasonalSettings s = SeasonalSettings::Parse(c.text, error);
    EXPECT_EQ(s.christmasSwitch, c.contest) << c.name;
    EXPECT_EQ(s.christmasServiceUrl, c.url) << c.name;
    EXPECT_EQ(!error.empty(), c.error) << c.name << ": " << error;
  }
  // The cases compare against the constant itself and would pass whatever it held, so its scheme
  // is checked here. Searching backwards from position 0 can match only at the very start, which
  // makes this a prefix test.
  EXPECT_EQ(std::string(SeasonalSettings::DefaultChristmasServiceUrl).rfind("https://", 0), 0u);
}

}  // namespace
