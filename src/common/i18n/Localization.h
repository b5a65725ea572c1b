#pragma once
// Binds a text key to a text element of the scene and shows it again when the language changes.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "runtime/core/Event.h"

namespace engine {
class Text;
}

namespace StagioSDK {

class IConfigures;

enum class LocalizationType : int32_t { Text = 1, LocalizationTextHolder = 2, RichText = 3, RichTextUI = 4 };

// Any component whose text can be read and written (kind 2, set by hand).
class ILocalizationTextHolder {
 public:
  virtual ~ILocalizationTextHolder() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
};

// The text elements the component binds itself to (kinds 1, 3 and 4): the engine's text and the
// rich-text renderer's scene and UI texts implement this.
class ILocalizationTextElement : public ILocalizationTextHolder {
 public:
  virtual LocalizationType ElementKind() const = 0;
  // Rich texts only: right-to-left display.
  virtual void SetRightToLeft(bool /*rtl*/) {}
};

class Localization : public engine::MonoBehaviour {
 public:
  Localization();
  ~Localization() override;

  std::string key;
  LocalizationType holderType = LocalizationType::Text;
  bool immuneError = false;
  std::string extName;
  // When it has listeners they receive (component, text) instead of the element.
  sys::Event<Localization*, const std::string&> transformText;

  const std::string& Key() const { return key; }
  void SetKey(const std::string& value);
  const std::string& ExtName() const { return extName; }
  void SetExtName(const std::string& value);
  LocalizationType HolderType() const { return holderType; }
  void SetHolderType(LocalizationType type) { holderType = type; }
  ILocalizationTextHolder* Holder() const { return holder_; }
  // Kind 2: the element must be set by hand.
  void SetHolder(ILocalizationTextHolder* holder) { holder_ = holder; }
  sys::Event<Localization*, const std::string&>& TransformText() { return transformText; }

  std::string Text();
  void SetText(const std::string& text);
  void RefreshText();
  void Rebind();
  void OnConfiguresChange(const IConfigures& configures);

  void Start() override { RefreshText(); }

 private:
  class EngineTextHolder;
  ILocalizationTextHolder* Bind();
  ILocalizationTextHolder* holder_ = nullptr;
  // Kind 1 on an object whose text is the engine's own Text component.
  std::unique_ptr<EngineTextHolder> engineText_;
};

}  // namespace StagioSDK
