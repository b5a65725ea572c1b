#pragma once
// The input field of the right-to-left text: what is typed is shown by an RtlTextMesh (shaped and
// ordered for display), the placeholder while the text is empty. Typing is fed by tests and the
// runner (TypeText, Submit), as for the engine's input field.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"
#include "runtime/core/EnumNames.h"
#include "utility/ui/RtlTextMesh.h"

namespace Utility {

class RtlInputField : public engine::Selectable {
 public:
  // Numbered as this field numbers them (they differ from the engine field's).
  SYS_ENUM_IN_CLASS(CharacterValidation, int32_t,
    None = 0, Digit = 1, Integer = 2, Decimal = 3, Alphanumeric = 4, Name = 5, Regex = 6, EmailAddress = 7,
    CustomValidator = 8
  )

  const std::string& text() const { return text_; }
  void SetText(const std::string& value);

  RtlTextMesh* textComponent() const { return textComponent_.Get(); }
  void SetTextComponent(RtlTextMesh* t) {
    textComponent_ = t;
    UpdateLabel();
  }
  engine::Graphic* placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(engine::Graphic* g) {
    placeholder_ = g;
    UpdateLabel();
  }

  int32_t contentType = 0;
  int32_t inputType = 0;
  char16_t asteriskChar = u'*';
  int32_t keyboardType = 0;
  int32_t lineType = 0;
  bool shouldHideMobileInput = false;
  CharacterValidation characterValidation = CharacterValidation::None;
  int32_t characterLimit = 0;
  bool customCaretColor = false;
  engine::Color caretColor{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};
  engine::Color selectionColor{168.0f / 255.0f, 206.0f / 255.0f, 1.0f, 192.0f / 255.0f};
  float caretBlinkRate = 0.85f;
  int32_t caretWidth = 1;
  bool readOnly = false;

  engine::UiEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
  engine::UiEvent<const std::string&>& onEndEdit() { return onEndEdit_; }
  engine::UiEvent<const std::string&>& onSubmit() { return onSubmit_; }

  // Appends typed text (ignored when read-only), within the character limit in UTF-16 units.
  void TypeText(const std::string& utf8);
  // Return: onSubmit, then onEndEdit.
  void Submit();

 private:
  void UpdateLabel();

  std::string text_;
  engine::Ref<RtlTextMesh> textComponent_;
  engine::Ref<engine::Graphic> placeholder_;
  engine::UiEvent<const std::string&> onValueChanged_;
  engine::UiEvent<const std::string&> onEndEdit_;
  engine::UiEvent<const std::string&> onSubmit_;
};

}  // namespace Utility
