#pragma once
// A point in time in 100-nanosecond ticks since 0001-01-01T00:00:00, with a kind (unspecified,
// universal or local). Comparison and subtraction look at the ticks only, never at the kind.
// Now/UtcNow/Today read sys::Clock; local conversions use the clock's zone offset. A value or
// component outside 0001-01-01 .. 9999-12-31T23:59:59.9999999 raises std::out_of_range.
// Formatting and parsing use the invariant culture.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/time/TimeSpan.h"

namespace sys {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// How parsing treats white space and time zones (flags).
enum class DateTimeStyles : uint32_t {
  None = 0,
  AllowLeadingWhite = 1,
  AllowTrailingWhite = 2,
  AllowInnerWhite = 4,
  AllowWhiteSpaces = 7,
  NoCurrentDateDefault = 8,
  AdjustToUniversal = 16,
  AssumeLocal = 32,
  AssumeUniversal = 64,
  RoundtripKind = 128,
};
constexpr DateTimeStyles operator|(DateTimeStyles a, DateTimeStyles b) {
  return static_cast<DateTimeStyles>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasStyle(DateTimeStyles set, DateTimeStyles flag) {
  return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) != 0;
}

class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999

  constexpr DateTime() = default;
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
           int32_t millisecond, DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime Now();     // local, from the clock
  static DateTime UtcNow();  // universal, from the clock
  static DateTime Today();   // local midnight of Now
  static constexpr DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  static DateTime UnixEpoch() { return DateTime(621'355'968'000'000'000, DateTimeKind::Utc); }
  static int32_t DaysInMonth(int32_t year, int32_t month);
  static bool IsLeapYear(int32_t year);
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind, 0); }
  static int Compare(DateTime a, DateTime b) { return a < b ? -1 : (a > b ? 1 : 0); }

  // Unix time: a universal date from seconds or milliseconds since 1970-01-01T00:00:00Z.
  static DateTime FromUnixTimeSeconds(int64_t seconds);
  static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);
  // Seconds or milliseconds since the Unix epoch of this moment (local and unspecified values are
  // taken as local time), rounded toward negative infinity.
  int64_t ToUnixTimeSeconds() const;
  int64_t ToUnixTimeMilliseconds() const;

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  int32_t Year() const;
  int32_t Month() const;
  int32_t Day() const;
  int32_t Hour() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int32_t Minute() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int32_t Second() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  int32_t Millisecond() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
  sys::DayOfWeek DayOfWeek() const {
    return static_cast<sys::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
  }
  int32_t DayOfYear() const;
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_, 0); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
  DateTime Subtract(TimeSpan value) const;
  TimeSpan Subtract(DateTime value) const { return TimeSpan(ticks_ - value.ticks_); }
  DateTime AddTicks(int64_t value) const;
  // Fractions are kept to the tick.
  DateTime AddDays(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMilliseconds(double value) const;
  // The day is clamped to the length of the resulting month (Jan 31 + 1 month = Feb 28/29).
  DateTime AddMonths(int32_t months) const;
  DateTime AddYears(int32_t years) const;

  // Universal and unspecified values become local through the clock's zone; local ones are kept.
  DateTime ToLocalTime() const;
  // Local and unspecified values become universal; universal ones are kept.
  DateTime ToUniversalTime() const;

  DateTime operator+(TimeSpan v) const { return Add(v); }
  DateTime operator-(TimeSpan v) const { return Subtract(v); }
  TimeSpan operator-(DateTime v) const { return Subtract(v); }
  DateTime& operator+=(TimeSpan v) { return *this = Add(v); }
  DateTime& operator-=(TimeSpan v) { return *this = Subtract(v); }
  constexpr bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  constexpr std::strong_ordering operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

  // Standard formats d D f F g G m M o O r R s t T u U y Y, or a custom pattern; empty is "G"
  // ("MM/dd/yyyy HH:mm:ss"). A bad pattern raises FormatError.
  std::string ToString(std::string_view format = {}) const;
  // The serializer's ISO form "yyyy-MM-ddTHH:mm:ss.FFFFFFFK".
  std::string ToIsoString() const { return ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFFK"); }

  // Invariant reading of ISO forms (date, optional time with fraction, optional "Z" or offset, 'T'
  // or a blank between) and of "M/d/yyyy[ H:mm[:ss[.f]]][ AM|PM]". A time alone takes today's
  // date. With a zone and no RoundtripKind/AdjustToUniversal the result is local time.
  static bool TryParse(std::string_view text, DateTime& result, DateTimeStyles styles = DateTimeStyles::None);
  static DateTime Parse(std::string_view text, DateTimeStyles styles = DateTimeStyles::None);
  // Exactly the given standard or custom format.
  static bool TryParseExact(std::string_view text, std::string_view format, DateTimeStyles styles, DateTime& result);
  static bool TryParseExact(std::string_view text, const std::vector<std::string>& formats, DateTimeStyles styles,
                            DateTime& result);
  static DateTime ParseExact(std::string_view text, std::string_view format,
                             DateTimeStyles styles = DateTimeStyles::None);
  // The serializer's reading: ISO text with "Z" is universal, with an offset local, without
  // either unspecified (round-trip kind).
  static bool TryParseIso(std::string_view text, DateTime& result) {
    return TryParse(text, result, DateTimeStyles::RoundtripKind);
  }

 private:
  constexpr DateTime(int64_t ticks, DateTimeKind kind, int) : ticks_(ticks), kind_(kind) {}
  void DateParts(int32_t& year, int32_t& month, int32_t& day) const;
  DateTime AddUnits(double value, int64_t maxUnits, int64_t ticksPerUnit) const;
  friend class DateTimeText;

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace sys
