#include "backend/core/FirebaseSettings.h"

#include <optional>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "runtime/core/StaticState.h"
#include "runtime/json/JsonConvert.h"

namespace FirebaseExt {

namespace {

struct Holder {
  std::optional<FirebaseSettings> settings;
};

FirebaseSettings Load() {
  const std::string path =
      engine::FileSystem::Combine(engine::Application::streamingAssetsPath(), FirebaseSettings::RelativePath);
  auto text = engine::FileSystem::ReadAllText(path);
  if (!text) {
    engine::Debug::LogWarning("FirebaseSettings: " + path + " is missing; the defaults are used");
    return {};
  }
  std::string error;
  FirebaseSettings s = FirebaseSettings::Parse(*text, error);
  if (!error.empty()) engine::Debug::LogWarning("FirebaseSettings: " + path + ": " + error);
  return s;
}

}  // namespace

const FirebaseSettings& FirebaseSettings::Current() {
  auto& h = sys::Singleton<Holder>::I();
  if (!h.settings) h.settings = Load();
  return *h.settings;
}

void FirebaseSettings::Override(FirebaseSettings settings) { sys::Singleton<Holder>::I().settings = std::move(settings); }

FirebaseSettings FirebaseSettings::Parse(const std::string& text, std::string& error) {
  error.clear();
  FirebaseSettings s;
  auto root = sys::TryParseJson(text);
  if (root.is_discarded() || !root.is_object()) {
    error = "not a JSON object; the defaults are used";
    return s;
  }
  const std::pair<const char*, std::string*> members[] = {
      {"baseUrl", &s.baseUrl},
      {"storageDownloadEndpoint", &s.storageDownloadEndpoint},
      {"makerProjectId", &s.makerProjectId},
      {"makerBucket", &s.makerBucket},
      {"defaultBucketSuffix", &s.defaultBucketSuffix},
      {"testAccountUid", &s.testAccountUid},
      {"testAccountDisplayName", &s.testAccountDisplayName},
      {"caFile", &s.caFile},
  };
  for (const auto& [name, target] : members) {
    auto it = root.find(name);
    if (it == root.end()) continue;
    if (it->is_string()) {
      *target = it->get<std::string>();
    } else {
      error += std::string(error.empty() ? "" : "; ") + name + " is not a text; its default is used";
    }
  }
  // Addresses are built as base + "/" + path: a base ending in "/" would double it.
  if (!s.baseUrl.empty() && s.baseUrl.back() == '/') s.baseUrl.pop_back();
  return s;
}

}  // namespace FirebaseExt
