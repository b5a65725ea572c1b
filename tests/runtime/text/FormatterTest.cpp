/*
 * Checks composite formatting, where numbered items in a format string are replaced by boxed
 * arguments with optional width and format. The fixture routes runtime log lines into a vector,
 * which lets the tests tell a clean result from a malformed string that came back unchanged. Enum
 * names and record text come from formatters that a test registers before it formats such values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/Args.h"
#include "runtime/text/Formatter.h"
#include "runtime/text/RuntimeLog.h"
#include "runtime/time/DateTime.h"
#include "support/WorldTest.h"

namespace {

using testsupport::WorldTest;

// Goods gets a name formatter in the first test; Unnamed gets none, so its value prints as the
// number 3.
enum class Goods { Coin = 0, Diamond = 1 };
enum class Unnamed { A = 3 };

class FormatterTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The base set-up runs first, then the hook collects log lines in this fixture's vector.
    sys::SetRuntimeLogHook([this](std::string line) { log.push_back(std::move(line)); });
  }
  std::vector<std::string> log;
};

TEST_F(FormatterTest, ItemsAlignmentAndEscapesAsTable) {
  // Returning nullopt hands the value back to numeric output, which is why Goods 7 prints as "7"
  // below.
  sys::RegisterEnumFormatter<Goods>([](int64_t v) -> std::optional<std::string> {
    if (v == 0) return "Coin";
    if (v == 1) return "Diamond";
    return std::nullopt;
  });
  sys::DateTime date = sys::DateTime(2026, 3, 4, 5, 6, 7);
  struct Case {
    const char* format;
    sys::Args args;
    const char* text;
  };
  // Width counts characters, not bytes: the two Chinese characters take six bytes, yet width 3
  // adds one space. A positive width aligns right, a negative one left. In "{0:0}}}" the first
  // closing brace ends the item and the next two are an escaped brace, giving "9}".
  const Case cases[] = {
      {"{0}", sys::MakeArgs(5), "5"},
      {"{0}/{1}", sys::MakeArgs(3, 10), "3/10"},
      {"{1}{0}", sys::MakeArgs("a", "b"), "ba"},
      {"{0:00}:{1:00}", sys::MakeArgs(5, 7), "05:07"},
      {"{0:00}h{1:00}m", sys::MakeArgs(1, 30), "01h30m"},
      {"{0:D2}:{1:D2}:{2:D2}", sys::MakeArgs(1, 2, 3), "01:02:03"},
      {"{0:N2}%", sys::MakeArgs(12.345), "12.35%"},
      {"{0:N0}", sys::MakeArgs(int64_t{1234567}), "1,234,567"},
      {"{0:F2}", sys::MakeArgs(2.0f / 3), "0.67"},
      {"{0:0.##}", sys::MakeArgs(2.0 / 3), "0.67"},
      {"+{0}", sys::MakeArgs(1.5f), "+1.5"},
      {"{0,5}|", sys::MakeArgs(42), "   42|"},
      {"{0,-5}|", sys::MakeArgs(42), "42   |"},
      {"{0 , 4}", sys::MakeArgs(7), "   7"},
      {"{0,3}", sys::MakeArgs("你好"), " 你好"},
      {"{0,-4:00}|", sys::MakeArgs(7), "07  |"},
      {"{{{0}}}", sys::MakeArgs(1), "{1}"},
      {"}}{{", sys::MakeArgs(), "}{"},
      {"{0:0}}}", sys::MakeArgs(9), "9}"},
      {"{0} {1} {2}", sys::MakeArgs(true, false, "x"), "True False x"},
      {"[{0}]", sys::MakeArgs(nullptr), "[]"},
      {"{0}", sys::MakeArgs(uint32_t{4'000'000'000u}), "4000000000"},
      {"{0}", sys::MakeArgs(Goods::Diamond), "Diamond"},
      {"{0:D}", sys::MakeArgs(Goods::Diamond), "1"},
      {"{0}", sys::MakeArgs(static_cast<Goods>(7)), "7"},
      {"{0}", sys::MakeArgs(Unnamed::A), "3"},
      {"{0:yyyy-MM-dd}", sys::MakeArgs(date), "2026-03-04"},
      {"{0}", sys::MakeArgs(date), "03/04/2026 05:06:07"},
      {"{0}", sys::MakeArgs(sys::TimeSpan(1, 2, 3)), "01:02:03"},
      {"{0:mm\\:ss}", sys::MakeArgs(sys::TimeSpan(1, 2, 3)), "02:03"},
      {"no items", sys::MakeArgs(1), "no items"},
  };
  for (const Case& c : cases) EXPECT_EQ(sys::FormatArgs(c.format, c.args), c.text) << c.format;
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(sys::Format("{0}-{1}", 1, "two"), "1-two");
  EXPECT_EQ(sys::Format("{0}-{1}", sys::MakeArgs(1, 2)), "1-2");  // an argument array spreads
}

TEST_F(FormatterTest, MalformedStringsComeBackUnformattedWithALogLine) {
  // The single argument makes "{1}" an index out of range; the rest are broken syntax, an unknown
  // number format or a huge index.
  for (const char* bad : {"{1}", "{0", "{0}}", "{a}", "}", "{0:N2", "{-1}", "{0,}", "{ 0}", "{0:Q}", "a{0:F2}{",
                          "{99999999}"}) {
    // Cleared for each string so that the count of one below belongs to this string alone.
    log.clear();
    EXPECT_EQ(sys::Format(bad, 5), bad);
    ASSERT_EQ(log.size(), 1u) << bad;
    EXPECT_NE(log[0].find(bad), std::string::npos) << log[0];
  }
  // The date item is valid, but the second has no argument; no half-formatted text may leak out.
  EXPECT_EQ(sys::Format("{0:yyyy-MM-dd}{1}", sys::DateTime(2026, 1, 1)), "{0:yyyy-MM-dd}{1}");
}

TEST_F(FormatterTest, RegisteredFormattersWriteRecords) {
  struct Point {
    int x, y;
  };
  // The formatter is found by the boxed type, so the any_cast must name exactly the type
  // registered here.
  sys::RegisterBoxedFormatter(typeid(Point), [](const std::any& v, std::string_view) {
    const Point& p = std::any_cast<const Point&>(v);
    return sys::Format("({0}, {1})", p.x, p.y);
  });
  EXPECT_EQ(sys::Format("at {0}", Point{1, 2}), "at (1, 2)");
  struct Unknown {};
  // Only part of the name is matched, because the text of a type's name depends on the compiler.
  EXPECT_NE(sys::Format("{0}", Unknown{}).find("Unknown"), std::string::npos);  // the type's name
}

}  // namespace
