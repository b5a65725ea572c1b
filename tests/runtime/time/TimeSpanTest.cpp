/*
 * Pins down the behaviour of TimeSpan, a signed 64-bit count of 100-nanosecond ticks, from
 * arithmetic to text and back. The first tests fix how parts, totals and factories map to ticks
 * and which exception a bad value raises. Table-driven tests then check formatting and parsing
 * apart from each other, and the last one joins them by feeding the output of ToString("c") into
 * TryParseExact. The extremes INT64_MIN and INT64_MAX recur because the negative range is one tick
 * longer than the positive one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "runtime/text/FormatError.h"
#include "runtime/time/TimeSpan.h"
#include "support/WorldTest.h"

namespace {

using sys::TimeSpan;
using testsupport::WorldTest;

class TimeSpanTest : public WorldTest {};

constexpr int64_t kSec = TimeSpan::TicksPerSecond;

TEST_F(TimeSpanTest, ComponentsAndTotalsKeepTheSign) {
  TimeSpan t(1, 2, 3, 4, 5);
  // The nested product stays in int until the final factor: it reaches 93,784,005 milliseconds,
  // which fits 32 bits, and only then is scaled to ticks.
  EXPECT_EQ(t.Ticks(), ((((1 * 24 + 2) * 60 + 3) * 60 + 4) * 1000 + 5) * TimeSpan::TicksPerMillisecond);
  EXPECT_EQ(t.Days(), 1);
  EXPECT_EQ(t.Hours(), 2);
  EXPECT_EQ(t.Minutes(), 3);
  EXPECT_EQ(t.Seconds(), 4);
  EXPECT_EQ(t.Milliseconds(), 5);
  TimeSpan n = -t;
  EXPECT_EQ(n.Days(), -1);
  EXPECT_EQ(n.Hours(), -2);
  EXPECT_EQ(n.Milliseconds(), -5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(-90).TotalHours(), -1.5);
  EXPECT_EQ(TimeSpan(0, 0, 90), TimeSpan::FromSeconds(90));
  EXPECT_LT(TimeSpan::FromSeconds(-1), TimeSpan::Zero());
  EXPECT_EQ(TimeSpan::FromSeconds(-3).Duration(), TimeSpan::FromSeconds(3));
}

TEST_F(TimeSpanTest, FactoriesKeepTicksAndRejectBadValues) {
  EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
  EXPECT_EQ(TimeSpan::FromMilliseconds(0.25).Ticks(), 2'500);
  // This is -0.5 of a tick, so rounding down would give -1 instead of 0.
  EXPECT_EQ(TimeSpan::FromMilliseconds(-0.00005).Ticks(), 0);  // truncated toward zero
  EXPECT_THROW(TimeSpan::FromDays(std::nan("")), std::invalid_argument);
  EXPECT_THROW(TimeSpan::FromDays(1e20), std::overflow_error);
  EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::overflow_error);
  EXPECT_THROW(TimeSpan::MinValue() - TimeSpan(1), std::overflow_error);
  // The magnitude of MinValue is one more than MaxValue can hold, so negation has no valid result.
  EXPECT_THROW(-TimeSpan::MinValue(), std::overflow_error);
  // Parts that don't fit raise out_of_range from the constructor, whereas arithmetic and the From
  // factories raise overflow_error for the same kind of excess.
  EXPECT_THROW(TimeSpan(2'000'000'000, 0, 0, 0, 0), std::out_of_range);
}

struct SpanText {
  int64_t ticks;
  const char* format;
  const char* text;
};

TEST_F(TimeSpanTest, FormatsAsTable) {
  const int64_t day = TimeSpan::TicksPerDay;
  // An empty format gives the constant form "c". Custom patterns print one component each and drop
  // the rest, so a day plus 02:03:04 under hh, mm, ss loses its day. A lone custom letter needs
  // the % prefix, and F trims trailing zeros while a quoted dot before it stays, hence "01.".
  const SpanText cases[] = {
      {0, "", "00:00:00"},
      {TimeSpan(1, 2, 3, 4, 5).Ticks(), "c", "1.02:03:04.0050000"},
      {-90 * kSec, "", "-00:01:30"},
      {1, "c", "00:00:00.0000001"},
      {INT64_MAX, "c", "10675199.02:48:05.4775807"},
      {INT64_MIN, "c", "-10675199.02:48:05.4775808"},
      {TimeSpan(1, 2, 3, 4, 5).Ticks(), "g", "1:2:03:04.005"},
      {TimeSpan(0, 2, 3, 4, 0).Ticks(), "g", "2:03:04"},
      {TimeSpan(1, 2, 3, 4, 5).Ticks(), "G", "1:02:03:04.0050000"},
      {day + TimeSpan(2, 3, 4).Ticks(), "hh\\:mm\\:ss", "02:03:04"},
      {-(day + TimeSpan(2, 3, 4).Ticks()), "hh\\:mm\\:ss", "02:03:04"},  // no sign in patterns
      {TimeSpan(0, 3, 4).Ticks(), "mm\\:ss", "03:04"},
      {3 * day, "dd", "03"},
      {3 * day, "%d", "3"},
      {TimeSpan(0, 0, 0, 1, 230).Ticks(), "s\\.fff", "1.230"},
      {TimeSpan(0, 0, 0, 1, 230).Ticks(), "s\\.FFF", "1.23"},
      {kSec, "ss'.'FF", "01."},
      {TimeSpan(5, 6, 7).Ticks(), "h' h 'm' m'", "5 h 6 m"},
  };
  for (const SpanText& c : cases) {
    EXPECT_EQ(TimeSpan(c.ticks).ToString(c.format), c.text) << c.format << " of " << c.ticks;
  }
  // In order: an unescaped colon, an unknown letter, too many h, eight fraction digits where seven
  // is the limit, an unclosed quote and a backslash with nothing to escape.
  for (const char* bad : {"hh:mm", "x", "hhh", "ffffffff", "'open", "\\"}) {
    EXPECT_THROW(TimeSpan(kSec).ToString(bad), sys::FormatError) << bad;
  }
}

TEST_F(TimeSpanTest, ParsesTheConstantAndGeneralForms) {
  struct Case {
    const char* text;
    int64_t ticks;
  };
  // A bare number means days, two parts mean hours and minutes, and four colon-separated parts
  // start with days.
  const Case good[] = {
      {"1.02:03:04.005", TimeSpan(1, 2, 3, 4, 5).Ticks()},
      {"-00:01:30", -90 * kSec},
      {"5", 5 * TimeSpan::TicksPerDay},
      {"02:03", TimeSpan(2, 3, 0).Ticks()},
      {"1:2:3", TimeSpan(1, 2, 3).Ticks()},
      {"1:02:03:04", TimeSpan(1, 2, 3, 4).Ticks()},
      {"  00:00:01.5  ", 15'000'000},
      {"10675199.02:48:05.4775807", INT64_MAX},
      {"-10675199.02:48:05.4775808", INT64_MIN},
  };
  for (const Case& c : good) {
    TimeSpan t;
    ASSERT_TRUE(TimeSpan::TryParse(c.text, t)) << c.text;
    EXPECT_EQ(t.Ticks(), c.ticks) << c.text;
  }
  for (const char* bad : {"", "abc", "24:00:00", "00:60:00", "00:00:60", "1.2.3", "00:00:00.12345678", "1:", "--1",
                          "10675200.00:00:00", "1 2"}) {
    // The starting value 7 makes a reset to zero on failure visible.
    TimeSpan t(7);
    EXPECT_FALSE(TimeSpan::TryParse(bad, t)) << bad;
    EXPECT_EQ(t.Ticks(), 7) << "a failed read keeps the value";
  }
  EXPECT_THROW(TimeSpan::Parse("abc"), sys::FormatError);
  // A well-formed text with a part out of range overflows, while unreadable text is a format
  // error; TryParse returns false for both.
  EXPECT_THROW(TimeSpan::Parse("24:00:00"), std::overflow_error);
}

TEST_F(TimeSpanTest, ConstantFormRoundTripsExactly) {
  // The picks cover a negative span with no whole seconds, the last tick before a full day, a
  // three-digit day count and both ends of the range.
  for (int64_t ticks : {int64_t{0}, int64_t{1}, -kSec / 2, 86'399 * kSec + 9'999'999, 400 * TimeSpan::TicksPerDay + 7,
                        INT64_MAX, INT64_MIN}) {
    TimeSpan t(ticks);
    TimeSpan back;
    ASSERT_TRUE(TimeSpan::TryParseExact(t.ToString("c"), "c", back)) << t.ToString("c");
    EXPECT_EQ(back, t);
  }
  TimeSpan t;
  EXPECT_FALSE(TimeSpan::TryParseExact("1:02:03:04", "c", t));  // the general form is not the constant one
  EXPECT_EQ(TimeSpan::ParseExact("02:03:04", "hh\\:mm\\:ss"), TimeSpan(2, 3, 4));
  EXPECT_EQ(TimeSpan::ParseExact("7:05", "m\\:ss"), TimeSpan(0, 7, 5));
  // hh demands two digits, while the single m above accepts the one digit of "7:05".
  EXPECT_FALSE(TimeSpan::TryParseExact("2:03:04", "hh\\:mm\\:ss", t));
  EXPECT_THROW(TimeSpan::ParseExact("x", "c"), sys::FormatError);
}

}  // namespace
