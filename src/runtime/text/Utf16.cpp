/*
 * Counts, cuts and converts text in UTF-16 units. Whatever reads UTF-8 here steps through it with
 * one decoder, which gives the bytes and units of the next sequence, so lengths, offsets and
 * conversions agree on what an invalid byte counts for. Positions are found by walking from the
 * start, so a call takes time in proportion to the text it passes.
 */
#include "runtime/text/Utf16.h"

#include <stdexcept>

namespace sys {
namespace {

// `bytes` is at least 1 even for invalid input, so the loops that add it come to an end.
struct Step {
  size_t bytes;     // length of the sequence in UTF-8
  int units;        // UTF-16 units it stands for
  char32_t code;    // the code point, U+FFFD when invalid
};

// Decodes the sequence at i; an invalid or truncated sequence is one byte, one unit.
Step Next(std::string_view s, size_t i) {
  unsigned char b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) return {1, 1, b};
  size_t len;
  char32_t cp;
  if ((b & 0xE0) == 0xC0) {
    len = 2, cp = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    len = 3, cp = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    len = 4, cp = b & 0x07;
  } else {
    return {1, 1, 0xFFFD};
  }
  // Only the lead byte is consumed on failure and the next one is decoded afresh, so the cut
  // sequence E2 82 counts as two units.
  if (i + len > s.size()) return {1, 1, 0xFFFD};
  for (size_t k = 1; k < len; ++k) {
    unsigned char c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) return {1, 1, 0xFFFD};
    cp = (cp << 6) | (c & 0x3F);
  }
  // Smallest code point for each length, to reject overlong forms: C0 80 decodes to 0, below 0x80.
  // Surrogates such as ED A0 80 (0xD800) are refused too, so `code` is never one.
  static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {1, 1, 0xFFFD};
  return {len, cp >= 0x10000 ? 2 : 1, cp};
}

// Expects a code point up to 0x10FFFF that is no surrogate; Utf16ToUtf8 replaces lone ones first.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Byte offset of the first sequence that starts at or after `units` units.
size_t OffsetAtOrAfter(std::string_view s, int32_t units) {
  size_t i = 0;
  int32_t u = 0;
  // With "a", U+1F600, "b" and units = 2, the walk goes from 1 to 3 units and returns 5, the
  // offset of "b".
  while (i < s.size() && u < units) {
    Step st = Next(s, i);
    i += st.bytes;
    u += st.units;
  }
  return i;
}

// Byte offset where a prefix of at most `units` units ends.
size_t OffsetAtOrBefore(std::string_view s, int32_t units) {
  size_t i = 0;
  int32_t u = 0;
  while (i < s.size()) {
    Step st = Next(s, i);
    // For the same text and 2 units this stops at offset 1, as the pair would make 3.
    if (u + st.units > units) break;
    i += st.bytes;
    u += st.units;
  }
  return i;
}

}  // namespace

int32_t Utf16Length(std::string_view s) {
  int32_t n = 0;
  for (size_t i = 0; i < s.size();) {
    Step st = Next(s, i);
    i += st.bytes;
    n += st.units;
  }
  return n;
}

std::string Utf16Substring(std::string_view s, int32_t start, int32_t length) {
  int32_t total = Utf16Length(s);
  if (start < 0 || start > total) throw std::out_of_range("startIndex cannot be larger than length of string.");
  // Comparing with total - start keeps start + length from overflowing; start is already known to
  // be at most total.
  if (length < 0 || length > total - start) throw std::out_of_range("Index and length must refer to a location within the string.");
  size_t from = OffsetAtOrAfter(s, start);
  size_t to = OffsetAtOrBefore(s, start + length);
  // Happens when both ends fall inside one pair: start 2 and length 0 in "a", U+1F600 give offsets
  // 5 and 1.
  if (to < from) return {};
  return std::string(s.substr(from, to - from));
}

std::string Utf16Substring(std::string_view s, int32_t start) {
  int32_t total = Utf16Length(s);
  if (start < 0 || start > total) throw std::out_of_range("startIndex cannot be larger than length of string.");
  return std::string(s.substr(OffsetAtOrAfter(s, start)));
}

std::string Utf16Truncate(std::string_view s, int32_t maxUnits) {
  if (maxUnits <= 0) return {};
  return std::string(s.substr(0, OffsetAtOrBefore(s, maxUnits)));
}

std::u16string Utf8ToUtf16(std::string_view s) {
  std::u16string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    Step st = Next(s, i);
    i += st.bytes;
    if (st.code >= 0x10000) {
      // U+1F600 gives v = 0xF600, hence 0xD800 + 0x3D and 0xDC00 + 0x200, the pair D83D DE00.
      char32_t v = st.code - 0x10000;
      out += static_cast<char16_t>(0xD800 + (v >> 10));
      out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    } else {
      out += static_cast<char16_t>(st.code);
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    AppendUtf8(out, c);
  }
  return out;
}

}  // namespace sys
