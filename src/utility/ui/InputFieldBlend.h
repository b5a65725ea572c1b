#pragma once
// A text input that works in right-to-left languages: Init puts the right-to-left input field on
// this object when the language is Arabic, the engine's input field otherwise, wires it to the
// matching backends of two TextBlend labels (typed text and placeholder) and passes the settings
// on. Every operation checks the language anew; a field of the other kind is not touched.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIBehaviour.h"
#include "utility/ui/RtlInputField.h"
#include "utility/ui/TextBlend.h"

namespace engine {
class ComponentFields;
}

namespace Utility {

class InputFieldBlend : public engine::UIBehaviour {
 public:
  using TextAction = std::function<void(const std::string&)>;

  // The plain field's validation as the right-to-left field numbers it (none for anything else).
  static RtlInputField::CharacterValidation MapValidation(int32_t plainValidation);
  // Right-to-left: the localisation's current language is Arabic.
  static bool RTL();

  void Init();
  // Empties the text of the field of the current language's kind, when it exists.
  void Clear();
  void AddSubmitListener(TextAction action);
  void AddValueChangedListener(TextAction action);
  void InitPlaceHolder(const std::string& text);

  TextBlend* textComponent() const { return m_TextComponent.Get(); }
  void SetTextComponent(TextBlend* t) { m_TextComponent = t; }
  TextBlend* placeholder() const { return m_Placeholder.Get(); }
  void SetPlaceholder(TextBlend* t) { m_Placeholder = t; }

  RtlInputField* richField() const { return richField_.Get(); }
  engine::InputField* plainField() const { return plainField_.Get(); }

  int32_t m_ContentType = 0;
  int32_t m_InputType = 0;
  char16_t m_AsteriskChar = u'*';
  int32_t m_KeyboardType = 0;
  int32_t m_LineType = 0;
  bool m_HideMobileInput = false;
  int32_t m_CharacterValidation = 0;
  int32_t m_CharacterLimit = 0;
  engine::Color m_CaretColor{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};
  bool m_CustomCaretColor = false;
  engine::Color m_SelectionColor{168.0f / 255.0f, 206.0f / 255.0f, 1.0f, 192.0f / 255.0f};
  float m_CaretBlinkRate = 0.85f;
  int32_t m_CaretWidth = 1;
  bool m_ReadOnly = false;

  void ReadFields(const engine::ComponentFields& fields);

 private:
  engine::Ref<RtlInputField> richField_;
  engine::Ref<engine::InputField> plainField_;
  engine::Ref<TextBlend> m_TextComponent;
  engine::Ref<TextBlend> m_Placeholder;
};

}  // namespace Utility
