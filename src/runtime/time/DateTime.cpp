/*
 * Keeps a moment as ticks since 0001-01-01 plus a kind, and converts that count to and from
 * calendar fields. Building a date counts the whole days before it; reading one peels off cycles
 * of 400, 100, 4 and 1 years. Arithmetic keeps the kind and tests the range before adding ticks,
 * while months and years go through the calendar fields. The current time and zone offsets come
 * from Clock, and results built from them are clamped to the valid range rather than refused.
 */
#include "runtime/time/DateTime.h"

#include <cmath>
#include <stdexcept>

#include "runtime/core/Clock.h"

namespace sys {
namespace {

// Entry m holds the days before month m + 1, so entry 12 is the length of the year and neighbours
// differ by the length of a month.
constexpr int32_t kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int32_t kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr int64_t kDaysPer400Years = 146097;
constexpr int64_t kDaysPer100Years = 36524;
constexpr int64_t kDaysPer4Years = 1461;
constexpr int64_t kMaxDays = 3652059;  // days from 0001-01-01 to 9999-12-31 inclusive

[[noreturn]] void ThrowUnrepresentable() {
  throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
}

int64_t DateToTicks(int32_t year, int32_t month, int32_t day) {
  // DaysInMonth throws its own errors for a bad year or month, so it must stand last, behind the
  // tests that short-circuit it.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month)) {
    throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
  }
  const int32_t* days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  int64_t y = year - 1;
  // Whole years before this one plus their leap days: for 1970-01-01, 1969 * 365 + 492 - 19 + 4 =
  // 719162 days.
  int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
  return n * TimeSpan::TicksPerDay;
}

int64_t TimeToTicks(int32_t hour, int32_t minute, int32_t second, int32_t millisecond) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    throw std::out_of_range("Hour, Minute, and Second parameters describe an un-representable DateTime.");
  }
  if (millisecond < 0 || millisecond > 999) {
    throw std::out_of_range("Valid values are between 0 and 999, inclusive.");
  }
  return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
         millisecond * TimeSpan::TicksPerMillisecond;
}

int64_t ClampTicks(int64_t ticks) {
  if (ticks < 0) return 0;
  if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
  return ticks;
}

// Rounds down where C++ division rounds toward zero: FloorDiv(-3, 12) is -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  if (ticks < 0 || ticks > MaxTicks) {
    throw std::out_of_range("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
  }
}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, 0)), kind_(kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond)), kind_(kind) {}

DateTime DateTime::UtcNow() { return DateTime(ClampTicks(Clock::UtcNowTicks()), DateTimeKind::Utc, 0); }

DateTime DateTime::Now() {
  int64_t utc = Clock::UtcNowTicks();
  return DateTime(ClampTicks(utc + Clock::LocalOffsetTicks(utc)), DateTimeKind::Local, 0);
}

DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int32_t year) {
  if (year < 1 || year > 9999) throw std::out_of_range("Year must be between 1 and 9999.");
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
  if (month < 1 || month > 12) throw std::out_of_range("Month must be between one and twelve.");
  const int32_t* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return days[month] - days[month - 1];
}

void DateTime::DateParts(int32_t& year, int32_t& month, int32_t& day) const {
  int64_t n = ticks_ / TimeSpan::TicksPerDay;
  // For day 719162: 4 cycles of 400 years leave 134774, 3 centuries leave 25202, 17 four-year
  // cycles leave 365 and 1 year leaves 0, so the year is 1600 + 300 + 68 + 1 + 1 = 1970.
  int64_t y400 = n / kDaysPer400Years;
  n -= y400 * kDaysPer400Years;
  int64_t y100 = n / kDaysPer100Years;
  // Four centuries of 36524 days are one day short of the cycle, so day 146096 divides to 4; it is
  // December 31 of year 400.
  if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
  n -= y100 * kDaysPer100Years;
  int64_t y4 = n / kDaysPer4Years;
  n -= y4 * kDaysPer4Years;
  int64_t y1 = n / 365;
  if (y1 == 4) y1 = 3;  // the last day of a leap cycle
  n -= y1 * 365;
  year = static_cast<int32_t>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  // The counts are zero-based: y1 == 3 is a year divisible by 4, y4 == 24 then makes it a century
  // year, and that is a leap year only with y100 == 3.
  bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
  const int32_t* days = leap ? kDaysToMonth366 : kDaysToMonth365;
  // Months have fewer than 32 days, so dividing by 32 cannot overshoot: n = 59 in a common year
  // guesses 2, and the loop moves on to 3, for March 1.
  int32_t m = static_cast<int32_t>(n >> 5) + 1;  // a first guess never past the month
  while (n >= days[m]) ++m;
  month = m;
  day = static_cast<int32_t>(n - days[m - 1] + 1);
}

int32_t DateTime::Year() const {
  int32_t y, m, d;
  DateParts(y, m, d);
  return y;
}

int32_t DateTime::Month() const {
  int32_t y, m, d;
  DateParts(y, m, d);
  return m;
}

int32_t DateTime::Day() const {
  int32_t y, m, d;
  DateParts(y, m, d);
  return d;
}

int32_t DateTime::DayOfYear() const {
  int32_t y, m, d;
  DateParts(y, m, d);
  return (IsLeapYear(y) ? kDaysToMonth366 : kDaysToMonth365)[m - 1] + d;
}

DateTime DateTime::AddTicks(int64_t value) const {
  // Both bounds are formed from ticks_, which lies in 0..MaxTicks, so the test cannot overflow as
  // ticks_ + value could.
  if (value > MaxTicks - ticks_ || value < -ticks_) ThrowUnrepresentable();
  return DateTime(ticks_ + value, kind_, 0);
}

DateTime DateTime::Subtract(TimeSpan value) const {
  int64_t v = value.Ticks();
  // INT64_MIN has no positive counterpart, so negating it would overflow.
  if (v == INT64_MIN) ThrowUnrepresentable();
  return AddTicks(-v);
}

DateTime DateTime::AddUnits(double value, int64_t maxUnits, int64_t ticksPerUnit) const {
  // NaN compares false and would slip through the size test into an undefined conversion, so it is
  // tested by itself.
  if (std::isnan(value) || std::fabs(value) > static_cast<double>(maxUnits)) ThrowUnrepresentable();
  double integral = std::trunc(value);
  double fraction = value - integral;
  // Whole units are multiplied as integers to stay exact; only the fraction goes through double,
  // and its ticks are cut toward zero.
  int64_t ticks = static_cast<int64_t>(integral) * ticksPerUnit;
  ticks += static_cast<int64_t>(fraction * static_cast<double>(ticksPerUnit));
  return AddTicks(ticks);
}

DateTime DateTime::AddDays(double v) const { return AddUnits(v, kMaxDays, TimeSpan::TicksPerDay); }
DateTime DateTime::AddHours(double v) const { return AddUnits(v, kMaxDays * 24, TimeSpan::TicksPerHour); }
DateTime DateTime::AddMinutes(double v) const { return AddUnits(v, kMaxDays * 1440, TimeSpan::TicksPerMinute); }
DateTime DateTime::AddSeconds(double v) const { return AddUnits(v, kMaxDays * 86400, TimeSpan::TicksPerSecond); }
DateTime DateTime::AddMilliseconds(double v) const {
  return AddUnits(v, kMaxDays * 86'400'000, TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMonths(int32_t months) const {
  if (months < -120000 || months > 120000) throw std::out_of_range("Months value must be between +/-120000.");
  int32_t y, m, d;
  DateParts(y, m, d);
  // Months count from 0 here: March minus 5 gives 2 - 5 = -3, so the year drops by 1 and the month
  // is -3 + 12 + 1 = 10.
  int64_t i = static_cast<int64_t>(m) - 1 + months;
  int64_t year = y + FloorDiv(i, 12);
  int32_t month = static_cast<int32_t>(i - FloorDiv(i, 12) * 12) + 1;
  if (year < 1 || year > 9999) ThrowUnrepresentable();
  int32_t days = DaysInMonth(static_cast<int32_t>(year), month);
  // January 31 plus one month becomes February 28 or 29; the time of day is added back below.
  if (d > days) d = days;
  return DateTime(DateToTicks(static_cast<int32_t>(year), month, d) + ticks_ % TimeSpan::TicksPerDay, kind_, 0);
}

DateTime DateTime::AddYears(int32_t years) const {
  if (years < -10000 || years > 10000) throw std::out_of_range("Years value must be between +/-10000.");
  // The limit of 10000 years matches the 120000 months of AddMonths; February 29 lands on February
  // 28 in a common year.
  return AddMonths(years * 12);
}

DateTime DateTime::ToLocalTime() const {
  // A kind other than Local is taken as universal time; ToUniversalTime likewise takes one other
  // than Utc as local.
  if (kind_ == DateTimeKind::Local) return *this;
  return DateTime(ClampTicks(ticks_ + Clock::LocalOffsetTicks(ticks_)), DateTimeKind::Local, 0);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The zone offset is a function of the universal moment: look it up near the answer.
  int64_t offset = Clock::LocalOffsetTicks(ticks_ - Clock::LocalOffsetTicks(ticks_));
  return DateTime(ClampTicks(ticks_ - offset), DateTimeKind::Utc, 0);
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
  constexpr int64_t kMin = -62'135'596'800, kMax = 253'402'300'799;
  // The bounds are the first second of year 1, -719162 * 86400, and the last of year 9999; testing
  // them first keeps the product in range.
  if (seconds < kMin || seconds > kMax) throw std::out_of_range("Valid values are between -62135596800 and 253402300799, inclusive.");
  return DateTime(Clock::UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc, 0);
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t ms) {
  constexpr int64_t kMin = -62'135'596'800'000, kMax = 253'402'300'799'999;
  if (ms < kMin || ms > kMax) throw std::out_of_range("Valid values are between -62135596800000 and 253402300799999, inclusive.");
  return DateTime(Clock::UnixEpochTicks + ms * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc, 0);
}

int64_t DateTime::ToUnixTimeSeconds() const {
  // Rounds down, so half a second before 1970 gives -1, not 0.
  return FloorDiv(ToUniversalTime().ticks_ - Clock::UnixEpochTicks, TimeSpan::TicksPerSecond);
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
  return FloorDiv(ToUniversalTime().ticks_ - Clock::UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

}  // namespace sys
