/*
 * Turns a logical string into the characters drawn and tracks which of them show. ForceMeshUpdate
 * derives m_shaped, m_displayed and m_alphas together from m_text, so an index into the visual
 * text also fits the alphas. The size methods measure the displayed string, and PlayEffect hides
 * the drawn characters for RevealRoutine to show one by one. EffectEnd cuts that short.
 */
#include "utility/ui/RtlTextMesh.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/RectTransform.h"

namespace Utility {

using engine::TextAnchor;

TextAlignmentOptions RtlTextMesh::MapAnchor(TextAnchor anchor, bool force) {
  switch (anchor) {
    case TextAnchor::UpperLeft: return force ? TextAlignmentOptions::TopLeft : TextAlignmentOptions::TopRight;
    case TextAnchor::UpperCenter: return TextAlignmentOptions::Top;
    case TextAnchor::UpperRight: return TextAlignmentOptions::TopRight;
    case TextAnchor::MiddleLeft: return force ? TextAlignmentOptions::Left : TextAlignmentOptions::Right;
    case TextAnchor::MiddleCenter: return TextAlignmentOptions::Center;
    case TextAnchor::MiddleRight: return TextAlignmentOptions::Right;
    // The lower row follows the rows above: left mirrored unless forced.
    case TextAnchor::LowerLeft: return force ? TextAlignmentOptions::BottomLeft : TextAlignmentOptions::BottomRight;
    case TextAnchor::LowerCenter: return TextAlignmentOptions::Bottom;
    case TextAnchor::LowerRight: return TextAlignmentOptions::BottomRight;
  }
  // A value outside the nine anchors gets the same result as an unforced UpperLeft.
  return TextAlignmentOptions::TopRight;
}

void RtlTextMesh::SetTextValue(const std::string& value) {
  m_text = value;
  ForceMeshUpdate();
  SetLayoutDirty();
}

// SetRightToLeft only stores its flag, so a change of direction shows after the next call here.
// Left-to-right text gets an identity map, which lets RevealRoutine treat both directions alike.
void RtlTextMesh::ForceMeshUpdate() {
  if (m_isRightToLeft) {
    m_shaped = RtlTextShaper::Shape(m_text);
  } else {
    m_shaped.visual = RtlTextShaper::ToUtf32(m_text);
    m_shaped.logicalToVisual.resize(m_shaped.visual.size());
    for (size_t i = 0; i < m_shaped.visual.size(); ++i) m_shaped.logicalToVisual[i] = static_cast<int32_t>(i);
  }
  m_displayed = RtlTextShaper::ToUtf8(m_shaped.visual);
  m_alphas.assign(m_shaped.visual.size(), 255);
}

// The index must be below the length of the visual text; there is no range check.
bool RtlTextMesh::IsDrawn(size_t i) const {
  char32_t c = m_shaped.visual[i];
  // Blanks, line breaks and the zero-width filler left by ligatures draw nothing.
  return !(c == U' ' || c == U'\n' || c == U'\t' || c == U'\r' || c == 0xFEFF || c == 0x200B);
}

int32_t RtlTextMesh::visibleCharacterCount() const {
  int32_t n = 0;
  for (size_t i = 0; i < m_shaped.visual.size(); ++i) n += IsDrawn(i) ? 1 : 0;
  return n;
}

int32_t RtlTextMesh::shownCharacterCount() const {
  int32_t n = 0;
  for (size_t i = 0; i < m_shaped.visual.size(); ++i) n += (IsDrawn(i) && m_alphas[i] == 255) ? 1 : 0;
  return n;
}

float RtlTextMesh::preferredWidth() const {
  return engine::TextMetric::Width(m_displayed, static_cast<float>(m_fontSize), m_richText);
}

float RtlTextMesh::preferredHeight() const {
  // Without a rect, or with a width that is not positive, a wrap width of 0 is passed.
  float wrap = rectTransform() ? rectTransform()->rect().width : 0.0f;
  return engine::TextMetric::Height(m_displayed, static_cast<float>(m_fontSize), m_richText, m_lineSpacing,
                                    wrap > 0.0f ? wrap : 0.0f);
}

// Takes over the style only: the text and its shaped form are left as they are.
void RtlTextMesh::Init(const FontData& fontData, engine::Color color, bool raycast, bool maskable,
                       bool textAnchorForce, engine::TextAsset* fontAR) {
  m_font = fontAR;
  m_fontSizeMax = fontData.fontSize;
  m_fontSize = fontData.fontSize;
  m_lineSpacing = fontData.lineSpacing;
  m_richText = fontData.richText;
  m_alignment = MapAnchor(fontData.alignment, textAnchorForce);
  m_autoSizing = fontData.bestFit;
  m_fontSizeMin = fontData.minSize;
  engine::Graphic::SetColor(color);
  SetRaycastTarget(raycast);
  m_maskable = maskable;
  m_fontStyle = engine::FontStyle::Normal;
  SetLayoutDirty();
}

void RtlTextMesh::PlayEffect(float interval, Action call) {
  m_effectCall = std::move(call);
  // The old reveal is stopped before the alphas are rebuilt, or it would go on showing characters
  // of the new one.
  if (m_reveal) StopCoroutine(m_reveal);
  m_reveal = {};
  ForceMeshUpdate();
  for (size_t i = 0; i < m_alphas.size(); ++i)
    if (IsDrawn(i)) m_alphas[i] = 0;
  // While inactive no routine starts: the characters stay hidden until EffectEnd or a rebuild,
  // such as the one in OnEnable, shows them.
  if (!isActiveAndEnabled()) return;
  m_reveal = StartCoroutine(RevealRoutine(interval));
}

engine::Routine RtlTextMesh::RevealRoutine(float interval) {
  // Characters appear in reading order.
  for (size_t logical = 0; logical < m_shaped.logicalToVisual.size(); ++logical) {
    size_t v = static_cast<size_t>(m_shaped.logicalToVisual[logical]);
    // Skipped before the wait, so blanks cost no time: "a b" takes two intervals, not three.
    if (v >= m_alphas.size() || !IsDrawn(v)) continue;
    co_await engine::WaitForSeconds{interval};
    m_alphas[v] = 255;
  }
  // The handle is cleared and the call copied before it runs, because the call may start
  // PlayEffect again, which replaces both members.
  m_reveal = {};
  Action call = m_effectCall;
  if (call) call();
}

void RtlTextMesh::EffectEnd() {
  // Stopping the routine first keeps it from running the call a second time.
  if (m_reveal) StopCoroutine(m_reveal);
  m_reveal = {};
  for (auto& a : m_alphas) a = 255;
  Action call = m_effectCall;
  if (call) call();
}

void RtlTextMesh::OnEnable() {
  engine::Graphic::OnEnable();
  // Re-enabling regenerates the displayed text.
  ForceMeshUpdate();
}

// The shaped text, displayed string and alphas are not declared: they follow from m_text and
// m_isRightToLeft, and OnEnable rebuilds them.
void RtlTextMesh::DeclareFields(engine::FieldList<RtlTextMesh>& f) {
  f.Base(&engine::Graphic::DeclareFields);
  f.Value("m_text", &RtlTextMesh::m_text);
  f.Value("m_isRightToLeft", &RtlTextMesh::m_isRightToLeft);
  f.Kept("m_font", &RtlTextMesh::m_font);
  f.Value("m_fontSize", &RtlTextMesh::m_fontSize);
  f.Value("m_fontSizeMax", &RtlTextMesh::m_fontSizeMax);
  f.Value("m_fontSizeMin", &RtlTextMesh::m_fontSizeMin);
  f.Value("m_autoSizing", &RtlTextMesh::m_autoSizing);
  f.Value("m_lineSpacing", &RtlTextMesh::m_lineSpacing);
  f.Value("m_richText", &RtlTextMesh::m_richText);
  f.Value("m_alignment", &RtlTextMesh::m_alignment);
  f.Value("m_maskable", &RtlTextMesh::m_maskable);
}

ENGINE_COMPONENT_FIELDS(RtlTextMesh, "RtlTextMesh", &RtlTextMesh::DeclareFields);

}  // namespace Utility
