#pragma once
// A signed duration in 100-nanosecond ticks. Arithmetic that leaves the 64-bit range raises
// std::overflow_error; a NaN given to a From* factory raises std::invalid_argument.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace sys {

class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
  static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
  static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
  static constexpr int64_t TicksPerDay = TicksPerHour * 24;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  TimeSpan(int32_t hours, int32_t minutes, int32_t seconds);
  TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds = 0);

  static constexpr TimeSpan Zero() { return TimeSpan(0); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
  static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

  // Exact to the tick: the value times the unit, truncated toward zero.
  static TimeSpan FromDays(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMilliseconds(double value);
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr int32_t Days() const { return static_cast<int32_t>(ticks_ / TicksPerDay); }
  constexpr int32_t Hours() const { return static_cast<int32_t>((ticks_ / TicksPerHour) % 24); }
  constexpr int32_t Minutes() const { return static_cast<int32_t>((ticks_ / TicksPerMinute) % 60); }
  constexpr int32_t Seconds() const { return static_cast<int32_t>((ticks_ / TicksPerSecond) % 60); }
  constexpr int32_t Milliseconds() const {
    return static_cast<int32_t>((ticks_ / TicksPerMillisecond) % 1000);
  }

  double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  TimeSpan Add(TimeSpan other) const;
  TimeSpan Subtract(TimeSpan other) const;
  TimeSpan Negate() const;
  TimeSpan Duration() const;  // the absolute value

  TimeSpan operator-() const { return Negate(); }
  TimeSpan operator+(TimeSpan o) const { return Add(o); }
  TimeSpan operator-(TimeSpan o) const { return Subtract(o); }
  TimeSpan& operator+=(TimeSpan o) { return *this = Add(o); }
  TimeSpan& operator-=(TimeSpan o) { return *this = Subtract(o); }
  constexpr bool operator==(const TimeSpan&) const = default;
  constexpr auto operator<=>(const TimeSpan&) const = default;

  static int Compare(TimeSpan a, TimeSpan b) { return a < b ? -1 : (a > b ? 1 : 0); }

  // "c" (also the default): [-][d.]hh:mm:ss[.fffffff]; "g": [-][d:]h:mm:ss[.FFFFFFF];
  // "G": [-]d:hh:mm:ss.fffffff; otherwise a custom pattern of d, h, m, s, f, F, quoted literals
  // and '\' escapes (no sign is written by a custom pattern). A bad pattern raises FormatError.
  std::string ToString(std::string_view format = {}) const;

  // Reads [ws][-]{ d | [d.]hh:mm[:ss[.fffffff]] | d:hh:mm:ss[.fffffff] }[ws]; raises FormatError,
  // or std::overflow_error when a component is out of range.
  static TimeSpan Parse(std::string_view text);
  static bool TryParse(std::string_view text, TimeSpan& result);
  // The constant form only ("c", "t" or "T"): [ws][-]{ d | [d.]hh:mm[:ss[.fffffff]] }[ws].
  static bool TryParseExact(std::string_view text, std::string_view format, TimeSpan& result);
  static TimeSpan ParseExact(std::string_view text, std::string_view format);

 private:
  int64_t ticks_ = 0;
};

}  // namespace sys
