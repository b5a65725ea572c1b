#pragma once
// Texts by key in the current language. On first use the language is the device's preferred one
// (English when unknown); Init replaces it with a language the tables offer.
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

#include "common/i18n/SystemLanguageExtend.h"
#include "common/i18n/TextHolder.h"
#include "runtime/core/Args.h"
#include "runtime/core/Event.h"

namespace StagioSDK {

// Missing texts and extensions.
class ResourcesNotFoundException : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Description of a change the scene is told about.
class IConfigures {
 public:
  virtual ~IConfigures() = default;
};

class LanguageConfigures : public IConfigures {
 public:
  bool LanguageChange = false;
};

class I18n {
 public:
  static I18n& Instance();
  // Sets up the text holder when missing, then the language (without refreshing the scene).
  static void Init(const SystemLanguageExtend& language);

  // Nothing when `language` is current; a language the tables do not offer is ignored.
  void SetLocaleHolder(const SystemLanguageExtend& language, bool refresh);
  const SystemLanguageExtend& CurrentLanguageExtend() const { return _currentLanguage; }
  // Makes the language current without checking the tables and refreshes the scene.
  void SetCurrentLanguageExtend(const SystemLanguageExtend& language);
  // The engine system-language value (43 for extended languages).
  int32_t CurrentLanguage() const { return _currentLanguage.ToSystemLanguage(); }

  // A missing key throws ResourcesNotFoundException (key + "not found.").
  std::string Item(const std::string& key);
  std::optional<std::string> GetText(const std::string& key, const std::string& extName = {});
  std::optional<std::string> GetTextOrNull(const std::string& key, const std::string& extName = {});
  std::string GetFormattedText(const std::string& key, const sys::Args& args);

  // The device language: the engine's when known (engine mode), else the Android locale list.
  static SystemLanguageExtend RequestSystemLanguage(bool engineMode);
  // Tells every Localization of the scene and OnLanguageChanged that the language changed.
  static void Refresh();

  std::function<void(const IConfigures&)> OnLanguageChanged;
  // Raised by Refresh after OnLanguageChanged, for any number of listeners.
  sys::Event<>& LanguageChanged() { return languageChanged_; }

  I18n();

 private:
  ITextHolder& Holder();
  void SetUpHolder();

  ITextHolder* _holder = nullptr;
  SystemLanguageExtend _currentLanguage;
  sys::Event<> languageChanged_;
};

// The engine's reported system language (43 when unknown), as the application facts report it.
void SetEngineSystemLanguage(int32_t value);
int32_t EngineSystemLanguage();

struct StagioSDKTextUtils {
  // Composite formatting; a malformed format gives the format unformatted (and a log line).
  static std::string Format(const std::string& format, const sys::Args& args);
};

}  // namespace StagioSDK
