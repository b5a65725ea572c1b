/*
 * Chooses the current language and answers texts by key from the text holder, which is set up on
 * first need. The first Instance call creates the object with the device's language; SetUpHolder
 * later drops to English if the tables do not offer it. Language changes end in Refresh, which
 * walks the scene's Localization components and then tells the outside listeners. A lookup that
 * can fail comes in two styles, one throwing and one answering nothing.
 */
#include "common/i18n/I18n.h"

#include <unordered_map>

#include "common/i18n/Localization.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/Device.h"
#include "runtime/core/StaticState.h"
#include "runtime/text/Formatter.h"

namespace StagioSDK {

namespace {

// Shared by Instance and SetUpHolder. It is recursive, so a thread already holding it in one can
// enter the other without blocking itself.
std::recursive_mutex& Locker() {
  static std::recursive_mutex m;
  return m;
}

// Maps a lower-case language code to an entry of SystemLanguageExtend by name, or null when the
// code is not listed. "zh" is left out because the region decides between the two Chinese entries
// in RequestSystemLanguage. The names must match the Name column of SystemLanguageExtend::All
// exactly, or Find answers null.
const SystemLanguageExtend* ByCode(const std::string& code) {
  static const std::unordered_map<std::string, std::string> table = {
      {"af", "Afrikaans"}, {"ar", "Arabic"},    {"eu", "Basque"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
      {"ca", "Catalan"},   {"cs", "Czech"},     {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},
      {"et", "Estonian"},  {"fo", "Faroese"},   {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},
      {"el", "Greek"},     {"he", "Hebrew"},    {"hu", "Hungarian"},  {"is", "Icelandic"},  {"id", "Indonesian"},
      {"it", "Italian"},   {"ja", "Japanese"},  {"ko", "Korean"},     {"lv", "Latvian"},    {"lt", "Lithuanian"},
      {"no", "Norwegian"}, {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},
      {"sr", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"}, {"es", "Spanish"},    {"sv", "Swedish"},
      {"th", "Thai"},      {"tr", "Turkish"},   {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"hi", "Hindi"},
      {"ms", "Malay"},
  };
  auto it = table.find(code);
  return it == table.end() ? nullptr : SystemLanguageExtend::Find(it->second);
}

// Reads the user's locales through the Android configuration, in the order the system lists them.
// A failure is logged and not passed on; the locales gathered before it are still returned, so the
// list may be partial or empty.
std::vector<Locale> DeviceLocales() {
  std::vector<Locale> locales;
  try {
    platform::AndroidJavaClass player(platform::kPlayerClassName);
    auto activity = player.GetStatic<platform::AndroidJavaObject>("currentActivity");
    auto configuration = activity.Call<platform::AndroidJavaObject>("getResources").Call<platform::AndroidJavaObject>("getConfiguration");
    platform::AndroidJavaClass version("android.os.Build$VERSION");
    // Configuration.getLocales exists from API level 24; below that there is a single locale
    // field.
    if (version.GetStatic<int32_t>("SDK_INT") < 24) {
      auto l = configuration.Get<platform::AndroidJavaObject>("locale");
      locales.emplace_back(l.Call<std::string>("getCountry"), l.Call<std::string>("getLanguage"));
    } else {
      auto list = configuration.Call<platform::AndroidJavaObject>("getLocales");
      int32_t size = list.Call<int32_t>("size");
      for (int32_t i = 0; i < size; ++i) {
        auto l = list.Call<platform::AndroidJavaObject>("get", i);
        locales.emplace_back(l.Call<std::string>("getCountry"), l.Call<std::string>("getLanguage"));
      }
    }
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("I18n: the device locale list could not be read: ") + e.what());
  }
  return locales;
}

}  // namespace

void SetEngineSystemLanguage(int32_t value) {
  engine::Application::SetSystemLanguage(static_cast<engine::SystemLanguage>(value));
}
int32_t EngineSystemLanguage() { return static_cast<int32_t>(engine::Application::systemLanguage()); }

I18n::I18n() : _currentLanguage(RequestSystemLanguage(false)) {
  if (_currentLanguage == SystemLanguageExtend::Unknown()) _currentLanguage = SystemLanguageExtend::English();
}

I18n& I18n::Instance() {
  if (!sys::Singleton<I18n>::Exists()) {
    std::lock_guard<std::recursive_mutex> lock(Locker());
    return sys::Singleton<I18n>::I();
  }
  return sys::Singleton<I18n>::I();
}

// The second look at _holder happens under the lock, so a thread that waited here does not repeat
// the language check. If no table matches the current language, English is taken without testing
// that it is offered.
void I18n::SetUpHolder() {
  std::lock_guard<std::recursive_mutex> lock(Locker());
  if (_holder) return;
  _holder = &ResourcesTextHolder::Instance();
  bool offered = false;
  for (const auto& l : _holder->Languages()) offered = offered || l == _currentLanguage;
  if (!offered) _currentLanguage = SystemLanguageExtend::English();
}

ITextHolder& I18n::Holder() {
  if (!_holder) SetUpHolder();
  if (!_holder) throw std::runtime_error("I18n.Init(ITextHolder, uint) is not called!");
  return *_holder;
}

void I18n::Init(const SystemLanguageExtend& language) {
  I18n& i = Instance();
  // Must come before SetLocaleHolder, which returns at once for the current language and would
  // leave it unchecked. With a Thai device, tables without Thai and Init(Thai), the set-up first
  // falls back to English, then the search for Thai finds nothing and English stays.
  if (!i._holder) i.SetUpHolder();
  i.SetLocaleHolder(language, false);
}

void I18n::SetLocaleHolder(const SystemLanguageExtend& language, bool refresh) {
  if (language == _currentLanguage) return;
  for (const auto& l : Holder().Languages()) {
    if (l == language) {
      _currentLanguage = l;
      if (refresh) Refresh();
      return;
    }
  }
}

void I18n::SetCurrentLanguageExtend(const SystemLanguageExtend& language) {
  if (language == _currentLanguage) return;
  // Assigned before Refresh, because the components read the current language while they redraw.
  _currentLanguage = language;
  Refresh();
}

std::string I18n::Item(const std::string& key) {
  bool found = false;
  auto text = Holder().FindText(key, found);
  if (!found) throw ResourcesNotFoundException(key + "not found.");
  // A key stored without a value counts as found and gives the empty string here, while GetText
  // hands the missing value on as nullopt.
  return text.value_or(std::string());
}

std::optional<std::string> I18n::GetText(const std::string& key, const std::string& extName) {
  if (extName.empty()) {
    bool found = false;
    auto text = Holder().FindText(key, found);
    if (!found) throw ResourcesNotFoundException(key + "not found.");
    return text;
  }
  // No extension holder is ever added.
  throw ResourcesNotFoundException("not found ext: " + extName);
}

// Never throws for a missing key. Nullopt covers three cases the caller cannot tell apart: an
// extension was named, the key is absent, or the key has no value.
std::optional<std::string> I18n::GetTextOrNull(const std::string& key, const std::string& extName) {
  if (!extName.empty()) return std::nullopt;
  bool found = false;
  auto text = Holder().FindText(key, found);
  return found ? text : std::nullopt;
}

std::string I18n::GetFormattedText(const std::string& key, const sys::Args& args) {
  return StagioSDKTextUtils::Format(Item(key), args);
}

SystemLanguageExtend I18n::RequestSystemLanguage(bool engineMode) {
  if (engineMode && EngineSystemLanguage() != SystemLanguageExtend::UnknownFlag) {
    return SystemLanguageExtend::FromSystemLanguage(EngineSystemLanguage());
  }
  // The first locale that can be resolved wins. With "xx" before "fr" and an engine language other
  // than Indonesian, "xx" is passed over and French is returned.
  for (const Locale& locale : DeviceLocales()) {
    if (locale.Language == "zh") {
      // Every region but "CN", an empty one included, gives traditional Chinese. Locale has
      // already upper-cased the region and lower-cased the language, so plain comparison is
      // enough.
      return locale.Region == "CN" ? SystemLanguageExtend::ChineseSimplified() : SystemLanguageExtend::ChineseTraditional();
    }
    if (const auto* l = ByCode(locale.Language)) return *l;
    // Java has long reported Indonesian under the old code "in", which ByCode does not list, so
    // the engine's own value settles it.
    if (EngineSystemLanguage() == SystemLanguageExtend::Indonesian().Flag()) return SystemLanguageExtend::Indonesian();
  }
  return SystemLanguageExtend::English();
}

void I18n::Refresh() {
  LanguageConfigures configures;
  configures.LanguageChange = true;
  // Passing true includes inactive children, so hidden panels are redrawn as well.
  for (engine::GameObject* root : engine::Scene::GetRootGameObjects()) {
    if (!root) continue;
    for (Localization* l : root->GetComponentsInChildren<Localization>(true)) l->OnConfiguresChange(configures);
  }
  // Called through a copy, so the callback may replace or clear OnLanguageChanged while it runs.
  auto callback = Instance().OnLanguageChanged;
  if (callback) callback(configures);
  Instance().LanguageChanged().Invoke();
}

std::string StagioSDKTextUtils::Format(const std::string& format, const sys::Args& args) {
  return sys::FormatArgs(format, args);
}

}  // namespace StagioSDK
