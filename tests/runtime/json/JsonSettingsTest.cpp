/*
 * Reads settings text member by member through sys::ReadSettings: a member that cannot be read
 * keeps its default and is listed in the report, while the others are still applied. The first
 * test compares the filled record and the reported paths for a table of texts. The second checks
 * the sentence built from the report, including an entry added by the caller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/json/JsonSettings.h"

namespace settingsread {

struct Pack {
  std::string name = "none";
  std::vector<std::string> hashes;
  SYS_JSON_FIELDS(Pack, name, hashes)
};

struct Limits {
  int32_t low = 1;
  int32_t high = 9;
  SYS_JSON_FIELDS(Limits, low, high)
};

// A hand-edited file: defaults that are not zero, a list with a default item, a nested record.
struct Sample {
  bool enabled = true;
  double seconds = 2.5;
  std::string url = "https://default.invalid";
  // The default item separates appending from undoing: [5] gives {3, 5}, while [4,"five",6] must
  // leave {3} and not {3, 4}.
  std::vector<int32_t> levels{3};
  std::vector<Pack> packs;
  Limits limits;
  SYS_JSON_FIELDS(Sample, enabled, seconds, url, levels, packs, limits)
};

TEST(JsonSettingsTest, ABadMemberKeepsItsDefaultWholeAndTheOthersAreRead) {
  const Sample d;
  const struct Row {
    const char* name;
    const char* text;
    bool object;
    // Paths are listed in the order of Sample's fields, not of the text: the row with "url" before
    // "seconds" expects seconds first.
    std::vector<std::string> badPaths;
    Sample expected;
  } rows[] = {
      {"every member read", R"({"enabled":false,"seconds":4,"url":"https://x","levels":[5],"packs":[{"name":"P"}],"limits":{"high":7}})",
       true, {}, Sample{false, 4, "https://x", {3, 5}, {Pack{"P", {}}}, Limits{1, 7}}},
      {"unknown members skipped, names matched ignoring case", R"({"Enabled":false,"extra":[1,2]})", true, {},
       Sample{false, d.seconds, d.url, d.levels, {}, d.limits}},
      {"a wrong kind keeps that member, the next is read", R"({"enabled":"yes","seconds":8})", true, {"enabled"},
       Sample{d.enabled, 8, d.url, d.levels, {}, d.limits}},
      {"two bad members, each named", R"({"url":3,"seconds":"soon","enabled":false})", true, {"seconds", "url"},
       Sample{false, d.seconds, d.url, d.levels, {}, d.limits}},
      {"a list that fails halfway keeps its default items only", R"({"levels":[4,"five",6]})", true, {"levels[1]"},
       Sample{d.enabled, d.seconds, d.url, d.levels, {}, d.limits}},
      {"a bad item of a record list names its member", R"({"packs":[{"name":"A"},{"name":"B","hashes":[1]}]})", true,
       {"packs[1].hashes[0]"}, Sample{d.enabled, d.seconds, d.url, d.levels, {}, d.limits}},
      {"a nested record that fails halfway is left whole", R"({"limits":{"low":5,"high":"max"}})", true,
       {"limits.high"}, Sample{d.enabled, d.seconds, d.url, d.levels, {}, d.limits}},
      {"not an object", "[1,2]", false, {}, d},
      {"malformed", R"({"enabled":)", false, {}, d},
      {"empty", "", false, {}, d},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Sample s;
    const sys::SettingsReport report = sys::ReadSettings(r.text, s);
    EXPECT_EQ(report.object, r.object);
    std::vector<std::string> paths;
    for (const auto& e : report.badMembers) paths.push_back(e.Path());
    EXPECT_EQ(paths, r.badPaths);
    // Both parts are needed: text that is not an object yields no bad members, yet it must not
    // count as read.
    EXPECT_EQ(report.Ok(), r.object && r.badPaths.empty());
    EXPECT_EQ(s.enabled, r.expected.enabled);
    EXPECT_EQ(s.seconds, r.expected.seconds);
    EXPECT_EQ(s.url, r.expected.url);
    EXPECT_EQ(s.levels, r.expected.levels);
    // Stops the test on a size mismatch, because the loop below uses the same index in both lists.
    ASSERT_EQ(s.packs.size(), r.expected.packs.size());
    for (size_t i = 0; i < s.packs.size(); ++i) EXPECT_EQ(s.packs[i].name, r.expected.packs[i].name);
    EXPECT_EQ(s.limits.low, r.expected.limits.low);
    EXPECT_EQ(s.limits.high, r.expected.limits.high);
  }
}

TEST(JsonSettingsTest, TheDescriptionNamesEachBadMembersPath) {
  Sample s;
  sys::SettingsReport report = sys::ReadSettings(R"({"enabled":"yes","url":3})", s);
  // A caller can add a finding of its own after the read, here for a member the text did not even
  // contain. It is described last, joined with "; " like the others.
  report.AddBadMember("Not a plain file name.", "packs[0].name");
  EXPECT_EQ(report.Describe(),
            "Expected a boolean but found string. Path 'enabled'.; Expected a string but found integer. Path 'url'.; "
            "Not a plain file name. Path 'packs[0].name'.");
  // Reusing s is harmless, since the description comes from the new report alone. A report with
  // nothing to say gives an empty string.
  EXPECT_EQ(sys::ReadSettings("7", s).Describe(), "not a JSON object");
  EXPECT_EQ(sys::ReadSettings("{}", s).Describe(), "");
}

}  // namespace settingsread
