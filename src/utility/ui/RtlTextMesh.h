#pragma once
// The right-to-left text: shapes Arabic letters into their joined forms and orders the text for
// display (through RtlTextShaper), draws with a right-to-left font asset, and carries the adapter
// a TextBlend talks to. Like every UI text here it draws no pixels; its preferred size follows
// the UI text metric of the displayed text, and its typewriter reveal is kept as one alpha per
// displayed character.
#include <cstdint>
#include <string>
#include <vector>

#include "common/i18n/Localization.h"
#include "engine/core/Ref.h"
#include "engine/resources/TextAsset.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "runtime/core/EnumNames.h"
#include "utility/ui/ITextData.h"
#include "utility/ui/RtlTextShaper.h"

namespace Utility {

SYS_ENUM(TextAlignmentOptions, int32_t,
  TopLeft = 0, Top = 1, TopRight = 2,
  Left = 3, Center = 4, Right = 5,
  BottomLeft = 6, Bottom = 7, BottomRight = 8
)

class RtlTextMesh : public engine::Graphic,
                    public engine::ILayoutElement,
                    public ITextData,
                    public StagioSDK::ILocalizationTextElement {
 public:
  // The alignment a legacy anchor becomes: left anchors are mirrored unless forced.
  static TextAlignmentOptions MapAnchor(engine::TextAnchor anchor, bool force);

  // --- the component ---
  const std::string& text() const { return m_text; }
  // Shapes and orders the text for display.
  void SetTextValue(const std::string& value);
  // The text as drawn, left to right.
  const std::string& displayedText() const { return m_displayed; }
  bool isRightToLeftText() const { return m_isRightToLeft; }
  engine::TextAsset* font() const { return m_font.Get(); }
  float fontSize() const { return static_cast<float>(m_fontSize); }
  int32_t fontSizeMax() const { return m_fontSizeMax; }
  int32_t fontSizeMin() const { return m_fontSizeMin; }
  bool enableAutoSizing() const { return m_autoSizing; }
  float lineSpacing() const { return m_lineSpacing; }
  bool richText() const { return m_richText; }
  TextAlignmentOptions alignment() const { return m_alignment; }
  engine::FontStyle fontStyle() const { return m_fontStyle; }
  bool maskable() const { return m_maskable; }
  // Characters that are drawn (not blanks or line breaks) and how many of them show now.
  int32_t visibleCharacterCount() const;
  int32_t shownCharacterCount() const;
  // Rebuilds the displayed characters (all shown).
  void ForceMeshUpdate();

  // --- the adapter ---
  engine::Graphic* Graphic() override { return this; }
  float preferredHeight() const override;
  float preferredWidth() const override;
  void Init(const FontData& fontData, engine::Color color, bool raycast, bool maskable, bool textAnchorForce,
            engine::TextAsset* fontAR) override;
  void SetText(const std::string& value) override { SetTextValue(value); }
  void SetFont(const std::string&) override {}
  void SetFont_AR(engine::TextAsset* font) override { m_font = font; }
  void SetFontStyle(engine::FontStyle) override { m_fontStyle = engine::FontStyle::Normal; }
  void SetFontSize(int32_t size) override {
    m_fontSizeMax = size;
    m_fontSize = size;
    SetLayoutDirty();
  }
  void SetLineSpacing(float value) override {
    m_lineSpacing = value;
    SetLayoutDirty();
  }
  void EnableRichText(bool value) override { m_richText = value; }
  void SetTextAnchor(engine::TextAnchor anchor, bool force) override { m_alignment = MapAnchor(anchor, force); }
  void SetAlignment(TextAlignmentOptions alignment) { m_alignment = alignment; }
  void SetHorizontalWrapMode(engine::HorizontalWrapMode) override {}
  void SetVerticalWrapMode(engine::VerticalWrapMode) override {}
  void EnableBestFit(bool value) override { m_autoSizing = value; }
  void SetFontMinSize(int32_t minSize) override { m_fontSizeMin = minSize; }
  void SetColor(engine::Color color) override { engine::Graphic::SetColor(color); }
  void EnableRaycastTarget(bool value) override { SetRaycastTarget(value); }
  void EnableMaskable(bool value) override { m_maskable = value; }
  void PlayEffect(float interval, Action call) override;
  void EffectEnd() override;

  // --- layout ---
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return 0.0f; }
  float flexibleWidth() const override { return -1.0f; }
  float minHeight() const override { return 0.0f; }
  float flexibleHeight() const override { return -1.0f; }
  int32_t layoutPriority() const override { return 0; }

  // --- localisation element ---
  std::string Text() const override { return m_text; }
  StagioSDK::LocalizationType ElementKind() const override { return StagioSDK::LocalizationType::RichTextUI; }
  void SetRightToLeft(bool rtl) override { m_isRightToLeft = rtl; }

  // Alpha (0 or 255) of each displayed character, in drawn order.
  const std::vector<uint8_t>& characterAlphas() const { return m_alphas; }

  void OnEnable() override;
  // Every field a copy keeps and a template reads (see engine/templates/FieldList.h).
  static void DeclareFields(engine::FieldList<RtlTextMesh>& f);

 private:
  engine::Routine RevealRoutine(float interval);
  bool IsDrawn(size_t visualIndex) const;

  std::string m_text;
  std::string m_displayed;
  ShapedText m_shaped;
  std::vector<uint8_t> m_alphas;
  bool m_isRightToLeft = true;
  engine::Ref<engine::TextAsset> m_font;
  int32_t m_fontSize = 36;
  int32_t m_fontSizeMax = 72;
  int32_t m_fontSizeMin = 18;
  bool m_autoSizing = false;
  float m_lineSpacing = 1.0f;
  bool m_richText = true;
  TextAlignmentOptions m_alignment = TextAlignmentOptions::TopLeft;
  engine::FontStyle m_fontStyle = engine::FontStyle::Normal;
  bool m_maskable = true;
  Action m_effectCall;
  engine::Coroutine m_reveal;
};

}  // namespace Utility
