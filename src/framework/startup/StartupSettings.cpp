/*
 * Reads the start-up settings from the assets folder at the first call of Current and keeps them
 * in a singleton. Override fills the same slot, so the file is not read if it comes first.
 */
#include "framework/startup/StartupSettings.h"

#include <optional>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "engine/files/SettingsFile.h"
#include "runtime/core/StaticState.h"
#include "runtime/json/JsonSettings.h"

namespace Marovia {

namespace {

struct Holder {
  // Empty means not loaded yet, which differs from loaded with every member at its default.
  std::optional<StartupSettings> settings;
};

StartupSettings Load() {
  const std::string path = engine::FileSystem::Combine(engine::Application::streamingAssetsPath(), StartupSettings::RelativePath);
  return engine::LoadSettingsFile<StartupSettings>("StartupSettings", path, engine::LogType::Warning,
                                                   "what cannot be read keeps its default", &StartupSettings::Parse);
}

}  // namespace

const StartupSettings& StartupSettings::Current() {
  auto& h = sys::Singleton<Holder>::I();
  if (!h.settings) h.settings = Load();
  return *h.settings;
}

void StartupSettings::Override(StartupSettings settings) { sys::Singleton<Holder>::I().settings = settings; }

StartupSettings StartupSettings::Parse(const std::string& text, std::string& error) {
  StartupSettings s;
  // Reads into an object that already holds the defaults, so a member that is absent keeps its
  // own.
  error = sys::ReadSettings(text, s).Describe();
  return s;
}

}  // namespace Marovia
