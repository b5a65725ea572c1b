/*
 * Finds the mask in a stream taken one UTF-16 unit at a time and passes the result to an output
 * function. A unit that continues the match is held; on a mismatch Settle decides which held units
 * can go out. Between calls buffer_ equals the first maskPosition_ units of mask_, so a match can
 * span several writes. The replacement goes straight to the output and is not searched again.
 */
#include "lib/collections/text/StreamReplacement.h"

#include <algorithm>
#include <utility>

#include "runtime/core/Exceptions.h"
#include "runtime/text/Utf16.h"

namespace Stagio_Tools::Text {

namespace {
constexpr const char* kEmptyMask = "The mask must contain at least one character.";
}

StreamReplacement::StreamReplacement(OutputFunction output, const std::string& mask, const std::string& replacement) {
  if (!output) throw sys::ArgumentNullException("output");
  if (mask.empty()) throw sys::ArgumentException(kEmptyMask);
  output_ = std::move(output);
  mask_ = sys::Utf8ToUtf16(mask);
  replacement_ = sys::Utf8ToUtf16(replacement);
  buffer_.reserve(mask_.size());
}

std::string StreamReplacement::Mask() const { return sys::Utf16ToUtf8(mask_); }

void StreamReplacement::SetMask(const std::string& value) {
  if (value.empty()) throw sys::ArgumentException(kEmptyMask);
  mask_ = sys::Utf8ToUtf16(value);
  // Units held for the old mask are measured against the new one, which may send some of them out
  // at once.
  Settle();
}

void StreamReplacement::SetOutput(OutputFunction value) {
  if (!value) throw sys::ArgumentNullException("");
  output_ = std::move(value);
}

std::string StreamReplacement::Replacement() const { return sys::Utf16ToUtf8(replacement_); }
void StreamReplacement::SetReplacement(const std::string& value) { replacement_ = sys::Utf8ToUtf16(value); }

void StreamReplacement::Write(char16_t c) {
  if (c == mask_[static_cast<size_t>(maskPosition_)]) {
    buffer_.push_back(c);
    if (++maskPosition_ == static_cast<int32_t>(mask_.size())) {
      // The state is cleared before the output runs, so an output that throws leaves no finished
      // match behind.
      buffer_.clear();
      maskPosition_ = 0;
      for (char16_t r : replacement_) output_(r);
    }
    return;
  }
  buffer_.push_back(c);
  Settle();
}

void StreamReplacement::Write(const std::string& text) {
  for (char16_t c : sys::Utf8ToUtf16(text)) Write(c);
}

void StreamReplacement::Write(const std::vector<char16_t>& characters) {
  for (char16_t c : characters) Write(c);
}

void StreamReplacement::Flush() {
  std::vector<char16_t> held = std::move(buffer_);
  buffer_.clear();
  maskPosition_ = 0;
  for (char16_t c : held) output_(c);
}

void StreamReplacement::Reset() {
  buffer_.clear();
  maskPosition_ = 0;
}

// Keeps the longest held-back suffix that is shorter than the mask and begins it; writes the rest.
void StreamReplacement::Settle() {
  const size_t count = buffer_.size(), maskLength = mask_.size();
  // With mask "aab" and input "aaa", count is 3 and the search starts at offset 1. The suffix "aa"
  // begins the mask, so one "a" goes out and a following "b" still completes the match.
  size_t offset = count > maskLength - 1 ? count - (maskLength - 1) : 0;
  for (; offset < count; ++offset) {
    if (std::equal(buffer_.begin() + static_cast<std::ptrdiff_t>(offset), buffer_.end(), mask_.begin())) break;
  }
  std::vector<char16_t> released(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(offset));
  buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(offset));
  maskPosition_ = static_cast<int32_t>(buffer_.size());
  for (char16_t c : released) output_(c);
}

}  // namespace Stagio_Tools::Text
