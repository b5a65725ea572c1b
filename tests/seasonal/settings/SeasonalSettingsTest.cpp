// The seasonal settings file: each member read, and a bad one logged and left at its default.
#include <gtest/gtest.h>

#include "seasonal/settings/SeasonalSettings.h"

namespace {

using Marovia::SeasonalSettings;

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
    std::string error;
    const SeasonalSettings s = SeasonalSettings::Parse(c.text, error);
    EXPECT_EQ(s.edPassCardSwitch, c.passSwitch) << c.name;
    EXPECT_EQ(s.seasonUtcOffsetHours, c.offset) << c.name;
    EXPECT_EQ(!error.empty(), c.error) << c.name << ": " << error;
  }
}

}  // namespace
