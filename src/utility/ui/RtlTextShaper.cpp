/*
 * Converts UTF-8 to code points, has FriBidi shape and order each line by itself, and converts
 * back for display. Shape fills both result arrays to the length of the logical text, so callers
 * can index one with the other.
 */
#include "utility/ui/RtlTextShaper.h"

#include <fribidi.h>

namespace Utility {

std::u32string RtlTextShaper::ToUtf32(const std::string& utf8) {
  if (utf8.empty()) return {};
  // A code point takes at least one byte, so the byte count is enough room.
  std::vector<FriBidiChar> buf(utf8.size() + 1);
  FriBidiStrIndex n = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, utf8.data(),
                                                 static_cast<FriBidiStrIndex>(utf8.size()), buf.data());
  std::u32string out;
  out.reserve(static_cast<size_t>(n));
  for (FriBidiStrIndex i = 0; i < n; ++i) out.push_back(static_cast<char32_t>(buf[static_cast<size_t>(i)]));
  return out;
}

std::string RtlTextShaper::ToUtf8(const std::u32string& text) {
  if (text.empty()) return {};
  std::vector<FriBidiChar> in(text.begin(), text.end());
  // UTF-8 needs at most 4 bytes per code point, with one more for the terminator.
  std::vector<char> buf(text.size() * 4 + 1);
  FriBidiStrIndex n = fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, in.data(),
                                                 static_cast<FriBidiStrIndex>(in.size()), buf.data());
  return std::string(buf.data(), static_cast<size_t>(n));
}

ShapedText RtlTextShaper::Shape(const std::string& utf8) {
  std::u32string logical = ToUtf32(utf8);
  ShapedText out;
  out.visual.resize(logical.size());
  out.logicalToVisual.resize(logical.size());
  size_t start = 0;
  while (start <= logical.size()) {
    size_t end = logical.find(U'\n', start);
    if (end == std::u32string::npos) end = logical.size();
    size_t len = end - start;
    if (len > 0) {
      std::vector<FriBidiChar> line(logical.begin() + static_cast<std::ptrdiff_t>(start),
                                    logical.begin() + static_cast<std::ptrdiff_t>(end));
      std::vector<FriBidiChar> visual(len + 1);
      std::vector<FriBidiStrIndex> l2v(len);
      // The base direction is fixed, not detected, and set anew for each line because the call may
      // write to it. A line "ab!" is therefore drawn as "!ab", with the map 1, 2, 0.
      FriBidiParType base = FRIBIDI_PAR_RTL;
      FriBidiLevel ok = fribidi_log2vis(line.data(), static_cast<FriBidiStrIndex>(len), &base, visual.data(),
                                        l2v.data(), nullptr, nullptr);
      if (ok == 0) {
        // Text the library cannot order is shown as written.
        for (size_t i = 0; i < len; ++i) {
          visual[i] = line[i];
          l2v[i] = static_cast<FriBidiStrIndex>(i);
        }
      }
      for (size_t i = 0; i < len; ++i) {
        out.visual[start + i] = static_cast<char32_t>(visual[i]);
        // The library counts from the start of the line, so the line's offset is added: in
        // "x\nab!" the "!" at 4 maps to 2 + 0 = 2.
        out.logicalToVisual[start + i] = static_cast<int32_t>(start) + static_cast<int32_t>(l2v[i]);
      }
    }
    if (end < logical.size()) {
      out.visual[end] = U'\n';
      out.logicalToVisual[end] = static_cast<int32_t>(end);
    }
    // Steps over the line break. After a final break, start equals the length and one last empty
    // pass ends the loop.
    start = end + 1;
  }
  return out;
}

}  // namespace Utility
