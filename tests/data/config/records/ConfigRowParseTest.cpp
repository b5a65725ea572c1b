// Every configuration row read from a small JSON row: each key fills its field (written back in
// declaration order), a missing key leaves the default, unknown keys are skipped and enumerations
// read from their names as well as their numbers. The cases are in ConfigRowCases*.cpp.
#include <gtest/gtest.h>

#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/ConfigRowCase.h"
#include "data/config/records/EventConfigRecords.h"
#include "data/config/records/MiscConfigRecords.h"
#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"

namespace {

using namespace Marovia;
using configrows::RowCase;
using sys::Json;

TEST_P(ConfigRowParseTest, ReadsEveryFieldUnderItsName) {
  const RowCase& c = GetParam();
  Json in = sys::ParseJson(c.json);
  // The row lists every field in declaration order, so the row writes back exactly what it read.
  EXPECT_EQ(c.read(in), in);
}

TEST_P(ConfigRowParseTest, MissingKeyKeepsTheDefault) {
  const RowCase& c = GetParam();
  Json in = sys::ParseJson(c.json);
  Json full = c.read(in);
  Json defaults = c.defaults();
  for (auto it = in.begin(); it != in.end(); ++it) {
    Json partial = in;
    partial.erase(it.key());
    Json out = c.read(partial);
    for (auto field = out.begin(); field != out.end(); ++field) {
      const Json& expected = field.key() == it.key() ? defaults.at(field.key()) : full.at(field.key());
      EXPECT_EQ(field.value(), expected) << "without " << it.key() << ", field " << field.key();
    }
  }
}

TEST_P(ConfigRowParseTest, UnknownKeysAreSkipped) {
  const RowCase& c = GetParam();
  Json in = sys::ParseJson(c.json);
  Json extended = in;
  extended["NotAField"] = Json::parse(R"({"nested":[1,2,"three"]})");
  extended["Another"] = nullptr;
  EXPECT_EQ(c.read(extended), c.read(in));
}

TEST_P(ConfigRowEnumTest, EnumerationsReadByName) {
  const RowCase& c = GetParam();
  EXPECT_EQ(c.read(sys::ParseJson(c.byName)), c.read(sys::ParseJson(c.json)));
}

class ConfigRowErrorTest : public testsupport::WorldTest {};

TEST_F(ConfigRowErrorTest, UnknownEnumerationNameIsAnError) {
  EXPECT_THROW(sys::FromJsonString<BuildingConfig>(R"({"BType":"NoSuchBuilding"})"), sys::JsonError);
}

TEST_F(ConfigRowErrorTest, UndeclaredEnumerationNumberStillReads) {
  auto row = sys::FromJsonString<EventControlConfig>(R"({"Events":[{"EventType":999}]})");
  ASSERT_EQ(row.Events.size(), 1u);
  EXPECT_EQ(static_cast<int32_t>(row.Events[0].EventType), 999);
}

TEST_F(ConfigRowErrorTest, NullTextReadsAsEmpty) {
  auto row = sys::FromJsonString<BuildingConfig>(R"({"BName":null,"Bdes":null,"Id":4})");
  EXPECT_EQ(row.BName, "");
  EXPECT_EQ(row.Bdes, "");
  EXPECT_EQ(row.Id, 4);
}

TEST_F(ConfigRowErrorTest, SecretsSettingsReadWithoutAWriter) {
  BsConfig config;
  sys::FromJsonString(R"({"AppIdOverseas":"id-o","AppSecretOverseas":"s-o","AppIdCniOS":"id-i",
                          "AppSecretCniOS":"s-i","AppIdCnAndroid":"id-a","AppSecretCnAndroid":"s-a","Other":1})",
                      config);
  EXPECT_EQ(config.AppIdOverseas, "id-o");
  EXPECT_EQ(config.AppSecretOverseas, "s-o");
  EXPECT_EQ(config.AppIdCniOS, "id-i");
  EXPECT_EQ(config.AppSecretCniOS, "s-i");
  EXPECT_EQ(config.AppIdCnAndroid, "id-a");
  EXPECT_EQ(config.AppSecretCnAndroid, "s-a");
  // A missing key keeps what the record held.
  sys::FromJsonString(R"({"AppIdOverseas":"new"})", config);
  EXPECT_EQ(config.AppIdOverseas, "new");
  EXPECT_EQ(config.AppSecretCnAndroid, "s-a");
}

}  // namespace
