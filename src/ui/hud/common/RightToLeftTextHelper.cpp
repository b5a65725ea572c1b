/*
 * Switches a text between an Arabic anchor and its remembered alignment. The first OnEnable stores
 * the alignment and subscribes to language changes; each later enable or language change goes
 * through ApplyAlignment.
 */
#include "ui/hud/common/RightToLeftTextHelper.h"

#include "common/i18n/I18n.h"
#include "engine/templates/ComponentFields.h"

namespace Marovia {

RightToLeftTextHelper::~RightToLeftTextHelper() = default;

engine::TextAnchor RightToLeftTextHelper::AnchorOf(Utility::TextAlignmentOptions alignment) {
  using A = Utility::TextAlignmentOptions;
  using T = engine::TextAnchor;
  switch (alignment) {
    case A::TopLeft: return T::UpperLeft;
    case A::Top: return T::UpperCenter;
    case A::TopRight: return T::UpperRight;
    case A::Left: return T::MiddleLeft;
    case A::Right: return T::MiddleRight;
    case A::BottomLeft: return T::LowerLeft;
    case A::Bottom: return T::LowerCenter;
    case A::BottomRight: return T::LowerRight;
    default: return T::MiddleCenter;
  }
}

void RightToLeftTextHelper::OnEnable() {
  if (!rtlText) rtlText = GetComponent<Utility::RtlTextMesh>();
  if (!_isInit) {
    _isInit = true;
    // Read once, before the first ApplyAlignment, so that enabling the object again cannot record
    // an alignment already altered for Arabic as the original.
    if (rtlText) _oriAlignmentOptions = rtlText->alignment();
    _languageChanged = StagioSDK::I18n::Instance().LanguageChanged().Subscribe([this] { ApplyAlignment(); });
  }
  ApplyAlignment();
}

// The callback captures a raw this, so the subscription must not outlive the component.
void RightToLeftTextHelper::OnDestroy() { _languageChanged = {}; }

void RightToLeftTextHelper::ApplyAlignment() {
  Utility::RtlTextMesh* text = rtlText.Get();
  if (!text) return;
  if (StagioSDK::I18n::Instance().CurrentLanguageExtend() == StagioSDK::SystemLanguageExtend::Arabic()) {
    // For example, TopRight becomes UpperRight. IgnoreAlignment skips only this Arabic step; other
    // languages still get the stored alignment back.
    if (!IgnoreAlignment) text->SetTextAnchor(AnchorOf(text->alignment()), false);
  } else {
    text->SetAlignment(_oriAlignmentOptions);
  }
}

void RightToLeftTextHelper::ReadFields(const engine::ComponentFields& f) {
  IgnoreAlignment = f.GetBool("IgnoreAlignment", IgnoreAlignment);
  Is3d = f.GetBool("Is3d", Is3d);
}

}  // namespace Marovia
