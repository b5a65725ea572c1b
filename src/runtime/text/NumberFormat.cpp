/*
 * Turns integers and floating values into text under standard formats (a letter with up to two
 * digits) and custom patterns. Apart from integer D, X and plain G or R, formats work on a Decimal
 * that is rounded first and laid out afterwards, so General, Fixed, Scientific and Render do no
 * rounding themselves. ParseStandard decides the route, and what does not fit its shape is taken
 * as a pattern: FormatCustom splits it into sections, Analyse measures the chosen one and Render
 * walks it again to print. No state is kept between calls.
 */
#include "runtime/text/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "runtime/text/FormatError.h"

namespace sys {
namespace {

[[noreturn]] void BadFormat() { throw FormatError("Format specifier was invalid."); }

// A decimal number 0.d1d2d3... x 10^scale; no digits means zero.
struct Decimal {
  bool negative = false;
  std::string digits;  // no leading or trailing zeros
  // Position of the decimal point relative to the first digit: 1200 is "12" with 4, 0.05 is "5"
  // with -1. Zero keeps 0.
  int scale = 0;
};

void TrimTrailingZeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.scale = 0;
}

Decimal FromUnsigned(uint64_t magnitude, bool negative) {
  Decimal d;
  d.negative = negative;
  if (magnitude != 0) {
    d.digits = std::to_string(magnitude);
    d.scale = static_cast<int>(d.digits.size());
    TrimTrailingZeros(d);
  }
  return d;
}

// Reads the mantissa and exponent of to_chars' scientific text "d.ddde+XX".
Decimal FromScientificText(std::string_view text, bool negative) {
  Decimal d;
  d.negative = negative;
  size_t e = text.find('e');
  for (size_t i = 0; i < e; ++i) {
    if (text[i] != '.') d.digits += text[i];
  }
  // std::atoi takes the sign, so "1.5e+01" gives the digits "15" and the scale 1 + 1 = 2, since a
  // Decimal's digits all stand behind the point.
  int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  size_t lead = d.digits.find_first_not_of('0');
  if (lead == std::string::npos) return Decimal{negative, "", 0};
  d.digits.erase(0, lead);
  d.scale = exponent + 1;
  TrimTrailingZeros(d);
  return d;
}

template <class F>
Decimal FromFloating(F value, int significantDigits) {
  char buf[64];
  F magnitude = std::fabs(value);
  std::to_chars_result r = significantDigits <= 0
                               ? std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific)
                               : std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                                               significantDigits - 1);
  return FromScientificText(std::string_view(buf, r.ptr - buf), std::signbit(value));
}

// Keeps `pos` digits, taking a half away from zero; the sign of a zero result is dropped.
void Round(Decimal& d, int pos) {
  std::string& dig = d.digits;
  // The first digit lies more than one place past the cut, as with 0.0004 at two decimals (scale
  // -3, pos -1), so the result is zero whatever the digits.
  if (pos < 0) {
    dig.clear();
  } else if (pos < static_cast<int>(dig.size())) {
    bool up = dig[pos] >= '5';
    dig.resize(pos);
    if (up) {
      // The carry runs left over nines: 9.995 at two decimals is "9995" cut at 3, all three kept
      // digits are nines, and it becomes "1" with scale 2, which is 10. At pos 0 the same branch
      // turns 0.005 into 0.01.
      int i = pos;
      while (i > 0 && dig[i - 1] == '9') --i;
      dig.resize(i);
      if (i > 0) {
        dig[i - 1]++;
      } else {
        dig = "1";
        d.scale++;
      }
    }
  }
  TrimTrailingZeros(d);
  if (dig.empty()) {
    d.scale = 0;
    d.negative = false;
  }
}

char DigitAt(const Decimal& d, int i) { return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0'; }

void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool plusSign) {
  out += letter;
  if (exponent < 0) {
    out += '-';
    exponent = -exponent;
  } else if (plusSign) {
    out += '+';
  }
  std::string e = std::to_string(exponent);
  if (static_cast<int>(e.size()) < minDigits) out.append(minDigits - e.size(), '0');
  out += e;
}

// "G": plain digits while the decimal point lies within maxDigits, scientific otherwise.
std::string General(const Decimal& d, int maxDigits, char expLetter) {
  std::string out;
  if (d.negative) out += '-';
  int digPos = d.scale;
  bool scientific = false;
  // With maxDigits 15, 1E+15 has scale 16 and turns scientific; 0.0001 (scale -3) stays plain and
  // 0.00001 becomes 1E-05.
  if (digPos > maxDigits || digPos < -3) {
    digPos = 1;
    scientific = true;
  }
  int i = 0;
  int n = static_cast<int>(d.digits.size());
  if (digPos > 0) {
    for (; i < digPos; ++i) out += DigitAt(d, i);
  } else {
    out += '0';
  }
  if (i < n || digPos < 0) {
    out += '.';
    for (; digPos < 0; ++digPos) out += '0';
    for (; i < n; ++i) out += d.digits[i];
  }
  if (scientific) AppendExponent(out, d.digits.empty() ? 0 : d.scale - 1, expLetter, 2, true);
  return out;
}

// Prints digits without rounding, so the caller must have called Round for the same precision. For
// 0.05 the scale is -1 and the fraction starts at index -1, which DigitAt reads as '0'.
std::string Fixed(const Decimal& d, int precision, bool group) {
  std::string out;
  if (d.negative) out += '-';
  int digPos = d.scale;
  if (digPos > 0) {
    for (int i = 0; i < digPos; ++i) {
      out += DigitAt(d, i);
      int left = digPos - 1 - i;
      if (group && left > 0 && left % 3 == 0) out += ',';
    }
  } else {
    out += '0';
  }
  if (precision > 0) {
    out += '.';
    for (int k = 0; k < precision; ++k) out += DigitAt(d, digPos + k);
  }
  return out;
}

std::string Scientific(const Decimal& d, int precision, char expLetter) {
  std::string out;
  if (d.negative) out += '-';
  out += DigitAt(d, 0);
  if (precision > 0) {
    out += '.';
    for (int k = 1; k <= precision; ++k) out += DigitAt(d, k);
  }
  AppendExponent(out, d.digits.empty() ? 0 : d.scale - 1, expLetter, 3, true);
  return out;
}

struct Standard {
  char letter = 0;  // 0: not a standard format
  int precision = -1;
};

// A single letter always counts as standard, so for a finite number an unknown one such as "Q"
// ends in BadFormat, whereas "F123" or "0.00" does not fit the shape and becomes a custom pattern.
Standard ParseStandard(std::string_view f) {
  if (f.empty()) return Standard{'G', -1};
  char c = f[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return Standard{};
  if (f.size() == 1) return Standard{c, -1};
  if (f.size() > 3) return Standard{};
  int precision = 0;
  for (size_t i = 1; i < f.size(); ++i) {
    if (f[i] < '0' || f[i] > '9') return Standard{};
    precision = precision * 10 + (f[i] - '0');
  }
  return Standard{c, precision};
}

// Standard formats shared by integers and floating values (not D, X or R).
std::string FormatStandard(Decimal d, Standard s, int defaultGeneralDigits) {
  char up = static_cast<char>(s.letter & ~0x20);
  switch (up) {
    case 'G': {
      if (s.precision > 0) {
        Round(d, s.precision);
        return General(d, s.precision, s.letter == 'g' ? 'e' : 'E');
      }
      // maxDigits only sets where scientific notation begins; no digit is cut. 0.30000000000000004
      // has 17 digits and keeps them all over a default of 15.
      int maxDigits = std::max(static_cast<int>(d.digits.size()), defaultGeneralDigits);
      return General(d, maxDigits, s.letter == 'g' ? 'e' : 'E');
    }
    case 'F':
    case 'N': {
      int p = s.precision < 0 ? 2 : s.precision;
      // scale + p is the number of digits up to the last decimal shown: 12.345 with "F2" has scale
      // 2, so 4 digits are kept and the half goes up to 12.35.
      Round(d, d.scale + p);
      return Fixed(d, p, up == 'N');
    }
    case 'E': {
      int p = s.precision < 0 ? 6 : s.precision;
      Round(d, p + 1);
      return Scientific(d, p, s.letter);
    }
    case 'P': {
      int p = s.precision < 0 ? 2 : s.precision;
      // Multiplies by 100 by moving the point: 0.1234 goes from scale 0 to 2 and prints "12.34 %".
      if (!d.digits.empty()) d.scale += 2;
      Round(d, d.scale + p);
      return Fixed(d, p, true) + " %";
    }
    default:
      BadFormat();
  }
}

// ---- custom patterns ----

std::vector<std::string_view> SplitSections(std::string_view f) {
  // Escaped and quoted semicolons do not separate, and an unclosed quote runs to the end of the
  // pattern. At least one section comes back, perhaps empty, and the sections are views into the
  // pattern.
  std::vector<std::string_view> sections;
  size_t start = 0;
  for (size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    if (c == '\\') {
      ++i;
    } else if (c == '\'' || c == '"') {
      size_t close = f.find(c, i + 1);
      i = close == std::string_view::npos ? f.size() : close;
    } else if (c == ';') {
      sections.push_back(f.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(f.substr(start));
  return sections;
}

constexpr std::string_view kPerMille = "\xE2\x80\xB0";

// Render needs these totals before it prints the first digit, so Analyse collects them in a pass
// of its own. "#,##0.0#" gives 4 integer placeholders, minInt 1, 2 fraction placeholders, minFrac
// 1 and group.
struct SectionInfo {
  int intPlaceholders = 0;
  int minInt = 0;  // placeholders from the first '0' to the decimal point
  int fracPlaceholders = 0;
  int minFrac = 0;  // up to and including the last '0' after the point
  bool group = false;
  int scaleAdjust = 0;
  bool scientific = false;
};

// Length of an exponent marker at i ("e0", "E+00", "e-0"), or 0 when none starts there.
size_t ExponentLength(std::string_view s, size_t i, int* zeros = nullptr, char* sign = nullptr) {
  if (i >= s.size() || (s[i] != 'e' && s[i] != 'E')) return 0;
  size_t j = i + 1;
  char sg = 0;
  if (j < s.size() && (s[j] == '+' || s[j] == '-')) sg = s[j++];
  size_t z = j;
  while (j < s.size() && s[j] == '0') ++j;
  if (j == z) return 0;
  if (zeros) *zeros = static_cast<int>(j - z);
  if (sign) *sign = sg;
  return j - i;
}

SectionInfo Analyse(std::string_view s) {
  SectionInfo info;
  bool afterPoint = false;
  bool seenDigit = false;
  // Commas wait here until what follows settles their meaning: a later integer placeholder makes
  // them grouping, while the point, an exponent or the end makes each one divide by 1000. "0,,"
  // thus lowers the scale by 6 and shows 1234567 as 1.
  int pendingCommas = 0;
  int firstZero = -1;  // index among integer placeholders
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '\\') {
      ++i;
    } else if (c == '\'' || c == '"') {
      size_t close = s.find(c, i + 1);
      i = close == std::string_view::npos ? s.size() : close;
    } else if (c == '0' || c == '#') {
      if (afterPoint) {
        info.fracPlaceholders++;
        if (c == '0') info.minFrac = info.fracPlaceholders;
      } else {
        if (pendingCommas > 0) info.group = true;
        pendingCommas = 0;
        if (c == '0' && firstZero < 0) firstZero = info.intPlaceholders;
        info.intPlaceholders++;
        seenDigit = true;
      }
    } else if (c == '.') {
      if (!afterPoint) {
        afterPoint = true;
        info.scaleAdjust -= 3 * pendingCommas;
        pendingCommas = 0;
      }
    } else if (c == ',') {
      if (!afterPoint && seenDigit) pendingCommas++;
    } else if (c == '%') {
      info.scaleAdjust += 2;
    } else if (s.substr(i, kPerMille.size()) == kPerMille) {
      info.scaleAdjust += 3;
      i += kPerMille.size() - 1;
    } else if (size_t n = ExponentLength(s, i)) {
      if (!info.scientific) {
        info.scientific = true;
        if (!afterPoint) info.scaleAdjust -= 3 * pendingCommas;
        pendingCommas = 0;
        afterPoint = true;  // placeholders after the exponent are not number digits
      }
      i += n - 1;
    }
  }
  if (!afterPoint) info.scaleAdjust -= 3 * pendingCommas;
  if (firstZero >= 0) info.minInt = info.intPlaceholders - firstZero;
  return info;
}

// The walk must step over escapes, quotes and exponents just as Analyse does, or the placeholders
// counted there would not match those met here. d arrives already scaled and rounded.
std::string Render(std::string_view s, const SectionInfo& info, const Decimal& d, bool withSign) {
  std::string intDigits, fracDigits;
  int exponent = 0;
  int n = static_cast<int>(d.digits.size());
  if (info.scientific) {
    // 1234 under "0.0E+0" arrives as "12" with scale 4; one integer placeholder leaves exponent 3
    // and the text 1.2E+3.
    if (n > 0) exponent = d.scale - info.intPlaceholders;
    for (int i = 0; i < info.intPlaceholders; ++i) intDigits += n > 0 ? DigitAt(d, i) : '0';
    for (int i = info.intPlaceholders; i < n; ++i) fracDigits += d.digits[i];
    // Leading zeros of an all-zero mantissa are shown only where '0' asks for them.
    if (n == 0) intDigits.assign(info.minInt, '0');
  } else {
    for (int i = 0; i < d.scale; ++i) intDigits += DigitAt(d, i);
    for (int i = d.scale; i < n; ++i) fracDigits += DigitAt(d, i);
  }
  if (static_cast<int>(intDigits.size()) < info.minInt) intDigits.insert(0, info.minInt - intDigits.size(), '0');
  while (static_cast<int>(fracDigits.size()) < info.minFrac) fracDigits += '0';

  std::string out;
  if (withSign) out += '-';
  const int P = info.intPlaceholders;
  const int L = static_cast<int>(intDigits.size());
  int intIndex = 0, fracIndex = 0;
  bool afterPoint = false;
  auto emitInt = [&](int idx) {
    out += intDigits[idx];
    int left = L - 1 - idx;
    if (info.group && left > 0 && left % 3 == 0) out += ',';
  };
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    int zeros = 0;
    char sign = 0;
    if (c == '\\') {
      if (i + 1 < s.size()) out += s[++i];
    } else if (c == '\'' || c == '"') {
      size_t close = s.find(c, i + 1);
      size_t end = close == std::string_view::npos ? s.size() : close;
      out += s.substr(i + 1, end - i - 1);
      i = end;
    } else if ((c == '0' || c == '#') && !afterPoint) {
      // Integer digits line up with the last placeholders. Five digits under "##" put the first
      // three out ahead of the first placeholder; one digit under "###" leaves idx at -2 and -1,
      // so nothing is printed until the third.
      if (intIndex == 0) {
        for (int k = 0; k < L - P; ++k) emitInt(k);  // digits beyond the placeholders
      }
      int idx = intIndex - (P - L);
      if (idx >= 0) emitInt(idx);
      intIndex++;
    } else if ((c == '0' || c == '#') && afterPoint) {
      if (fracIndex < static_cast<int>(fracDigits.size())) out += fracDigits[fracIndex];
      fracIndex++;
    } else if (c == '.' && !afterPoint) {
      afterPoint = true;
      // The point appears only when there are fraction digits to print, so 5 under "0.##" is "5".
      if (!fracDigits.empty()) out += '.';
    } else if (c == ',') {
      // grouping or scaling, already applied
    } else if (size_t len = ExponentLength(s, i, &zeros, &sign)) {
      if (info.scientific) {
        AppendExponent(out, exponent, c, zeros, sign == '+');
        afterPoint = true;
      } else {
        out += s.substr(i, len);
      }
      i += len - 1;
    } else {
      out += c;
    }
  }
  return out;
}

// Formats with a custom pattern; `isZero` tells whether the value itself is zero.
std::string FormatCustom(const Decimal& value, std::string_view format) {
  std::vector<std::string_view> sections = SplitSections(format);
  bool zero = value.digits.empty();
  size_t index = 0;
  if (zero && sections.size() >= 3 && !sections[2].empty()) {
    index = 2;
  } else if (value.negative && !zero && sections.size() >= 2 && !sections[1].empty()) {
    index = 1;
  }
  std::string_view s = sections[index];
  SectionInfo info = Analyse(s);
  Decimal d = value;
  // Scaling comes before rounding, so 0.1256 under "0.0%" is rounded as 12.56 and gives 12.6%.
  if (!d.digits.empty()) d.scale += info.scaleAdjust;
  if (info.scientific) {
    Round(d, info.intPlaceholders + info.fracPlaceholders);
  } else {
    Round(d, d.scale + info.fracPlaceholders);
  }
  if (d.digits.empty() && !zero && sections.size() >= 3 && !sections[2].empty()) {
    // A value that rounds to zero takes the zero section.
    s = sections[2];
    info = Analyse(s);
    index = 2;
  }
  // The second section supplies its own mark, so -1.25 under "0.0;(0.0)" prints "(1.3)" without a
  // minus; a value rounded to zero loses the minus as well.
  bool withSign = index == 0 && value.negative && !d.digits.empty();
  return Render(s, info, d, withSign);
}

std::string Hex(uint64_t bits, int precision, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  do {
    out.insert(out.begin(), digits[bits & 0xF]);
    bits >>= 4;
  } while (bits != 0);
  if (static_cast<int>(out.size()) < precision) out.insert(0, precision - out.size(), '0');
  return out;
}

// magnitude and twosComplement describe the same value: hex prints the bits, the other formats
// print sign and magnitude. The caller fixes the width of the bits, so -1 is eight F digits from
// int32 and sixteen from int64.
std::string FormatInteger(uint64_t magnitude, bool negative, uint64_t twosComplement, std::string_view format) {
  Standard s = ParseStandard(format);
  Decimal d = FromUnsigned(magnitude, negative);
  if (s.letter == 0) return FormatCustom(d, format);
  switch (s.letter) {
    case 'D':
    case 'd': {
      std::string digits = std::to_string(magnitude);
      // The sign is not counted in the precision: -7 with "D3" is "-007".
      if (static_cast<int>(digits.size()) < s.precision) digits.insert(0, s.precision - digits.size(), '0');
      return negative ? "-" + digits : digits;
    }
    case 'X':
    case 'x':
      return Hex(twosComplement, s.precision, s.letter == 'X');
    case 'G':
    case 'g':
    case 'R':
    case 'r':
      if (s.precision <= 0 || s.letter == 'R' || s.letter == 'r') {
        std::string digits = std::to_string(magnitude);
        return negative ? "-" + digits : digits;
      }
      return FormatStandard(d, s, 0);
    default:
      return FormatStandard(d, s, 0);
  }
}

template <class F>
std::string FormatFloating(F value, std::string_view format, int roundTripDigits, int customDigits) {
  Standard s = ParseStandard(format);
  char up = static_cast<char>(s.letter & ~0x20);
  if (s.letter != 0 && (up == 'D' || up == 'X')) BadFormat();
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Patterns start from a limited number of significant digits (15 for double), so the sum of 0.1
  // and 0.2 shows as 0.3 however many places the pattern offers.
  if (s.letter == 0) return FormatCustom(FromFloating(value, customDigits), format);
  // Standard formats start from the shortest digits, so 1.005 with "F2" gives 1.01, although the
  // nearest double lies just under 1.005.
  Decimal d = FromFloating(value, 0);
  if (up == 'R') s = Standard{s.letter == 'r' ? 'g' : 'G', -1};
  return FormatStandard(d, s, roundTripDigits);
}

}  // namespace

std::string ToString(int32_t value, std::string_view format) {
  int64_t v = value;
  uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  return FormatInteger(magnitude, v < 0, static_cast<uint32_t>(value), format);
}

std::string ToString(int64_t value, std::string_view format) {
  // Negating as unsigned gives 2^63 for the lowest int64, whose signed negation would overflow.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return FormatInteger(magnitude, value < 0, static_cast<uint64_t>(value), format);
}

std::string ToString(uint32_t value, std::string_view format) { return FormatInteger(value, false, value, format); }
std::string ToString(uint64_t value, std::string_view format) { return FormatInteger(value, false, value, format); }
std::string ToString(float value, std::string_view format) { return FormatFloating(value, format, 7, 7); }
std::string ToString(double value, std::string_view format) { return FormatFloating(value, format, 15, 15); }
std::string ToString(bool value) { return value ? "True" : "False"; }

}  // namespace sys
