/*
 * Routes one label's text and style to one of two text components, chosen by the label's flags and
 * the current language. SetText picks the backend, creates it if needed and records it as the
 * target; the setters store their value first and then pass it to that target. A backend receives
 * the stored values through Init when it is first found or created, so setters may run before
 * there is one. The layout calls read the target's preferred sizes and therefore need a SetText
 * first.
 */
#include "utility/ui/TextBlend.h"

#include <mutex>

#include "common/i18n/I18n.h"
#include "common/i18n/SystemLanguageExtend.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "runtime/core/StaticState.h"

namespace Utility {

ENGINE_TEMPLATE_COMPONENT(TextBlend, "TextBlend");

namespace {
struct FontHolder {
  engine::Ref<engine::TextAsset> asset;
};
}  // namespace

// The asset sits in one holder shared by all labels. A failed load leaves the holder empty, so the
// next call tries again.
engine::TextAsset* TextBlend::FontAsset_AR() {
  FontHolder& holder = sys::Singleton<FontHolder>::I();
  if (!holder.asset) holder.asset = engine::Resources::Load<engine::TextAsset>(kRtlFontPath);
  return holder.asset.Get();
}

// RTL_Force is tested first and so wins when both flags are set. The language is read afresh on
// each call, so two calls on the same label can differ.
bool TextBlend::RTL() const {
  if (RTL_Force) return true;
  if (RTL_Ignore) return false;
  return StagioSDK::I18n::Instance().CurrentLanguageExtend() == StagioSDK::SystemLanguageExtend::Arabic();
}

// A component on the label's own object is preferred to one on a child. When either is found, the
// callers create no child of their own.
template <class T>
T* TextBlend::FindBackend() const {
  if (T* own = GetComponent<T>()) return own;
  return GetComponentInChildren<T>(false);
}

// Takes effect once per label, guarded by setValue, and must come before a backend's Init, which
// is handed m_FontData. It replaces a font stored earlier; a font set afterwards is kept when the
// second backend is made.
void TextBlend::ApplyLocalisationFont() {
  if (setValue) return;
  setValue = true;
  m_FontData.font = kOriginFont;
  m_FontData.maxSize = m_FontData.fontSize;
}

namespace {
engine::GameObject* MakeFillingChild(engine::Transform* parent, const char* name) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  auto* rt = go->AddComponent<engine::RectTransform>();
  rt->SetLocalRotation(engine::Quaternion::identity);
  rt->SetLocalPosition(engine::Vector3::zero);
  rt->SetLocalScale(engine::Vector3::one);
  // Anchors on the parent's corners with zero offsets make the child follow the parent's
  // rectangle: a label of 200 by 50 gives a child of 200 by 50, also after a resize.
  rt->SetAnchors(engine::Vector2(0.0f, 0.0f), engine::Vector2(1.0f, 1.0f));
  rt->SetOffsetMin(engine::Vector2::zero);
  rt->SetOffsetMax(engine::Vector2::zero);
  return go;
}
}  // namespace

Utility::RtlTextMesh* TextBlend::RtlTextMesh() {
  // A live backend is returned as it is, without a second Init. Once it has been destroyed the
  // reference reads as null and the search starts over.
  if (Utility::RtlTextMesh* existing = rtlTextMesh.Get()) return existing;
  Utility::RtlTextMesh* mesh = FindBackend<Utility::RtlTextMesh>();
  if (!mesh) mesh = MakeFillingChild(transform(), "RTLTextMesh")->AddComponent<Utility::RtlTextMesh>();
  rtlTextMesh = mesh;
  ApplyLocalisationFont();
  mesh->Init(m_FontData, m_color, m_RaycastTarget, m_Maskable, ForceTextAnchor, FontAsset_AR());
  return mesh;
}

TextPro* TextBlend::UguiText() {
  if (TextPro* existing = textPro.Get()) return existing;
  TextPro* legacy = FindBackend<TextPro>();
  if (!legacy) legacy = MakeFillingChild(transform(), "UGUIText")->AddComponent<TextPro>();
  textPro = legacy;
  ApplyLocalisationFont();
  // TextPro ignores the last two arguments of Init, hence false and null here.
  legacy->Init(m_FontData, m_color, m_RaycastTarget, m_Maskable, false, nullptr);
  return legacy;
}

void TextBlend::SetText(const std::string& value) {
  m_value = value;
  if (RTL()) {
    // Reads the stored reference directly, since UguiText() would create a legacy child just to
    // hide it.
    if (TextPro* legacy = textPro.Get()) legacy->gameObject()->SetActive(false);
    Utility::RtlTextMesh* mesh = RtlTextMesh();
    mesh->gameObject()->SetActive(true);
    TargetText = mesh;
    // TargetText is a plain interface pointer and cannot tell that its component is gone.
    // targetOwner_ refers to the same component, so both must be set together.
    targetOwner_ = mesh;
  } else {
    if (Utility::RtlTextMesh* mesh = rtlTextMesh.Get()) mesh->gameObject()->SetActive(false);
    TextPro* legacy = UguiText();
    legacy->gameObject()->SetActive(true);
    TargetText = legacy;
    targetOwner_ = legacy;
  }
  TargetText->SetText(m_value);
}

// A backend that has been destroyed is never called.
#define TEXTBLEND_FORWARD(call)                           \
  do {                                                    \
    if (TargetText && targetOwner_) TargetText->call;     \
  } while (false)

// Until SetText has chosen a target, this setter and those below only store their value.
void TextBlend::SetFont(const std::string& font) {
  m_FontData.font = font;
  TEXTBLEND_FORWARD(SetFont(font));
}
void TextBlend::SetFontStyle(engine::FontStyle style) {
  m_FontData.fontStyle = style;
  TEXTBLEND_FORWARD(SetFontStyle(style));
}
void TextBlend::SetFont_AR(engine::TextAsset* font) {
  m_font_AR = font;
  TEXTBLEND_FORWARD(SetFont_AR(font));
}
void TextBlend::SetFontSize(int32_t size) {
  m_FontData.fontSize = size;
  TEXTBLEND_FORWARD(SetFontSize(size));
}
void TextBlend::SetLineSpacing(float value) {
  m_FontData.lineSpacing = value;
  TEXTBLEND_FORWARD(SetLineSpacing(value));
}
void TextBlend::SetRichText(bool value) {
  m_FontData.richText = value;
  TEXTBLEND_FORWARD(EnableRichText(value));
}
void TextBlend::SetAlignment(engine::TextAnchor anchor) {
  m_FontData.alignment = anchor;
  TEXTBLEND_FORWARD(SetTextAnchor(anchor, ForceTextAnchor));
}
void TextBlend::SetHorizontalWrapMode(engine::HorizontalWrapMode mode) {
  m_FontData.horizontalOverflow = mode;
  TEXTBLEND_FORWARD(SetHorizontalWrapMode(mode));
}
void TextBlend::SetVerticalWrapMode(engine::VerticalWrapMode mode) {
  m_FontData.verticalOverflow = mode;
  TEXTBLEND_FORWARD(SetVerticalWrapMode(mode));
}
void TextBlend::SetBestFit(bool value) {
  m_FontData.bestFit = value;
  TEXTBLEND_FORWARD(EnableBestFit(value));
}
void TextBlend::SetMinSize(int32_t value) {
  m_FontData.minSize = value;
  TEXTBLEND_FORWARD(SetFontMinSize(value));
}
void TextBlend::SetColor(engine::Color color) {
  m_color = color;
  TEXTBLEND_FORWARD(SetColor(color));
}
void TextBlend::SetRaycastTarget(bool value) {
  m_RaycastTarget = value;
  TEXTBLEND_FORWARD(EnableRaycastTarget(value));
}
void TextBlend::SetMaskable(bool value) {
  m_Maskable = value;
  TEXTBLEND_FORWARD(EnableMaskable(value));
}
#undef TEXTBLEND_FORWARD

// Writes the whole text to the backend again before the reveal starts. With the legacy backend,
// Hello takes five waits of 0.08 s, so call runs after about 0.4 s. An empty text has nothing to
// reveal and runs call at once.
void TextBlend::PlayEffect(Action call) {
  if (m_value.empty()) {
    if (call) call();
    return;
  }
  // A non-empty m_value means SetText has already run, so this catches a backend destroyed since
  // then.
  if (!TargetText || !targetOwner_) SetText(m_value);
  if (RTL()) {
    Utility::RtlTextMesh* mesh = RtlTextMesh();
    mesh->gameObject()->SetActive(false);
    mesh->SetTextValue(m_value);
    mesh->gameObject()->SetActive(true);
  } else {
    UguiText()->SetTextValue(m_value);
  }
  TargetText->PlayEffect(INTERVAL, std::move(call));
}

void TextBlend::EffectEnd() {
  if (TargetText && targetOwner_) TargetText->EffectEnd();
}

float TextBlend::Preferred(engine::RectTransform::Axis axis) const {
  return axis == engine::RectTransform::Axis::Horizontal ? preferredWidth() : preferredHeight();
}

// Width goes first because the preferred height of wrapped text can depend on the width in force.
void TextBlend::SetAllLayout() {
  SetLayout(engine::RectTransform::Axis::Horizontal);
  SetLayout(engine::RectTransform::Axis::Vertical);
}

void TextBlend::SetLayout(engine::RectTransform::Axis axis) {
  // A preferred width of 100 gives a rectangle 102 wide. Without a target the preferred size is 0
  // and the result is 2.
  rectTransform()->SetSizeWithCurrentAnchors(axis, Preferred(axis) + preferredOff);
}

// Adds no preferredOff: with maxValue 200, a preferred size of 250 gives 200 and one of 120 gives
// 120.
void TextBlend::SetLayoutWithFixed(engine::RectTransform::Axis axis, float maxValue) {
  float size = Preferred(axis);
  rectTransform()->SetSizeWithCurrentAnchors(axis, size < maxValue ? size : maxValue);
  engine::RectTransform::Axis other = axis == engine::RectTransform::Axis::Horizontal
                                          ? engine::RectTransform::Axis::Vertical
                                          : engine::RectTransform::Axis::Horizontal;
  // Measured only now, because the size just set can change how the text wraps.
  rectTransform()->SetSizeWithCurrentAnchors(other, Preferred(other));
}

// Each read passes the member's present value as the fallback. The values are only stored, not
// forwarded, so this must run before a backend is initialised for Init to carry them over.
void TextBlend::ReadFields(const engine::ComponentFields& f) {
  RTL_Ignore = f.GetBool("RTL_Ignore", RTL_Ignore);
  RTL_Force = f.GetBool("RTL_Force", RTL_Force);
  Th_Force = f.GetBool("Th_Force", Th_Force);
  ForceTextAnchor = f.GetBool("ForceTextAnchor", ForceTextAnchor);
  m_color = f.GetColor("m_color", m_color);
  m_RaycastTarget = f.GetBool("m_RaycastTarget", m_RaycastTarget);
  m_Maskable = f.GetBool("m_Maskable", m_Maskable);
  m_FontData.font = f.GetString("font", m_FontData.font);
  m_FontData.fontSize = f.GetInt("fontSize", m_FontData.fontSize);
  m_FontData.fontStyle = f.GetEnum("fontStyle", m_FontData.fontStyle);
  m_FontData.bestFit = f.GetBool("bestFit", m_FontData.bestFit);
  m_FontData.minSize = f.GetInt("minSize", m_FontData.minSize);
  m_FontData.maxSize = f.GetInt("maxSize", m_FontData.maxSize);
  m_FontData.alignment = f.GetEnum("alignment", m_FontData.alignment);
  m_FontData.richText = f.GetBool("richText", m_FontData.richText);
  m_FontData.horizontalOverflow = f.GetEnum("horizontalOverflow", m_FontData.horizontalOverflow);
  m_FontData.verticalOverflow = f.GetEnum("verticalOverflow", m_FontData.verticalOverflow);
  m_FontData.lineSpacing = f.GetFloat("lineSpacing", m_FontData.lineSpacing);
}

}  // namespace Utility
