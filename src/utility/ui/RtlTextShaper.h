#pragma once
// Arabic shaping and right-to-left reordering for display, line by line: the result is the text
// in the order it is drawn from left to right, with letters in their joined forms.
#include <cstdint>
#include <string>
#include <vector>

namespace Utility {

struct ShapedText {
  // Drawn order, left to right; line breaks stay where they were.
  std::u32string visual;
  // For each character of the logical text, its index in `visual`.
  std::vector<int32_t> logicalToVisual;
};

class RtlTextShaper {
 public:
  static ShapedText Shape(const std::string& utf8);
  static std::string ToUtf8(const std::u32string& text);
  static std::u32string ToUtf32(const std::string& utf8);
};

}  // namespace Utility
