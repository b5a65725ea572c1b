/*
 * Filters and stores the text of an input field and tracks its focus. SetText and TypeText turn
 * UTF-8 into UTF-16 units, pass them through the limit, line and validation rules, write text_
 * back as UTF-8, refresh the label and then raise onValueChanged. Typing needs focus, which
 * ActivateInputField grants and DeactivateInputField ends with onEndEdit. Handlers run after text_
 * and the label are up to date, so they see the new state.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/templates/FieldList.h"
#include "runtime/text/Utf16.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

namespace {
// These helpers know ASCII only; an accented letter is neither a letter nor changed in case.
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsLower(char16_t c) { return c >= u'a' && c <= u'z'; }
bool IsUpper(char16_t c) { return c >= u'A' && c <= u'Z'; }
bool IsLetter(char16_t c) { return IsLower(c) || IsUpper(c); }
char16_t ToUpper(char16_t c) { return IsLower(c) ? static_cast<char16_t>(c - u'a' + u'A') : c; }
char16_t ToLower(char16_t c) { return IsUpper(c) ? static_cast<char16_t>(c - u'A' + u'a') : c; }
}  // namespace

// Returns the character to insert, possibly with its case changed, or 0 to refuse it. pos is the
// insertion index, and text does not yet contain ch.
char16_t InputField::Validate(CharacterValidation v, const std::u16string& text, int32_t pos, char16_t ch) {
  switch (v) {
    case CharacterValidation::None:
      return ch;
    case CharacterValidation::Integer:
    case CharacterValidation::Decimal: {
      // Nothing may go in front of an existing minus sign, so position 0 is closed to digits and
      // separators once there is one.
      bool hasSign = !text.empty() && text[0] == u'-';
      if (IsDigit(ch)) return (hasSign && pos == 0) ? 0 : ch;
      if (ch == u'-' && pos == 0 && !hasSign) return ch;
      // Point and comma share one slot: after "1.5" a comma is refused as well.
      if (v == CharacterValidation::Decimal && (ch == u'.' || ch == u',') &&
          text.find_first_of(u".,") == std::u16string::npos && !(hasSign && pos == 0)) {
        return ch;
      }
      return 0;
    }
    case CharacterValidation::Alphanumeric:
      return IsLetter(ch) || IsDigit(ch) ? ch : 0;
    case CharacterValidation::Name: {
      // The start of the text counts as following a space, so the first letter becomes upper case:
      // "anna bell" typed in order gives "Anna Bell".
      char16_t prev = pos > 0 && pos - 1 < static_cast<int32_t>(text.size()) ? text[static_cast<size_t>(pos - 1)] : u' ';
      // Words start upper case, the rest is lower case.
      if (IsLetter(ch)) return prev == u' ' ? ToUpper(ch) : ToLower(ch);
      if (ch == u'\'' || ch == u' ') {
        // No leading, doubled or mixed separators.
        if (pos == 0 || prev == u' ' || prev == u'\'') return 0;
        // The whole text may hold one apostrophe, while spaces can recur between words.
        if (text.find(ch) != std::u16string::npos && ch == u'\'') return 0;
        return ch;
      }
      return 0;
    }
    case CharacterValidation::EmailAddress: {
      if (IsLetter(ch) || IsDigit(ch)) return ch;
      if (ch == u'@') return text.find(u'@') == std::u16string::npos ? ch : 0;
      static const std::u16string kAllowed = u"!#$%&'*+-/=?^_`{|}~";
      if (kAllowed.find(ch) != std::u16string::npos) return ch;
      if (ch == u'.') {
        // Looks at both neighbours so that two dots never meet, even on insertion in the middle.
        // Append inserts at the end, where next is 0.
        char16_t prev = pos > 0 && pos - 1 < static_cast<int32_t>(text.size()) ? text[static_cast<size_t>(pos - 1)] : 0;
        char16_t next = pos < static_cast<int32_t>(text.size()) ? text[static_cast<size_t>(pos)] : 0;
        return prev != u'.' && next != u'.' ? ch : 0;
      }
      return 0;
    }
  }
  return 0;
}

void InputField::SetCharacterLimit(int32_t n) {
  // Zero means no limit, and negative values become zero. Running the current text through
  // SetTextInternal applies the new limit at once: "hello" with limit 3 becomes "hel" and raises
  // onValueChanged.
  characterLimit_ = n < 0 ? 0 : n;
  SetTextInternal(text_, true);
}

void InputField::SetContentType(ContentType t) {
  contentType_ = t;
  // Each preset overwrites the input type and validation; Custom leaves the individual settings as
  // they were.
  switch (t) {
    case ContentType::Standard:
    case ContentType::Autocorrected:
      inputType_ = t == ContentType::Standard ? InputType::Standard : InputType::AutoCorrect;
      characterValidation_ = CharacterValidation::None;
      break;
    case ContentType::IntegerNumber:
    case ContentType::Pin:
      characterValidation_ = CharacterValidation::Integer;
      inputType_ = t == ContentType::Pin ? InputType::Password : InputType::Standard;
      break;
    case ContentType::DecimalNumber: characterValidation_ = CharacterValidation::Decimal; inputType_ = InputType::Standard; break;
    case ContentType::Alphanumeric: characterValidation_ = CharacterValidation::Alphanumeric; inputType_ = InputType::Standard; break;
    case ContentType::Name: characterValidation_ = CharacterValidation::Name; inputType_ = InputType::Standard; break;
    case ContentType::EmailAddress: characterValidation_ = CharacterValidation::EmailAddress; inputType_ = InputType::Standard; break;
    case ContentType::Password: characterValidation_ = CharacterValidation::None; inputType_ = InputType::Password; break;
    case ContentType::Custom: break;
  }
  // The two free-text types and Custom keep their line type; the others are forced to a single
  // line.
  if (t != ContentType::Custom && t != ContentType::Standard && t != ContentType::Autocorrected) lineType_ = LineType::SingleLine;
  UpdateLabel();
}

bool InputField::Append(std::u16string& text, char16_t c) const {
  if (characterLimit_ > 0 && static_cast<int32_t>(text.size()) >= characterLimit_) return false;
  if (lineType_ == LineType::SingleLine && (c == u'\n' || c == u'\r' || c == u'\t')) return false;
  int32_t pos = static_cast<int32_t>(text.size());
  // A custom callback replaces the built-in validation altogether, but the limit and line checks
  // above still come first.
  char16_t v = onValidateInput ? onValidateInput(text, pos, c) : Validate(characterValidation_, text, pos, c);
  if (v == 0) return false;
  text.push_back(v);
  return true;
}

void InputField::SetTextInternal(const std::string& t, bool notify) {
  std::u16string in = sys::Utf8ToUtf16(t);
  std::u16string out;
  if (characterValidation_ != CharacterValidation::None || onValidateInput) {
    // The rules depend on what has been accepted so far, so the text is rebuilt one unit at a
    // time. With Integer validation "1a-2" becomes "12", as the minus is no longer at position 0.
    for (char16_t c : in) Append(out, c);
  } else {
    out = in;
    if (lineType_ == LineType::SingleLine) std::erase_if(out, [](char16_t c) { return c == u'\n' || c == u'\t'; });
    if (characterLimit_ > 0 && static_cast<int32_t>(out.size()) > characterLimit_) {
      // Never keep half of a surrogate pair.
      size_t cut = static_cast<size_t>(characterLimit_);
      // With limit 1 and a single emoji of two units, the cut would fall after the high surrogate,
      // so it moves back to 0 and the text becomes empty.
      if (cut > 0 && out[cut - 1] >= 0xD800 && out[cut - 1] <= 0xDBFF) --cut;
      out.resize(cut);
    }
  }
  std::string result = sys::Utf16ToUtf8(out);
  // Unchanged text raises no event, but the label is still refreshed.
  if (result == text_) {
    UpdateLabel();
    return;
  }
  text_ = result;
  UpdateLabel();
  if (notify) onValueChanged_.Invoke(text_);
}

void InputField::UpdateLabel() {
  if (Text* label = textComponent_.Get()) {
    if (inputType_ == InputType::Password) {
      // Masks per UTF-16 unit, so a character stored as a surrogate pair shows two asterisks.
      label->SetText(sys::Utf16ToUtf8(std::u16string(static_cast<size_t>(sys::Utf16Length(text_)), asteriskChar_)));
    } else {
      label->SetText(text_);
    }
  }
  if (Graphic* ph = placeholder_.Get()) ph->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!IsActive() || !IsInteractable()) return;
  focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a handler that calls this again returns at the check above and
  // onEndEdit is not raised twice.
  focused_ = false;
  onEndEdit_.Invoke(text_);
}

void InputField::TypeText(const std::string& utf8) {
  if (!focused_ || readOnly_) return;
  std::u16string t = sys::Utf8ToUtf16(text_);
  bool changed = false;
  for (char16_t c : sys::Utf8ToUtf16(utf8)) {
    // A line break submits unless the field takes newlines. For "ab\ncd" the pending "ab" is
    // stored and reported first, so that onSubmit sees it, and "cd" is dropped.
    if ((c == u'\n' || c == u'\r') && lineType_ != LineType::MultiLineNewline) {
      if (changed) {
        text_ = sys::Utf16ToUtf8(t);
        UpdateLabel();
        onValueChanged_.Invoke(text_);
        changed = false;
      }
      Submit();
      return;
    }
    // Append stands first because || would skip it once changed is true, losing every later
    // character.
    changed = Append(t, c) || changed;
  }
  if (!changed) return;
  text_ = sys::Utf16ToUtf8(t);
  UpdateLabel();
  onValueChanged_.Invoke(text_);
}

void InputField::Backspace() {
  if (!focused_ || readOnly_ || text_.empty()) return;
  int32_t n = sys::Utf16Length(text_);
  // Truncation never splits a pair: a pair at the end goes as a whole.
  text_ = sys::Utf16Truncate(text_, n - 1);
  UpdateLabel();
  onValueChanged_.Invoke(text_);
}

void InputField::Submit() {
  if (!focused_) return;
  // onSubmit comes before onEndEdit. If its handler already deactivated the field, the next call
  // does nothing.
  onSubmit_.Invoke(text_);
  DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
  // This event only starts editing; onSubmit_ is raised by Submit().
  if (IsActive() && IsInteractable() && !focused_) ActivateInputField();
}

void InputField::OnSelect(BaseEventData& e) {
  Selectable::OnSelect(e);
  if (activateOnSelect_) ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
  // Editing ends first, so onEndEdit runs before the base class handles the deselection.
  DeactivateInputField();
  Selectable::OnDeselect(e);
}

void InputField::OnDisable() {
  // Focus is dropped directly, without DeactivateInputField, so disabling raises no onEndEdit.
  focused_ = false;
  Selectable::OnDisable();
}

InputField::InputField() = default;
InputField::~InputField() = default;

void InputField::DeclareFields(FieldList<InputField>& f) {
  f.Base(&Selectable::DeclareFields);
  f.Link("textComponent", &InputField::textComponent_);
  f.Link("placeholder", &InputField::placeholder_);
  f.Value("text", &InputField::text_);
  f.Value("characterLimit", &InputField::characterLimit_);
  // The entries name members, not setters, so contentType does not run its preset here; the input
  // type, validation and line type it would set have entries of their own.
  f.Value("contentType", &InputField::contentType_);
  f.Value("inputType", &InputField::inputType_);
  f.Value("characterValidation", &InputField::characterValidation_);
  f.Value("lineType", &InputField::lineType_);
  f.Value("keyboardType", &InputField::keyboardType_);
  f.Value("asteriskChar", &InputField::asteriskChar_);
  f.Value("readOnly", &InputField::readOnly_);
  f.Value("hideMobileInput", &InputField::hideMobileInput_);
  f.Value("activateOnSelect", &InputField::activateOnSelect_);
  f.Value("caretColor", &InputField::caretColor_);
  f.Value("customCaretColor", &InputField::customCaretColor_);
  f.Value("selectionColor", &InputField::selectionColor_);
  f.Value("caretBlinkRate", &InputField::caretBlinkRate_);
  f.Value("caretWidth", &InputField::caretWidth_);
}

ENGINE_COMPONENT_FIELDS(InputField, "InputField", &InputField::DeclareFields);
ENGINE_LINK_ANCHOR(InputField);

}  // namespace engine
