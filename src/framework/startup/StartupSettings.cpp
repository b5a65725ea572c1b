#include "framework/startup/StartupSettings.h"

#include <optional>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "runtime/core/StaticState.h"
#include "runtime/json/JsonConvert.h"

namespace Marovia {

namespace {

struct Holder {
  std::optional<StartupSettings> settings;
};

StartupSettings Load() {
  const std::string path = engine::FileSystem::Combine(engine::Application::streamingAssetsPath(), StartupSettings::RelativePath);
  auto text = engine::FileSystem::ReadAllText(path);
  if (!text) {
    engine::Debug::LogWarning("StartupSettings: " + path + " is missing; the defaults are used");
    return {};
  }
  std::string error;
  StartupSettings s = StartupSettings::Parse(*text, error);
  if (!error.empty()) engine::Debug::LogWarning("StartupSettings: " + path + ": " + error + "; the defaults are used");
  return s;
}

}  // namespace

const StartupSettings& StartupSettings::Current() {
  auto& h = sys::Singleton<Holder>::I();
  if (!h.settings) h.settings = Load();
  return *h.settings;
}

void StartupSettings::Override(StartupSettings settings) { sys::Singleton<Holder>::I().settings = settings; }

StartupSettings StartupSettings::Parse(const std::string& text, std::string& error) {
  error.clear();
  StartupSettings s;
  auto root = sys::TryParseJson(text);
  if (root.is_discarded() || !root.is_object()) {
    error = "not a JSON object";
    return s;
  }
  auto it = root.find("testerTools");
  if (it != root.end()) {
    if (it->is_boolean()) s.testerTools = it->get<bool>();
    else error = "testerTools is not a bool";
  }
  it = root.find("rateUrl");
  if (it != root.end()) {
    if (it->is_string()) s.rateUrl = it->get<std::string>();
    else error = "rateUrl is not a text";
  }
  it = root.find("probeUrl");
  if (it != root.end()) {
    if (it->is_string()) s.probeUrl = it->get<std::string>();
    else error = "probeUrl is not a text";
  }
  return s;
}

}  // namespace Marovia
