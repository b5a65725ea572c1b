#include "backend/core/FirebaseSettings.h"

#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "engine/files/SettingsFile.h"
#include "engine/web/SecureAddress.h"
#include "runtime/core/StaticState.h"
#include "runtime/json/JsonSettings.h"

namespace FirebaseExt {

namespace {

struct Holder {
  std::optional<FirebaseSettings> settings;
};

FirebaseSettings Load() {
  const std::string path =
      engine::FileSystem::Combine(engine::Application::streamingAssetsPath(), FirebaseSettings::RelativePath);
  return engine::LoadSettingsFile<FirebaseSettings>("FirebaseSettings", path, engine::LogType::Warning,
                                                    "what cannot be read keeps its default", &FirebaseSettings::Parse);
}

}  // namespace

const FirebaseSettings& FirebaseSettings::Current() {
  auto& h = sys::Singleton<Holder>::I();
  if (!h.settings) h.settings = Load();
  return *h.settings;
}

void FirebaseSettings::Override(FirebaseSettings settings) { sys::Singleton<Holder>::I().settings = std::move(settings); }

FirebaseSettings FirebaseSettings::Parse(const std::string& text, std::string& error) {
  FirebaseSettings s;
  error = sys::ReadSettings(text, s).Describe();
  // Addresses are built as base + "/" + path: a base ending in "/" would double it.
  if (!s.baseUrl.empty() && s.baseUrl.back() == '/') s.baseUrl.pop_back();
  // Tokens and account files travel on these: a plain address is refused, not used.
  const FirebaseSettings defaults;
  for (auto [name, value, fallback] : {std::tuple{"baseUrl", &s.baseUrl, &defaults.baseUrl},
                                       std::tuple{"storageDownloadEndpoint", &s.storageDownloadEndpoint,
                                                  &defaults.storageDownloadEndpoint}}) {
    if (engine::IsHttpsAddress(*value)) continue;
    if (!error.empty()) error += "; ";
    error += std::string("'") + name + "' is not an https address";
    *value = *fallback;
  }
  return s;
}

}  // namespace FirebaseExt
