#include "utility/ui/TextPro.h"

#include "engine/routine/Waits.h"
#include "runtime/text/Utf16.h"

namespace Utility {

void TextPro::SetTextValue(const std::string& value) {
  m_value = value;
  if (!value.empty()) m_Num = sys::Utf16Length(value);
  engine::Text::SetText(value);
  SetVerticesDirty();
}

void TextPro::Init(const FontData& d, engine::Color color, bool raycast, bool maskable, bool, engine::TextAsset*) {
  engine::Text::SetFont(d.font);
  SetResizeTextMaxSize(d.fontSize);
  engine::Text::SetFontSize(d.fontSize);
  engine::Text::SetLineSpacing(d.lineSpacing);
  SetSupportRichText(d.richText);
  SetAlignment(d.alignment);
  SetHorizontalOverflow(d.horizontalOverflow);
  SetVerticalOverflow(d.verticalOverflow);
  SetResizeTextForBestFit(d.bestFit);
  SetResizeTextMinSize(d.minSize);
  engine::Text::SetColor(color);
  SetRaycastTarget(raycast);
  maskable_ = maskable;
  engine::Text::SetFontStyle(d.fontStyle);
}

int32_t TextPro::drawnCharacterCount() const {
  const std::string& shown = engine::Text::text();
  std::string plain = supportRichText() ? engine::TextMetric::StripRichText(shown) : shown;
  int32_t generated = sys::Utf16Length(plain);
  return m_Num < generated ? m_Num : generated;
}

void TextPro::PlayEffect(float interval, Action call) {
  if (m_value.empty()) return;
  effectCall = std::move(call);
  m_Num = 0;
  if (reveal_) StopCoroutine(reveal_);
  reveal_ = {};
  if (!isActiveAndEnabled()) return;
  reveal_ = StartCoroutine(RevealRoutine(interval));
}

engine::Routine TextPro::RevealRoutine(float interval) {
  while (m_Num < sys::Utf16Length(m_value)) {
    m_Num += 1;
    SetVerticesDirty();
    co_await engine::WaitForSeconds{interval};
  }
  reveal_ = {};
  Action call = effectCall;
  if (call) call();
}

void TextPro::EffectEnd() {
  int32_t length = sys::Utf16Length(m_value);
  if (m_Num < length) {
    m_Num = length;
    SetVerticesDirty();
  }
}

std::unique_ptr<engine::Component> TextPro::Clone() const {
  auto c = std::make_unique<TextPro>();
  CopyGraphicTo(*c);
  c->engine::Text::SetText(engine::Text::text());
  c->engine::Text::SetFontSize(fontSize());
  c->engine::Text::SetFont(font());
  c->engine::Text::SetFontStyle(fontStyle());
  c->SetAlignment(alignment());
  c->SetHorizontalOverflow(horizontalOverflow());
  c->SetVerticalOverflow(verticalOverflow());
  c->SetSupportRichText(supportRichText());
  c->engine::Text::SetLineSpacing(lineSpacing());
  c->SetResizeTextForBestFit(resizeTextForBestFit());
  c->SetResizeTextMinSize(resizeTextMinSize());
  c->SetResizeTextMaxSize(resizeTextMaxSize());
  c->m_value = m_value;
  c->m_Num = m_Num;
  c->maskable_ = maskable_;
  c->RTL_IGNORE = RTL_IGNORE;
  c->RTL_FORCE = RTL_FORCE;
  return c;
}

}  // namespace Utility
