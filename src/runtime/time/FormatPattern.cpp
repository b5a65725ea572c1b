/*
 * Cuts a format pattern into tokens that formatting and parsing both walk through, so the two
 * agree on what a pattern means. A run of one specifier letter becomes a token with its length,
 * and other text becomes literals with letter 0. Quotes, backslash and percent are resolved here
 * and never reach the callers.
 */
#include "runtime/time/FormatPattern.h"

#include "runtime/text/FormatError.h"

namespace sys {
namespace {

bool IsLetter(char c, PatternKind kind) {
  if (kind == PatternKind::Duration) return c == 'd' || c == 'h' || c == 'm' || c == 's' || c == 'f' || c == 'F';
  switch (c) {
    case 'd': case 'f': case 'F': case 'g': case 'h': case 'H': case 'K':
    case 'm': case 'M': case 's': case 't': case 'y': case 'z':
      return true;
    default:
      return false;
  }
}

void AddLiteral(std::vector<PatternToken>& out, std::string_view text) {
  // Merging keeps neighbouring literals in one token; the parser's optional point before F depends
  // on it.
  if (!out.empty() && out.back().letter == 0) {
    out.back().literal += text;
  } else {
    out.push_back(PatternToken{0, 0, std::string(text)});
  }
}

}  // namespace

std::vector<PatternToken> TokenizePattern(std::string_view p, PatternKind kind) {
  std::vector<PatternToken> out;
  size_t i = 0;
  while (i < p.size()) {
    char c = p[i];
    if (IsLetter(c, kind)) {
      size_t j = i + 1;
      // K has no length, so "KK" gives two tokens.
      if (c != 'K') {
        while (j < p.size() && p[j] == c) ++j;
      }
      out.push_back(PatternToken{c, static_cast<int>(j - i), {}});
      i = j;
    } else if (c == '\'' || c == '"') {
      std::string text;
      size_t j = i + 1;
      bool closed = false;
      while (j < p.size()) {
        if (p[j] == '\\' && j + 1 < p.size()) {
          text += p[j + 1];
          j += 2;
        } else if (p[j] == c) {
          closed = true;
          ++j;
          break;
        } else {
          text += p[j++];
        }
      }
      if (!closed) throw FormatError(std::string("Cannot find a matching quote character for the character '") + c + "'.");
      AddLiteral(out, text);
      i = j;
    } else if (c == '\\') {
      if (i + 1 >= p.size()) throw FormatError("Input string was not in a correct format.");
      AddLiteral(out, p.substr(i + 1, 1));
      i += 2;
    } else if (c == '%') {
      // "%d" is the single-letter custom specifier d, not the standard format.
      if (i + 1 >= p.size() || p[i + 1] == '%') throw FormatError("Input string was not in a correct format.");
      // Only the percent is dropped; the next round reads the letter.
      ++i;
    } else if (kind == PatternKind::Duration) {
      // Durations need their separators quoted or escaped: "hh:mm" raises, "hh':'mm" does not.
      throw FormatError("Input string was not in a correct format.");
    } else {
      AddLiteral(out, p.substr(i, 1));
      ++i;
    }
  }
  return out;
}

}  // namespace sys
