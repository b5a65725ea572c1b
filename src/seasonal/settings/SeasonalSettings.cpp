#include "seasonal/settings/SeasonalSettings.h"

#include <optional>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "runtime/core/StaticState.h"
#include "runtime/json/JsonConvert.h"

namespace Marovia {

namespace {

struct SeasonalSettingsHolder {
  std::optional<SeasonalSettings> settings;
};

SeasonalSettings LoadSeasonalSettings() {
  const std::string path =
      engine::FileSystem::Combine(engine::Application::streamingAssetsPath(), SeasonalSettings::RelativePath);
  auto text = engine::FileSystem::ReadAllText(path);
  if (!text) {
    engine::Debug::LogWarning("SeasonalSettings: " + path + " is missing; the defaults are used");
    return {};
  }
  std::string error;
  SeasonalSettings s = SeasonalSettings::Parse(*text, error);
  if (!error.empty()) engine::Debug::LogWarning("SeasonalSettings: " + path + ": " + error);
  return s;
}

}  // namespace

const SeasonalSettings& SeasonalSettings::Current() {
  auto& h = sys::Singleton<SeasonalSettingsHolder>::I();
  if (!h.settings) h.settings = LoadSeasonalSettings();
  return *h.settings;
}

void SeasonalSettings::Override(SeasonalSettings settings) {
  sys::Singleton<SeasonalSettingsHolder>::I().settings = std::move(settings);
}

SeasonalSettings SeasonalSettings::Parse(const std::string& text, std::string& error) {
  error.clear();
  SeasonalSettings s;
  auto root = sys::TryParseJson(text);
  if (root.is_discarded() || !root.is_object()) {
    error = "not a JSON object; the defaults are used";
    return s;
  }
  auto note = [&error](const std::string& what) { error += (error.empty() ? "" : "; ") + what; };
  if (auto it = root.find("edPassCardSwitch"); it != root.end()) {
    if (it->is_boolean()) s.edPassCardSwitch = it->get<bool>();
    else note("edPassCardSwitch is not true or false; its default is used");
  }
  if (auto it = root.find("seasonUtcOffsetHours"); it != root.end()) {
    if (it->is_number_integer() && it->get<int64_t>() >= -14 && it->get<int64_t>() <= 14)
      s.seasonUtcOffsetHours = static_cast<int32_t>(it->get<int64_t>());
    else note("seasonUtcOffsetHours is not a whole number of hours from -14 to 14; its default is used");
  }
  return s;
}

}  // namespace Marovia
