/*
 * Loads the seasonal settings from a JSON file and keeps one copy in memory for all callers.
 * Current loads on first use and Override replaces the kept copy. Parse starts from the defaults
 * and overwrites a member only when its value passes the checks, so one bad member does not cost
 * the others. Problems are gathered in one error text, which the loader logs.
 */
#include "seasonal/settings/SeasonalSettings.h"

#include <optional>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "engine/web/SecureAddress.h"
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
  // A failed load also fills the holder with defaults, so the file is not tried again on every
  // call. After an Override the file is not read at all.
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
  // Messages are joined with "; ", so one parse can report several bad members. A member that is
  // absent is not reported.
  auto note = [&error](const std::string& what) { error += (error.empty() ? "" : "; ") + what; };
  auto flag = [&](const char* name, bool& out) {
    if (auto it = root.find(name); it != root.end()) {
      if (it->is_boolean()) out = it->get<bool>();
      else note(std::string(name) + " is not true or false; its default is used");
    }
  };
  flag("edPassCardSwitch", s.edPassCardSwitch);
  flag("timePassCardLvSwitch", s.timePassCardLvSwitch);
  flag("hallowmasSwitch", s.hallowmasSwitch);
  // The window is taken whole or not at all, so a half-read window never ends before it begins.
  sys::DateTime begin = s.halloweenBeginDate, end = s.halloweenEndDate;
  bool windowOk = true;
  auto date = [&](const char* name, sys::DateTime& out) {
    auto it = root.find(name);
    if (it == root.end()) return;
    sys::DateTime parsed;
    if (it->is_string() &&
        sys::DateTime::TryParseExact(it->get<std::string>(), "yyyy-MM-dd", sys::DateTimeStyles::None, parsed)) {
      out = parsed;
      return;
    }
    windowOk = false;
    note(std::string(name) + " is not a date written yyyy-MM-dd; the default window is used");
  };
  date("halloweenBeginDate", begin);
  date("halloweenEndDate", end);
  // Equal dates pass and make a window of one day. The order is not checked after a bad date,
  // which has already been reported.
  if (windowOk && end < begin) {
    windowOk = false;
    note("halloweenEndDate is before halloweenBeginDate; the default window is used");
  }
  if (windowOk) {
    s.halloweenBeginDate = begin;
    s.halloweenEndDate = end;
  }
  if (auto it = root.find("seasonUtcOffsetHours"); it != root.end()) {
    // The range is tested in 64 bits before narrowing: 4294967304 is refused here, while cut to 32
    // bits first it would turn into 8. A fraction such as 5.5 is refused too.
    if (it->is_number_integer() && it->get<int64_t>() >= -14 && it->get<int64_t>() <= 14)
      s.seasonUtcOffsetHours = static_cast<int32_t>(it->get<int64_t>());
    else note("seasonUtcOffsetHours is not a whole number of hours from -14 to 14; its default is used");
  }
  flag("christmasSwitch", s.christmasSwitch);
  if (auto it = root.find("christmasServiceUrl"); it != root.end()) {
    // A value that is not a string becomes empty text, so it goes through the same address check
    // and shares its message.
    const std::string url = it->is_string() ? it->get<std::string>() : std::string();
    if (engine::IsHttpsAddress(url)) s.christmasServiceUrl = url;
    else note("christmasServiceUrl is not an https address; its default is used");
  }
  return s;
}

}  // namespace Marovia
