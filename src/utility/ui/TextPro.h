#pragma once
// The legacy UI text backend of a TextBlend, with a typewriter reveal: m_Num characters of the
// text are drawn (every character when the text is written).
#include <cstdint>
#include <string>

#include "engine/ui/Text.h"
#include "utility/ui/ITextData.h"

namespace Utility {

class TextPro : public engine::Text, public ITextData {
 public:
  // The legacy text's content.
  const std::string& text() const { return engine::Text::text(); }
  // Writes the content; a non-empty text is shown whole.
  void SetTextValue(const std::string& value);

  engine::Graphic* Graphic() override { return this; }
  float preferredHeight() const override { return engine::Text::preferredHeight(); }
  float preferredWidth() const override { return engine::Text::preferredWidth(); }
  void Init(const FontData& fontData, engine::Color color, bool raycast, bool maskable, bool textAnchorForce,
            engine::TextAsset* fontAR) override;
  void SetText(const std::string& value) override { SetTextValue(value); }
  void SetFont(const std::string& font) override { engine::Text::SetFont(font); }
  void SetFont_AR(engine::TextAsset*) override {}
  void SetFontStyle(engine::FontStyle style) override { engine::Text::SetFontStyle(style); }
  void SetFontSize(int32_t size) override {
    SetResizeTextMaxSize(size);
    engine::Text::SetFontSize(size);
  }
  void SetLineSpacing(float value) override { engine::Text::SetLineSpacing(value); }
  void EnableRichText(bool value) override { SetSupportRichText(value); }
  void SetTextAnchor(engine::TextAnchor anchor, bool) override { SetAlignment(anchor); }
  void SetHorizontalWrapMode(engine::HorizontalWrapMode mode) override { SetHorizontalOverflow(mode); }
  void SetVerticalWrapMode(engine::VerticalWrapMode mode) override { SetVerticalOverflow(mode); }
  void EnableBestFit(bool value) override { SetResizeTextForBestFit(value); }
  void SetFontMinSize(int32_t minSize) override { SetResizeTextMinSize(minSize); }
  void SetColor(engine::Color color) override { engine::Text::SetColor(color); }
  void EnableRaycastTarget(bool value) override { SetRaycastTarget(value); }
  void EnableMaskable(bool value) override { maskable_ = value; }
  void PlayEffect(float interval, Action call) override;
  void EffectEnd() override;

  bool maskable() const { return maskable_; }
  // Characters drawn now: the shown count, at most the characters the text generates.
  int32_t drawnCharacterCount() const;
  int32_t num() const { return m_Num; }
  // Times the drawing was marked for rebuilding.
  int32_t verticesDirtyCount() const { return dirty_; }

  // Every field a copy keeps and a template reads (see engine/templates/FieldList.h).
  static void DeclareFields(engine::FieldList<TextPro>& f);

  bool RTL_IGNORE = false;
  bool RTL_FORCE = false;

 private:
  engine::Routine RevealRoutine(float interval);
  void SetVerticesDirty() { ++dirty_; }

  std::string m_value;
  int32_t m_Num = 0;
  Action effectCall;
  engine::Coroutine reveal_;
  bool maskable_ = true;
  int32_t dirty_ = 0;
};

}  // namespace Utility
