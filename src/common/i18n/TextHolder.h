#pragma once
// Text holders: the language index (language -> display name) and the table of the language in
// use, loaded on the first lookup after a language change. One table is in memory at a time.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "common/i18n/LanguageTextAsset.h"
#include "common/i18n/SystemLanguageExtend.h"

namespace StagioSDK {

class ITextHolder {
 public:
  virtual ~ITextHolder() = default;
  // The text of the key in the current language; found is false when the key is missing.
  virtual std::optional<std::string> FindText(const std::string& key, bool& found) = 0;
  virtual const std::vector<SystemLanguageExtend>& Languages() const = 0;
};

class AbsTextHolder : public ITextHolder {
 public:
  // Reads the index; an index name that is no known language throws "Unknown language: " + name.
  void Init(const std::vector<uint8_t>& indexBytes);

  std::optional<std::string> FindText(const std::string& key, bool& found) override;
  const std::vector<SystemLanguageExtend>& Languages() const override { return Languages_; }
  // The display name of a language from the index, empty when the index does not offer it.
  const sys::Dictionary<int32_t, std::string>& DisplayLanguages() const { return DisplayLanguages_; }
  const SystemLanguageExtend& CurrentLoadLanguage() const { return CurrentLoadLanguage_; }

 protected:
  // The bytes of a language's table; nothing when it has none.
  virtual std::optional<std::vector<uint8_t>> LoadLanguageFromStream(const std::string& languageName) = 0;

 private:
  SystemLanguageExtend CurrentLoadLanguage_ = SystemLanguageExtend::Unknown();
  TextMap Texts_;
  std::vector<SystemLanguageExtend> Languages_;
  sys::Dictionary<int32_t, std::string> DisplayLanguages_;  // by flag, in index order
  std::mutex textsLock_;
};

// The holder over the bundled language files ("StagioI18n/i18n" and "StagioI18n/" + name).
class ResourcesTextHolder : public AbsTextHolder {
 public:
  using Loader = std::function<std::optional<std::vector<uint8_t>>(const std::string& path)>;

  static ResourcesTextHolder& Instance();
  // Where the bundled files are read from (tests point it at fixtures); reset with the world.
  static void SetLoader(Loader loader);
  // The bytes of a bundled text resource by path ("StagioI18n/i18n"); nothing when absent.
  static std::optional<std::vector<uint8_t>> ReadFromTextAsset(const std::string& path);

 protected:
  std::optional<std::vector<uint8_t>> LoadLanguageFromStream(const std::string& languageName) override;
};

}  // namespace StagioSDK
