/*
 * Loads the platform settings file on first use and keeps the parsed JSON object behind a mutex.
 * Callers take a section by name and read single values from it with a fallback, so a missing
 * file, section or key, or a value of the wrong type, ends in the caller's default. Changing the
 * assets folder forces a new load, while an override replaces the loaded content without touching
 * the file.
 */
#include "platform/android/PlatformSettings.h"

#include <memory>
#include <mutex>

#include "engine/app/Application.h"
#include "engine/app/RuntimeInitialize.h"
#include "engine/core/Debug.h"
#include "engine/files/SettingsFile.h"
#include "runtime/core/StaticState.h"
#include "runtime/json/JsonConvert.h"

namespace platform {

namespace {

struct SettingsState {
  std::mutex mutex;
  std::string assetsDir;  // empty: the engine's assets folder
  bool loaded = false;
  nlohmann::ordered_json root = nlohmann::ordered_json::object();
};

SettingsState& CurrentSettingsState() { return sys::Singleton<SettingsState>::I(); }

}  // namespace

void PlatformSettings::SetAssetsDir(const std::string& dir) {
  auto& s = CurrentSettingsState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.assetsDir = dir;
  // Makes the next Root call read the file in the new folder. This also discards content that
  // Override put in place.
  s.loaded = false;
}

std::string PlatformSettings::AssetsDir() {
  auto& s = CurrentSettingsState();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.assetsDir.empty() ? engine::Application::streamingAssetsPath() : s.assetsDir;
}

std::string PlatformSettings::FilePath() { return AssetsDir() + "/settings/platform/Platform.json"; }

const nlohmann::ordered_json& PlatformSettings::Root() {
  auto& s = CurrentSettingsState();
  // Must come before the lock: FilePath goes through AssetsDir, which locks the same non-recursive
  // mutex.
  std::string path = FilePath();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (!s.loaded) {
    // Set before the read, so a missing or broken file is tried and logged once rather than at
    // every access. The defaults then hold until SetAssetsDir or Override is called.
    s.loaded = true;
    // Clears the previous content first, so that a failed load does not leave values from an
    // earlier folder.
    s.root = nlohmann::ordered_json::object();
    // A missing file is usual in tests that bring no assets; a broken one is a mistake.
    if (auto text = engine::ReadSettingsText("PlatformSettings", path, engine::LogType::Warning)) {
      auto parsed = sys::TryParseJson(*text);
      if (parsed.is_discarded() || !parsed.is_object()) {
        engine::LogSettingsError("PlatformSettings", path, engine::LogType::Error, "not a JSON object",
                                 "the defaults are used");
      } else {
        s.root = std::move(parsed);
      }
    }
  }
  return s.root;
}

nlohmann::ordered_json PlatformSettings::Section(const std::string& name) {
  const auto& root = Root();
  auto it = root.find(name);
  // An empty object lets the value readers below run their normal lookup and return their
  // fallbacks. The caller gets its own copy of a section that exists.
  if (it == root.end() || !it->is_object()) return nlohmann::ordered_json::object();
  return *it;
}

void PlatformSettings::ApplyApplication() {
  const auto section = Section("application");
  // A missing entry sets an empty name instead of leaving the engine's current one.
  engine::Application::SetIdentifier(Text(section, "identifier", ""));
  engine::Application::SetProductName(Text(section, "productName", ""));
}

void PlatformSettings::Override(nlohmann::ordered_json root) {
  auto& s = CurrentSettingsState();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Marks the content as loaded, since otherwise the next Root call would replace it with the
  // file's.
  s.loaded = true;
  s.root = root.is_object() ? std::move(root) : nlohmann::ordered_json::object();
}

std::string PlatformSettings::Text(const nlohmann::ordered_json& section, const std::string& key,
                                   const std::string& fallback) {
  auto it = section.find(key);
  return (it != section.end() && it->is_string()) ? it->get<std::string>() : fallback;
}

double PlatformSettings::Number(const nlohmann::ordered_json& section, const std::string& key, double fallback) {
  auto it = section.find(key);
  // Integers and fractions are both accepted, but there is no conversion from text: with a
  // fallback of 34, the string "30" gives 34.
  return (it != section.end() && it->is_number()) ? it->get<double>() : fallback;
}

bool PlatformSettings::Flag(const nlohmann::ordered_json& section, const std::string& key, bool fallback) {
  auto it = section.find(key);
  return (it != section.end() && it->is_boolean()) ? it->get<bool>() : fallback;
}

}  // namespace platform

// Registers the copying of the application names with the engine's hook, so no other code here has
// to call ApplyApplication.
ENGINE_BEFORE_SCENE_LOAD(PlatformApplicationNames, [] { platform::PlatformSettings::ApplyApplication(); });
