/*
 * Checks a date type that holds a tick count and a kind (unspecified, UTC or local): its
 * components, arithmetic, formatting, zone conversion and parsing. The world fixture gives a fixed
 * clock at 2026-03-14 09:26:53 UTC, and tests that depend on a zone set the clock's local offset
 * before they ask for the time or convert. Equality looks at ticks alone, so the kind is checked
 * separately wherever it matters. Failed parses must leave the output untouched, and values
 * outside the supported range must throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "runtime/core/Clock.h"
#include "runtime/text/FormatError.h"
#include "runtime/time/DateTime.h"
#include "support/WorldTest.h"

namespace {

using sys::DateTime;
using sys::DateTimeKind;
using sys::DateTimeStyles;
using sys::TimeSpan;
using testsupport::WorldTest;

class DateTimeTest : public WorldTest {
 protected:
  static constexpr int64_t kHour = TimeSpan::TicksPerHour;
  // 2026-03-04 05:06:07.1234567, a Wednesday.
  static DateTime Sample(DateTimeKind kind = DateTimeKind::Unspecified) {
    // Ticks are 100 ns, so 1,234,567 of them are .1234567 s, a fraction with seven different
    // digits that shows a lost or swapped place. SpecifyKind sets the kind without moving the
    // time.
    return DateTime::SpecifyKind(DateTime(2026, 3, 4, 5, 6, 7).AddTicks(1'234'567), kind);
  }
  // All seven fraction digits are printed, so comparing this text compares down to one tick. The
  // kind does not appear in it.
  static std::string Text(const DateTime& d) { return d.ToString("yyyy-MM-dd HH:mm:ss.fffffff"); }
};

TEST_F(DateTimeTest, ComponentsOfKnownDates) {
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), sys::Clock::UnixEpochTicks);
  EXPECT_EQ(DateTime(2026, 3, 14, 9, 26, 53).Ticks(), testsupport::kFixedUtcTicks);
  DateTime d = Sample();
  EXPECT_EQ(d.Year(), 2026);
  EXPECT_EQ(d.Month(), 3);
  EXPECT_EQ(d.Day(), 4);
  EXPECT_EQ(d.Hour(), 5);
  EXPECT_EQ(d.Minute(), 6);
  EXPECT_EQ(d.Second(), 7);
  // The fraction is .1234567; components are cut, not rounded.
  EXPECT_EQ(d.Millisecond(), 123);
  EXPECT_EQ(d.DayOfWeek(), sys::DayOfWeek::Wednesday);
  EXPECT_EQ(d.DayOfYear(), 31 + 28 + 4);
  EXPECT_EQ(d.Date(), DateTime(2026, 3, 4));
  // 123 ms are 1,230,000 ticks, and the 4,567 left over complete the 1,234,567 of the sample.
  EXPECT_EQ(d.TimeOfDay(), TimeSpan(0, 5, 6, 7, 123) + TimeSpan(4'567));
  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
  EXPECT_EQ(DateTime(2000, 2, 29).Day(), 29);  // 400-year rule
  EXPECT_EQ(DateTime::MaxValue().Year(), 9999);
  EXPECT_EQ(DateTime::MaxValue().DayOfWeek(), sys::DayOfWeek::Friday);
  EXPECT_EQ(DateTime::MinValue().DayOfWeek(), sys::DayOfWeek::Monday);
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  // 1900 and 2100 divide by 100 but not by 400, so they have no leap day, while 2000 does.
  EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
  EXPECT_TRUE(DateTime::IsLeapYear(2000));
  EXPECT_FALSE(DateTime::IsLeapYear(2100));
}

TEST_F(DateTimeTest, ArithmeticAcrossMidnightMonthEndsAndLeapDays) {
  struct Case {
    DateTime result;
    const char* expected;
  };
  // Month and year steps keep the day where they can and otherwise take the last day of the target
  // month: January 31 plus one month is February 29 in 2024 and February 28 in 2023. Fractional
  // amounts are kept, so 0.5 ms is 5,000 ticks and prints as .0005000.
  const Case cases[] = {
      {DateTime(2024, 2, 28, 23, 30, 0).AddHours(1), "2024-02-29 00:30:00.0000000"},
      {DateTime(2023, 2, 28, 23, 30, 0).AddHours(1), "2023-03-01 00:30:00.0000000"},
      {DateTime(2024, 12, 31, 23, 59, 59).AddSeconds(1), "2025-01-01 00:00:00.0000000"},
      {DateTime(2024, 3, 1).AddDays(-1), "2024-02-29 00:00:00.0000000"},
      {DateTime(2024, 3, 1).AddMinutes(-0.5), "2024-02-29 23:59:30.0000000"},
      {DateTime(2024, 1, 31).AddMonths(1), "2024-02-29 00:00:00.0000000"},
      {DateTime(2023, 1, 31, 8, 0, 0).AddMonths(1), "2023-02-28 08:00:00.0000000"},
      {DateTime(2024, 1, 15).AddMonths(-13), "2022-12-15 00:00:00.0000000"},
      {DateTime(2024, 2, 29).AddYears(1), "2025-02-28 00:00:00.0000000"},
      {DateTime(2024, 2, 29).AddYears(4), "2028-02-29 00:00:00.0000000"},
      {DateTime(2026, 3, 4).AddDays(1.5), "2026-03-05 12:00:00.0000000"},
      {DateTime(2026, 3, 4).AddMilliseconds(0.5), "2026-03-04 00:00:00.0005000"},
      {DateTime(2026, 3, 4) + TimeSpan::FromDays(-365), "2025-03-04 00:00:00.0000000"},
      {DateTime(2026, 3, 4) - TimeSpan(0, 0, 1), "2026-03-03 23:59:59.0000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(c.result), c.expected);
  EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan::FromDays(29));
  EXPECT_EQ(DateTime(2024, 3, 1, DateTimeKind::Utc), DateTime(2024, 3, 1, DateTimeKind::Local));  // ticks only
  // Arithmetic carries the kind along.
  EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc).AddDays(1).Kind(), DateTimeKind::Utc);
}

TEST_F(DateTimeTest, OutOfRangeRaises) {
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(2023, 13, 1), std::out_of_range);
  EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2023, 1, 1, 24, 0, 0), std::out_of_range);
  EXPECT_THROW(DateTime(2023, 1, 1, 0, 0, 0, 1000), std::out_of_range);
  // The explicit int64_t selects the constructor from ticks, which has no negative values.
  EXPECT_THROW(DateTime(int64_t{-1}), std::out_of_range);
  EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue().AddDays(-1), std::out_of_range);
  // NaN has no tick count, and converting it to an integer would be undefined, so it must be
  // caught before the conversion.
  EXPECT_THROW(DateTime::MinValue().AddSeconds(std::nan("")), std::out_of_range);
  // The result would fall in year 10000, past the last supported year.
  EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
  EXPECT_THROW(DateTime(2000, 1, 1).AddYears(10001), std::out_of_range);
  EXPECT_THROW(DateTime::DaysInMonth(2024, 0), std::out_of_range);
}

TEST_F(DateTimeTest, CustomAndStandardFormats) {
  struct Case {
    DateTime value;
    const char* format;
    const char* text;
  };
  DateTime s = Sample();
  DateTime evening(2026, 3, 4, 17, 0, 0);
  DateTime midnight(2005, 11, 20, 0, 5, 9);
  // A single letter is a standard format and a longer text a custom pattern; "%" turns one letter
  // into a pattern. So "d" gives "03/04/2026" but "%d" gives "4", and "f" is a long date while
  // "%f" is the first fraction digit. Capital F drops trailing zeros together with the point
  // before them: midnight has no fraction, so ".FFF" prints nothing where ".fff" prints ".000". K
  // prints nothing for an unspecified kind.
  const Case cases[] = {
      {s, "yyyy-MM-dd HH:mm:ss", "2026-03-04 05:06:07"},
      {s, "", "03/04/2026 05:06:07"},
      {s, "G", "03/04/2026 05:06:07"},
      {s, "d", "03/04/2026"},
      {s, "s", "2026-03-04T05:06:07"},
      {s, "o", "2026-03-04T05:06:07.1234567"},
      {s, "u", "2026-03-04 05:06:07Z"},
      {s, "D", "Wednesday, 04 March 2026"},
      {s, "t", "05:06"},
      {s, "T", "05:06:07"},
      {s, "M", "March 04"},
      {s, "y", "2026 March"},
      {s, "R", "Wed, 04 Mar 2026 05:06:07 GMT"},
      {s, "yyyyMMddHHmm", "202603040506"},
      {s, "yyyy\\/MM\\/dd", "2026/03/04"},
      {s, "MM/dd/yyyy", "03/04/2026"},
      {s, "M/d/yy h:m:s tt", "3/4/26 5:6:7 AM"},
      {s, "dddd, MMMM dd", "Wednesday, March 04"},
      {s, "ddd MMM", "Wed Mar"},
      {s, "fff", "123"},
      {s, "FFFFFFF", "1234567"},
      {s, "f", "Wednesday, 04 March 2026 05:06"},
      {s, "%f", "1"},
      {s, "yyyyy", "02026"},
      {s, "'Day' d", "Day 4"},
      {s, "\\d d", "d 4"},
      {s, "%d", "4"},
      {evening, "hh:mm tt", "05:00 PM"},
      {evening, "%t", "P"},
      {midnight, "h tt", "12 AM"},
      {midnight, "%y/%M", "5/11"},
      {midnight, "HH:mm:ss.FFF", "00:05:09"},
      {midnight, "ss.fff", "09.000"},
      {midnight, "yyyy-MM-ddTHH:mm:ss.FFFFFFFK", "2005-11-20T00:05:09"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.ToString(c.format), c.text) << c.format;
  // Eight fraction digits are one more than a tick can fill; the others are an unknown letter, an
  // open quote and an escape with nothing after it.
  for (const char* bad : {"ffffffff", "Q", "'open", "\\"}) {
    EXPECT_THROW(s.ToString(bad), sys::FormatError) << bad;
  }
}

TEST_F(DateTimeTest, KindsFollowTheClockZone) {
  // At +08:00 the fixed 09:26:53 UTC is 17:26:53 local, still on March 14.
  sys::Clock::SetLocalOffset(8 * kHour);
  DateTime utc = DateTime::UtcNow();
  DateTime now = DateTime::Now();
  EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(utc.Ticks(), testsupport::kFixedUtcTicks);
  EXPECT_EQ(now.Kind(), DateTimeKind::Local);
  EXPECT_EQ(now.Ticks(), testsupport::kFixedUtcTicks + 8 * kHour);
  EXPECT_EQ(DateTime::Today(), DateTime(2026, 3, 14));
  EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);

  EXPECT_EQ(utc.ToLocalTime(), now);
  EXPECT_EQ(utc.ToLocalTime().Kind(), DateTimeKind::Local);
  // A value that is already local must not be shifted a second time.
  EXPECT_EQ(now.ToLocalTime(), now);
  EXPECT_EQ(now.ToUniversalTime(), utc);
  EXPECT_EQ(now.ToUniversalTime().Kind(), DateTimeKind::Utc);
  DateTime plain(2026, 1, 1);
  EXPECT_EQ(plain.ToUniversalTime(), DateTime(2025, 12, 31, 16, 0, 0));  // unspecified counts as local
  EXPECT_EQ(plain.ToLocalTime(), DateTime(2026, 1, 1, 8, 0, 0));         // ... and as universal here
  EXPECT_EQ(DateTime::SpecifyKind(plain, DateTimeKind::Utc).Kind(), DateTimeKind::Utc);
  // Adding eight hours would pass the end of the range; conversion stops at the limit, whereas
  // AddTicks throws.
  EXPECT_EQ(DateTime::MaxValue().ToLocalTime(), DateTime::MaxValue());  // clamped at the end of time

  // The round-trip format marks the kind: "Z" for UTC, the offset for local time. ToIsoString
  // leaves out the fraction here, which is zero.
  EXPECT_EQ(utc.ToString("o"), "2026-03-14T09:26:53.0000000Z");
  EXPECT_EQ(now.ToString("o"), "2026-03-14T17:26:53.0000000+08:00");
  EXPECT_EQ(now.ToIsoString(), "2026-03-14T17:26:53+08:00");
  EXPECT_EQ(utc.ToString("zzz|zz|z"), "+00:00|+00|+0");
  EXPECT_EQ(now.ToString("zzz|zz|z"), "+08:00|+08|+8");
  // A negative offset with a half hour: the sign must apply to the whole of "-05:30", not only to
  // the hours.
  sys::Clock::SetLocalOffset(-(5 * kHour + 30 * TimeSpan::TicksPerMinute));
  EXPECT_EQ(DateTime::Now().ToString("%K"), "-05:30");

  // Unix seconds name one moment whatever the kind.
  EXPECT_EQ(utc.ToUnixTimeSeconds(), 1'773'480'413);
  // Now() is called again, so its ticks use the new offset; taking that offset off gives the same
  // moment as utc.
  EXPECT_EQ(DateTime::Now().ToUnixTimeSeconds(), 1'773'480'413);
  // 9,999 ticks are one short of a millisecond, so the result does not move.
  EXPECT_EQ(utc.AddTicks(9'999).ToUnixTimeMilliseconds(), 1'773'480'413'000);
  EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(0), DateTime::UnixEpoch());
  // Moments before 1970 are negative numbers, not errors.
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(-1).ToUnixTimeMilliseconds(), -1000);
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(1'773'480'413), utc);
}

TEST_F(DateTimeTest, TodayFollowsTheLocalDateAcrossMidnight) {
  // 20:00 UTC plus eight hours is 04:00 on March 15, so the local and the UTC date differ at this
  // moment.
  sys::Clock::UseSimulated(DateTime(2026, 3, 14, 20, 0, 0).Ticks(), 8 * kHour);
  EXPECT_EQ(DateTime::Today(), DateTime(2026, 3, 15));
  EXPECT_EQ(DateTime::UtcNow().Date(), DateTime(2026, 3, 14));
}

TEST_F(DateTimeTest, EveryParseFormRoundTrips) {
  // With an offset other than zero, a conversion that is missed or done twice changes the ticks
  // and fails the comparison.
  sys::Clock::SetLocalOffset(8 * kHour);
  struct Case {
    const char* format;
    DateTime value;
  };
  DateTime whole(2026, 3, 4, 5, 6, 7);
  // Each value holds only what its pattern can write: "yyyyMMddHHmm" has no seconds, so its value
  // has none either. In the last case 17:06 is written as "5:06 PM" and comes back only if the
  // AM/PM mark is read.
  const Case cases[] = {
      {"MM/dd/yyyy HH:mm:ss", whole},
      {"yyyy-MM-dd HH:mm:ss", whole},
      {"yyyy-MM-ddTHH:mm:sszzz", DateTime::SpecifyKind(whole, DateTimeKind::Local)},
      {"o", Sample(DateTimeKind::Utc)},
      {"o", Sample(DateTimeKind::Local)},
      {"o", Sample()},
      {"yyyy-MM-ddTHH:mm:ss.FFFFFFFK", Sample(DateTimeKind::Utc)},
      {"yyyy-MM-ddTHH:mm:ss.FFFFFFFK", Sample(DateTimeKind::Local)},
      {"yyyy-MM-ddTHH:mm:ss.FFFFFFFK", Sample()},
      {"yyyy-MM-ddTHH:mm:ss.FFFFFFFK", DateTime::SpecifyKind(whole, DateTimeKind::Utc)},
      {"yyyy-MM-ddTHH:mm:ss.FFFFFFFK", whole},
      {"s", whole},
      {"G", whole},
      {"yyyyMMddHHmm", DateTime(2026, 12, 31, 23, 59, 0)},
      {"dddd, dd MMMM yyyy h:mm tt", DateTime(2026, 3, 4, 17, 6, 0)},
  };
  for (const Case& c : cases) {
    std::string text = c.value.ToString(c.format);
    DateTime exact, general;
    // RoundtripKind keeps the kind the text states; other styles may convert the time, as the next
    // test shows.
    ASSERT_TRUE(DateTime::TryParseExact(text, c.format, DateTimeStyles::RoundtripKind, exact)) << c.format << " " << text;
    EXPECT_EQ(exact.Ticks(), c.value.Ticks()) << text;
    EXPECT_EQ(exact.Kind(), c.value.Kind()) << text;
    // The run of bare digits and the text with a weekday name are left out: they are checked with
    // their exact pattern only.
    if (std::string(c.format) != "yyyyMMddHHmm" && std::string(c.format).find("dddd") == std::string::npos) {
      ASSERT_TRUE(DateTime::TryParseIso(text, general)) << text;
      EXPECT_EQ(general.Ticks(), c.value.Ticks()) << text;
      EXPECT_EQ(general.Kind(), c.value.Kind()) << text;
    }
  }
}

TEST_F(DateTimeTest, ZonesWithoutRoundTripKindBecomeLocal) {
  sys::Clock::SetLocalOffset(8 * kHour);
  // The text names 05:06:07 UTC, and by default a parsed zone is converted to local time: plus
  // eight hours, 13:06:07.
  DateTime d = DateTime::Parse("2026-03-04T05:06:07Z");
  EXPECT_EQ(d.Kind(), DateTimeKind::Local);
  EXPECT_EQ(d, DateTime(2026, 3, 4, 13, 6, 7));
  // Two hours are taken off to reach UTC, 03:06:07; the local offset of eight hours plays no part.
  DateTime u = DateTime::ParseExact("2026-03-04T05:06:07+02:00", "yyyy-MM-ddTHH:mm:sszzz", DateTimeStyles::AdjustToUniversal);
  EXPECT_EQ(u.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(u, DateTime(2026, 3, 4, 3, 6, 7));
  DateTime assumed;
  // The text has no zone. The style declares it as UTC, and the result is still converted to local
  // time.
  ASSERT_TRUE(DateTime::TryParseExact("2026-03-04 05:06:07", "yyyy-MM-dd HH:mm:ss", DateTimeStyles::AssumeUniversal, assumed));
  EXPECT_EQ(assumed.Kind(), DateTimeKind::Local);
  EXPECT_EQ(assumed, DateTime(2026, 3, 4, 13, 6, 7));
}

TEST_F(DateTimeTest, GeneralParseForms) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // With slashes and the year last, the month comes first. The two-digit year 26 means 2026.
  // Fraction digits after the seventh are cut: .123456789 gives .1234567, where rounding would end
  // in 8.
  const Case cases[] = {
      {"3/4/2026 5:06:07 PM", "2026-03-04 17:06:07.0000000"},
      {"03/04/2026 12:00:00 AM", "2026-03-04 00:00:00.0000000"},
      {"3/4/26", "2026-03-04 00:00:00.0000000"},
      {"2026-03-04", "2026-03-04 00:00:00.0000000"},
      {"2026/3/4 5:06", "2026-03-04 05:06:00.0000000"},
      {" 2026-03-04T05:06:07.5 ", "2026-03-04 05:06:07.5000000"},
      {"2026-03-04 05:06:07.123456789", "2026-03-04 05:06:07.1234567"},
      {"17:30", "2026-03-14 17:30:00.0000000"},  // a time alone is today
  };
  for (const Case& c : cases) {
    DateTime d;
    ASSERT_TRUE(DateTime::TryParse(c.text, d)) << c.text;
    EXPECT_EQ(Text(d), c.expected) << c.text;
    EXPECT_EQ(d.Kind(), DateTimeKind::Unspecified) << c.text;
  }
  // "13/01/2026" has no month 13 and is not retried with the day first. The list also has a day
  // that does not exist, an hour and an offset out of range, and a five-digit year.
  for (const char* bad : {"", "tomorrow", "2026-02-30", "13/01/2026", "2026-03-04T25:00", "2026-03-04 05:06 XM",
                          "2026-03-04T05:06:07+99:00", "12/31/99999"}) {
    // A preset date shows that a failed parse does not write to its output.
    DateTime d(2000, 1, 1);
    EXPECT_FALSE(DateTime::TryParse(bad, d)) << bad;
    EXPECT_EQ(d, DateTime(2000, 1, 1));
  }
  EXPECT_THROW(DateTime::Parse("nope"), sys::FormatError);
}

TEST_F(DateTimeTest, ExactParseIsStrict) {
  DateTime d;
  const char* const pattern = "MM/dd/yyyy HH:mm:ss";
  EXPECT_FALSE(DateTime::TryParseExact("13/01/2026 00:00:00", pattern, DateTimeStyles::None, d));
  EXPECT_FALSE(DateTime::TryParseExact("02/30/2026 00:00:00", pattern, DateTimeStyles::None, d));
  // "MM" and "dd" demand two digits here, while "M/d" further down accepts one.
  EXPECT_FALSE(DateTime::TryParseExact("2/3/2026 00:00:00", pattern, DateTimeStyles::None, d));
  // A single trailing space is enough to fail; the next line allows it through the style.
  EXPECT_FALSE(DateTime::TryParseExact("02/03/2026 00:00:00 ", pattern, DateTimeStyles::None, d));
  EXPECT_TRUE(DateTime::TryParseExact(" 02/03/2026 00:00:00 ", pattern, DateTimeStyles::AllowWhiteSpaces, d));
  EXPECT_FALSE(DateTime::TryParseExact("2026-03-04", "yyyy-MM-dd HH:mm:ss", DateTimeStyles::None, d));
  // The date itself is valid, but March 4, 2026 is a Wednesday, so a weekday that contradicts it
  // is refused.
  EXPECT_FALSE(DateTime::TryParseExact("Thursday, 04 March 2026", "dddd, dd MMMM yyyy", DateTimeStyles::None, d));
  // With a list, it is enough that one pattern fits: the first fails on the slashes, the second
  // reads month 2, day 3.
  EXPECT_TRUE(DateTime::TryParseExact("2/3/2026", std::vector<std::string>{"yyyy-MM-dd", "M/d/yyyy"},
                                      DateTimeStyles::None, d));
  EXPECT_EQ(d, DateTime(2026, 2, 3));
  EXPECT_THROW(DateTime::ParseExact("x", pattern), sys::FormatError);
}

}  // namespace
