#pragma once
// Splits a custom date or duration pattern into letter runs and literal text.
#include <string>
#include <string_view>
#include <vector>

namespace sys {

enum class PatternKind { DateTime, Duration };

struct PatternToken {
  char letter = 0;      // 0 for literal text
  int count = 0;        // length of the run of `letter`
  std::string literal;  // the text of a literal token
};

// Quoted text ('…' or "…"), '\' escapes and a leading '%' are honoured. For dates, ':' and '/' are
// the invariant separators and any other character is literal; for durations any unescaped
// character that is not a pattern letter raises FormatError.
std::vector<PatternToken> TokenizePattern(std::string_view pattern, PatternKind kind);

}  // namespace sys
