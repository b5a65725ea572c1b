#pragma once
// The text label of the panels. It owns two interchangeable backends as child objects and shows
// one: the right-to-left text for Arabic (or when forced), otherwise the legacy text with a
// typewriter reveal. Every property set here is kept in its own font data and forwarded to the
// backend in use, so a template configures one component whatever the language. The language is
// checked again at every text write, so a language change followed by a rewrite switches backend.
#include <cstdint>
#include <functional>
#include <string>

#include "common/i18n/Localization.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/resources/TextAsset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "utility/ui/FontData.h"
#include "utility/ui/ITextData.h"
#include "utility/ui/RtlTextMesh.h"
#include "utility/ui/TextPro.h"

namespace engine {
class ComponentFields;
}

namespace Utility {

class TextBlend : public engine::UIBehaviour, public StagioSDK::ILocalizationTextElement {
 public:
  using Action = std::function<void()>;
  static constexpr float INTERVAL = 0.08f;
  static constexpr float preferredOff = 2.0f;
  static constexpr const char* kRtlFontPath = "Fonts/segoeui RTL SDF";
  // The font the localisation gives every label.
  static constexpr const char* kOriginFont = "LegacyRuntime.ttf";

  // The right-to-left font asset, loaded from the built-in resources on first use (null when the
  // resource is missing).
  static engine::TextAsset* FontAsset_AR();

  bool RTL_Ignore = false;
  bool RTL_Force = false;
  bool Th_Force = false;
  bool ForceTextAnchor = false;

  // --- text ---
  const std::string& text() const { return m_value; }
  void SetText(const std::string& value) override;
  std::string Text() const override { return m_value; }
  StagioSDK::LocalizationType ElementKind() const override { return StagioSDK::LocalizationType::Text; }

  // --- properties: stored here, forwarded to the backend in use ---
  const std::string& Font() const { return m_FontData.font; }
  void SetFont(const std::string& font);
  engine::FontStyle FontStyle() const { return m_FontData.fontStyle; }
  void SetFontStyle(engine::FontStyle style);
  engine::TextAsset* Font_AR() const { return m_font_AR.Get(); }
  void SetFont_AR(engine::TextAsset* font);
  int32_t FontSize() const { return m_FontData.fontSize; }
  void SetFontSize(int32_t size);
  float LineSpacing() const { return m_FontData.lineSpacing; }
  void SetLineSpacing(float value);
  bool RichText() const { return m_FontData.richText; }
  void SetRichText(bool value);
  engine::TextAnchor Alignment() const { return m_FontData.alignment; }
  void SetAlignment(engine::TextAnchor anchor);
  engine::HorizontalWrapMode HorizontalWrapMode() const { return m_FontData.horizontalOverflow; }
  void SetHorizontalWrapMode(engine::HorizontalWrapMode mode);
  engine::VerticalWrapMode VerticalWrapMode() const { return m_FontData.verticalOverflow; }
  void SetVerticalWrapMode(engine::VerticalWrapMode mode);
  bool BestFit() const { return m_FontData.bestFit; }
  void SetBestFit(bool value);
  int32_t MinSize() const { return m_FontData.minSize; }
  void SetMinSize(int32_t value);
  engine::Color Color() const { return m_color; }
  void SetColor(engine::Color color);
  bool RaycastTarget() const { return m_RaycastTarget; }
  void SetRaycastTarget(bool value);
  bool Maskable() const { return m_Maskable; }
  void SetMaskable(bool value);
  const FontData& fontData() const { return m_FontData; }

  // --- backends ---
  // Created on first read.
  Utility::RtlTextMesh* RtlTextMesh();
  TextPro* UguiText();
  ITextData* targetText() const { return TargetText; }
  // Right-to-left display is in force for this label now.
  bool RTL() const;

  float preferredHeight() const { return TargetText ? TargetText->preferredHeight() : 0.0f; }
  float preferredWidth() const { return TargetText ? TargetText->preferredWidth() : 0.0f; }
  engine::Graphic* Graphic() const { return TargetText ? TargetText->Graphic() : nullptr; }

  // Typewriter reveal of the current text, one character per INTERVAL seconds, then `call`.
  void PlayEffect(Action call = {});
  void EffectEnd();

  void SetAllLayout();
  // Sizes the own rectangle along `axis` to the preferred size plus preferredOff.
  void SetLayout(engine::RectTransform::Axis axis);
  // Along `axis` to min(preferred, maxValue), then the other axis to its preferred size.
  void SetLayoutWithFixed(engine::RectTransform::Axis axis, float maxValue);

  void ReadFields(const engine::ComponentFields& fields);

 private:
  template <class T>
  T* FindBackend() const;
  void ApplyLocalisationFont();
  float Preferred(engine::RectTransform::Axis axis) const;

  FontData m_FontData;
  engine::Ref<engine::TextAsset> m_font_AR;
  engine::Color m_color{0.0f, 0.0f, 0.0f, 1.0f};
  bool m_RaycastTarget = false;
  bool m_Maskable = true;
  std::string m_value;
  engine::Ref<TextPro> textPro;
  engine::Ref<Utility::RtlTextMesh> rtlTextMesh;
  ITextData* TargetText = nullptr;
  engine::Ref<engine::Component> targetOwner_;  // the component behind TargetText
  bool setValue = false;
};

}  // namespace Utility
