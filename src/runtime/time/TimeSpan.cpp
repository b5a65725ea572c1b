/*
 * Builds, formats and parses durations that are held as one signed 64-bit tick count. Formatting
 * splits the magnitude into days, hours, minutes, seconds and a seven-digit fraction, then writes
 * either a standard layout or a tokenized custom pattern. Parsing runs the other way: a Reader
 * cursor collects unsigned components, and Combine checks their ranges and applies the sign.
 * Parsing helpers report a ParseResult instead of throwing, so the Try methods can return false
 * while Parse and ParseExact turn failures into exceptions.
 */
#include "runtime/time/TimeSpan.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "runtime/text/FormatError.h"
#include "runtime/time/FormatPattern.h"

namespace sys {
namespace {

// Signed overflow is undefined in C++, so the builtin detects it instead of a check on the sum
// afterwards.
int64_t CheckedAdd(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_add_overflow(a, b, &r)) throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
  return r;
}

// Components are summed, not range-checked, so they may exceed their usual limits or carry mixed
// signs: 0 days and 25 hours is the same as 1 day and 1 hour. One hour and 30 minutes gives 5400
// seconds, hence 54,000,000,000 ticks. A total that does not fit raises std::out_of_range, unlike
// the std::overflow_error of the arithmetic methods.
int64_t TimeToTicks(int64_t days, int64_t hours, int64_t minutes, int64_t seconds, int64_t millis) {
  // Wide enough for any int32 components; the result must fit the tick range.
  __int128 total = (static_cast<__int128>(days) * 86400 + hours * 3600 + minutes * 60 + seconds) * 1000 + millis;
  total *= TimeSpan::TicksPerMillisecond;
  if (total > std::numeric_limits<int64_t>::max() || total < std::numeric_limits<int64_t>::min()) {
    throw std::out_of_range("TimeSpan overflowed because the duration is too long.");
  }
  return static_cast<int64_t>(total);
}

// The cast at the end drops any part of a tick: 0.00015 ms is about 1.5 ticks and becomes 1. NaN
// needs its own test because it compares false with both limits, and casting it would be
// undefined; infinities are caught by the limits. The lower limit itself is accepted, since -2^63
// fits in int64_t.
TimeSpan Interval(double value, double ticksPerUnit) {
  if (std::isnan(value)) throw std::invalid_argument("TimeSpan does not accept floating point Not-a-Number values.");
  double ticks = value * ticksPerUnit;
  // 2^63 as a double; anything at or beyond it does not fit.
  if (ticks >= 9223372036854775808.0 || ticks < -9223372036854775808.0) {
    throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
  }
  return TimeSpan(static_cast<int64_t>(ticks));
}

// Negating in unsigned arithmetic keeps INT64_MIN valid: its magnitude, 2^63, has no int64_t form
// but fits in uint64_t.
uint64_t AbsTicks(int64_t ticks) {
  return ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
}

// The width is a minimum. 7 at width 2 gives "07", while 100 at width 2 stays "100".
std::string Padded(uint64_t value, int width) {
  std::string s = std::to_string(value);
  if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), '0');
  return s;
}

// Padding to seven digits first keeps the leading zeros that give each digit its place, so cutting
// the text truncates and never rounds. 1234567 ticks at 3 digits gives "123"; 50000 ticks at 7
// digits with trim gives "005". A zero fraction with trim gives an empty string.
std::string Fraction(uint64_t fractionTicks, int digits, bool trim) {
  std::string s = Padded(fractionTicks, 7).substr(0, digits);
  if (trim) {
    while (!s.empty() && s.back() == '0') s.pop_back();
  }
  return s;
}

// The longGeneral flag takes precedence over general. For 1 day, 1 hour, 1 minute and 1.5 seconds
// the constant form is "1.01:01:01.5000000", the short general form "1:1:01:01.5" and the long one
// "1:01:01:01.5000000". The sign is written once in front, and every component comes from the
// magnitude.
std::string FormatConstant(int64_t ticks, bool general, bool longGeneral) {
  uint64_t a = AbsTicks(ticks);
  uint64_t days = a / TimeSpan::TicksPerDay;
  uint64_t rest = a % TimeSpan::TicksPerDay;
  uint64_t hours = rest / TimeSpan::TicksPerHour;
  uint64_t minutes = rest / TimeSpan::TicksPerMinute % 60;
  uint64_t seconds = rest / TimeSpan::TicksPerSecond % 60;
  uint64_t fraction = rest % TimeSpan::TicksPerSecond;
  std::string out;
  if (ticks < 0) out += '-';
  if (longGeneral) {
    out += std::to_string(days) + ":" + Padded(hours, 2);
  } else if (general) {
    if (days > 0) out += std::to_string(days) + ":";
    out += std::to_string(hours);
  } else {
    if (days > 0) out += std::to_string(days) + ".";
    out += Padded(hours, 2);
  }
  out += ":" + Padded(minutes, 2) + ":" + Padded(seconds, 2);
  if (longGeneral) {
    out += "." + Padded(fraction, 7);
  } else if (general) {
    std::string f = Fraction(fraction, 7, true);
    // The dot is added only when digits remain after trimming, so whole seconds end without one.
    if (!f.empty()) out += "." + f;
  } else if (fraction != 0) {
    out += "." + Padded(fraction, 7);
  }
  return out;
}

// Works on the magnitude alone, so a negative duration reads the same as its positive twin. Hours
// are taken from the part below one day; a pattern without d therefore drops whole days, and 25
// hours under "hh" gives "01".
std::string FormatCustom(int64_t ticks, std::string_view format) {
  uint64_t a = AbsTicks(ticks);
  uint64_t days = a / TimeSpan::TicksPerDay;
  uint64_t rest = a % TimeSpan::TicksPerDay;
  std::string out;
  for (const PatternToken& t : TokenizePattern(format, PatternKind::Duration)) {
    switch (t.letter) {
      case 0: out += t.literal; break;
      case 'd':
        if (t.count > 8) throw FormatError("Input string was not in a correct format.");
        out += Padded(days, t.count);
        break;
      case 'h':
      case 'm':
      case 's': {
        if (t.count > 2) throw FormatError("Input string was not in a correct format.");
        uint64_t v = t.letter == 'h'   ? rest / TimeSpan::TicksPerHour
                     : t.letter == 'm' ? rest / TimeSpan::TicksPerMinute % 60
                                       : rest / TimeSpan::TicksPerSecond % 60;
        out += Padded(v, t.count);
        break;
      }
      case 'f':
      case 'F':
        if (t.count > 7) throw FormatError("Input string was not in a correct format.");
        // An F run can produce no text at all, but a literal dot before it in the pattern is still
        // written.
        out += Fraction(rest % TimeSpan::TicksPerSecond, t.count, t.letter == 'F');
        break;
      default:
        throw FormatError("Input string was not in a correct format.");
    }
  }
  return out;
}

// Cursor over the text being read.
struct Reader {
  std::string_view s;
  size_t i = 0;
  bool AtEnd() const { return i >= s.size(); }
  // Gives '\0' at the end of the text, so Eat fails there for any ordinary character without a
  // bounds check.
  char Peek() const { return i < s.size() ? s[i] : '\0'; }
  bool Eat(char c) {
    if (Peek() != c) return false;
    ++i;
    return true;
  }
  // Reads between min and max decimal digits.
  bool Digits(int minCount, int maxCount, uint64_t& value, int* count = nullptr) {
    // Reading stops at maxCount and leaves later digits for the caller. The value can wrap on very
    // long runs, so callers that allow up to 64 digits must check the count before using it.
    value = 0;
    int n = 0;
    while (n < maxCount && i < s.size() && s[i] >= '0' && s[i] <= '9') {
      value = value * 10 + static_cast<uint64_t>(s[i] - '0');
      ++i;
      ++n;
    }
    if (count) *count = n;
    return n >= minCount;
  }
  void SkipWhite() {
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
  }
};

// Bad means the text has the wrong shape; Overflow means a component has too many digits or is out
// of range. Only Parse reports the two differently.
enum class ParseResult { Ok, Bad, Overflow };

// An hour of 24 or a minute of 60 is refused, not carried over. The sign is applied in 128 bits
// before the range check, so the minimum value, whose magnitude is one tick above the maximum, can
// still be read. The output ticks are written only on Ok.
ParseResult Combine(bool negative, uint64_t days, uint64_t hours, uint64_t minutes, uint64_t seconds,
                    uint64_t fraction, int64_t& ticks) {
  if (hours > 23 || minutes > 59 || seconds > 59) return ParseResult::Overflow;
  if (days > 10675199) return ParseResult::Overflow;
  __int128 total = static_cast<__int128>(days) * TimeSpan::TicksPerDay + hours * TimeSpan::TicksPerHour +
                   minutes * TimeSpan::TicksPerMinute + seconds * TimeSpan::TicksPerSecond + fraction;
  if (negative) total = -total;
  if (total > std::numeric_limits<int64_t>::max() || total < std::numeric_limits<int64_t>::min()) {
    return ParseResult::Overflow;
  }
  ticks = static_cast<int64_t>(total);
  return ParseResult::Ok;
}

// Scales the digits to ticks by place: "5" becomes 5000000 and "05" becomes 500000. When no digit
// follows the dot, result keeps the value the caller gave it; more than seven digits sets
// Overflow.
bool ReadFraction(Reader& r, uint64_t& fractionTicks, ParseResult& result) {
  uint64_t f = 0;
  int n = 0;
  if (!r.Digits(1, 64, f, &n)) return false;
  if (n > 7) {
    result = ParseResult::Overflow;
    return false;
  }
  for (int k = n; k < 7; ++k) f *= 10;
  fractionTicks = f;
  return true;
}

// The constant form, and with `allowColonDays` also the general form with "d:" in front.
ParseResult ParseInvariant(std::string_view text, bool allowColonDays, int64_t& ticks) {
  Reader r{text};
  r.SkipWhite();
  bool negative = r.Eat('-');
  uint64_t first = 0;
  int n = 0;
  // Up to 64 digits are consumed so that an overlong number is reported as Overflow by the next
  // check, not as a malformed string.
  if (!r.Digits(1, 64, first, &n)) return ParseResult::Bad;
  if (n > 8) return ParseResult::Overflow;
  uint64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
  auto finish = [&]() {
    r.SkipWhite();
    if (!r.AtEnd()) return ParseResult::Bad;
    return Combine(negative, days, hours, minutes, seconds, fraction, ticks);
  };
  // Trailing white space must count as the end here, or "5 " would be refused for lacking a colon.
  if (r.AtEnd() || r.Peek() == ' ' || (r.Peek() >= '\t' && r.Peek() <= '\r')) {
    days = first;  // a bare number is a count of days
    return finish();
  }
  if (r.Eat('.')) {
    days = first;
    if (!r.Digits(1, 2, hours)) return ParseResult::Bad;
  } else {
    // Without a dot the first number is taken as hours for now, so "12:30" is 12 hours and 30
    // minutes and "100:00" is Overflow.
    hours = first;
    if (n > 2) return ParseResult::Overflow;
  }
  if (!r.Eat(':') || !r.Digits(1, 2, minutes)) return ParseResult::Bad;
  if (r.Eat(':')) {
    if (!r.Digits(1, 2, seconds)) return ParseResult::Bad;
    if (allowColonDays && days == 0 && r.Peek() == ':') {
      // d:hh:mm:ss: the first number was the days.
      r.Eat(':');
      // Each value moves up one place, and the order matters because every assignment reads a
      // variable that the next one overwrites. "1:2:3:4" was read as 1 hour, 2 minutes, 3 seconds
      // and becomes 1 day, 2 hours, 3 minutes, 4 seconds.
      days = hours;
      hours = minutes;
      minutes = seconds;
      if (!r.Digits(1, 2, seconds)) return ParseResult::Bad;
    }
    if (r.Eat('.')) {
      ParseResult result = ParseResult::Bad;
      if (!ReadFraction(r, fraction, result)) return result;
    }
  }
  return finish();
}

// Matches the text token by token with no white space skipped. A component the pattern omits stays
// zero, and one that appears twice keeps its last value. A malformed pattern is reported as Bad so
// that TryParseExact can return false for it.
ParseResult ParseCustom(std::string_view text, std::string_view format, int64_t& ticks) {
  std::vector<PatternToken> tokens;
  try {
    tokens = TokenizePattern(format, PatternKind::Duration);
  } catch (const FormatError&) {
    return ParseResult::Bad;
  }
  Reader r{text};
  uint64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
  for (const PatternToken& t : tokens) {
    switch (t.letter) {
      case 0:
        // The cursor never passes the end of the text, so substr cannot throw; a text that is too
        // short gives a shorter piece and fails the comparison.
        if (r.s.substr(r.i, t.literal.size()) != t.literal) return ParseResult::Bad;
        r.i += t.literal.size();
        break;
      case 'd':
        // The run length is the minimum number of digits and 8 the maximum, so "d" accepts "5" as
        // well as "12345".
        if (t.count > 8 || !r.Digits(t.count, 8, days)) return ParseResult::Bad;
        break;
      case 'h':
      case 'm':
      case 's': {
        if (t.count > 2) return ParseResult::Bad;
        uint64_t& v = t.letter == 'h' ? hours : t.letter == 'm' ? minutes : seconds;
        if (!r.Digits(t.count, 2, v)) return ParseResult::Bad;
        break;
      }
      case 'f':
      case 'F': {
        if (t.count > 7) return ParseResult::Bad;
        uint64_t f = 0;
        int n = 0;
        // An f run needs exactly its count of digits, while an F run takes up to that many and
        // accepts none, which leaves the fraction zero.
        if (!r.Digits(t.letter == 'f' ? t.count : 0, t.count, f, &n)) return ParseResult::Bad;
        for (int k = n; k < 7; ++k) f *= 10;
        fraction = f;
        break;
      }
      default:
        return ParseResult::Bad;
    }
  }
  if (!r.AtEnd()) return ParseResult::Bad;
  // Custom patterns have no sign, so the result is never negative, even when the pattern holds a
  // literal '-'.
  return Combine(false, days, hours, minutes, seconds, fraction, ticks);
}

}  // namespace

TimeSpan::TimeSpan(int32_t hours, int32_t minutes, int32_t seconds)
    : ticks_(TimeToTicks(0, hours, minutes, seconds, 0)) {}

TimeSpan::TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds)
    : ticks_(TimeToTicks(days, hours, minutes, seconds, milliseconds)) {}

TimeSpan TimeSpan::FromDays(double value) { return Interval(value, static_cast<double>(TicksPerDay)); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, static_cast<double>(TicksPerHour)); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, static_cast<double>(TicksPerMinute)); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, static_cast<double>(TicksPerSecond)); }
TimeSpan TimeSpan::FromMilliseconds(double value) {
  return Interval(value, static_cast<double>(TicksPerMillisecond));
}

TimeSpan TimeSpan::Add(TimeSpan other) const { return TimeSpan(CheckedAdd(ticks_, other.ticks_)); }

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
  int64_t r;
  if (__builtin_sub_overflow(ticks_, other.ticks_, &r)) {
    throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
  }
  return TimeSpan(r);
}

TimeSpan TimeSpan::Negate() const {
  // The minimum has no positive counterpart in 64 bits, and negating it would be undefined
  // behaviour.
  if (ticks_ == INT64_MIN) throw std::overflow_error("Negating the minimum value of a twos complement number is invalid.");
  return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Duration() const {
  if (ticks_ == INT64_MIN) throw std::overflow_error("The duration cannot be returned for TimeSpan.MinValue because the absolute value of TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
  return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

std::string TimeSpan::ToString(std::string_view format) const {
  if (format.empty() || format == "c" || format == "t" || format == "T") return FormatConstant(ticks_, false, false);
  if (format == "g") return FormatConstant(ticks_, true, false);
  if (format == "G") return FormatConstant(ticks_, true, true);
  // Any other single character is refused as an unknown standard format. A custom pattern of one
  // letter needs the leading '%', as in "%d".
  if (format.size() == 1) throw FormatError("Input string was not in a correct format.");
  return FormatCustom(ticks_, format);
}

TimeSpan TimeSpan::Parse(std::string_view text) {
  int64_t ticks = 0;
  switch (ParseInvariant(text, true, ticks)) {
    case ParseResult::Ok: return TimeSpan(ticks);
    case ParseResult::Overflow:
      throw std::overflow_error("The TimeSpan string '" + std::string(text) + "' could not be parsed because at least one of the numeric components is out of range or contains too many digits.");
    default:
      throw FormatError("String '" + std::string(text) + "' was not recognized as a valid TimeSpan.");
  }
}

// The result is assigned only on success, so the caller's value survives a failed read.
bool TimeSpan::TryParse(std::string_view text, TimeSpan& result) {
  int64_t ticks = 0;
  if (ParseInvariant(text, true, ticks) != ParseResult::Ok) return false;
  result = TimeSpan(ticks);
  return true;
}

// The "g" and "G" formats accept everything Parse does, including the dotted day form. An empty
// format returns false here, although ToString treats it as "c".
bool TimeSpan::TryParseExact(std::string_view text, std::string_view format, TimeSpan& result) {
  int64_t ticks = 0;
  ParseResult r;
  if (format == "c" || format == "t" || format == "T") {
    r = ParseInvariant(text, false, ticks);
  } else if (format == "g" || format == "G") {
    r = ParseInvariant(text, true, ticks);
  } else if (format.size() <= 1) {
    return false;
  } else {
    r = ParseCustom(text, format, ticks);
  }
  if (r != ParseResult::Ok) return false;
  result = TimeSpan(ticks);
  return true;
}

// Bad text, a bad pattern and an out-of-range component all end in the same FormatError, because
// TryParseExact reports only success or failure.
TimeSpan TimeSpan::ParseExact(std::string_view text, std::string_view format) {
  TimeSpan result;
  if (!TryParseExact(text, format, result)) {
    throw FormatError("String '" + std::string(text) + "' was not recognized as a valid TimeSpan.");
  }
  return result;
}

}  // namespace sys
