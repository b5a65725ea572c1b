/*
 * Checks how numbers turn into text, in tables of value, format and expected result. Integers,
 * default floating text, and standard and custom floating formats are covered in turn. The type of
 * the value matters as much as the format: it sets the hexadecimal width, the number of
 * significant digits and which format letters are accepted. Unknown or unsuitable formats must
 * raise FormatError.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "runtime/text/FormatError.h"
#include "runtime/text/NumberFormat.h"
#include "support/WorldTest.h"

namespace {

using testsupport::WorldTest;

class NumberFormatTest : public WorldTest {};

// T decides which ToString overload a table exercises; float values held as double would print
// with the digits of a double.
template <class T>
struct Case {
  T value;
  const char* format;
  const char* text;
};

TEST_F(NumberFormatTest, IntegersAsTable) {
  // In "#,##0,K" the comma after the last digit place divides by 1000, so 1500000 becomes 1500 and
  // prints as "1,500K", while the inner comma only asks for grouping. Digits fill a pattern from
  // the right, and surplus leading digits are kept: 123 with "00" stays "123". A second section
  // replaces the automatic minus sign, so -1234 with "0;(0)" gives "(1234)".
  const Case<int64_t> cases[] = {
      {0, "", "0"},
      {-5, "D3", "-005"},
      {7, "D2", "07"},
      {123, "D2", "123"},
      {1234567, "N0", "1,234,567"},
      {-1234567, "N0", "-1,234,567"},
      {1234, "N2", "1,234.00"},
      {INT64_MAX, "N0", "9,223,372,036,854,775,807"},
      {INT64_MIN, "D", "-9223372036854775808"},
      {INT64_MIN, "", "-9223372036854775808"},
      {255, "X", "FF"},
      {255, "x4", "00ff"},
      {-1, "X", "FFFFFFFFFFFFFFFF"},
      {5, "F2", "5.00"},
      {1234, "G2", "1.2E+03"},
      {1234, "E2", "1.23E+003"},
      {5, "P0", "500 %"},
      {5, "00", "05"},
      {-5, "00", "-05"},
      {123, "00", "123"},
      {1234567, "#,##0", "1,234,567"},
      {0, "#,##0", "0"},
      {12, "#,##0", "12"},
      {0, "#", ""},
      {12345, "0e0", "1e4"},
      {15000, "0e0", "2e4"},  // halves go away from zero
      {-15000, "0e0", "-2e4"},
      {999, "0", "999"},
      {1234, "0.0", "1234.0"},
      {50, "0%", "5000%"},
      {1500000, "#,##0,K", "1,500K"},
      {1234, "0;(0)", "1234"},
      {-1234, "0;(0)", "(1234)"},
      {0, "0;(0);'zero'", "zero"},
      {1234567890, "(###) ###-####", "(123) 456-7890"},
      {42, "'#'0", "#42"},
      {42, "\\#0", "#42"},
  };
  for (const auto& c : cases) EXPECT_EQ(sys::ToString(c.value, c.format), c.text) << c.value << " " << c.format;
  // The same -1 gives sixteen digits as int64_t in the table and eight here.
  EXPECT_EQ(sys::ToString(int32_t{-1}, "X"), "FFFFFFFF");  // the width of the type
  EXPECT_EQ(sys::ToString(int32_t{INT32_MIN}, "N0"), "-2,147,483,648");
  EXPECT_EQ(sys::ToString(uint32_t{4'000'000'000u}), "4000000000");
  EXPECT_EQ(sys::ToString(UINT64_MAX, "N0"), "18,446,744,073,709,551,615");
  EXPECT_EQ(sys::ToString(true), "True");
  for (const char* bad : {"Q", "C", "Z2"}) EXPECT_THROW(sys::ToString(5, bad), sys::FormatError) << bad;
}

TEST_F(NumberFormatTest, DefaultTextIsTheShortestRoundTrip) {
  // Plain notation ends between 1e14 and 1e15 at the large end and between 0.0001 and 0.00001 at
  // the small end. Negative zero keeps its sign here, whereas fixed formats drop it from results
  // that round to zero.
  const Case<double> doubles[] = {
      {0.1, "", "0.1"},
      {1e20, "", "1E+20"},
      {1e15, "", "1E+15"},
      {1e14, "", "100000000000000"},
      {123456789012345680.0, "", "1.2345678901234568E+17"},
      {0.0001, "", "0.0001"},
      {0.00001, "", "1E-05"},
      {-0.0, "", "-0"},
      {1.0 / 3, "", "0.3333333333333333"},
      {-60.0, "", "-60"},
      {std::numeric_limits<double>::max(), "", "1.7976931348623157E+308"},
      {5e-324, "", "5E-324"},
      {0.1 + 0.2, "R", "0.30000000000000004"},
      {2.5, "G", "2.5"},
  };
  for (const auto& c : doubles) EXPECT_EQ(sys::ToString(c.value, c.format), c.text) << c.text;
  // 1e7 and 16777216 both have eight integer digits, but only the second needs all eight to be
  // exact, so it stays plain while the first takes an exponent.
  const Case<float> floats[] = {
      {0.1f, "", "0.1"},
      {1e7f, "", "1E+07"},
      {1234567.0f, "", "1234567"},
      {16777216.0f, "", "16777216"},
      {3.4028235e38f, "", "3.4028235E+38"},
      {1.0f / 3, "", "0.33333334"},
      {-2.5f, "", "-2.5"},
  };
  for (const auto& c : floats) EXPECT_EQ(sys::ToString(c.value, c.format), c.text) << c.text;
  EXPECT_EQ(sys::ToString(std::nan("")), "NaN");
  // Infinities and NaN print as words whatever the format says.
  EXPECT_EQ(sys::ToString(std::numeric_limits<double>::infinity(), "N2"), "Infinity");
  EXPECT_EQ(sys::ToString(-std::numeric_limits<float>::infinity(), "0.00"), "-Infinity");
}

TEST_F(NumberFormatTest, FloatingFormatsAsTable) {
  // Rounding works on decimal digits, not on the binary value: the double nearest 2.675 lies
  // slightly below it, yet "F2" gives "2.68". A carry can add a digit and a group, as 999.995
  // shows with "1,000.00". The sign is dropped once nothing but zeros is left, so -0.001 gives
  // "0.00".
  const Case<double> cases[] = {
      // standard formats round halves of the decimal text away from zero
      {2.675, "F2", "2.68"},
      {0.125, "F2", "0.13"},
      {2.5, "F0", "3"},
      {3.5, "F0", "4"},
      {-2.5, "F0", "-3"},
      {-0.001, "F2", "0.00"},
      {1234.5678, "F2", "1234.57"},
      {1e20, "F0", "100000000000000000000"},
      {1234567.891, "N2", "1,234,567.89"},
      {-1234.5, "N0", "-1,235"},
      {0.5, "N0", "1"},
      {999.995, "N2", "1,000.00"},
      {12.345, "N", "12.35"},
      {0.5, "P", "50.00 %"},
      {0.1234, "P1", "12.3 %"},
      {-0.5, "P0", "-50 %"},
      {1234.5678, "E", "1.234568E+003"},
      {0.0, "E2", "0.00E+000"},
      {-0.00012, "e3", "-1.200e-004"},
      {1234.5678, "G3", "1.23E+03"},
      {0.0001234, "G2", "0.00012"},
      {123456789.0, "G", "123456789"},
      // custom patterns
      {1.5, "0.##", "1.5"},
      {1.0, "0.##", "1"},
      {0.005, "0.##", "0.01"},
      {0.004, "0.##", "0"},
      {-0.004, "0.##", "0"},
      {1234.5, "0.####e0", "1.2345e3"},
      {-1234.5, "0.####e0", "-1.2345e3"},
      {1000.0, "0.####e0", "1e3"},
      {0.00012345, "0.####e0", "1.2345e-4"},
      {1234.5, "0.0E+00", "1.2E+03"},
      {1234.56789, "0.####", "1234.5679"},
      {0.5, "#.##", ".5"},
      {0.0, "#.##", ""},
      {1234567.8, "#,##0.0", "1,234,567.8"},
      {0.75, "0%", "75%"},
      {12.3456, "00.00", "12.35"},
      {5.0, "00.0", "05.0"},
      {2.5, "0", "3"},
      {0.1 + 0.2, "0.####################", "0.3"},  // 15 significant digits
      {1e20, "#,##0", "100,000,000,000,000,000,000"},
      {-1e-10, "0.00", "0.00"},
      {-3.0, "0.0;minus 0.0", "minus 3.0"},
      {0.0, "0.0;-0.0;'nothing'", "nothing"},
      {0.001, "0.0;-0.0;'nothing'", "nothing"},  // rounds to zero: the zero section
  };
  for (const auto& c : cases) EXPECT_EQ(sys::ToString(c.value, c.format), c.text) << c.value << " " << c.format;
  // 0.1f widened to double would show stray digits at the ninth place; limiting the digits first
  // keeps the zeros.
  EXPECT_EQ(sys::ToString(0.1f, "0.0000000000"), "0.1000000000");  // 7 significant digits for float
  EXPECT_EQ(sys::ToString(0.1f, "F10"), "0.1000000000");
  EXPECT_EQ(sys::ToString(2.5f, "F0"), "3");
  EXPECT_EQ(sys::ToString(1234.5f, "N1"), "1,234.5");
  // "D" and "X" work for integers in the first table but are errors for floating values.
  for (const char* bad : {"D", "X", "x2", "Q"}) EXPECT_THROW(sys::ToString(1.5, bad), sys::FormatError) << bad;
}

}  // namespace
