/*
 * Turns bundled language files into key lookups for the current language. Init reads the index of
 * offered languages, and FindText compares the loaded language with the one I18n reports, swapping
 * in another table when they differ. ResourcesTextHolder supplies the bytes through a replaceable
 * loader or the streaming assets, and builds its shared holder on first use.
 */
#include "common/i18n/TextHolder.h"

#include <stdexcept>

#include "common/i18n/I18n.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "runtime/core/StaticState.h"

namespace StagioSDK {

void AbsTextHolder::Init(const std::vector<uint8_t>& indexBytes) {
  TextMap index;
  LanguageTextAsset::Reader(indexBytes, index);
  DisplayLanguages_.Clear();
  Languages_.clear();
  for (const auto& [name, display] : index) {
    SystemLanguageExtend language = SystemLanguageExtend::CreateFrom(name, true);
    DisplayLanguages_.Set(language.Flag(), display.value_or(std::string()));
    bool listed = false;
    for (const auto& l : Languages_) listed = listed || l == language;
    if (!listed) Languages_.push_back(language);
  }
}

// A key that is present without a text gives found as true and still returns nothing, so callers
// must test both.
std::optional<std::string> AbsTextHolder::FindText(const std::string& key, bool& found) {
  const SystemLanguageExtend current = I18n::Instance().CurrentLanguageExtend();
  if (!(CurrentLoadLanguage_ == current)) {
    std::lock_guard<std::mutex> lock(textsLock_);
    if (!(CurrentLoadLanguage_ == current)) {
      // A failed load leaves the loaded language unchanged, so the next lookup tries again.
      auto bytes = LoadLanguageFromStream(current.Name);
      // A language the player may pick but that has no table of its own reads the English one,
      // so that every text still shows.
      const SystemLanguageExtend fallback = SystemLanguageExtend::English();
      if (!bytes && !(current == fallback)) {
        bytes = LoadLanguageFromStream(fallback.Name);
        if (bytes) engine::Debug::LogWarning("I18n: no language table for " + current.Name + ", English texts shown");
      }
      if (!bytes) {
        engine::Debug::LogError("I18n: no language table for " + current.Name);
        found = false;
        return std::nullopt;
      }
      // Parsed into a local map first, so the old table stays in place until the new one is
      // complete.
      TextMap fresh;
      LanguageTextAsset::Reader(*bytes, fresh);
      Texts_ = std::move(fresh);
      // Records the requested language even when the English table was read, otherwise each lookup
      // would load it again.
      CurrentLoadLanguage_ = current;
    }
  }
  const auto* entry = Texts_.Find(key);
  found = entry != nullptr;
  return entry ? *entry : std::nullopt;
}

namespace {

// Instance and loader share one record, so dropping the singleton clears both together.
struct HolderState {
  std::unique_ptr<ResourcesTextHolder> instance;
  ResourcesTextHolder::Loader loader;
};

HolderState& State() { return sys::Singleton<HolderState>::I(); }

std::optional<std::vector<uint8_t>> ReadBundled(const std::string& path) {
  // The language files are bundled under the asset store at their address.
  return engine::FileSystem::ReadAllBytes(engine::Application::streamingAssetsPath() + "/addressables/" + path);
}

}  // namespace

ResourcesTextHolder& ResourcesTextHolder::Instance() {
  auto& s = State();
  if (!s.instance) {
    auto holder = std::make_unique<ResourcesTextHolder>();
    auto index = ReadFromTextAsset("StagioI18n/i18n");
    if (!index) throw std::runtime_error("I18n.Init(ITextHolder, uint) is not called!");
    holder->Init(*index);
    // Stored only after Init succeeds; if it throws, the next call starts over.
    s.instance = std::move(holder);
  }
  return *s.instance;
}

// An index already read is kept, so set the loader before the first Instance call.
void ResourcesTextHolder::SetLoader(Loader loader) { State().loader = std::move(loader); }

std::optional<std::vector<uint8_t>> ResourcesTextHolder::ReadFromTextAsset(const std::string& path) {
  auto& s = State();
  return s.loader ? s.loader(path) : ReadBundled(path);
}

std::optional<std::vector<uint8_t>> ResourcesTextHolder::LoadLanguageFromStream(const std::string& languageName) {
  return ReadFromTextAsset("StagioI18n/" + languageName);
}

}  // namespace StagioSDK
