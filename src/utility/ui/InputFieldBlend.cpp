/*
 * Keeps one set of settings and builds from it whichever input field the current language needs.
 * ReadFields fills the settings and label references, Init creates the field and copies the
 * settings into it, and the listener methods then attach to that field. Settings are copied only
 * at creation, so they have to be in place before Init, and listeners have to be added after it.
 */
#include "utility/ui/InputFieldBlend.h"

#include "common/i18n/I18n.h"
#include "common/i18n/SystemLanguageExtend.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"

namespace Utility {

ENGINE_TEMPLATE_COMPONENT(InputFieldBlend, "InputFieldBlend");

using Validation = RtlInputField::CharacterValidation;

namespace {
// Both ends are allowed: with max 9, 9 stays 9, while 10 and -1 become 0.
int32_t InRange(int32_t value, int32_t max) { return value >= 0 && value <= max ? value : 0; }
}  // namespace

// The two fields number their validations differently, so a plain cast would not do; 0 and unknown
// numbers give None.
Validation InputFieldBlend::MapValidation(int32_t v) {
  switch (v) {
    case 1: return Validation::Integer;
    case 2: return Validation::Decimal;
    case 3: return Validation::Alphanumeric;
    case 4: return Validation::Name;
    case 5: return Validation::EmailAddress;
    default: return Validation::None;
  }
}

bool InputFieldBlend::RTL() {
  return StagioSDK::I18n::Instance().CurrentLanguageExtend() == StagioSDK::SystemLanguageExtend::Arabic();
}

void InputFieldBlend::Init() {
  if (RTL()) {
    // The other kind is destroyed at once, before the new field is added, so the two do not share
    // the object. Its listeners go with it and have to be added again after a language change.
    if (engine::InputField* plain = plainField_.Get()) engine::DestroyImmediate(plain);
    plainField_.Reset();
    // A field that already exists is kept as it is; changed settings do not reach it through
    // another Init.
    if (!richField_) {
      auto* f = gameObject()->AddComponent<RtlInputField>();
      f->SetTransition(engine::Selectable::Transition::None);
      f->SetTextComponent(m_TextComponent ? m_TextComponent->RtlTextMesh() : nullptr);
      f->SetPlaceholder(m_Placeholder ? m_Placeholder->RtlTextMesh() : nullptr);
      // Same rule as InRange(m_ContentType, 9): a number outside the list falls back to 0.
      f->contentType = m_ContentType >= 1 && m_ContentType <= 9 ? m_ContentType : 0;
      f->inputType = m_InputType == 1 || m_InputType == 2 ? m_InputType : 0;
      f->asteriskChar = m_AsteriskChar;
      f->keyboardType = m_KeyboardType;
      f->lineType = m_LineType == 1 || m_LineType == 2 ? m_LineType : 0;
      f->shouldHideMobileInput = m_HideMobileInput;
      f->characterValidation = MapValidation(m_CharacterValidation);
      f->characterLimit = m_CharacterLimit;
      f->customCaretColor = m_CustomCaretColor;
      f->caretColor = m_CaretColor;
      f->selectionColor = m_SelectionColor;
      f->caretBlinkRate = m_CaretBlinkRate;
      f->caretWidth = m_CaretWidth;
      f->readOnly = m_ReadOnly;
      richField_ = f;
    }
  } else {
    if (RtlInputField* rich = richField_.Get()) engine::DestroyImmediate(rich);
    richField_.Reset();
    if (!plainField_) {
      auto* f = gameObject()->AddComponent<engine::InputField>();
      f->SetTransition(engine::Selectable::Transition::None);
      f->SetTextComponent(m_TextComponent ? m_TextComponent->UguiText() : nullptr);
      f->SetPlaceholder(m_Placeholder ? m_Placeholder->UguiText() : nullptr);
      // Values outside the field's own lists are taken as its standard settings.
      f->SetContentType(static_cast<engine::InputField::ContentType>(InRange(m_ContentType, 9)));
      f->SetInputType(static_cast<engine::InputField::InputType>(InRange(m_InputType, 2)));
      f->SetAsteriskChar(m_AsteriskChar);
      f->SetKeyboardType(m_KeyboardType);
      f->SetLineType(static_cast<engine::InputField::LineType>(InRange(m_LineType, 2)));
      f->SetShouldHideMobileInput(m_HideMobileInput);
      // The setting already uses the plain field's numbering, so a range check and a cast are
      // enough here.
      f->SetCharacterValidation(
          static_cast<engine::InputField::CharacterValidation>(InRange(m_CharacterValidation, 5)));
      f->SetCharacterLimit(m_CharacterLimit);
      f->SetCustomCaretColor(m_CustomCaretColor);
      f->SetCaretColor(m_CaretColor);
      f->SetSelectionColor(m_SelectionColor);
      f->SetCaretBlinkRate(m_CaretBlinkRate);
      f->SetCaretWidth(m_CaretWidth);
      f->SetReadOnly(m_ReadOnly);
      f->SetShouldActivateOnSelect(false);
      plainField_ = f;
    }
  }
  // Runs even when the field was kept, so each Init discards text typed so far.
  Clear();
}

void InputFieldBlend::Clear() {
  if (RTL()) {
    if (RtlInputField* f = richField_.Get()) f->SetText("");
  } else {
    if (engine::InputField* f = plainField_.Get()) f->SetText("");
  }
}

// The event differs by kind: onSubmit on the right-to-left field, onEndEdit on the plain one.
// Without a field for the current language, the action is dropped.
void InputFieldBlend::AddSubmitListener(TextAction action) {
  if (RTL()) {
    if (RtlInputField* f = richField_.Get()) f->onSubmit().AddListener(std::move(action));
  } else {
    if (engine::InputField* f = plainField_.Get()) f->onEndEdit().AddListener(std::move(action));
  }
}

void InputFieldBlend::AddValueChangedListener(TextAction action) {
  if (RTL()) {
    if (RtlInputField* f = richField_.Get()) f->onValueChanged().AddListener(std::move(action));
  } else {
    if (engine::InputField* f = plainField_.Get()) f->onValueChanged().AddListener(std::move(action));
  }
}

// Writes to the label and not to the field, so it does not depend on Init; without a placeholder
// it does nothing.
void InputFieldBlend::InitPlaceHolder(const std::string& text) {
  if (TextBlend* p = m_Placeholder.Get()) p->SetText(text);
}

// Each current value is passed along as the fallback for its own key. Only members change here; an
// existing field is not updated.
void InputFieldBlend::ReadFields(const engine::ComponentFields& f) {
  f.Reference("m_TextComponent", m_TextComponent);
  f.Reference("m_Placeholder", m_Placeholder);
  m_ContentType = f.GetInt("m_ContentType", m_ContentType);
  m_InputType = f.GetInt("m_InputType", m_InputType);
  // The mask character is read as an integer code, and the cast keeps its low 16 bits.
  m_AsteriskChar = static_cast<char16_t>(f.GetInt("m_AsteriskChar", m_AsteriskChar));
  m_KeyboardType = f.GetInt("m_KeyboardType", m_KeyboardType);
  m_LineType = f.GetInt("m_LineType", m_LineType);
  m_HideMobileInput = f.GetBool("m_HideMobileInput", m_HideMobileInput);
  m_CharacterValidation = f.GetInt("m_CharacterValidation", m_CharacterValidation);
  m_CharacterLimit = f.GetInt("m_CharacterLimit", m_CharacterLimit);
  m_CaretColor = f.GetColor("m_CaretColor", m_CaretColor);
  m_CustomCaretColor = f.GetBool("m_CustomCaretColor", m_CustomCaretColor);
  m_SelectionColor = f.GetColor("m_SelectionColor", m_SelectionColor);
  m_CaretBlinkRate = f.GetFloat("m_CaretBlinkRate", m_CaretBlinkRate);
  m_CaretWidth = f.GetInt("m_CaretWidth", m_CaretWidth);
  m_ReadOnly = f.GetBool("m_ReadOnly", m_ReadOnly);
}

}  // namespace Utility
