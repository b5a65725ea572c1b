/*
 * Transforms, compares, splits and trims UTF-8 text passed as string views. Case folding works on
 * single bytes and leaves those of 0x80 and above alone, so multi-byte sequences stay intact.
 * White space is found by decoding at the front or by stepping back from the end, and the trimming
 * functions, the blank test and Split with trimming rest on that. Padding measures width with
 * Utf16Length, not in bytes.
 */
#include "runtime/text/Strings.h"

#include <stdexcept>

#include "runtime/text/Utf16.h"

namespace sys {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Length in bytes of a white-space character at i, or 0.
size_t WhiteAt(std::string_view s, size_t i) {
  unsigned char b = static_cast<unsigned char>(s[i]);
  if (b == ' ' || (b >= '\t' && b <= '\r')) return 1;
  // 0xC2 is the lowest lead byte of a valid two-byte sequence, so nothing below it can start a
  // longer white-space character.
  if (b < 0xC2) return 0;
  char32_t cp = 0;
  size_t len = 0;
  if ((b & 0xE0) == 0xC0 && i + 1 < s.size()) {
    cp = ((b & 0x1F) << 6) | (s[i + 1] & 0x3F);
    len = 2;
  } else if ((b & 0xF0) == 0xE0 && i + 2 < s.size()) {
    cp = ((b & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
    len = 3;
  } else {
    // Four-byte sequences end here too: IsWhiteSpace accepts nothing above U+3000, which takes
    // three bytes.
    return 0;
  }
  return IsWhiteSpace(cp) ? len : 0;
}

// Byte length of a white-space character ending just before `end`, or 0.
size_t WhiteBefore(std::string_view s, size_t end) {
  for (size_t len = 1; len <= 3 && len <= end; ++len) {
    size_t start = end - len;
    unsigned char b = static_cast<unsigned char>(s[start]);
    if ((b & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    // The character must end exactly at `end`: in C2 A0 80 the lead is three bytes back but its
    // character is two long, so the stray last byte is not white space.
    return WhiteAt(s, start) == len ? len : 0;
  }
  return 0;
}

size_t TrimFront(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    size_t n = WhiteAt(s, i);
    if (n == 0) break;
    i += n;
  }
  return i;
}

// Stops at `front`, so for all-white text the end equals the front and Trim takes an empty range.
size_t TrimBack(std::string_view s, size_t front) {
  size_t end = s.size();
  while (end > front) {
    size_t n = WhiteBefore(s, end);
    if (n == 0) break;
    end -= n;
  }
  return end;
}

std::vector<std::string> Finish(std::vector<std::string_view> chunks, SplitOptions options) {
  bool removeEmpty = (static_cast<int>(options) & 1) != 0;
  bool trim = (static_cast<int>(options) & 2) != 0;
  std::vector<std::string> out;
  out.reserve(chunks.size());
  for (std::string_view p : chunks) {
    // Trimming comes before the empty test, so with both options "a, ,b" split at ',' gives "a"
    // and "b".
    std::string s = trim ? Trim(p) : std::string(p);
    if (removeEmpty && s.empty()) continue;
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace

std::string ToUpperInvariant(std::string_view text) {
  std::string s(text);
  for (char& c : s) c = Upper(c);
  return s;
}

std::string ToLowerInvariant(std::string_view text) {
  std::string s(text);
  for (char& c : s) c = Lower(c);
  return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return CompareOrdinalIgnoreCase(a, b) == 0; }

int CompareOrdinal(std::string_view a, std::string_view b) {
  // string_view compares char as unsigned, so bytes of 0x80 and above sort after ASCII; the result
  // is reduced to -1, 0 or 1.
  int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CompareOrdinalIgnoreCase(std::string_view a, std::string_view b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // Folding to upper case fixes the order against characters between the two cases: 'a' becomes
    // 0x41 and sorts before '_' (0x5F), which lower case would reverse.
    unsigned char x = static_cast<unsigned char>(Upper(a[i]));
    unsigned char y = static_cast<unsigned char>(Upper(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options) {
  return Split(text, std::string_view(&separator, 1), options);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options) {
  std::vector<std::string_view> chunks;
  if (separator.empty()) {
    chunks.push_back(text);
  } else {
    size_t start = 0;
    while (true) {
      size_t at = text.find(separator, start);
      if (at == std::string_view::npos) {
        // The rest is added even when empty: "a," gives "a" and "", and an empty text gives one
        // empty chunk.
        chunks.push_back(text.substr(start));
        break;
      }
      chunks.push_back(text.substr(start, at - start));
      start = at + separator.size();
    }
  }
  return Finish(std::move(chunks), options);
}

std::string Join(std::string_view separator, const std::vector<std::string>& parts) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += separator;
    out += parts[i];
  }
  return out;
}

bool IsWhiteSpace(char32_t c) {
  return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string Trim(std::string_view text) {
  size_t front = TrimFront(text);
  return std::string(text.substr(front, TrimBack(text, front) - front));
}

std::string TrimStart(std::string_view text) { return std::string(text.substr(TrimFront(text))); }

std::string TrimEnd(std::string_view text) { return std::string(text.substr(0, TrimBack(text, 0))); }

std::string Trim(std::string_view text, std::string_view chars) {
  // The search is by bytes, which is why `chars` must be ASCII: a byte of a longer character could
  // match part of another one.
  size_t a = text.find_first_not_of(chars);
  if (a == std::string_view::npos) return {};
  size_t b = text.find_last_not_of(chars);
  return std::string(text.substr(a, b - a + 1));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` would match at each start without advancing, and the loop would not end.
  if (from.empty()) throw std::invalid_argument("String cannot be of zero length. (Parameter 'oldValue')");
  std::string out;
  size_t start = 0;
  while (true) {
    size_t at = text.find(from, start);
    if (at == std::string_view::npos) break;
    out += text.substr(start, at - start);
    out += to;
    // The search resumes behind the match in the source, so inserted text is not searched again:
    // "aaa" with "aa" to "b" gives "ba".
    start = at + from.size();
  }
  out += text.substr(start);
  return out;
}

bool IsNullOrWhiteSpace(std::string_view text) { return TrimFront(text) == text.size(); }

std::string PadLeft(std::string_view text, int32_t totalWidth, char pad) {
  if (totalWidth < 0) throw std::out_of_range("Non-negative number required. (Parameter 'totalWidth')");
  // U+00E9 is two bytes but one unit, so padding it to 3 adds two characters. Text already wide
  // enough is returned whole.
  int32_t units = Utf16Length(text);
  std::string out;
  if (units < totalWidth) out.assign(static_cast<size_t>(totalWidth - units), pad);
  out += text;
  return out;
}

std::string PadRight(std::string_view text, int32_t totalWidth, char pad) {
  if (totalWidth < 0) throw std::out_of_range("Non-negative number required. (Parameter 'totalWidth')");
  int32_t units = Utf16Length(text);
  std::string out(text);
  if (units < totalWidth) out.append(static_cast<size_t>(totalWidth - units), pad);
  return out;
}

}  // namespace sys
