// Invariant formatting and parsing of DateTime.
#include <optional>

#include "runtime/core/Clock.h"
#include "runtime/text/FormatError.h"
#include "runtime/time/DateTime.h"
#include "runtime/time/FormatPattern.h"

namespace sys {
namespace {

// The index is the numeric value of DayOfWeek, so Sunday has to stay first; the abbreviations
// below rely on the same order.
const char* const kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kDayAbbrev[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// Indexed by month minus one: the formatter subtracts the one and the parser adds it back.
const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
const char* const kMonthAbbrev[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The quotes keep the separators and the T as plain text. K stays outside them so that the zone
// mark follows the kind of the value.
constexpr std::string_view kRoundTrip = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";

// The pattern of a one-letter standard format, or nothing when the letter is not one.
std::optional<std::string_view> StandardPattern(char c) {
  // The Z of u and the GMT of r are quoted text, so the tokenizer yields no zone token for them.
  // ParseExact makes up for that with its universalMark.
  switch (c) {
    case 'd': return "MM/dd/yyyy";
    case 'D': return "dddd, dd MMMM yyyy";
    case 'f': return "dddd, dd MMMM yyyy HH:mm";
    case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    case 'm': case 'M': return "MMMM dd";
    case 'o': case 'O': return kRoundTrip;
    case 'r': case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't': return "HH:mm";
    case 'T': return "HH:mm:ss";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'U': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'y': case 'Y': return "yyyy MMMM";
    default: return std::nullopt;
  }
}

// A value longer than the width is written whole, so 2024 at width 3 gives "2024". The value must
// not be negative, since the zeros would land in front of the sign.
void AppendPadded(std::string& out, int64_t value, int width) {
  std::string s = std::to_string(value);
  if (static_cast<int>(s.size()) < width) out.append(width - s.size(), '0');
  out += s;
}

// The sign is written first and the rest works on the magnitude. For 330 minutes east, count 1
// gives "+5", count 2 gives "+05" and count 3 or more gives "+05:30"; the two short forms drop the
// minutes. A zero offset gets a plus.
void AppendOffset(std::string& out, int64_t offsetTicks, int count) {
  out += offsetTicks < 0 ? '-' : '+';
  int64_t minutesTotal = (offsetTicks < 0 ? -offsetTicks : offsetTicks) / TimeSpan::TicksPerMinute;
  int64_t hours = minutesTotal / 60, minutes = minutesTotal % 60;
  if (count == 1) {
    out += std::to_string(hours);
  } else {
    AppendPadded(out, hours, 2);
    if (count >= 3) {
      out += ':';
      AppendPadded(out, minutes, 2);
    }
  }
}

// The range covers tab, line feed, vertical tab, form feed and carriage return.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Folds only A to Z, independent of any locale; other bytes must match exactly.
bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// Expects 0 to 99: 49 becomes 2049 and 50 becomes 1950.
int ToFourDigitYear(int year) { return year + (year <= 49 ? 2000 : 1900); }

// What a parse found before it is turned into a DateTime.
struct Parsed {
  // Minus one marks a date part that the text did not give. Zero could not serve, because a text
  // can contain it and Finish must then reject it instead of filling in a default.
  int year = -1, month = -1, day = -1;
  int hour = 0, minute = 0, second = 0;
  int64_t fraction = 0;  // ticks
  int ampm = -1;         // 0 AM, 1 PM
  // Set when the hour was read on a twelve-hour clock; together with an AM/PM mark it makes Finish
  // refuse hours above 12.
  bool twelveHour = false;
  int dayOfWeek = -1;
  bool hasZone = false;
  bool zoneIsZ = false;  // "Z" (or "GMT"): universal
  int64_t offset = 0;    // ticks east of UTC
};

// Turns what was read into a DateTime with the kind rules of the styles.
bool Finish(Parsed p, DateTimeStyles styles, DateTime& result) {
  // Reached with a time alone. NoCurrentDateDefault puts it on 0001-01-01, otherwise it falls on
  // the current local date.
  if (p.year == -1 && p.month == -1 && p.day == -1) {
    if (HasStyle(styles, DateTimeStyles::NoCurrentDateDefault)) {
      p.year = 1, p.month = 1, p.day = 1;
    } else {
      DateTime today = p.hasZone ? DateTime::UtcNow().ToLocalTime().Date() : DateTime::Now().Date();
      p.year = today.Year(), p.month = today.Month(), p.day = today.Day();
    }
  }
  // A partly given date is completed piece by piece: "MMMM dd" takes the current year, and "yyyy
  // MMMM" takes the first of the month.
  if (p.year == -1) p.year = DateTime::Now().Year();
  if (p.month == -1) p.month = 1;
  if (p.day == -1) p.day = 1;
  if (p.ampm != -1) {
    if (p.hour > 12 && p.twelveHour) return false;
    // 12 AM is hour 0 and 12 PM stays 12, so only the hours below 12 are shifted: 3 PM becomes 15.
    if (p.ampm == 0 && p.hour == 12) p.hour = 0;
    if (p.ampm == 1 && p.hour < 12) p.hour += 12;
  }
  // Year and month are checked before DaysInMonth and the constructor see them, so that bad text
  // ends in false and not in an exception for a component out of range.
  if (p.year < 1 || p.year > 9999 || p.month < 1 || p.month > 12) return false;
  if (p.day < 1 || p.day > DateTime::DaysInMonth(p.year, p.month)) return false;
  if (p.hour > 23 || p.minute > 59 || p.second > 59) return false;
  DateTime local(p.year, p.month, p.day, p.hour, p.minute, p.second);
  // The constructor takes whole seconds, so the fraction is added as ticks afterwards.
  int64_t ticks = local.Ticks() + p.fraction;
  // The weekday is compared with the date as written, before the offset is applied, since the
  // offset can move the moment to another day.
  if (p.dayOfWeek != -1 && static_cast<int>(local.DayOfWeek()) != p.dayOfWeek) return false;

  bool toUtc = HasStyle(styles, DateTimeStyles::AdjustToUniversal);
  if (p.hasZone) {
    // Offsets count east of UTC as positive, so they are subtracted: 10:00 at +02:00 is 08:00
    // universal.
    int64_t utc = ticks - p.offset;
    // The offset can push a valid date over either end. 0001-01-01T00:00 at +01:00 would be
    // negative and is turned down here.
    if (utc < 0 || utc > DateTime::MaxTicks) return false;
    DateTime u(utc, DateTimeKind::Utc);
    if (toUtc) {
      result = u;
    } else if (HasStyle(styles, DateTimeStyles::RoundtripKind) && p.zoneIsZ) {
      result = u;
    } else {
      result = u.ToLocalTime();
    }
    return true;
  }
  if (ticks > DateTime::MaxTicks) return false;
  DateTime value(ticks);
  // Without a zone in the text the styles decide, and AssumeLocal wins when both assumptions are
  // set. With neither, the value stays unspecified, even under AdjustToUniversal.
  if (HasStyle(styles, DateTimeStyles::AssumeLocal)) {
    value = DateTime::SpecifyKind(value, DateTimeKind::Local);
    result = toUtc ? value.ToUniversalTime() : value;
  } else if (HasStyle(styles, DateTimeStyles::AssumeUniversal)) {
    value = DateTime::SpecifyKind(value, DateTimeKind::Utc);
    // AssumeUniversal only says how to read the text; the result is still converted to local time
    // unless AdjustToUniversal is set.
    result = toUtc ? value : value.ToLocalTime();
  } else {
    result = value;
  }
  return true;
}

// A reading position over text that it does not own. The reading methods advance i past what they
// accept, and a caller that wants to try something optional saves i and restores it.
struct Cursor {
  std::string_view s;
  size_t i = 0;
  bool AtEnd() const { return i >= s.size(); }
  // Past the end this yields a zero character, so callers can look ahead without checking the
  // length.
  char Peek(size_t ahead = 0) const { return i + ahead < s.size() ? s[i + ahead] : '\0'; }
  bool Eat(char c) {
    if (Peek() != c) return false;
    ++i;
    return true;
  }
  bool IsDigit(size_t ahead = 0) const { char c = Peek(ahead); return c >= '0' && c <= '9'; }
  // Between minCount and maxCount digits.
  bool Digits(int minCount, int maxCount, int64_t& value, int* count = nullptr) {
    value = 0;
    int n = 0;
    // Stops at maxCount even if more digits follow; these are left for the next step. Digits
    // already read stay consumed when there are too few, which suits callers that then give up the
    // whole parse.
    while (n < maxCount && IsDigit()) {
      value = value * 10 + (s[i++] - '0');
      ++n;
    }
    if (count) *count = n;
    return n >= minCount;
  }
  bool DigitsInt(int minCount, int maxCount, int& value) {
    // The target is written only on success, so a failed read leaves the caller's field as it was.
    int64_t v = 0;
    if (!Digits(minCount, maxCount, v)) return false;
    value = static_cast<int>(v);
    return true;
  }
  void SkipWhite() {
    while (!AtEnd() && IsWhite(s[i])) ++i;
  }
  // Matches one of the names, ignoring case; returns its index or -1.
  int Name(const char* const* names, int count) {
    int best = -1;
    size_t bestLen = 0;
    for (int k = 0; k < count; ++k) {
      std::string_view n(names[k]);
      // Near the end of the text substr returns a shorter piece, which the length comparison
      // rejects. Among several matches the longest wins.
      if (n.size() > bestLen && EqualsIgnoreCaseAscii(s.substr(i, n.size()), n)) {
        best = k;
        bestLen = n.size();
      }
    }
    if (best >= 0) i += bestLen;
    return best;
  }
};

// [+-]h[h][[:]mm] (count 1 and 2 read the hours only, unless minutes follow a colon).
bool ReadOffset(Cursor& c, int count, int64_t& offset) {
  bool negative;
  if (c.Eat('+')) {
    negative = false;
  } else if (c.Eat('-')) {
    negative = true;
  } else {
    return false;
  }
  int64_t hours = 0, minutes = 0;
  // Count 1 accepts a single hour digit, as in "+5"; every other count needs two.
  if (!c.Digits(count == 1 ? 1 : 2, 2, hours)) return false;
  if (count >= 3 || c.Peek() == ':') {
    bool colon = c.Eat(':');
    // For count 3 and up the colon is optional but the minutes are not: "+05:30" and "+0530" both
    // give 330 minutes, while "+05" fails.
    if (colon || c.IsDigit()) {
      if (!c.Digits(2, 2, minutes)) return false;
    } else if (count >= 3) {
      return false;
    }
  }
  if (hours > 14 || minutes > 59) return false;
  offset = (hours * 60 + minutes) * TimeSpan::TicksPerMinute;
  if (negative) offset = -offset;
  return true;
}

bool ReadFraction(Cursor& c, int minDigits, int maxDigits, int64_t& ticks) {
  int64_t value = 0;
  int n = 0;
  if (!c.Digits(minDigits, maxDigits, value, &n)) return false;
  // Digits past the seventh are beyond the tick and dropped.
  while (n > 7) {
    value /= 10;
    --n;
  }
  // Scales to seven digits, because a tick is a ten-millionth of a second: "25" becomes 2500000
  // ticks, a quarter of a second. With no digits at all the result is 0.
  for (; n < 7; ++n) value *= 10;
  ticks = value;
  return true;
}

bool ParseWithPattern(std::string_view text, std::string_view pattern, DateTimeStyles styles, bool universalMark,
                      DateTime& result) {
  std::vector<PatternToken> tokens;
  // A malformed pattern counts as a failed match here, so the Try methods return false, whereas
  // formatting with the same pattern raises.
  try {
    tokens = TokenizePattern(pattern, PatternKind::DateTime);
  } catch (const FormatError&) {
    return false;
  }
  Cursor c{text};
  if (HasStyle(styles, DateTimeStyles::AllowLeadingWhite)) c.SkipWhite();
  Parsed p;
  bool innerWhite = HasStyle(styles, DateTimeStyles::AllowInnerWhite);
  // An index is used because the literal case can step over the token that follows it.
  for (size_t k = 0; k < tokens.size(); ++k) {
    const PatternToken& t = tokens[k];
    int n = t.count;
    switch (t.letter) {
      case 0: {
        std::string_view lit = t.literal;
        size_t j = 0;
        while (j < lit.size()) {
          char ch = lit[j];
          // With AllowInnerWhite a blank in the pattern matches any run of white space, including
          // none.
          if (ch == ' ' && innerWhite) {
            c.SkipWhite();
            ++j;
            continue;
          }
          if (c.Eat(ch)) {
            ++j;
            continue;
          }
          // "ss.FFF": the point goes with an optional fraction that is absent.
          if (ch == '.' && j + 1 == lit.size() && k + 1 < tokens.size() && tokens[k + 1].letter == 'F') {
            ++k;
            ++j;
            continue;
          }
          return false;
        }
        break;
      }
      case 'y': {
        int64_t v = 0;
        int digits = 0;
        if (n <= 2) {
          // "y" takes one or two digits and "yy" exactly two; both go through the century rule.
          // Longer runs take exactly as many digits as there are letters.
          if (!c.Digits(n, 2, v, &digits)) return false;
          p.year = ToFourDigitYear(static_cast<int>(v));
        } else {
          if (!c.Digits(n, n, v)) return false;
          p.year = static_cast<int>(v);
        }
        break;
      }
      case 'M':
        if (n <= 2) {
          if (!c.DigitsInt(n, 2, p.month)) return false;
        } else {
          int m = c.Name(n == 3 ? kMonthAbbrev : kMonthNames, 12);
          if (m < 0) return false;
          p.month = m + 1;
        }
        break;
      case 'd':
        if (n <= 2) {
          if (!c.DigitsInt(n, 2, p.day)) return false;
        } else {
          int d = c.Name(n == 3 ? kDayAbbrev : kDayNames, 7);
          if (d < 0) return false;
          // A day name does not set the date; it is kept for Finish to check against the day that
          // results.
          p.dayOfWeek = d;
        }
        break;
      case 'h':
        // Only the clock type differs from H; the digits are read by the shared case below.
        p.twelveHour = true;
        [[fallthrough]];
      case 'H':
        if (!c.DigitsInt(n == 1 ? 1 : 2, 2, p.hour)) return false;
        break;
      case 'm':
        if (!c.DigitsInt(n == 1 ? 1 : 2, 2, p.minute)) return false;
        break;
      case 's':
        if (!c.DigitsInt(n == 1 ? 1 : 2, 2, p.second)) return false;
        break;
      case 'f':
      case 'F':
        if (n > 7) return false;
        // f demands all n digits, while F accepts from none up to n.
        if (!ReadFraction(c, t.letter == 'f' ? n : 0, n, p.fraction)) return false;
        break;
      case 't': {
        char ch = c.Peek();
        if (ch == 'A' || ch == 'a') {
          p.ampm = 0;
        } else if (ch == 'P' || ch == 'p') {
          p.ampm = 1;
        } else {
          return false;
        }
        c.i++;
        // A single t reads just the first letter, so the M of "AM" would remain and fail the
        // match.
        if (n >= 2 && !(c.Eat('M') || c.Eat('m'))) return false;
        break;
      }
      case 'z':
        if (p.hasZone || !ReadOffset(c, n, p.offset)) return false;
        p.hasZone = true;
        break;
      case 'K':
        // All three outcomes are valid: Z, a signed offset, or nothing, which leaves the value
        // without a zone.
        if (c.Eat('Z')) {
          p.hasZone = p.zoneIsZ = true;
          p.offset = 0;
        } else if (c.Peek() == '+' || c.Peek() == '-') {
          if (!ReadOffset(c, 3, p.offset)) return false;
          p.hasZone = true;
        }
        break;
      case 'g':
        if (!c.Eat('A') || !c.Eat('.') || !c.Eat('D') || !c.Eat('.')) return false;
        break;
      default:
        return false;
    }
  }
  if (HasStyle(styles, DateTimeStyles::AllowTrailingWhite)) c.SkipWhite();
  if (!c.AtEnd()) return false;
  // The zone of u, r and R was matched as literal text only, so it is recorded here. Finish then
  // treats the value like one ending in Z, which means local time unless the styles keep it
  // universal.
  if (universalMark && !p.hasZone) {
    p.hasZone = p.zoneIsZ = true;
    p.offset = 0;
  }
  return Finish(p, styles, result);
}

// Time part: H[H]:mm[:ss[.f…]] with an optional AM/PM.
bool ReadTime(Cursor& c, Parsed& p) {
  if (!c.DigitsInt(1, 2, p.hour) || !c.Eat(':') || !c.DigitsInt(1, 2, p.minute)) return false;
  if (c.Eat(':')) {
    if (!c.DigitsInt(1, 2, p.second)) return false;
    // The point is taken only when a digit follows.
    if (c.Peek() == '.' && c.IsDigit(1)) {
      c.Eat('.');
      if (!ReadFraction(c, 1, 64, p.fraction)) return false;
    }
  }
  // The blanks before a possible AM/PM are given back when no mark follows, so this function
  // consumes only what belongs to the time.
  size_t save = c.i;
  c.SkipWhite();
  char ch = c.Peek();
  if ((ch == 'A' || ch == 'a' || ch == 'P' || ch == 'p') && (c.Peek(1) == 'M' || c.Peek(1) == 'm')) {
    p.ampm = (ch == 'A' || ch == 'a') ? 0 : 1;
    p.twelveHour = true;
    c.i += 2;
  } else {
    c.i = save;
  }
  return true;
}

// The zone is optional: with none present the position is restored and the result is still true.
// False means that a sign was found but no valid offset after it.
bool ReadZone(Cursor& c, Parsed& p) {
  size_t save = c.i;
  c.SkipWhite();
  if (c.Eat('Z') || c.Eat('z')) {
    p.hasZone = p.zoneIsZ = true;
    return true;
  }
  if (EqualsIgnoreCaseAscii(c.s.substr(c.i, 3), "GMT") || EqualsIgnoreCaseAscii(c.s.substr(c.i, 3), "UTC")) {
    c.i += 3;
    p.hasZone = true;
    // "GMT" or "UTC" alone counts as Z, but "GMT+02:00" is a numeric offset and so becomes local
    // time under RoundtripKind.
    p.zoneIsZ = c.Peek() != '+' && c.Peek() != '-';
    if (!p.zoneIsZ) {
      if (!ReadOffset(c, 2, p.offset)) return false;
    }
    return true;
  }
  if (c.Peek() == '+' || c.Peek() == '-') {
    if (!ReadOffset(c, 2, p.offset)) return false;
    p.hasZone = true;
    return true;
  }
  c.i = save;
  return true;
}

bool ParseGeneral(std::string_view text, DateTimeStyles styles, DateTime& result) {
  Cursor c{text};
  // White space at both ends and before the time is skipped whatever the styles say; they reach
  // only Finish.
  c.SkipWhite();
  Parsed p;
  bool haveDate = false;
  // Look ahead at the first run of digits to tell the date forms apart.
  size_t run = 0;
  while (c.IsDigit(run)) ++run;
  char after = c.Peek(run);
  if (run == 4 && (after == '-' || after == '/' || after == '.')) {
    // yyyy-M-d
    int64_t y = 0;
    c.Digits(4, 4, y);
    p.year = static_cast<int>(y);
    // The first separator found must also be the second, so "2024-03/05" is refused.
    char sep = c.Peek();
    c.i++;
    if (!c.DigitsInt(1, 2, p.month) || !c.Eat(sep) || !c.DigitsInt(1, 2, p.day)) return false;
    haveDate = true;
  } else if (run >= 1 && run <= 2 && (after == '/' || after == '-' || after == '.')) {
    // M/d/yyyy (the invariant order)
    char sep = after;
    c.DigitsInt(1, 2, p.month);
    c.i++;
    if (!c.DigitsInt(1, 2, p.day) || !c.Eat(sep)) return false;
    int64_t y = 0;
    int digits = 0;
    // A year has two or four digits; two go through the century rule and three are refused.
    if (!c.Digits(2, 4, y, &digits) || digits == 3) return false;
    p.year = digits == 2 ? ToFourDigitYear(static_cast<int>(y)) : static_cast<int>(y);
    haveDate = true;
  }
  if (haveDate) {
    // After a T a time must follow, while after blanks it may be missing: "2024-03-05" passes and
    // "2024-03-05T" does not.
    bool t = c.Eat('T');
    if (!t) c.SkipWhite();
    if (c.IsDigit()) {
      if (!ReadTime(c, p)) return false;
    } else if (t) {
      return false;
    }
  } else {
    if (!ReadTime(c, p)) return false;
  }
  if (!ReadZone(c, p)) return false;
  c.SkipWhite();
  if (!c.AtEnd()) return false;
  return Finish(p, styles, result);
}

}  // namespace

// Stays outside the unnamed namespace, because the friend declaration in DateTime names
// sys::DateTimeText and Format needs the private DateParts.
class DateTimeText {
 public:
  static std::string Format(const DateTime& value, std::string_view format) {
    DateTime dt = value;
    std::string_view pattern = format;
    if (format.empty()) {
      pattern = "MM/dd/yyyy HH:mm:ss";
    } else if (format.size() == 1) {
      auto standard = StandardPattern(format[0]);
      if (!standard) throw FormatError("Input string was not in a correct format.");
      pattern = *standard;
      // U is the one standard format that shifts the value before writing it.
      if (format[0] == 'U') dt = DateTime(value.ToUniversalTime().Ticks(), DateTimeKind::Utc);
    }
    int32_t year, month, day;
    dt.DateParts(year, month, day);
    std::string out;
    for (const PatternToken& t : TokenizePattern(pattern, PatternKind::DateTime)) {
      int n = t.count;
      switch (t.letter) {
        case 0: out += t.literal; break;
        case 'd':
          if (n <= 2) AppendPadded(out, day, n);
          else out += (n == 3 ? kDayAbbrev : kDayNames)[static_cast<int>(dt.DayOfWeek())];
          break;
        case 'M':
          if (n <= 2) AppendPadded(out, month, n);
          else out += (n == 3 ? kMonthAbbrev : kMonthNames)[month - 1];
          break;
        case 'y':
          if (n <= 2) AppendPadded(out, year % 100, n);
          else AppendPadded(out, year, n);
          break;
        case 'h': {
          // Hours 0 and 12 both leave 0 here and are written as 12.
          int h = dt.Hour() % 12;
          AppendPadded(out, h == 0 ? 12 : h, n > 2 ? 2 : n);
          break;
        }
        case 'H': AppendPadded(out, dt.Hour(), n > 2 ? 2 : n); break;
        case 'm': AppendPadded(out, dt.Minute(), n > 2 ? 2 : n); break;
        case 's': AppendPadded(out, dt.Second(), n > 2 ? 2 : n); break;
        case 'f':
        case 'F': {
          if (n > 7) throw FormatError("Input string was not in a correct format.");
          int64_t fraction = dt.Ticks() % TimeSpan::TicksPerSecond;
          // Cuts digits off without rounding. For 500000 ticks and n = 3, four divisions leave 50,
          // which the padding turns into "050"; F then trims it to "05".
          for (int k = n; k < 7; ++k) fraction /= 10;
          std::string digits;
          AppendPadded(digits, fraction, n);
          if (t.letter == 'F') {
            while (!digits.empty() && digits.back() == '0') digits.pop_back();
            // A point written only for the fraction goes with it.
            if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
          }
          out += digits;
          break;
        }
        case 't': {
          const char* designator = dt.Hour() < 12 ? "AM" : "PM";
          out += n == 1 ? std::string(1, designator[0]) : std::string(designator);
          break;
        }
        case 'z': {
          // Unspecified values are treated as local here. The zone is asked with universal ticks,
          // so the offset is the one in force at that moment.
          int64_t offset = dt.Kind() == DateTimeKind::Utc ? 0 : Clock::LocalOffsetTicks(dt.ToUniversalTime().Ticks());
          AppendOffset(out, offset, n);
          break;
        }
        case 'K':
          // An unspecified value writes nothing, which lets the reader tell it from local and
          // universal ones.
          if (dt.Kind() == DateTimeKind::Utc) {
            out += 'Z';
          } else if (dt.Kind() == DateTimeKind::Local) {
            AppendOffset(out, Clock::LocalOffsetTicks(dt.ToUniversalTime().Ticks()), 3);
          }
          break;
        case 'g': out += "A.D."; break;
        default: break;
      }
    }
    return out;
  }

  static bool ParseExact(std::string_view text, std::string_view format, DateTimeStyles styles, DateTime& result) {
    if (format.empty()) return false;
    std::string_view pattern = format;
    bool universalMark = false;
    if (format.size() == 1) {
      auto standard = StandardPattern(format[0]);
      if (!standard) return false;
      pattern = *standard;
      if (format[0] == 'u' || format[0] == 'r' || format[0] == 'R') universalMark = true;
      if (format[0] == 'U') return false;  // written from universal time; not read back
    }
    return ParseWithPattern(text, pattern, styles, universalMark, result);
  }
};

std::string DateTime::ToString(std::string_view format) const { return DateTimeText::Format(*this, format); }

// Finish assigns the result just before it returns true, so a failed parse leaves the caller's
// value alone.
bool DateTime::TryParse(std::string_view text, DateTime& result, DateTimeStyles styles) {
  return ParseGeneral(text, styles, result);
}

DateTime DateTime::Parse(std::string_view text, DateTimeStyles styles) {
  DateTime result;
  if (!ParseGeneral(text, styles, result)) {
    throw FormatError("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
  }
  return result;
}

bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTimeStyles styles, DateTime& result) {
  return DateTimeText::ParseExact(text, format, styles, result);
}

bool DateTime::TryParseExact(std::string_view text, const std::vector<std::string>& formats, DateTimeStyles styles,
                             DateTime& result) {
  // Formats are tried in order and the first match wins. An unusable format counts as no match,
  // and an empty list gives false.
  for (const std::string& f : formats) {
    if (DateTimeText::ParseExact(text, f, styles, result)) return true;
  }
  return false;
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format, DateTimeStyles styles) {
  DateTime result;
  if (!DateTimeText::ParseExact(text, format, styles, result)) {
    throw FormatError("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
  }
  return result;
}

}  // namespace sys
