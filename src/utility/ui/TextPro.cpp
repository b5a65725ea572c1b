/*
 * Shows a text through the engine's text component and reveals it by raising a count of drawn
 * characters. Writing a non-empty text sets the count to its full length, PlayEffect puts it back
 * to 0 and starts a coroutine that raises it, and EffectEnd jumps to the end. Lengths are in
 * UTF-16 units, not bytes.
 */
#include "utility/ui/TextPro.h"

#include "engine/routine/Waits.h"
#include "engine/templates/FieldList.h"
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

// Rich-text tags count in m_Num but are not drawn: Hi between bold tags is 9 units written and 2
// generated, so a count of 9 gives 2.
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
  // The stopped routine never reaches its end, so its callback is dropped.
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
  // The handle is cleared and the callback copied first, because the callback may start a new
  // reveal that sets both.
  reveal_ = {};
  Action call = effectCall;
  if (call) call();
}

// Leaves the routine running: at its next wake it finds the count full, ends and runs the
// callback.
void TextPro::EffectEnd() {
  int32_t length = sys::Utf16Length(m_value);
  if (m_Num < length) {
    m_Num = length;
    SetVerticesDirty();
  }
}

void TextPro::DeclareFields(engine::FieldList<TextPro>& f) {
  f.Base(&engine::Text::DeclareFields);
  f.Value("m_value", &TextPro::m_value);
  f.Value("m_Num", &TextPro::m_Num);
  f.Value("maskable", &TextPro::maskable_);
  f.Value("RTL_IGNORE", &TextPro::RTL_IGNORE);
  f.Value("RTL_FORCE", &TextPro::RTL_FORCE);
}

ENGINE_COMPONENT_FIELDS(TextPro, "TextPro", &TextPro::DeclareFields);

}  // namespace Utility
