/*
 * Each change of the text goes through SetText, which cuts it to the limit, stores it, updates the
 * label and only then tells the listeners.
 */
#include "utility/ui/RtlInputField.h"

#include "runtime/text/Utf16.h"

namespace Utility {

void RtlInputField::SetText(const std::string& value) {
  std::string v = value;
  if (characterLimit > 0) v = sys::Utf16Truncate(v, characterLimit);
  // Typing into a full field ends here too: the cut text equals the old one, so onValueChanged
  // stays silent.
  if (v == text_) {
    UpdateLabel();
    return;
  }
  text_ = v;
  UpdateLabel();
  onValueChanged_.Invoke(text_);
}

void RtlInputField::TypeText(const std::string& utf8) {
  if (readOnly) return;
  SetText(text_ + utf8);
}

void RtlInputField::Submit() {
  onSubmit_.Invoke(text_);
  onEndEdit_.Invoke(text_);
}

void RtlInputField::UpdateLabel() {
  if (RtlTextMesh* label = textComponent_.Get()) {
    if (inputType == 2) {
      // Only the label is masked; text_ and the events keep the real text.
      std::u16string hidden(static_cast<size_t>(sys::Utf16Length(text_)), asteriskChar);
      label->SetTextValue(sys::Utf16ToUtf8(hidden));
    } else {
      label->SetTextValue(text_);
    }
  }
  if (engine::Graphic* ph = placeholder_.Get()) ph->SetEnabled(text_.empty());
}

}  // namespace Utility
