/*
 * Checks the text helpers: lengths and cuts of UTF-8 strings measured in UTF-16 units, trimming,
 * splitting and padding, number parsing, and Base64. The Try functions report failure through
 * their result and leave the output as it was, which the tests prove by presetting it; the Parse
 * functions throw instead. Two shared strings holding a surrogate pair feed the UTF-16 tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/text/Base64.h"
#include "runtime/text/FormatError.h"
#include "runtime/text/NumberParse.h"
#include "runtime/text/Strings.h"
#include "runtime/text/Utf16.h"
#include "support/WorldTest.h"

namespace {

using testsupport::WorldTest;

class TextTest : public WorldTest {};

const std::string kEmoji = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units
// Built from kEmoji, so it must stay below it: namespace-scope strings in one source are
// constructed in order of definition. Its six bytes are four units, with the pair at units 1 and
// 2.
const std::string kMixed = "a" + kEmoji + "b";    // four units

TEST_F(TextTest, Utf16UnitsCountSurrogatePairsAsTwo) {
  struct Case {
    std::string text;
    int32_t units;
  };
  const Case cases[] = {
      {"", 0}, {"abc", 3}, {"你好", 2}, {kEmoji, 2}, {kMixed, 4}, {"\xC3\xA9", 1},
      {"\xFF", 1}, {"\xE4\xBD", 2},  // broken sequences: one unit a byte
  };
  for (const Case& c : cases) EXPECT_EQ(sys::Utf16Length(c.text), c.units) << c.text;
  std::u16string wide = sys::Utf8ToUtf16(kMixed + "你");
  EXPECT_EQ(wide.size(), 5u);
  // The high half of the pair: 0x1F600 - 0x10000 = 0xF600, whose upper ten bits are 0x3D, added to
  // 0xD800.
  EXPECT_EQ(wide[1], 0xD83D);
  EXPECT_EQ(sys::Utf16ToUtf8(wide), kMixed + "你");
  // An unpaired unit has no UTF-8 form, so it turns into the replacement character U+FFFD.
  EXPECT_EQ(sys::Utf16ToUtf8(std::u16string(1, char16_t{0xD800})), "\xEF\xBF\xBD");  // a lone surrogate
}

TEST_F(TextTest, CutsNeverSplitAPair) {
  EXPECT_EQ(sys::Utf16Truncate(kMixed, 0), "");
  EXPECT_EQ(sys::Utf16Truncate(kMixed, 1), "a");
  EXPECT_EQ(sys::Utf16Truncate(kMixed, 2), "a");  // the pair would be cut in half: left out
  EXPECT_EQ(sys::Utf16Truncate(kMixed, 3), "a" + kEmoji);
  // Truncate takes a limit, so 10 units of a four-unit string is fine; Substring takes an exact
  // range and throws for the same excess.
  EXPECT_EQ(sys::Utf16Truncate(kMixed, 10), kMixed);
  EXPECT_EQ(sys::Utf16Truncate("你好吗", 2), "你好");
  EXPECT_EQ(sys::Utf16Substring(kMixed, 1, 2), kEmoji);
  EXPECT_EQ(sys::Utf16Substring(kMixed, 2, 2), "b");  // starts inside the pair: skipped
  // The range ends inside the pair, so the pair is left out and only one unit comes back.
  EXPECT_EQ(sys::Utf16Substring(kMixed, 0, 2), "a");
  EXPECT_EQ(sys::Utf16Substring(kMixed, 1), kEmoji + "b");
  // A start equal to the length is valid and gives an empty string; one further, 5, throws below.
  EXPECT_EQ(sys::Utf16Substring(kMixed, 4), "");
  EXPECT_EQ(sys::Utf16Substring("你好吗", 1, 1), "好");
  EXPECT_THROW(sys::Utf16Substring(kMixed, 0, 5), std::out_of_range);
  EXPECT_THROW(sys::Utf16Substring(kMixed, -1, 1), std::out_of_range);
  EXPECT_THROW(sys::Utf16Substring(kMixed, 2, -1), std::out_of_range);
  EXPECT_THROW(sys::Utf16Substring(kMixed, 5), std::out_of_range);
}

TEST_F(TextTest, StringHelpers) {
  EXPECT_EQ(sys::ToUpperInvariant("Abc-\xC3\xA4"), "ABC-\xC3\xA4");  // ASCII only
  EXPECT_EQ(sys::ToLowerInvariant("AbC"), "abc");
  EXPECT_TRUE(sys::EqualsIgnoreCase("Hello", "hELLO"));
  EXPECT_FALSE(sys::EqualsIgnoreCase("Hello", "Hell"));
  // Ignoring case puts a before b, while the ordinal comparison on the next line sees 'a' (97)
  // above 'B' (66).
  EXPECT_LT(sys::CompareOrdinalIgnoreCase("a", "B"), 0);
  EXPECT_GT(sys::CompareOrdinal("a", "B"), 0);
  EXPECT_TRUE(sys::StartsWith("UIPanels/Main", "UIPanels/"));
  EXPECT_TRUE(sys::EndsWith("a.json", ".json"));
  EXPECT_TRUE(sys::Contains("a#b", '#'));

  using V = std::vector<std::string>;
  EXPECT_EQ(sys::Split("a,,b", ','), (V{"a", "", "b"}));
  EXPECT_EQ(sys::Split("a,,b", ',', sys::SplitOptions::RemoveEmptyEntries), (V{"a", "b"}));
  // Trimming comes before the empty check: the middle part is a single space and would otherwise
  // survive as an entry.
  EXPECT_EQ(sys::Split(" a , ,b ", ',', sys::SplitOptions::RemoveEmptyAndTrim), (V{"a", "b"}));
  EXPECT_EQ(sys::Split("a::b::", "::"), (V{"a", "b", ""}));
  // Splitting an empty string gives one empty part, not none, unless empty parts are removed.
  EXPECT_EQ(sys::Split("", ','), (V{""}));
  EXPECT_EQ(sys::Split("", ',', sys::SplitOptions::RemoveEmptyEntries), V{});
  EXPECT_EQ(sys::Join(", ", {"a", "b", "c"}), "a, b, c");
  EXPECT_EQ(sys::Join(",", {}), "");

  EXPECT_EQ(sys::Trim("\xE3\x80\x80 x y\t\n"), "x y");  // ideographic space too
  EXPECT_EQ(sys::TrimStart("  x  "), "x  ");
  EXPECT_EQ(sys::TrimEnd("  x\xC2\xA0"), "  x");
  // The last byte, 0xA0, is also the last byte of the no-break space C2 A0. Trimming must compare
  // whole characters, or this one would be cut apart.
  EXPECT_EQ(sys::Trim("\xE4\xBD\xA0"), "\xE4\xBD\xA0");  // a character that merely ends like a space
  EXPECT_EQ(sys::Trim("--x--", "-"), "x");
  EXPECT_TRUE(sys::IsNullOrWhiteSpace("\xC2\xA0 \t"));
  EXPECT_FALSE(sys::IsNullOrWhiteSpace(" a"));
  EXPECT_TRUE(sys::IsNullOrEmpty(""));

  EXPECT_EQ(sys::Replace("aaa", "a", "bb"), "bbbbbb");
  EXPECT_EQ(sys::Replace("a.b.c", ".", ""), "abc");
  // An empty search text would match everywhere, so it is refused.
  EXPECT_THROW(sys::Replace("abc", "", "x"), std::invalid_argument);
  EXPECT_EQ(sys::PadLeft("7", 3, '0'), "007");
  // The width counts characters: the three-byte character still gets two spaces.
  EXPECT_EQ(sys::PadRight("你", 3), "你  ");
  EXPECT_EQ(sys::PadLeft("abcd", 2), "abcd");
  EXPECT_THROW(sys::PadLeft("a", -1), std::out_of_range);
}

TEST_F(TextTest, IntegerParsingAsTable) {
  struct Case {
    const char* text;
    bool thousands;
    bool ok;
    int64_t value;
  };
  // The limits are tested on both sides: 2147483647 parses and 2147483648 does not. Outer spaces
  // are accepted, inner ones are not, and a comma needs the thousands flag.
  const Case cases[] = {
      {"42", false, true, 42},
      {" -42 ", false, true, -42},
      {"+7", false, true, 7},
      {"007", false, true, 7},
      {"2147483647", false, true, 2147483647},
      {"-2147483648", false, true, INT32_MIN},
      {"2147483648", false, false, 0},
      {"1,000", false, false, 0},
      {"1,000", true, true, 1000},
      {"", false, false, 0},
      {"  ", false, false, 0},
      {"-", false, false, 0},
      {"4 2", false, false, 0},
      {"0x10", false, false, 0},
      {"12.0", false, false, 0},
      {"99999999999999999999999", false, false, 0},
  };
  for (const Case& c : cases) {
    // A preset that no case expects, so a failed parse that wrote 0 to the output would be
    // noticed.
    int32_t v = -99;
    EXPECT_EQ(sys::TryParseInt32(c.text, v, c.thousands), c.ok) << c.text;
    EXPECT_EQ(v, c.ok ? c.value : -99) << c.text;
  }
  int64_t l = 0;
  EXPECT_TRUE(sys::TryParseInt64("9223372036854775807", l));
  EXPECT_EQ(l, INT64_MAX);
  EXPECT_TRUE(sys::TryParseInt64("-9223372036854775808", l));
  EXPECT_EQ(l, INT64_MIN);
  EXPECT_FALSE(sys::TryParseInt64("9223372036854775808", l));
  uint32_t u = 0;
  EXPECT_TRUE(sys::TryParseUInt32("4294967295", u));
  EXPECT_FALSE(sys::TryParseUInt32("-1", u));
  EXPECT_EQ(sys::ParseInt32(" 12 "), 12);
  EXPECT_THROW(sys::ParseInt32("x"), sys::FormatError);
  // Well-formed text that does not fit raises a different error from text that is no number.
  EXPECT_THROW(sys::ParseInt32("3000000000"), std::overflow_error);
}

TEST_F(TextTest, FloatingParsingAsTable) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* text;
    bool thousands;
    bool ok;
    double value;
  };
  // Unlike integers, values beyond the range succeed: 1e400 becomes infinity and 1e-400 becomes 0.
  // "Infinity" is read in either case, but the short "inf", hexadecimal and a type suffix, which
  // C-style parsers may take, are refused.
  const Case cases[] = {
      {"3.14", false, true, 3.14},
      {" -2.5e3 ", false, true, -2500},
      {".5", false, true, 0.5},
      {"+.5", false, true, 0.5},
      {"5.", false, true, 5},
      {"1E-2", false, true, 0.01},
      {"1e400", false, true, inf},
      {"-1e400", false, true, -inf},
      {"1e-400", false, true, 0},
      {"Infinity", false, true, inf},
      {"-infinity", false, true, -inf},
      {"1,234.5", false, false, 0},
      {"1,234.5", true, true, 1234.5},
      {"1e", false, false, 0},
      {"e5", false, false, 0},
      {".", false, false, 0},
      {"", false, false, 0},
      {"inf", false, false, 0},
      {"0x1p3", false, false, 0},
      {"1.5f", false, false, 0},
      {"1 5", false, false, 0},
  };
  for (const Case& c : cases) {
    double v = -99;
    EXPECT_EQ(sys::TryParseDouble(c.text, v, c.thousands), c.ok) << c.text;
    EXPECT_EQ(v, c.ok ? c.value : -99) << c.text;
  }
  // NaN is kept out of the table because it never equals itself, so EXPECT_EQ would fail on a
  // correct result.
  double nan = 0;
  EXPECT_TRUE(sys::TryParseDouble("NaN", nan));
  EXPECT_TRUE(std::isnan(nan));
  float f = 0;
  EXPECT_TRUE(sys::TryParseFloat("0.1", f));
  EXPECT_EQ(f, 0.1f);
  // 1e39 fits in a double but is above the float maximum of about 3.4e38, so it becomes infinity.
  EXPECT_TRUE(sys::TryParseFloat("1e39", f));
  EXPECT_EQ(f, std::numeric_limits<float>::infinity());
  EXPECT_THROW(sys::ParseDouble("abc"), sys::FormatError);
}

TEST_F(TextTest, Base64KnownVectorsAndBadText) {
  struct Case {
    const char* plain;
    const char* encoded;
  };
  // The inputs grow by one byte to cover each remainder modulo 3: one leftover byte takes two
  // padding signs, two take one, and none takes no padding.
  const Case cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},       {"foo", "Zm9v"},
                        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
  for (const Case& c : cases) {
    EXPECT_EQ(sys::Base64Encode(std::string_view(c.plain)), c.encoded);
    std::string back;
    ASSERT_TRUE(sys::Base64Decode(c.encoded, back)) << c.encoded;
    EXPECT_EQ(back, c.plain);
  }
  // A zero byte and bytes that are not valid UTF-8 must survive, so the data cannot be handled as
  // a C string or as text.
  std::vector<uint8_t> bytes = {0x00, 0xFF, 0xFE, 0x80};
  std::vector<uint8_t> decoded;
  ASSERT_TRUE(sys::Base64Decode(sys::Base64Encode(bytes), decoded));
  EXPECT_EQ(decoded, bytes);
  std::string text;
  // Line breaks and a trailing space inside encoded text are skipped.
  ASSERT_TRUE(sys::Base64Decode("Zm9v\r\nYmFy ", text));
  EXPECT_EQ(text, "foobar");
  // Missing or excess padding, data after padding and foreign characters are all refused.
  // "Zg==Zg==" consists of two valid blocks, but padding may only end the text.
  for (const char* bad : {"Zm9", "Zm=v", "Zm9v!A==", "====", "Zg=", "Z===", "Zg==Zg==", "5L2g5aW9\x01"}) {
    std::string out = "kept";
    EXPECT_FALSE(sys::Base64Decode(bad, out)) << bad;
    EXPECT_EQ(out, "kept");
  }
}

}  // namespace
