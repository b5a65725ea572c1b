#pragma once
// A text label. No glyphs are drawn; its size comes from a fixed metric so layouts are
// deterministic on every machine:
//   - a character of the CJK ranges (CJK ideographs, kana, Hangul, full-width forms and CJK
//     punctuation) is 1.0 x fontSize wide; every other character 0.5 x fontSize per UTF-16 unit
//     (so a character outside the basic plane that is not CJK counts 1.0);
//   - a line is 1.15 x fontSize x lineSpacing high; the text's height is lines x line height;
//   - with richText on, the tags <b> <i> <color=..> <size=..> <material=..> and their closing
//     tags are not counted (a <size> tag does not change the metric);
//   - lines break at '\n'; with horizontalOverflow Wrap they also wrap at the rectangle's width,
//     after the last space that fits (the space is dropped), between CJK characters, or inside a
//     word that is wider than the line;
//   - the empty text is 0 x 0.
// preferredWidth is the widest line without wrapping; preferredHeight wraps at the current
// rectangle width when horizontalOverflow is Wrap.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "runtime/core/EnumNames.h"

namespace engine {

SYS_ENUM(TextAnchor, int32_t,
  UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
  MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
  LowerLeft = 6, LowerCenter = 7, LowerRight = 8
)
SYS_ENUM(HorizontalWrapMode, int32_t, Wrap = 0, Overflow = 1)
SYS_ENUM(VerticalWrapMode, int32_t, Truncate = 0, Overflow = 1)
SYS_ENUM(FontStyle, int32_t, Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3)

// The metric itself, usable without a component.
struct TextMetric {
  static constexpr float kNarrow = 0.5f;
  static constexpr float kWide = 1.0f;
  static constexpr float kLineHeight = 1.15f;

  // The text without the rich-text tags the metric ignores.
  static std::string StripRichText(const std::string& text);
  // Width of one code point at fontSize.
  static float CharWidth(char32_t c, float fontSize);
  static bool IsWide(char32_t c);
  // Lines after breaking at '\n' and, when wrapWidth > 0, wrapping at that width.
  static std::vector<std::u32string> Lines(const std::string& text, float fontSize, bool richText, float wrapWidth);
  static float LineWidth(const std::u32string& line, float fontSize);
  static float Width(const std::string& text, float fontSize, bool richText);
  static float Height(const std::string& text, float fontSize, bool richText, float lineSpacing, float wrapWidth);
};

class Text : public Graphic, public ILayoutElement {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string t);
  int32_t fontSize() const { return fontSize_; }
  void SetFontSize(int32_t s);
  const std::string& font() const { return font_; }
  void SetFont(std::string f) { font_ = std::move(f); SetLayoutDirty(); }
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle s) { fontStyle_ = s; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  bool alignByGeometry() const { return alignByGeometry_; }
  void SetAlignByGeometry(bool v) { alignByGeometry_ = v; }
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode m) { horizontalOverflow_ = m; SetLayoutDirty(); }
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode m) { verticalOverflow_ = m; SetLayoutDirty(); }
  bool supportRichText() const { return richText_; }
  void SetSupportRichText(bool v) { richText_ = v; SetLayoutDirty(); }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float v) { lineSpacing_ = v; SetLayoutDirty(); }
  bool resizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool v) { bestFit_ = v; }
  int32_t resizeTextMinSize() const { return bestFitMin_; }
  void SetResizeTextMinSize(int32_t v) { bestFitMin_ = v; }
  int32_t resizeTextMaxSize() const { return bestFitMax_; }
  void SetResizeTextMaxSize(int32_t v) { bestFitMax_ = v; }

  // Lines at the current rectangle width (wrapping only with horizontalOverflow Wrap).
  int32_t lineCount() const;

  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return 0.0f; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1.0f; }
  float minHeight() const override { return 0.0f; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1.0f; }
  int32_t layoutPriority() const override { return 0; }

  Text();
  ~Text() override;
  // Every field a copy keeps and a template reads (see engine/templates/FieldList.h).
  static void DeclareFields(FieldList<Text>& f);

 private:
  float WrapWidth() const;

  std::string text_;
  int32_t fontSize_ = 14;
  std::string font_ = "Default";
  FontStyle fontStyle_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool alignByGeometry_ = false;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  bool richText_ = true;
  float lineSpacing_ = 1.0f;
  bool bestFit_ = false;
  int32_t bestFitMin_ = 10;
  int32_t bestFitMax_ = 40;
};

}  // namespace engine
