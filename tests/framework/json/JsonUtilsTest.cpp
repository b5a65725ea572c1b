/*
 * Checks how records and plain values are written to JSON and read back, above all that bad text
 * gives null or a default instead of an exception. One small record with constructor values serves
 * most of the tests, so that members missing from the text can be told from members that were
 * read.
 */
#include <gtest/gtest.h>

#include "framework/json/JsonUtils.h"
#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"

namespace {

enum class Kind { Zero = 0, One = 1, Two = 2 };

// The defaults 1 and {7} are not what an empty record would hold, so they reveal whether reading
// kept, replaced or extended them.
struct Sample {
  int32_t Level = 1;
  std::optional<std::string> Name;
  Kind Type = Kind::Zero;
  std::vector<int32_t> Items{7};
  SYS_JSON_FIELDS(Sample, Level, Name, Type, Items)
};

using JsonUtilsTest = testsupport::WorldTest;
using Vosk::JsonUtils;

struct ReadCase {
  const char* name;
  const char* text;
  bool present;
};

// Runs once for each text in the list below, with the case's name as the test's name. Names must
// therefore be unique and made of letters, digits or underscores.
class JsonUtilsReadTest : public JsonUtilsTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(JsonUtilsReadTest, AbsentOrBadTextGivesNullForARecord) {
  const auto& c = GetParam();
  auto record = JsonUtils::ToObject<std::shared_ptr<Sample>>(c.text);
  EXPECT_EQ(record != nullptr, c.present);
}

INSTANTIATE_TEST_SUITE_P(Texts, JsonUtilsReadTest,
                         ::testing::Values(ReadCase{"Empty", "", false}, ReadCase{"Null", "null", false},
                                           ReadCase{"Unclosed", "{", false}, ReadCase{"Array", "[]", false},
                                           ReadCase{"WrongMemberType", R"({"Level":"high"})", false},
                                           ReadCase{"NullForANumber", R"({"Level":null})", false},
                                           ReadCase{"Object", R"({"Level":3})", true},
                                           ReadCase{"UnknownMembersSkipped", R"({"Other":[1,2]})", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Members come out in the order of the field list, an absent name is written as null instead of
// being skipped, and the enum as 2.
TEST_F(JsonUtilsTest, WritesCompactlyWithNullsAndEnumNumbers) {
  Sample s;
  s.Type = Kind::Two;
  EXPECT_EQ(JsonUtils::ToJson(s), R"({"Level":1,"Name":null,"Type":2,"Items":[7]})");
  std::shared_ptr<Sample> none;
  EXPECT_EQ(JsonUtils::ToJson(none), "null");
  EXPECT_EQ(JsonUtils::ToObject<std::shared_ptr<Sample>>(JsonUtils::ToJson(none)), nullptr);
}

TEST_F(JsonUtilsTest, ReadKeepsConstructorValuesAndFillsListsInPlace) {
  auto s = JsonUtils::ToObject<std::shared_ptr<Sample>>(R"({"Name":"x","Items":[1,2]})");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Level, 1);
  EXPECT_EQ(s->Name, "x");
  // The list read is added to the constructor's 7 and does not replace it.
  EXPECT_EQ(s->Items, (std::vector<int32_t>{7, 1, 2}));
}

TEST_F(JsonUtilsTest, ValueTypesAndParsedTokens) {
  EXPECT_EQ(JsonUtils::ToObject<int32_t>("42"), 42);
  // A value type can't be null, so text of the wrong kind or no text at all gives 0.
  EXPECT_EQ(JsonUtils::ToObject<int32_t>("\"x\""), 0);
  EXPECT_EQ(JsonUtils::ToObject<int32_t>(std::optional<std::string>()), 0);
  EXPECT_EQ(JsonUtils::ToObjectEx<std::shared_ptr<Sample>>(nullptr), nullptr);
  sys::Json token = sys::ParseJson(R"({"Level":5})");
  auto s = JsonUtils::ToObjectEx<std::shared_ptr<Sample>>(token);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Level, 5);
  EXPECT_EQ(JsonUtils::ToObjectEx<std::shared_ptr<Sample>>(sys::ParseJson("[1]")), nullptr);
}

}  // namespace
