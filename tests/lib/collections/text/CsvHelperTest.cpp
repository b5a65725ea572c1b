/*
 * Checks how single values are escaped for CSV and how whole tables are built from rows and a list
 * of columns, each a header with a function that reads one field. Expected texts are spelled out
 * in full, since the exact quotes, commas and line ends are what is tested.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "lib/collections/text/CsvHelper.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using Stagio_Tools::Text::CsvHelper;

class CsvHelperTest : public testsupport::WorldTest {};

struct Row {
  std::string name;
  int amount;
};
using Column = CsvHelper::ColumnDefinition<Row>;

TEST_F(CsvHelperTest, EscapesOnlyWhatWouldBreakAField) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a,b", "\"a,b\""},
      // Quotes are doubled inside an enclosed value: bare, "x would read as an enclosed value.
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"\"x", "\"\"\"x\""},
      {"", ""},
      {"x,\"y\"", "\"x,\"\"y\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\rhere", "\"cr\rhere\""},
      {"plain", "plain"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(CsvHelper::GetCsvValue(value), expected) << value;
  // AddCsvValue appends to the text already there.
  std::string builder = "pre:";
  CsvHelper::AddCsvValue(builder, "a,b");
  EXPECT_EQ(builder, "pre:\"a,b\"");
}

TEST_F(CsvHelperTest, WritesHeaderAndOneLinePerRecord) {
  const std::vector<Column> columns = {
      {"name", [](const Row& r) { return r.name; }},
      {"amount", [](const Row& r) { return std::to_string(r.amount); }},
      {"note", [](const Row& r) -> std::optional<std::string> {
         // A column may give no value, which is written as an empty field.
         if (r.amount < 0) return std::nullopt;
         return "ok";
       }},
  };
  const std::vector<Row> rows = {{"fuel, refined", 3}, {"coin", -1}};
  // A comma follows each field, the last one too. For "coin" the missing note leaves nothing
  // between two commas, hence "coin,-1,,".
  EXPECT_EQ(CsvHelper::ToCsv(&rows, &columns), "name,amount,note,\n\"fuel, refined\",3,ok,\ncoin,-1,,\n");

  const std::vector<Row> none;
  const std::vector<Column> xy = {{"x", [](const Row&) { return std::string("1"); }},
                                  {"y", [](const Row&) { return std::string("2"); }}};
  // Without rows the header line is still written; without columns the result is empty, with no
  // blank lines for the two rows.
  EXPECT_EQ(CsvHelper::ToCsv(&none, &xy), "x,y,\n");
  const std::vector<Column> noColumns;
  EXPECT_EQ(CsvHelper::ToCsv(&rows, &noColumns), "");
}

TEST_F(CsvHelperTest, NullArgumentsAndFailingValuesStopTheWrite) {
  const std::vector<Row> rows = {{"a", 1}};
  const std::vector<Column> columns = {{"n", [](const Row&) -> std::optional<std::string> { throw std::runtime_error("bad"); }}};
  try {
    // With both arguments null the items are reported first. Row is named because it cannot be
    // deduced from nullptr.
    CsvHelper::ToCsv<Row>(nullptr, nullptr);
    FAIL();
  } catch (const sys::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "items");
  }
  try {
    CsvHelper::ToCsv<Row>(&rows, nullptr);
    FAIL();
  } catch (const sys::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "columnDefinitions");
  }
  // An exception from a column's function reaches the caller unchanged.
  EXPECT_THROW(CsvHelper::ToCsv(&rows, &columns), std::runtime_error);
}

}  // namespace
