// The compact text every save and table is written in: DumpJson must give the library's own
// compact text (invalid UTF-8 replaced) byte for byte, since readers of older saves and of the
// cloud copies compare and parse exactly that; and the members an object is built with keep the
// library's order and replacement rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"

namespace {

std::string CompactTextByLibrary(const sys::Json& value) {
  return value.dump(-1, ' ', false, sys::Json::error_handler_t::replace);
}

class JsonCompactText : public testsupport::WorldTest {};

TEST_F(JsonCompactText, EqualsTheLibrarysTextForEveryKindOfValue) {
  struct Row {
    const char* what;
    sys::Json value;
  };
  const std::vector<Row> rows = {
      {"null", nullptr},
      {"booleans", sys::Json::array({true, false})},
      {"empty containers", sys::Json::parse(R"({"a":{},"b":[],"c":""})")},
      {"integers at their bounds",
       sys::Json::array({0, -1, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
                         std::numeric_limits<uint64_t>::max()})},
      {"doubles", sys::Json::array({0.0, -0.0, 1.0, 0.1, 1e21, 1e-7, 5e-324, 1.7976931348623157e308, -123.456, 1e15,
                                    1e16, 123456789.125})},
      {"floats as written", sys::ToJson(std::vector<float>{0.1f, 1.0f / 3.0f, 16777216.0f, 3.4028235e38f, 1e-45f})},
      {"not finite", sys::Json::array({std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})},
      {"escapes", sys::Json::array({"quote \" and backslash \\", "tab\tnew line\ncarriage\rform\fback\b",
                                    std::string("nul \0 unit \x1f", 12), "delete \x7f slash /"})},
      {"text beyond ASCII", sys::Json::array({"航线 Marovia", "émoji 😀", "Ελληνικά"})},
      {"invalid UTF-8 replaced", sys::Json::array({std::string("cut \xe8\x88"), std::string("\xff\xfe lone"),
                                                   std::string("over long \xc0\xaf")})},
      {"names that need escaping", sys::Json::parse(R"({"plain":1,"with \"quote\"":2,"名字":3,"tab\t":4})")},
      {"nested records", sys::Json::parse(R"({"Dic":{"1":{"lv":2,"End":{"str":"01/02/2027 03:04:05"}},"2":null},)"
                                          R"("List":[[1,2],[{"a":[]}]],"Unit":"AA"})")},
  };
  for (const Row& row : rows) EXPECT_EQ(sys::DumpJson(row.value), CompactTextByLibrary(row.value)) << row.what;
}

TEST_F(JsonCompactText, EqualsTheLibrarysTextOverTheFixtureSaves) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Fixture("saves"))) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const sys::Json value = sys::TryParseJson(text.str());
    if (value.is_discarded()) continue;  // saves broken on purpose
    ++files;
    EXPECT_EQ(sys::DumpJson(value), CompactTextByLibrary(value)) << entry.path();
  }
  EXPECT_GT(files, 0);
}

TEST_F(JsonCompactText, MembersKeepTheirOrderAndTheLibrarysReplacementRules) {
  sys::Json object;  // null: the first member makes it an object, as the library's insertion does
  for (int i = 0; i < 40; ++i) sys::json_detail::AddMember(object, "m" + std::to_string(i), sys::Json(i));
  sys::json_detail::AddMember(object, "m3", sys::Json("kept out"));  // a name already there: ignored
  sys::json_detail::PutMember(object, "m5", sys::Json("replaced"));  // replaced where it stands
  sys::json_detail::PutMember(object, "last", sys::Json::object({{"deep", sys::Json::array({1, 2})}}));
  ASSERT_EQ(object.size(), 41u);
  std::vector<std::string> names;
  for (const auto& [name, value] : object.items()) names.push_back(name);
  EXPECT_EQ(names.front(), "m0");
  EXPECT_EQ(names[5], "m5");
  EXPECT_EQ(names.back(), "last");
  EXPECT_EQ(object["m3"], 3);
  EXPECT_EQ(object["m5"], "replaced");
  EXPECT_EQ(sys::DumpJson(object["last"]), R"({"deep":[1,2]})");

  sys::Json map;
  sys::json_detail::SetObject(map);
  for (int i = 0; i < 20; ++i) sys::json_detail::PutMember(map, std::to_string(i), sys::Json::array({i, i}));
  sys::json_detail::PutMember(map, "0", sys::Json("again"));
  EXPECT_EQ(map.size(), 20u);
  EXPECT_EQ(map.begin().key(), "0");
  EXPECT_EQ(map["0"], "again");
  EXPECT_EQ(map["19"], sys::Json::array({19, 19}));
}

}  // namespace
