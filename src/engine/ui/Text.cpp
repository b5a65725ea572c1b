/*
 * Measures text with fixed character widths and answers the layout system's size queries from
 * that. Text passes its settings to TextMetric, where Lines strips tags, decodes to code points
 * and breaks greedily; Width and Height then reduce the lines to one number. Nothing is cached, so
 * each query measures the whole string again.
 */
#include "engine/ui/Text.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "runtime/text/Utf16.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

namespace {

std::u32string ToCodePoints(const std::string& utf8) {
  std::u16string u16 = sys::Utf8ToUtf16(utf8);
  std::u32string out;
  out.reserve(u16.size());
  for (size_t i = 0; i < u16.size(); ++i) {
    char16_t c = u16[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < u16.size() && u16[i + 1] >= 0xDC00 && u16[i + 1] <= 0xDFFF) {
      // Joins a surrogate pair into one code point: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
      // 0x1F600. A surrogate without its partner falls to the other branch and is kept as it is.
      out.push_back(0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (u16[i + 1] - 0xDC00));
      ++i;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

bool IsTagName(const std::string& name) {
  return name == "b" || name == "i" || name == "color" || name == "size" || name == "material";
}

}  // namespace

// Scans bytes, which works on UTF-8 because '<' and '>' cannot occur inside a multi-byte sequence.
// Tags are not matched in pairs, so a lone closing tag is dropped too.
std::string TextMetric::StripRichText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      size_t close = text.find('>', i + 1);
      if (close != std::string::npos) {
        std::string inner = text.substr(i + 1, close - i - 1);
        if (!inner.empty() && inner[0] == '/') inner.erase(0, 1);
        std::string name;
        for (char ch : inner) {
          if (ch == '=' || ch == ' ') break;
          name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
        }
        if (IsTagName(name)) {
          i = close + 1;
          continue;
        }
      }
    }
    // An unknown tag or a '<' with no '>' stays as text. Only the one character is consumed, so a
    // real tag further on is still found: "1 < 2 <b>x</b>" becomes "1 < 2 x".
    out.push_back(text[i]);
    ++i;
  }
  return out;
}

bool TextMetric::IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) ||   // Hangul Jamo
         (c >= 0x2E80 && c <= 0x303F) ||   // CJK radicals, symbols and punctuation
         (c >= 0x3040 && c <= 0x33FF) ||   // kana, CJK compatibility
         (c >= 0x3400 && c <= 0x4DBF) ||   // CJK extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||   // CJK unified ideographs
         (c >= 0xA960 && c <= 0xA97F) ||   // Hangul Jamo extended A
         (c >= 0xAC00 && c <= 0xD7AF) ||   // Hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||   // CJK compatibility ideographs
         (c >= 0xFE30 && c <= 0xFE4F) ||   // CJK compatibility forms
         (c >= 0xFF00 && c <= 0xFF60) ||   // full-width forms
         (c >= 0xFFE0 && c <= 0xFFE6) ||   // full-width signs
         (c >= 0x20000 && c <= 0x3FFFF);   // CJK extensions B and later
}

float TextMetric::CharWidth(char32_t c, float fontSize) {
  if (IsWide(c)) return kWide * fontSize;
  // Code points above the basic plane take two UTF-16 units, hence the doubling: U+1F600 at size
  // 14 is 0.5 x 14 x 2 = 14 wide.
  return kNarrow * fontSize * (c >= 0x10000 ? 2.0f : 1.0f);
}

float TextMetric::LineWidth(const std::u32string& line, float fontSize) {
  float w = 0.0f;
  for (char32_t c : line) w += CharWidth(c, fontSize);
  return w;
}

std::vector<std::u32string> TextMetric::Lines(const std::string& text, float fontSize, bool richText, float wrapWidth) {
  std::vector<std::u32string> lines;
  // No lines at all gives the empty text zero height. Text made only of tags passes this test and
  // yields one empty line.
  if (text.empty()) return lines;
  std::u32string all = ToCodePoints(richText ? StripRichText(text) : text);
  std::u32string current;
  float width = 0.0f;
  // Where the current line may break: index of a space (dropped) or of a position between CJK
  // characters (kept), or none.
  size_t breakAt = std::u32string::npos;
  bool breakDropsSpace = false;
  auto push = [&](std::u32string line) { lines.push_back(std::move(line)); };
  for (char32_t c : all) {
    // Dropped so that "\r\n" breaks once and the '\r' adds no width.
    if (c == U'\r') continue;
    if (c == U'\n') {
      push(current);
      current.clear();
      width = 0.0f;
      breakAt = std::u32string::npos;
      continue;
    }
    float cw = CharWidth(c, fontSize);
    // A space never starts a wrap, so spaces may hang past the edge. The non-empty test lets a
    // character wider than the line still be placed, and the small tolerance absorbs rounding
    // error in the running sum.
    if (wrapWidth > 0.0f && !current.empty() && width + cw > wrapWidth + 0.0001f && c != U' ') {
      if (breakAt != std::u32string::npos) {
        std::u32string head = current.substr(0, breakAt);
        // At size 10 and wrap width 20, "ab cd" overflows at 'd' with the break at index 2: the
        // head is "ab", the tail "c", and 'd' then joins it. breakAt marks the latest opportunity,
        // so the tail holds no further one.
        std::u32string tail = current.substr(breakAt + (breakDropsSpace ? 1 : 0));
        push(head);
        current = tail;
      } else {
        push(current);
        current.clear();
      }
      // The carried tail already takes up room on the new line, and the old break index no longer
      // fits the shortened string.
      width = LineWidth(current, fontSize);
      breakAt = std::u32string::npos;
    }
    if (c == U' ') {
      breakAt = current.size();
      breakDropsSpace = true;
    } else if (IsWide(c) && !current.empty()) {
      breakAt = current.size();
      breakDropsSpace = false;
    }
    current.push_back(c);
    width += cw;
    // Moves the break past the character just added, so whatever follows a wide character may
    // start the next line.
    if (IsWide(c)) {
      breakAt = current.size();
      breakDropsSpace = false;
    }
  }
  // Runs even when current is empty, so text ending in '\n' counts one more, empty line.
  push(current);
  return lines;
}

float TextMetric::Width(const std::string& text, float fontSize, bool richText) {
  float w = 0.0f;
  // A wrap width of 0 turns wrapping off, leaving only the '\n' breaks.
  for (const auto& line : Lines(text, fontSize, richText, 0.0f)) w = Mathf::Max(w, LineWidth(line, fontSize));
  return w;
}

float TextMetric::Height(const std::string& text, float fontSize, bool richText, float lineSpacing, float wrapWidth) {
  auto lines = Lines(text, fontSize, richText, wrapWidth);
  // Two lines at size 14 with spacing 1 give 2 x 1.15 x 14 = 32.2.
  return static_cast<float>(lines.size()) * kLineHeight * fontSize * lineSpacing;
}

void Text::SetText(std::string t) {
  // Setting the same text again must not trigger another layout pass.
  if (t == text_) return;
  text_ = std::move(t);
  SetLayoutDirty();
}

void Text::SetFontSize(int32_t s) {
  if (s == fontSize_) return;
  fontSize_ = s;
  SetLayoutDirty();
}

float Text::WrapWidth() const {
  // 0 is the value Lines reads as no wrapping.
  if (horizontalOverflow_ != HorizontalWrapMode::Wrap) return 0.0f;
  float w = rectTransform()->rect().width;
  // A rectangle with no width would wrap after every character; treat it as unconstrained.
  return w > 0.0f ? w : 0.0f;
}

int32_t Text::lineCount() const {
  return static_cast<int32_t>(TextMetric::Lines(text_, static_cast<float>(fontSize_), richText_, WrapWidth()).size());
}

float Text::preferredWidth() const { return TextMetric::Width(text_, static_cast<float>(fontSize_), richText_); }

// Depends on the rectangle's current width, so under Wrap the width has to be settled before this
// is asked; preferredWidth has no such dependence.
float Text::preferredHeight() const {
  return TextMetric::Height(text_, static_cast<float>(fontSize_), richText_, lineSpacing_, WrapWidth());
}

Text::Text() = default;
Text::~Text() = default;

void Text::DeclareFields(FieldList<Text>& f) {
  f.Base(&Graphic::DeclareFields);
  f.Value("text", &Text::text_);
  f.Value("fontSize", &Text::fontSize_);
  f.Kept("font", &Text::font_);
  f.Kept("fontStyle", &Text::fontStyle_);
  f.Value("alignment", &Text::alignment_);
  f.Kept("alignByGeometry", &Text::alignByGeometry_);
  f.Value("horizontalOverflow", &Text::horizontalOverflow_);
  f.Value("verticalOverflow", &Text::verticalOverflow_);
  f.Value("richText", &Text::richText_);
  f.Value("lineSpacing", &Text::lineSpacing_);
  f.Value("bestFit", &Text::bestFit_);
  f.Kept("bestFitMin", &Text::bestFitMin_);
  f.Kept("bestFitMax", &Text::bestFitMax_);
}

ENGINE_COMPONENT_FIELDS(Text, "Text", &Text::DeclareFields);
ENGINE_LINK_ANCHOR(Text);

}  // namespace engine
