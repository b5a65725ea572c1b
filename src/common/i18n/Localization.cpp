/*
 * Shows the text of a key on a text element of the same object. Start, the setters and
 * I18n::Refresh lead to RefreshText, which looks the key up and passes the result to the
 * transformText listeners or to SetText. SetText finds its target through Bind, which remembers it
 * until Rebind.
 */
#include "common/i18n/Localization.h"

#include <stdexcept>

#include "common/i18n/I18n.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Text.h"

namespace StagioSDK {

class Localization::EngineTextHolder : public ILocalizationTextHolder {
 public:
  explicit EngineTextHolder(engine::Text* text) : text_(text) {}
  std::string Text() const override { return text_ ? text_->text() : std::string(); }
  void SetText(const std::string& text) override {
    if (auto* t = text_.Get()) t->SetText(text);
  }

 private:
  engine::Ref<engine::Text> text_;
};

Localization::Localization() = default;
// Defined here because destroying engineText_ needs the complete EngineTextHolder, which the
// header only declares.
Localization::~Localization() = default;

void Localization::SetKey(const std::string& value) {
  key = value;
  RefreshText();
}

void Localization::SetExtName(const std::string& value) {
  if (value == extName) return;
  extName = value;
  RefreshText();
}

// Finds the element once and caches it. A holder already set is returned whatever holderType says,
// so a changed type takes effect only after Rebind. A null result is not cached, and the next call
// searches again.
ILocalizationTextHolder* Localization::Bind() {
  if (holder_) return holder_;
  switch (holderType) {
    case LocalizationType::LocalizationTextHolder:
      return nullptr;
    case LocalizationType::Text:
    case LocalizationType::RichText:
    case LocalizationType::RichTextUI:
      for (auto* element : gameObject()->GetComponents<ILocalizationTextElement>()) {
        if (element->ElementKind() == holderType) {
          holder_ = element;
          break;
        }
      }
      // Only the plain kind falls back to the engine's Text, wrapped in an adapter this component
      // owns.
      if (!holder_ && holderType == LocalizationType::Text) {
        if (auto* text = gameObject()->GetComponent<engine::Text>()) {
          engineText_ = std::make_unique<EngineTextHolder>(text);
          holder_ = engineText_.get();
        }
      }
      return holder_;
  }
  throw std::out_of_range("Localization: unknown holder type " + std::to_string(static_cast<int32_t>(holderType)));
}

std::string Localization::Text() {
  auto* h = Bind();
  return h ? h->Text() : std::string();
}

void Localization::SetText(const std::string& text) {
  auto* h = Bind();
  if (!h) return;
  if (holderType == LocalizationType::RichText || holderType == LocalizationType::RichTextUI) {
    if (auto* element = dynamic_cast<ILocalizationTextElement*>(h)) {
      // Set on every write, so leaving Arabic turns right-to-left display off again.
      element->SetRightToLeft(I18n::Instance().CurrentLanguageExtend() == SystemLanguageExtend::Arabic());
    }
  }
  h->SetText(text);
}

void Localization::RefreshText() {
  // Inactive objects are refreshed too, so a kept, hidden panel shows the current language.
  if (!enabled()) return;
  std::string text;
  // An empty key skips both the lookup and the transformText listeners and blanks the element.
  if (!key.empty()) {
    std::optional<std::string> found = I18n::Instance().GetTextOrNull(key, extName);
    if (found) {
      text = *found;
    } else if (!immuneError) {
      // A template may name a key the language table lacks: the key shows, so it can be found.
      engine::Debug::LogError("Localization: no text for the key '" + key + "'" +
                              (extName.empty() ? std::string() : " in '" + extName + "'"));
      // Also reached for a key stored without a value. With immuneError set, neither the log nor
      // the key appears and the text stays empty.
      text = key;
    }
    if (!transformText.Empty()) {
      transformText.Invoke(this, text);
      return;
    }
  }
  SetText(text);
}

void Localization::Rebind() {
  if (holderType == LocalizationType::LocalizationTextHolder) return;
  // Both are cleared before Bind, which would otherwise return the old holder; holder_ may point
  // at the adapter being destroyed.
  holder_ = nullptr;
  engineText_.reset();
  Bind();
}

void Localization::OnConfiguresChange(const IConfigures& configures) {
  if (const auto* l = dynamic_cast<const LanguageConfigures*>(&configures); l && l->LanguageChange) RefreshText();
}

// Templates name the key of a static label; the text element is found on the same object.
ENGINE_COMPONENT_FIELDS(Localization, "Localization", [](engine::FieldList<Localization>& f) {
  f.Value("key", &Localization::key);
  f.Value("extName", &Localization::extName);
  f.Value("immuneError", &Localization::immuneError);
});

}  // namespace StagioSDK
