#pragma once
// A text input. There is no on-screen keyboard: typing is fed by tests and the runner with
// TypeText / Backspace / Submit while the field is focused (a tap or ActivateInputField focuses
// it). Each typed character passes the content type's validation (or onValidateInput) and the
// character limit (UTF-16 units); the label shows the text (asterisks for passwords) and the
// placeholder is enabled while the text is empty. onValueChanged reports every change,
// onEndEdit the text when editing ends (submit or deactivation), onSubmit a submit.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  SYS_ENUM_IN_CLASS(ContentType, int32_t,
    Standard = 0, Autocorrected = 1, IntegerNumber = 2, DecimalNumber = 3, Alphanumeric = 4,
    Name = 5, EmailAddress = 6, Password = 7, Pin = 8, Custom = 9
  )
  SYS_ENUM_IN_CLASS(InputType, int32_t, Standard = 0, AutoCorrect = 1, Password = 2)
  SYS_ENUM_IN_CLASS(CharacterValidation, int32_t, None = 0, Integer = 1, Decimal = 2, Alphanumeric = 3, Name = 4, EmailAddress = 5)
  SYS_ENUM_IN_CLASS(LineType, int32_t, SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2)
  // (text so far, insertion index, character) -> the character to insert, or 0 to refuse it.
  using OnValidateInput = std::function<char16_t(const std::u16string& text, int32_t charIndex, char16_t added)>;

  const std::string& text() const { return text_; }
  void SetText(const std::string& t) { SetTextInternal(t, true); }
  void SetTextWithoutNotify(const std::string& t) { SetTextInternal(t, false); }
  int32_t characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int32_t n);
  ContentType contentType() const { return contentType_; }
  void SetContentType(ContentType t);
  InputType inputType() const { return inputType_; }
  void SetInputType(InputType t) { inputType_ = t; UpdateLabel(); }
  CharacterValidation characterValidation() const { return characterValidation_; }
  void SetCharacterValidation(CharacterValidation v) { characterValidation_ = v; }
  LineType lineType() const { return lineType_; }
  void SetLineType(LineType t) { lineType_ = t; }
  int32_t keyboardType() const { return keyboardType_; }
  void SetKeyboardType(int32_t t) { keyboardType_ = t; }
  char16_t asteriskChar() const { return asteriskChar_; }
  void SetAsteriskChar(char16_t c) { asteriskChar_ = c; UpdateLabel(); }
  bool readOnly() const { return readOnly_; }
  void SetReadOnly(bool v) { readOnly_ = v; }
  bool shouldHideMobileInput() const { return hideMobileInput_; }
  void SetShouldHideMobileInput(bool v) { hideMobileInput_ = v; }
  bool shouldActivateOnSelect() const { return activateOnSelect_; }
  void SetShouldActivateOnSelect(bool v) { activateOnSelect_ = v; }
  Color caretColor() const { return caretColor_; }
  void SetCaretColor(Color c) { caretColor_ = c; }
  bool customCaretColor() const { return customCaretColor_; }
  void SetCustomCaretColor(bool v) { customCaretColor_ = v; }
  Color selectionColor() const { return selectionColor_; }
  void SetSelectionColor(Color c) { selectionColor_ = c; }
  float caretBlinkRate() const { return caretBlinkRate_; }
  void SetCaretBlinkRate(float v) { caretBlinkRate_ = v; }
  int32_t caretWidth() const { return caretWidth_; }
  void SetCaretWidth(int32_t v) { caretWidth_ = v; }
  Text* textComponent() const { return textComponent_.Get(); }
  void SetTextComponent(Text* t) { textComponent_ = t; UpdateLabel(); }
  Graphic* placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Graphic* g) { placeholder_ = g; UpdateLabel(); }
  OnValidateInput onValidateInput;

  UiEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
  UiEvent<const std::string&>& onEndEdit() { return onEndEdit_; }
  UiEvent<const std::string&>& onSubmit() { return onSubmit_; }

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  // --- typing (tests, the runner); ignored unless focused and editable ---
  void TypeText(const std::string& utf8);
  void Backspace();
  // Return on a single-line field (or MultiLineSubmit): onSubmit and onEndEdit, then unfocused.
  void Submit();

  // The validation of one character (what the content type's rules allow).
  static char16_t Validate(CharacterValidation validation, const std::u16string& text, int32_t pos, char16_t ch);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnDisable() override;
  InputField();
  ~InputField() override;
  // Every field a copy keeps and a template reads (see engine/templates/FieldList.h).
  static void DeclareFields(FieldList<InputField>& f);

 private:
  void SetTextInternal(const std::string& t, bool notify);
  bool Append(std::u16string& text, char16_t c) const;
  void UpdateLabel();

  std::string text_;
  int32_t characterLimit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  InputType inputType_ = InputType::Standard;
  CharacterValidation characterValidation_ = CharacterValidation::None;
  LineType lineType_ = LineType::SingleLine;
  int32_t keyboardType_ = 0;
  char16_t asteriskChar_ = u'*';
  bool readOnly_ = false;
  bool hideMobileInput_ = false;
  bool activateOnSelect_ = true;
  Color caretColor_{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};
  bool customCaretColor_ = false;
  Color selectionColor_{168.0f / 255.0f, 206.0f / 255.0f, 1.0f, 192.0f / 255.0f};
  float caretBlinkRate_ = 0.85f;
  int32_t caretWidth_ = 1;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  UiEvent<const std::string&> onValueChanged_;
  UiEvent<const std::string&> onEndEdit_;
  UiEvent<const std::string&> onSubmit_;
  bool focused_ = false;
};

}  // namespace engine
